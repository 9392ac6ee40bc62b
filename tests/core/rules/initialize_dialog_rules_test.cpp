#include "core/rules/initialize_dialog_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/forestry/stand_state.h"
#include "support/scripted_prompts.h"

namespace arbex {
namespace {

using C = InitializeControl;
using testing::ScriptedPrompts;

constexpr C kWhiteOak = C{1026};
constexpr C kBlackCherry = C{1016};
constexpr C kNorthernRedOak = C{1023};

// A new document's dialog filled in as a person would for an unthinned
// stand; entries are added by each test.
class InitializeDialogRulesTest : public ::testing::Test {
protected:
    InitializeDialogRulesTest() : rules(InitializeDialogData{}) {}

    void add(C species, const std::string& dbh, const std::string& trees) {
        rules.click(species);
        rules.setText(C::EntryDbh, dbh);
        rules.setText(C::EntryTrees, trees);
        lastAdd = rules.addEntry();
    }
    void fillUnthinnedStand() {
        rules.click(C::UnthinnedStand);
        rules.click(C::InsideBark);
        rules.setText(C::TopDiameter, "4");
        rules.setText(C::StumpHeight, "1");
    }

    ScriptedPrompts prompts;
    InitializeDialogRules rules;
    InitializeOutcome lastAdd;
};

TEST_F(InitializeDialogRulesTest, AddEntryMergesTheSameSpeciesAndClassIntoOneLineAtTheEnd) {
    add(kWhiteOak, "12", "5");
    add(kBlackCherry, "8", "10");
    add(kWhiteOak, "12", "3");
    EXPECT_EQ(rules.lines(), (std::vector<std::string>{"10.00 black cherry 8 in.", "8.00 white oak 12 in."}));
    // 144 x 0.005454 x 8 + 64 x 0.005454 x 10
    EXPECT_EQ(rules.text(C::BasalAreaTotal), "9.77");
    EXPECT_EQ(rules.text(C::TreesTotal), "18.00");
    EXPECT_EQ(rules.text(C::EntryDbh), "12");  // the edits keep their text
    EXPECT_EQ(rules.text(C::EntryTrees), "3");
}

TEST_F(InitializeDialogRulesTest, TheNorthernRedOakRadioGivesTheSpeciesName) {
    add(kNorthernRedOak, "6", "2.345");
    EXPECT_EQ(rules.lines(), std::vector<std::string>{"2.35 n.red oak 6 in."});
}

TEST_F(InitializeDialogRulesTest, AddEntryRefusesBadClassTreesAndSpecies) {
    struct Case {
        std::string dbh, trees, message;
        C focus;
    };
    const Case cases[] = {
        {"0", "5", "Please enter an integer from 1 to 30", C::EntryDbh},
        {"31", "5", "Please enter an integer from 1 to 30", C::EntryDbh},
        {"", "5", "Please enter an integer from 1 to 30", C::EntryDbh},
        {"99999999999", "5", "Please enter an integer from 1 to 30", C::EntryDbh},
        {"a", "5", "Please specify an Integer", C::EntryDbh},
        {"1.5", "5", "Please specify an Integer", C::EntryDbh},
        {"-3", "5", "Please specify an Integer", C::EntryDbh},
        {"10", "0", "Please enter a real number greater than 0", C::EntryTrees},
        {"10", "", "Please enter a real number greater than 0", C::EntryTrees},
        {"10", "x", "Please enter a real number greater than 0", C::EntryTrees},
        {"10", "-2", "Please enter a real number greater than 0", C::EntryTrees},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("dbh '" + c.dbh + "' trees '" + c.trees + "'");
        add(kWhiteOak, c.dbh, c.trees);
        EXPECT_EQ(lastAdd.message, c.message);
        EXPECT_EQ(lastAdd.focus, c.focus);
        EXPECT_TRUE(lastAdd.selectAll);
        EXPECT_TRUE(rules.lines().empty());
        EXPECT_EQ(rules.text(C::TreesTotal), "0");
    }
    for (const std::string dbh : {"1", "30"}) {
        add(kWhiteOak, dbh, "5");
        EXPECT_EQ(lastAdd.message, "");
    }
    EXPECT_EQ(rules.lines(), (std::vector<std::string>{"5.00 white oak 1 in.", "5.00 white oak 30 in."}));
}

TEST(InitializeDialogRules, AddEntryWithoutASpeciesAsksForOne) {
    InitializeDialogRules rules{InitializeDialogData{}};
    rules.setText(C::EntryDbh, "10");
    rules.setText(C::EntryTrees, "5");
    EXPECT_EQ(rules.addEntry().message, "please select a species type");
    EXPECT_TRUE(rules.lines().empty());
}

TEST_F(InitializeDialogRulesTest, ExactlyEighteenHundredTreesPassAndOneHundredthMoreDoesNot) {
    add(kWhiteOak, "10", "1000.1");
    add(kBlackCherry, "10", "799.9");
    EXPECT_EQ(rules.text(C::TreesTotal), "1800.00");
    add(kBlackCherry, "4", "0.01");
    EXPECT_EQ(lastAdd.message, "The total Trees/acre is limited to 1800.");
    EXPECT_EQ(lastAdd.focus, C::EntryTrees);
    EXPECT_EQ(rules.lines().size(), 2u);
    EXPECT_EQ(rules.text(C::TreesTotal), "1800.00");
    // A merge that would pass the limit leaves the old line where it was.
    add(kWhiteOak, "10", "0.5");
    EXPECT_EQ(rules.lines().front(), "1000.10 white oak 10 in.");

    fillUnthinnedStand();
    const InitializeOutcome outcome = rules.ok(prompts);
    EXPECT_TRUE(outcome.accepted) << outcome.message;

    // Single-precision lines whose sum lands a hair above the 1800.00 shown.
    InitializeDialogRules other{InitializeDialogData{}};
    for (auto [dbh, trees] : {std::pair{"10", "29.99"}, std::pair{"12", "1770.01"}}) {
        other.click(kWhiteOak);
        other.setText(C::EntryDbh, dbh);
        other.setText(C::EntryTrees, trees);
        EXPECT_EQ(other.addEntry().message, "");
    }
    EXPECT_EQ(other.text(C::TreesTotal), "1800.00");
}

TEST_F(InitializeDialogRulesTest, OkRefusesAnEmptyListAndTotalsOutsideThirtyToEighteenHundred) {
    fillUnthinnedStand();
    InitializeOutcome outcome = rules.ok(prompts);
    EXPECT_EQ(outcome.message, "Please create at least one stand table entry.");
    EXPECT_EQ(outcome.focus, C::EntryDbh);
    EXPECT_FALSE(outcome.selectAll);

    add(kWhiteOak, "10", "29.99");
    outcome = rules.ok(prompts);
    EXPECT_EQ(outcome.message, "The total Trees per acre must be in the range of 30 to 1800");
    EXPECT_EQ(outcome.focus, C::EntryTrees);
    EXPECT_TRUE(outcome.selectAll);
    EXPECT_FALSE(outcome.accepted);

    add(kWhiteOak, "10", "0.01");
    EXPECT_TRUE(rules.ok(prompts).accepted);
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogRulesTest, OkChecksTheVolumeSettingsInOrder) {
    struct Case {
        std::string topDiameter, topHeight, stump;
        std::string message;
        C focus;
    };
    const Case cases[] = {
        {"", "", "1", "Please enter either Top Diameter or Top Height", C::TopDiameter},
        {"4", "40", "1", "Please enter only one of Top Diameter or Top Height", C::TopDiameter},
        {"", "0", "1", "Please enter a real number greater than 0", C::TopHeight},
        {"", "abc", "1", "Please enter a real number greater than 0", C::TopHeight},
        {"-1", "", "1", "Please enter a real number greater than or equal to 0", C::TopDiameter},
        {"", "40.7", "40.71",
         "Please enter a real number greater than or equal to 0\n and less than or equal to 40",
         C::StumpHeight},
        {"4", "", "-0.5", "Please enter a real number greater than or equal to 0", C::StumpHeight},
    };
    add(kWhiteOak, "10", "100");
    fillUnthinnedStand();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        rules.setText(C::TopDiameter, c.topDiameter);
        rules.setText(C::TopHeight, c.topHeight);
        rules.setText(C::StumpHeight, c.stump);
        const InitializeOutcome outcome = rules.ok(prompts);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.focus, c.focus);
        EXPECT_TRUE(outcome.selectAll);
    }
    // A stump as high as the top height, a top diameter of 0 and an empty stump pass.
    const Case accepted[] = {{"", "40", "40", "", C::Ok}, {"0", "", "", "", C::Ok}};
    for (const auto& c : accepted) {
        rules.setText(C::TopDiameter, c.topDiameter);
        rules.setText(C::TopHeight, c.topHeight);
        rules.setText(C::StumpHeight, c.stump);
        EXPECT_TRUE(rules.ok(prompts).accepted) << c.topDiameter << "/" << c.topHeight;
    }
    EXPECT_EQ(rules.members().topDiameter, 0.0);
    EXPECT_EQ(rules.members().topHeight, -1.0);
    EXPECT_EQ(rules.members().merchLimitType, "d");
}

TEST(InitializeDialogRules, OkAsksForTheVolumeTypeAndTheTableInput) {
    InitializeDialogRules rules{InitializeDialogData{}};
    ScriptedPrompts prompts;
    rules.click(kWhiteOak);
    rules.setText(C::EntryDbh, "10");
    rules.setText(C::EntryTrees, "50");
    rules.addEntry();
    rules.setText(C::TopDiameter, "4");
    EXPECT_EQ(rules.ok(prompts).message, "Please select a Cubic Foot Volume type");
    rules.click(C::OutsideBark);
    EXPECT_EQ(rules.ok(prompts).message, "Please select a Table input type");
    rules.click(C::UnthinnedStand);
    ASSERT_TRUE(rules.ok(prompts).accepted);

    const InitializeDialogData& m = rules.members();
    EXPECT_EQ(m.entries, "50.00 white oak 10 in.|");
    EXPECT_EQ(m.entryCount, 1);
    EXPECT_EQ(m.tableInput, 1);
    EXPECT_EQ(m.volumeType, "ob");
    EXPECT_EQ(m.merchLimitType, "d");
    EXPECT_EQ(m.topDiameter, 4.0);
    EXPECT_EQ(m.topHeight, -1.0);
    EXPECT_EQ(m.stumpHeight, 0.0);
    EXPECT_EQ(m.standAge, 30.0);
    EXPECT_EQ(m.siteIndex, 90.0);
    EXPECT_EQ(m.dominantHeight, -1.0);
}

TEST_F(InitializeDialogRulesTest, SiteIndexAndDominantHeightTogetherAreRefused) {
    add(kWhiteOak, "10", "100");
    fillUnthinnedStand();
    rules.setText(C::DominantHeight, "60");
    const InitializeOutcome outcome = rules.ok(prompts);
    EXPECT_EQ(outcome.message, "Please enter only one of Dominant Codominat or Oak Site Index");
    EXPECT_EQ(outcome.focus, C::DominantHeight);
    EXPECT_TRUE(outcome.selectAll);

    // Emptying the site index leaves the dominant height to give the site.
    ASSERT_TRUE(rules.setText(C::SiteIndex, ""));
    ASSERT_TRUE(rules.ok(prompts).accepted);
    EXPECT_EQ(rules.members().siteIndex, -1.0);
    EXPECT_EQ(rules.members().dominantHeight, 60.0);
}

TEST_F(InitializeDialogRulesTest, AgeSiteIndexAndDominantHeightChecks) {
    struct Case {
        const char* age;
        const char* site;
        const char* height;
        std::string message;  // empty: accepted
        C focus;
    };
    const std::vector<Case> cases = {
        {"", "90", "", "Please enter a real number from 19 to 58", C::StandAge},
        {"abc", "90", "", "Please enter a real number from 19 to 58", C::StandAge},
        {"45", "0", "", "Please enter a real number from 62 to 96", C::SiteIndex},
        {"45", "", "0", "Please enter a real number from 45 to 93", C::DominantHeight},
        // Below zero the model's equations have no value (the volumes come out
        // as NaN): refused as zero is, not asked about as out of range.
        {"-4", "90", "", "Please enter a real number from 19 to 58", C::StandAge},
        {"45", "-70", "", "Please enter a real number from 62 to 96", C::SiteIndex},
        {"45", "", "-60", "Please enter a real number from 45 to 93", C::DominantHeight},
        {"45", "", "", "Please enter either Dominant Codominat or Oak Site Index", C::DominantHeight},
        {"45", "70", "60", "Please enter only one of Dominant Codominat or Oak Site Index",
         C::DominantHeight},
        {"19", "62", "", "", C{}},
        {"58", "96", "", "", C{}},
        {"45", "", "45", "", C{}},
        {"45", "", "93", "", C{}},
    };
    add(kWhiteOak, "10", "100");
    fillUnthinnedStand();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.age) + " / " + c.site + " / " + c.height);
        ASSERT_TRUE(rules.setText(C::StandAge, c.age));
        ASSERT_TRUE(rules.setText(C::SiteIndex, c.site));
        ASSERT_TRUE(rules.setText(C::DominantHeight, c.height));
        const InitializeOutcome outcome = rules.ok(prompts);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.accepted, c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(outcome.focus, c.focus);
        }
    }
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogRulesTest, AgeSiteIndexAndHeightOutsideTheFittedRangesAreQuestioned) {
    struct Case {
        C field;
        const char* text;
        std::string question;
    };
    const std::vector<Case> cases = {
        {C::StandAge, "18.9",
         "This model was based on stands of ages 19 to 58 years.\n\nDo you wish to reenter?"},
        {C::SiteIndex, "96.5",
         "This model was based on stands of site index 62 to 96.\n\nDo you wish to reenter?"},
        {C::DominantHeight, "44",
         "This model was based on stands of height 45 to 93.\n\nDo you wish to reenter?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InitializeDialogRules dialog{InitializeDialogData{}};
        dialog.click(kWhiteOak);
        dialog.setText(C::EntryDbh, "10");
        dialog.setText(C::EntryTrees, "100");
        dialog.addEntry();
        dialog.click(C::UnthinnedStand);
        dialog.click(C::InsideBark);
        dialog.setText(C::TopDiameter, "4");
        if (c.field == C::DominantHeight) dialog.setText(C::SiteIndex, "");
        ASSERT_TRUE(dialog.setText(c.field, c.text));
        ScriptedPrompts answers;
        answers.answers = {true, false};  // Yes: re-enter; then No: keep it
        const InitializeOutcome first = dialog.ok(answers);
        EXPECT_FALSE(first.accepted);
        EXPECT_EQ(first.focus, c.field);
        EXPECT_TRUE(dialog.ok(answers).accepted);
        EXPECT_EQ(answers.texts(), (std::vector<std::string>{c.question, c.question}));
    }
}

TEST_F(InitializeDialogRulesTest, PriorBasalAreaOfAThinnedStand) {
    add(kWhiteOak, "10", "100");
    fillUnthinnedStand();
    rules.click(C::ThinnedStand);
    for (const std::string text : {"0", "abc", "-120"}) {
        rules.setText(C::PriorBasalArea, text);
        const InitializeOutcome outcome = rules.ok(prompts);
        EXPECT_EQ(outcome.message, "Please enter a real number from 83 to 193");
        EXPECT_EQ(outcome.focus, C::PriorBasalArea);
    }
    rules.setText(C::PriorBasalArea, "");
    ASSERT_TRUE(rules.ok(prompts).accepted);
    EXPECT_EQ(rules.members().priorBasalAreaText, "unknown");
    EXPECT_EQ(rules.members().tableInput, 2);

    rules.setText(C::PriorBasalArea, "120.5");
    ASSERT_TRUE(rules.ok(prompts).accepted);
    EXPECT_EQ(rules.members().priorBasalAreaText, "120.5");
    EXPECT_EQ(rules.members().priorBasalArea, 120.5);
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogRulesTest, NoToARangeQuestionIsRemembered) {
    const std::string question =
        "This model was based on initial basal areas of 83 to 193 square feet.\n\nDo you wish to reenter?";
    add(kWhiteOak, "10", "100");
    fillUnthinnedStand();
    rules.click(C::ThinnedStand);
    rules.setText(C::PriorBasalArea, "200");

    prompts.answers = {true};  // Yes: re-enter
    InitializeOutcome outcome = rules.ok(prompts);
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(outcome.focus, C::PriorBasalArea);
    EXPECT_TRUE(outcome.selectAll);
    EXPECT_FALSE(rules.members().basalAreaDeclined);

    prompts.answers = {false};  // No: keep the value
    EXPECT_TRUE(rules.ok(prompts).accepted);
    EXPECT_TRUE(rules.members().basalAreaDeclined);
    rules.setText(C::PriorBasalArea, "82");
    EXPECT_TRUE(rules.ok(prompts).accepted);
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{question, question}));

    // The flag travels with the document into the next Initialize.
    InitializeDialogData next = rules.members();
    auto stand = std::make_unique<StandState>();
    stand->lastStumpHeight = 1.0;
    next.stand = stand.get();
    InitializeDialogRules again{next};
    again.setText(C::PriorBasalArea, "200");
    again.setText(C::TopDiameter, "4");
    again.click(kWhiteOak);
    again.setText(C::EntryDbh, "10");
    again.setText(C::EntryTrees, "100");
    again.addEntry();
    EXPECT_TRUE(again.ok(prompts).accepted);
    EXPECT_EQ(prompts.prompts.size(), 2u);
}

TEST_F(InitializeDialogRulesTest, ExistingStandTableFromDiskClosesWithoutOtherChecks) {
    rules.click(C::StandTableFile);
    const InitializeOutcome outcome = rules.ok(prompts);
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(rules.members().tableInput, 3);
    EXPECT_EQ(rules.members().entryCount, 0);
    EXPECT_EQ(rules.members().merchLimitType, "");
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogRulesTest, TheTableInputRadiosEnableTheirControls) {
    EXPECT_TRUE(rules.isEnabled(C::EntryList));
    EXPECT_FALSE(rules.isEnabled(C::PriorBasalArea));
    EXPECT_TRUE(rules.isEnabled(C::StandAge));
    EXPECT_TRUE(rules.isEnabled(C::SiteIndex));
    rules.click(C::StandTableFile);
    for (C c : {C::StumpHeight, C::TopDiameter, C::TopHeight, C::InsideBark, C::OutsideBark, C::EntryTrees,
                C::RemoveEntry, C::AddEntry, C::EntryDbh, C::DominantHeight, C::SiteIndex, C::StandAge,
                C::PriorBasalArea, kWhiteOak, C::EntryList}) {
        EXPECT_FALSE(rules.isEnabled(c)) << static_cast<int>(c);
    }
    EXPECT_FALSE(rules.setText(C::StumpHeight, "2"));
    EXPECT_FALSE(rules.click(kWhiteOak));
    EXPECT_EQ(rules.addEntry().message, "");
    rules.click(C::ThinnedStand);
    EXPECT_TRUE(rules.isEnabled(C::PriorBasalArea));
    EXPECT_TRUE(rules.isEnabled(C::EntryList));
    EXPECT_TRUE(rules.isEnabled(C::SiteIndex));
    EXPECT_TRUE(rules.isEnabled(C::StandAge));
    EXPECT_TRUE(rules.setText(C::StandAge, "45"));
    rules.click(C::UnthinnedStand);
    EXPECT_FALSE(rules.isEnabled(C::PriorBasalArea));
    EXPECT_TRUE(rules.isEnabled(C::SiteIndex));
    EXPECT_EQ(rules.text(C::StandAge), "45");
}

TEST_F(InitializeDialogRulesTest, RemoveEntryAsksAndRemovesTheSelectedLines) {
    add(kWhiteOak, "10", "10");
    add(kWhiteOak, "12", "20");
    add(kWhiteOak, "14", "30");
    rules.setSelected(0, true);
    rules.setSelected(2, true);
    prompts.answers = {false, true};
    rules.removeEntry(prompts);
    EXPECT_EQ(rules.lines().size(), 3u);
    rules.removeEntry(prompts);
    EXPECT_EQ(rules.lines(), std::vector<std::string>{"20.00 white oak 12 in."});
    EXPECT_EQ(rules.text(C::TreesTotal), "20.00");
    EXPECT_EQ(prompts.texts(),
              (std::vector<std::string>{"Remove the selected entries?", "Remove the selected entries?"}));

    // The next entries add to what is left, and only to that.
    add(kWhiteOak, "12", "5");
    add(kWhiteOak, "14", "1");
    EXPECT_EQ(rules.lines(), (std::vector<std::string>{"25.00 white oak 12 in.", "1.00 white oak 14 in."}));
    EXPECT_EQ(rules.text(C::TreesTotal), "26.00");
}

TEST_F(InitializeDialogRulesTest, ClearAllInputsRestoresTheOpeningAgeAndSiteIndex) {
    add(kWhiteOak, "10", "100");
    fillUnthinnedStand();
    rules.setText(C::StandAge, "45");
    rules.setText(C::SiteIndex, "70");
    prompts.answers = {false};
    rules.clearAllInputs(prompts);
    EXPECT_EQ(rules.lines().size(), 1u);
    rules.clearAllInputs(prompts);
    EXPECT_EQ(prompts.texts(),
              (std::vector<std::string>{"Clear all input fields?", "Clear all input fields?"}));
    EXPECT_TRUE(rules.lines().empty());
    for (C c :
         {C::TopDiameter, C::StumpHeight, C::EntryDbh, C::EntryTrees, C::BasalAreaTotal, C::TreesTotal}) {
        EXPECT_EQ(rules.text(c), "") << static_cast<int>(c);
    }
    for (C c : {C::UnthinnedStand, C::InsideBark, kWhiteOak}) EXPECT_FALSE(rules.isChecked(c));
    EXPECT_EQ(rules.text(C::StandAge), "30");
    EXPECT_EQ(rules.text(C::SiteIndex), "90");

    // So a person can fill it in again and pass OK.
    add(kWhiteOak, "10", "100");
    EXPECT_EQ(rules.text(C::TreesTotal), "100.00");
    fillUnthinnedStand();
    EXPECT_TRUE(rules.ok(prompts).accepted);
}

// The last inputs of the document, as Initialize hands them to the dialog.
struct Prefilled {
    std::unique_ptr<StandState> stand = std::make_unique<StandState>();
    InitializeDialogData members;
    Prefilled(std::string entryList, int entryCount) {
        stand->lastStumpHeight = 1.5;
        stand->entryList = std::move(entryList);
        stand->entryCount = entryCount;
        members.stand = stand.get();
        members.merchLimitType = "h";
        members.topHeight = 40;
        members.topDiameter = -1;
        members.tableInput = 2;
        members.stumpHeight = 1.5;
        members.volumeType = "ob";
        members.priorBasalArea = 120;
        members.priorBasalAreaText = "120";
        members.dominantHeight = -1;
        members.standAge = 30;
        members.siteIndex = 90;
    }
};

TEST(InitializeDialogRules, PrefillShowsTheLastInputs) {
    Prefilled last("5.00 white oak 12 in.|12.5 black cherry 10 in.|", 2);
    const InitializeDialogRules rules{last.members};
    EXPECT_EQ(rules.lines(), (std::vector<std::string>{"5.00 white oak 12 in.", "12.5 black cherry 10 in."}));
    EXPECT_EQ(rules.text(C::TreesTotal), "17.50");
    EXPECT_EQ(rules.text(C::BasalAreaTotal), "10.74");  // 0.005454 x (144 x 5 + 100 x 12.5)
    EXPECT_EQ(rules.text(C::TopHeight), "40.00");
    EXPECT_EQ(rules.text(C::TopDiameter), "");
    EXPECT_EQ(rules.text(C::StumpHeight), "1.50");
    EXPECT_EQ(rules.text(C::PriorBasalArea), "120.00");
    EXPECT_EQ(rules.text(C::DominantHeight), "");
    EXPECT_EQ(rules.text(C::StandAge), "30");
    EXPECT_EQ(rules.text(C::SiteIndex), "90");
    EXPECT_TRUE(rules.isChecked(C::ThinnedStand));
    EXPECT_TRUE(rules.isChecked(C::OutsideBark));
    EXPECT_TRUE(rules.isEnabled(C::PriorBasalArea));

    // An unknown or -1 prior basal area, and the 0 of a stand table file, show an empty field.
    for (auto [value, text] : {std::pair{120.0, "unknown"}, std::pair{-1.0, ""}, std::pair{0.0, ""}}) {
        Prefilled unknown("", 0);
        unknown.members.priorBasalArea = value;
        unknown.members.priorBasalAreaText = text;
        EXPECT_EQ(InitializeDialogRules{unknown.members}.text(C::PriorBasalArea), "") << value;
    }
    // The last Initialize's age and site come back as they were given: the
    // site index, or the dominant height with an empty site index.
    struct AgeAndSite {
        double age, siteIndex, height;
        const char *ageText, *siteText, *heightText;
    };
    for (const AgeAndSite& c :
         {AgeAndSite{45, 70, -1, "45", "70", ""}, AgeAndSite{37.5, 81.25, -1, "37.5", "81.25", ""},
          AgeAndSite{45, -1, 60, "45", "", "60.00"},
          AgeAndSite{45, 70, 60, "45", "70", ""}}) {  // a height of an earlier Initialize
        SCOPED_TRACE(c.ageText + std::string("/") + c.siteText + "/" + c.heightText);
        Prefilled older("5.00 white oak 12 in.|", 1);
        older.members.standAge = c.age;
        older.members.siteIndex = c.siteIndex;
        older.members.dominantHeight = c.height;
        const InitializeDialogRules again{older.members};
        EXPECT_EQ(again.text(C::StandAge), c.ageText);
        EXPECT_EQ(again.text(C::SiteIndex), c.siteText);
        EXPECT_EQ(again.text(C::DominantHeight), c.heightText);
    }

    // A new document shows zero totals and nothing else.
    const InitializeDialogRules fresh{InitializeDialogData{}};
    EXPECT_EQ(fresh.text(C::TreesTotal), "0");
    EXPECT_EQ(fresh.text(C::StumpHeight), "");
    EXPECT_FALSE(fresh.isChecked(C::ThinnedStand));
}

TEST(InitializeDialogRules, PrefilledLinesThatTheModelCannotStoreAreRefusedAtOk) {
    for (const std::string bad :
         {"5.00 northern red oak 12 in.", "5.00 white oak 31 in.", "5.00 white oak 0 in.",
          "-4.00 white oak 12 in.", "5.00 white oak 12", "garbage"}) {
        SCOPED_TRACE(bad);
        Prefilled last("40.00 black cherry 10 in.|" + bad + "|", 2);
        InitializeDialogRules rules{last.members};
        ScriptedPrompts prompts;
        const InitializeOutcome outcome = rules.ok(prompts);
        EXPECT_FALSE(outcome.accepted);
        EXPECT_EQ(outcome.message,
                  "The stand table entry \"" + bad +
                      "\" cannot be used.  An entry needs trees per acre above 0, one of the listed "
                      "species and a DBH class from 1 to 30.  Please remove it.");
        EXPECT_EQ(outcome.focus, C::EntryList);
        EXPECT_TRUE(rules.isSelected(1));
        EXPECT_FALSE(rules.isSelected(0));
    }
    Prefilled good("40.00 black cherry 10 in.|1.5e1 n.red oak 30 in.|", 2);
    ScriptedPrompts prompts;
    EXPECT_TRUE(InitializeDialogRules{good.members}.ok(prompts).accepted);
}

}  // namespace
}  // namespace arbex

namespace arbex {
namespace {

TEST(InitializeDialogRules, TheListHoldsAtMostTwoThousandLines) {
    std::string entries;
    for (int i = 0; i < 2000; ++i) entries += "0.01 other 1 in.|";
    Prefilled last(entries, 2000);
    InitializeDialogRules rules{last.members};
    ASSERT_EQ(rules.lines().size(), 2000u);
    EXPECT_EQ(rules.text(C::TreesTotal), "20.00");
    rules.click(kWhiteOak);
    rules.setText(C::EntryDbh, "10");
    rules.setText(C::EntryTrees, "5");
    const InitializeOutcome outcome = rules.addEntry();
    EXPECT_EQ(outcome.message, "Please limit the number of table entries to 2000");
    EXPECT_EQ(rules.lines().size(), 2000u);

    // Only entryCount entries are listed, and a count beyond the text lists what is there.
    EXPECT_EQ(
        InitializeDialogRules{Prefilled("1.00 other 2 in.|2.00 other 3 in.|", 1).members}.lines().size(), 1u);
    EXPECT_EQ(InitializeDialogRules{Prefilled("1.00 other 2 in.|", 5).members}.lines().size(), 1u);
}

}  // namespace
}  // namespace arbex

namespace arbex {
namespace {

TEST(InitializeDialogRules, ALoadedStandTableFileShowsItsAgeAndSiteIndexAboveZero) {
    struct Case {
        double age, site;
        const char* ageText;
        const char* siteText;
    };
    for (const Case& c : {Case{45, 70, "45", "70"}, Case{0, 70, "30", "70"}, Case{45, -3, "45", "90"},
                          Case{0, 0, "30", "90"}}) {
        Prefilled loaded("50.00 white oak 12 in.|", 1);
        loaded.members.ageAndSiteFromFile = true;
        loaded.members.standAge = c.age;
        loaded.members.siteIndex = c.site;
        const InitializeDialogRules rules{loaded.members};
        EXPECT_EQ(rules.text(C::StandAge), c.ageText) << c.age;
        EXPECT_EQ(rules.text(C::SiteIndex), c.siteText) << c.site;
    }
}

}  // namespace
}  // namespace arbex
