/*
 * Runs initializeStand on a document whose dialogs and questions are answered by a script.
 * answerInitialize or an onInitializeDialog handler fills the dialog data; the operation then
 * turns it into a stand and its first two tables, or returns false. The tests read the outcome
 * from the stand, the history and the recorded prompts. Where the operation runs twice on one
 * document, the second run finds a stand and first asks about saving it.
 */
#include "core/steps/initialize_stand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/files/stand_table_file.h"
#include "core/steps/operation_fixture.h"

namespace arbex {
namespace {

using operation_testing::DocumentFixture;
using operation_testing::InitialAnswers;
using operation_testing::TempFolder;

TEST(SiteCurves, SiteIndexAndDominantHeightFollowTheBaseAge50Curve) {
    // At age 46 the curve gives back the site index itself, hence the tight tolerance; the other
    // two figures are given to two decimals, hence 0.005.
    EXPECT_NEAR(heightFromSiteIndex(70.0, 46.0), 70.0, 1e-9);
    EXPECT_NEAR(heightFromSiteIndex(70.0, 20.0), 43.44, 0.005);
    EXPECT_NEAR(siteIndexFromHeight(60.0, 30.0), 73.82, 0.005);
}

TEST(InitializeStand, OneSpeciesInOneClassSetsRangesSumsAndBasalArea) {
    DocumentFixture f;
    // An entry is trees per acre, species, DBH class: 40 trees of species 3 in class 12. Site
    // index and age are left to the fixture's defaults, which the dominant height below shows as
    // 90 and 30.
    f.answerInitialize({.entries = {{40.0, 3, 12}}});
    ASSERT_TRUE(initializeStand(*f.document));

    const StandState& s = f.stand();
    EXPECT_EQ(s.minSpecies, 3);
    EXPECT_EQ(s.maxSpecies, 3);
    EXPECT_EQ(s.minDbh, 12);
    EXPECT_EQ(s.maxDbh, 12);
    EXPECT_EQ(s.speciesCount, 1);
    EXPECT_EQ(s.speciesPresent[3], 1);
    EXPECT_EQ(s.dbhPresent[12], 1);
    // 12 * 12 * 0.005454 is 0.785376 sq ft for one tree, 31.41504 for the 40. An unthinned stand
    // has this same figure as its initial and its residual basal area.
    EXPECT_DOUBLE_EQ(s.basalArea, 12 * 12 * 0.005454 * 40.0);
    EXPECT_DOUBLE_EQ(s.initialBasalArea, s.basalArea);
    EXPECT_DOUBLE_EQ(s.residualBasalArea, s.basalArea);
    EXPECT_GT(s.classVolume[3][12], 0.0);
    EXPECT_DOUBLE_EQ(s.standVolume, s.classVolume[3][12]);
    EXPECT_FLOAT_EQ(s.standTrees, 40.0f);
    EXPECT_EQ(s.thinned, 0);
    EXPECT_EQ(s.autoThinFromSpecies, 12);
    EXPECT_DOUBLE_EQ(s.dominantHeight, heightFromSiteIndex(90.0, 30.0));
    EXPECT_EQ(f.document->history.lastTable, 1);
    EXPECT_EQ(f.document->history.tables[0].title.rfind("Stand table (before thinning)\r\n", 0), 0u);
    EXPECT_TRUE(f.prompts.prompts.empty());
}

TEST(InitializeStand, DominantHeightGivenInsteadOfSiteIndex) {
    DocumentFixture f;
    // A site index of -1.0 marks it as not given; it is then worked back from 60 ft at the default
    // age of 30, giving the 73.82 of the curve test.
    f.answerInitialize({.entries = {{40.0, 1, 10}}, .siteIndex = -1.0, .dominantHeight = 60.0});
    ASSERT_TRUE(initializeStand(*f.document));
    EXPECT_DOUBLE_EQ(f.stand().dominantHeight, 60.0);
    EXPECT_DOUBLE_EQ(f.stand().lastDominantHeight, 60.0);
    EXPECT_NEAR(f.stand().siteIndex, 73.82, 0.005);
}

TEST(InitializeStand, AnEntryOfZeroTreesLeavesItsCellEmpty) {
    DocumentFixture f;
    // Counted as present, the second entry would raise maxDbh to 14 and speciesCount to 2.
    f.answerInitialize({.entries = {{40.0, 1, 10}, {0.0, 5, 14}}});
    ASSERT_TRUE(initializeStand(*f.document));
    EXPECT_EQ(f.stand().maxDbh, 10);
    EXPECT_EQ(f.stand().speciesPresent[5], 0);
    EXPECT_EQ(f.stand().speciesCount, 1);
}

TEST(InitializeStand, CancelInTheDialogReturnsFalse) {
    DocumentFixture f;
    EXPECT_FALSE(initializeStand(*f.document));
    EXPECT_EQ(f.document->history.lastTable, -1);
    EXPECT_DOUBLE_EQ(f.stand().lastStumpHeight, -1.0);
}

TEST(InitializeStand, SmallTreeQuestionOnlyWithBiomassShown) {
    for (bool biomass : {false, true}) {
        for (bool answerYes : {false, true}) {
            DocumentFixture f;
            f.view.biomass = biomass;
            // Without biomass no question is asked and this answer stays unused; with it, yes goes
            // on and no cancels, so the result equals the answer.
            f.prompts.answers = {answerYes};
            f.answerInitialize({.entries = {{40.0, 1, 4}, {40.0, 1, 10}}});
            const bool result = initializeStand(*f.document);
            if (!biomass) {
                EXPECT_TRUE(result);
                EXPECT_TRUE(f.prompts.prompts.empty());
                continue;
            }
            ASSERT_EQ(f.prompts.prompts.size(), 1u);
            EXPECT_EQ(f.prompts.prompts[0].text, kSmallTreeQuestion);
            EXPECT_EQ(result, answerYes);
        }
    }
}

TEST(InitializeStand, ThinnedStandWithKnownBasalAreaBelowTheStandIsRefused) {
    DocumentFixture f;
    // 100 trees of class 10: 54.54 sq ft per acre.
    f.answerInitialize(
        {.entries = {{100.0, 2, 10}}, .tableInput = 2, .priorBasalAreaText = "50", .priorBasalArea = 50.0});
    // Thinning cannot raise basal area, so 50.00 before and 54.54 after contradict each other.
    EXPECT_FALSE(initializeStand(*f.document));
    EXPECT_EQ(f.prompts.texts(),
              std::vector<std::string>{"Basal area before thinning =50.00\nbasal area after thinning "
                                       "=54.54.\n\n Canceling operation"});
}

TEST(InitializeStand, ThinnedStandWithUnknownBasalAreaIsAcceptedAndStoredAsZero) {
    DocumentFixture f;
    f.answerInitialize({.entries = {{100.0, 2, 10}}, .tableInput = 2, .priorBasalAreaText = "unknown"});
    // The field once held a basal area; "unknown" must still win.
    f.prompts.onInitializeDialog = [](InitializeDialogData& d) {
        InitialAnswers{.entries = {{100.0, 2, 10}}, .tableInput = 2, .priorBasalAreaText = "unknown"}.fill(d);
        d.priorBasalArea = 150.0;
        return true;
    };
    ASSERT_TRUE(initializeStand(*f.document));
    const StandState& s = f.stand();
    EXPECT_EQ(s.thinned, 1);
    EXPECT_EQ(s.baBeforeThinningText, "unknown");
    // Zero stands for unknown; the residual basal area is still the one summed from the trees.
    EXPECT_DOUBLE_EQ(s.initialBasalArea, 0.0);
    EXPECT_DOUBLE_EQ(s.lastBasalAreaBefore, 0.0);
    EXPECT_DOUBLE_EQ(s.residualBasalArea, s.basalArea);
    // The file text opens with the thinned flag and the initial basal area: 11 characters with
    // both commas.
    EXPECT_EQ(standTableFileText(f.stand()).substr(0, 11), "1,0.000000,");
    EXPECT_EQ(f.document->history.tables[0].title.rfind("Stand table (after thinning)\r\n", 0), 0u);
}

TEST(InitializeStand, EntriesThatNameNoSpeciesOrClassNeverReachTheStand) {
    // In order: an unknown species, a class above 30, one below 1, one that is no number, a
    // missing " in.", and a missing species.
    const std::vector<std::string> lists = {
        "12.00 red oak 10 in.|",     "12.00 black cherry 31 in.|", "12.00 black cherry 0 in.|",
        "12.00 black cherry x in.|", "12.00 black cherry 10|",     "12.00 10 in.|",
    };
    for (const auto& list : lists) {
        DocumentFixture f;
        f.prompts.onInitializeDialog = [&list](InitializeDialogData& d) {
            InitialAnswers{.entries = {{40.0, 1, 12}}}.fill(d);
            // The bad entry comes after a good one, and the count covers both, so the refusal is
            // due to the entry itself and not to the count.
            d.entries += list;
            d.entryCount = 2;
            return true;
        };
        EXPECT_FALSE(initializeStand(*f.document)) << list;
        const std::string bad = list.substr(0, list.size() - 1);
        EXPECT_EQ(f.prompts.texts(),
                  std::vector<std::string>{"The stand table entry \"" + bad +
                                           "\" names no species of the model or a DBH class "
                                           "outside 1 to 30.  Canceling Initialize."});
        // The good first entry must not be in the stand either: a list is taken whole or not at
        // all.
        EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][12], 0.0) << list;
        EXPECT_EQ(f.document->history.lastTable, -1);
    }
}

TEST(InitializeStand, AnEntryCountAboveTheListIsRefused) {
    DocumentFixture f;
    f.prompts.onInitializeDialog = [](InitializeDialogData& d) {
        InitialAnswers{.entries = {{40.0, 1, 12}}}.fill(d);
        // The list holds one entry; reading three would run past its end.
        d.entryCount = 3;
        return true;
    };
    EXPECT_FALSE(initializeStand(*f.document));
    EXPECT_EQ(f.prompts.texts(),
              std::vector<std::string>{"The stand table entries cannot be read.  Canceling Initialize."});
}

TEST(InitializeStand, SecondInitializePrefillsTheDialogFromTheLastInputs) {
    DocumentFixture f;
    f.answerInitialize(
        {.entries = {{40.0, 1, 12}}, .volumeType = "ib", .topDiameter = 6.0, .stumpHeight = 0.5});
    ASSERT_TRUE(initializeStand(*f.document));
    InitializeDialogData seen;
    f.prompts.answers = {false};  // do not save
    f.prompts.onInitializeDialog = [&seen](InitializeDialogData& d) {
        // A copy, as the dialog data is looked at after the operation has returned.
        seen = d;
        return false;
    };
    EXPECT_FALSE(initializeStand(*f.document));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kSaveCurrentQuestion});
    EXPECT_EQ(seen.volumeType, "ib");
    EXPECT_EQ(seen.merchLimitType, "d");
    EXPECT_DOUBLE_EQ(seen.topDiameter, 6.0);
    EXPECT_DOUBLE_EQ(seen.stumpHeight, 0.5);
    EXPECT_DOUBLE_EQ(seen.standAge, 30.0);
    EXPECT_EQ(seen.tableInput, 1);
    EXPECT_EQ(seen.stand, &f.stand());
    EXPECT_EQ(f.stand().entryList, "40.00 black cherry 12 in.|");
}

TEST(InitializeStand, SavingBeforeANewStandWritesTheStandTheUserSees) {
    TempFolder folder;
    DocumentFixture f;
    f.answerInitialize({.entries = {{40.0, 1, 12}, {25.5, 4, 14}}});
    ASSERT_TRUE(initializeStand(*f.document));

    f.prompts.answers = {true};
    f.prompts.files = {folder.file("before.stb"), folder.file("before.abx")};
    // Cancelled after the save: the files are written before the dialog opens and stay although no
    // new stand is made.
    f.prompts.onInitializeDialog = [](InitializeDialogData&) { return false; };
    EXPECT_FALSE(initializeStand(*f.document));

    std::ifstream in(folder.file("before.stb"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    StandTableFileContents saved;
    ASSERT_EQ(parseStandTableText(text.str(), saved), StandTableParse::Ok);
    EXPECT_EQ(saved.entryList, "40.00 black cherry 12 in.|25.50 yellow poplar 14 in.|");
    EXPECT_TRUE(std::filesystem::exists(folder.file("before.abx")));
    ASSERT_EQ(f.prompts.saveRequests.size(), 2u);
    EXPECT_EQ(f.prompts.saveRequests[1].filter, "ARBEX Files (*.abx)|*.abx|");
    EXPECT_EQ(f.prompts.saveRequests[1].defaultExtension, ".abx");
}

}  // namespace
}  // namespace arbex
