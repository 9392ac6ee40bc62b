// Runs the built arbex-batch as a person would from a shell.
#include <gtest/gtest.h>

#include "batch/batch_fixture.h"
#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"
#include "core/files/session_file.h"
#include "core/files/session_results.h"
#include "core/files/stand_table_file.h"
#include "core/model/thin_to_stocking.h"
#include "core/steps/initialize_stand.h"
#include "core/steps/model_commands.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printf_string.h"
#include "core/view/output_text.h"

namespace arbex {
namespace {

using batch_testing::BatchFixture;
using batch_testing::BatchRun;
using batch_testing::example;
using batch_testing::kMixedEntries;
using batch_testing::readFile;
using batch_testing::StartedRun;
using batch_testing::with;

std::vector<std::string> withMixed(std::vector<std::string> more) {
    std::vector<std::string> all = kMixedEntries;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

TEST_F(BatchFixture, GivesTheOutputOfTheSameStepsThroughTheDialogs) {
    const BatchRun batch = run(withMixed({"--thin-to", "60", "--project", "5"}));
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.err, "");

    operation_testing::DocumentFixture f;
    f.answerInitialize({.entries = {{40.0, 1, 10}, {60.0, 3, 12}, {30.0, 12, 8}, {20.0, 13, 14}}});
    f.answerAutomaticThin(60.0);
    f.answerProject(5);
    ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::Succeeded);
    ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
    ASSERT_EQ(projectCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(batch.out, wholeOutputText(f.document->history, 0));
    EXPECT_NE(batch.out.find("\r\n5- YEAR PROJECTION COMPLETE:\r\n"), std::string::npos);
}

TEST_F(BatchFixture, RunsEveryExampleStandTableThroughItsSteps) {
    struct Case {
        const char* file;
        std::vector<std::string> steps;
        const char* loaded;
        const char* firstTitle;
    };
    const std::vector<Case> cases = {
        {"mixed_oak_before_thinning.stb",
         {"--thin-to", "80", "--project", "10"},
         "Stand table (before thinning) has been loaded.",
         "Stand table (before thinning)"},
        {"cove_hardwood_before_thinning.stb",
         {"--thin-to", "75", "--project", "5", "--biomass"},
         "Stand table (before thinning) has been loaded.",
         "Stand table (before thinning)"},
        {"oak_stand_after_thinning.stb",
         {"--project", "10"},
         "Stand table (after thinning) has been loaded.",
         "Stand table (after thinning)"},
        {"oak_stand_after_thinning_unknown_before.stb",
         {"--project", "10"},
         "Stand table (after thinning) has been loaded.",
         "Stand table (after thinning)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"--stand", example(c.file)};
        arguments.insert(arguments.end(), c.steps.begin(), c.steps.end());
        const BatchRun r = run(arguments);
        EXPECT_EQ(r.status, 0) << c.file << r.err;
        EXPECT_EQ(r.err.rfind(std::string(c.loaded) + "\n", 0), 0u) << c.file;

        // The first title carries the basal area of the file's entries.
        StandTableFileContents contents;
        ASSERT_EQ(parseStandTableText(readFile(example(c.file)), contents), StandTableParse::Ok);
        EXPECT_EQ(r.out.rfind(printfString("\r\n%s\r\nBA =%.2f, AGE =30, SI =90.00\r\n", c.firstTitle,
                                           contents.residualBasalArea),
                              0),
                  0u)
            << c.file;
        EXPECT_NE(r.out.find("- YEAR PROJECTION COMPLETE:"), std::string::npos) << c.file;
    }
}

TEST_F(BatchFixture, SavedStandTableReadsBackToTheSameStand) {
    const std::string copy = folder.file("copy.stb");
    const std::string original = example("oak_stand_after_thinning.stb");
    const BatchRun r = run({"--stand", original, "--save-stand", copy});
    ASSERT_EQ(r.status, 0) << r.err;
    // Field 13 is the merchantable height of the last tree computed, which
    // depends on the order the trees were computed in; the rest is the same.
    const auto withoutTopHeight = [](const std::string& text) {
        std::size_t comma = 0;
        for (int i = 0; i < 12; ++i) comma = text.find(',', comma) + 1;
        return text.substr(0, comma) + text.substr(text.find(',', comma));
    };
    EXPECT_EQ(withoutTopHeight(readFile(copy)), withoutTopHeight(readFile(original)));
}

TEST_F(BatchFixture, AStandSavedAtItsAgeAndSiteIndexReloadsAndProjectsWithThem) {
    const std::string stand = folder.file("older.stb");
    const BatchRun saved = run(withMixed({"--age", "45", "--site-index", "70", "--save-stand", stand}));
    ASSERT_EQ(saved.status, 0) << saved.err;
    StandTableFileContents header;
    ASSERT_EQ(parseStandTableText(readFile(stand), header), StandTableParse::Ok);
    ASSERT_EQ(header.standAge, 45);
    ASSERT_EQ(header.siteIndex, 70);

    const std::vector<std::string> steps = {"--thin-to", "60", "--project", "5"};
    auto standRun = [&](std::vector<std::string> overrides) {
        std::vector<std::string> arguments = {"--stand", stand};
        arguments.insert(arguments.end(), overrides.begin(), overrides.end());
        arguments.insert(arguments.end(), steps.begin(), steps.end());
        return run(arguments);
    };
    const BatchRun reloaded = standRun({});
    ASSERT_EQ(reloaded.status, 0) << reloaded.err;
    EXPECT_NE(reloaded.out.find("AGE =45, SI =70.00"), std::string::npos) << reloaded.out;
    EXPECT_EQ(reloaded.out.find("AGE =30"), std::string::npos);
    // The same as typing the file's values, and not what 30 and 90 give.
    EXPECT_EQ(standRun({"--age", "45", "--site-index", "70"}).out, reloaded.out);
    const BatchRun younger = standRun({"--age", "30", "--site-index", "90"});
    ASSERT_EQ(younger.status, 0) << younger.err;
    EXPECT_NE(younger.out, reloaded.out);
    EXPECT_NE(younger.out.find("AGE =30, SI =90.00"), std::string::npos);

    // A dominant height replaces the file's site index; the file's age stays.
    const BatchRun byHeight = standRun({"--dominant-height", "60"});
    ASSERT_EQ(byHeight.status, 0) << byHeight.err;
    EXPECT_NE(byHeight.out.find(printfString("AGE =45, SI =%.2f", siteIndexFromHeight(60.0, 45.0))),
              std::string::npos)
        << byHeight.out;
}

TEST_F(BatchFixture, SavedSessionContinuesFromItsStep) {
    const std::string session = folder.file("run.abx");
    const BatchRun thinned = run(withMixed({"--thin-to", "60", "--save", session}));
    ASSERT_EQ(thinned.status, 0) << thinned.err;
    const BatchRun projected = run({"--open", session, "--project", "5"});
    ASSERT_EQ(projected.status, 0) << projected.err;
    EXPECT_EQ(projected.out.rfind(thinned.out.substr(0, thinned.out.size() - 2), 0), 0u);
    EXPECT_NE(projected.out.find("Projected stand table after 5 years"), std::string::npos);

    const BatchRun again = run({"--open", session, "--thin-to", "50"});
    EXPECT_EQ(again.status, 2);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(again.err.rfind("arbex-batch: the stand is already thinned", 0), 0u) << again.err;

    std::ofstream(folder.file("other.abx"), std::ios::binary) << "not a session";
    const BatchRun wrong = run({"--open", folder.file("other.abx"), "--project", "5"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "Unable to open the file.  The file has a different version number.\n");
}

TEST_F(BatchFixture, ADamagedSessionIsRefusedWithTheReadersMessage) {
    const BatchRun r =
        run({"--open", std::string(ARBEX_TEST_DATA) + "/projection_crash.abx", "--project", "5"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "The file is damaged or is not an ARBEX session file.\n");
}

TEST_F(BatchFixture, RangeQuestionsAreAnsweredSoTheRunGoesOn) {
    const BatchRun r = run(withMixed({"--thin-to", "25", "--biomass"}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "This model was based on residual basal areas of 31 to 107 square feet.\n\nDo you wish to "
              "reenter?\n[answered No]\n");
    const BatchRun small = run({"--entry", "40:bc:4", "--entry", "30:bc:10", "--volume", "ob", "--top-height",
                                "30", "--biomass", "--age", "60"});
    EXPECT_EQ(small.status, 0) << small.err;
    EXPECT_NE(small.err.find("Do you wish to reenter?\n[answered No]\n"), std::string::npos);
    EXPECT_NE(small.err.find("Do you want to continue?\n[answered Yes]\n"), std::string::npos);
    EXPECT_NE(small.out.find("AGE =60, SI =90.00"), std::string::npos);
}

TEST_F(BatchFixture, RefusalsExitWithOneAndTheDocumentAsRolledBack) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // start of standard error
        int tablesLeft;     // stand and stock tables of Initialize, or none
    };
    const std::vector<Case> cases = {
        {{"--entry", "10:bc:10", "--volume", "ob", "--top-diameter", "4"},
         "The total Trees per acre must be in the range of 30 to 1800\n",
         0},
        {{"--entry", "40:bc:31", "--volume", "ob", "--top-diameter", "4"},
         "Please enter an integer from 1 to 30\n",
         0},
        {{"--entry", "40:bc:10", "--top-diameter", "4"}, "Please select a Cubic Foot Volume type\n", 0},
        {withMixed({"--thin-to", "500"}), "Please enter a real number from 31 to 100.79\n", 2},
        {withMixed({"--thin", "10:bc:39.5"}),
         "Warning, No trees were thinned during manual thinning.  Please thin again.\n", 2},
        {withMixed({"--thin", "10:bc:50"}), "arbex-batch: the trees edit refuses \"50\"", 2},
        {withMixed({"--thin", "10:bc:1e1"}), "arbex-batch: the trees edit refuses \"1e1\"", 2},
        {withMixed({"--thin-to", "60", "--project", "11"}), "Enter an integer between 1 and 10.\n", 4},
    };
    for (const auto& c : cases) {
        const BatchRun r = run(c.arguments);
        EXPECT_EQ(r.status, 1) << c.error;
        EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << r.err;
        const std::size_t titles = [&] {
            std::size_t count = 0;
            for (std::size_t at = r.out.find("BA ="); at != std::string::npos;
                 at = r.out.find("BA =", at + 1)) {
                ++count;
            }
            return count;
        }();
        EXPECT_EQ(titles, static_cast<std::size_t>(c.tablesLeft)) << c.error;
    }
}

TEST_F(BatchFixture, ManualThinningTypesIntoTheTreesEdit) {
    const BatchRun r = run(withMixed({"--thin", "10:black cherry:37.5", "--thin", "8:red maple:20"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Trees Removed"), std::string::npos);
    // 2 black cherry and 10 red maple trees removed.
    EXPECT_NE(r.out.find("          Total           12.0"), std::string::npos) << r.out;
}

// A hand-thinned stand: its whole output and its saved session, byte for
// byte, as the files in tests/data hold them. The stand before thinning ends
// its footnote as after an automatic thinning of the same stand.
TEST_F(BatchFixture, ManualThinningOutputAndSessionByteForByte) {
    const std::string manualSession = folder.file("manual.abx");
    const BatchRun manual = run(
        withMixed({"--thin", "10:black cherry:37.5", "--thin", "8:red maple:20", "--save", manualSession}));
    ASSERT_EQ(manual.status, 0) << manual.err;
    EXPECT_EQ(manual.out, readFile(std::string(ARBEX_TEST_DATA) + "/manual_thinning.txt"));
    EXPECT_EQ(readFile(manualSession), readFile(std::string(ARBEX_TEST_DATA) + "/manual_thinning.abx"));

    const std::string automaticSession = folder.file("automatic.abx");
    const BatchRun automatic = run(withMixed({"--thin-to", "60", "--save", automaticSession}));
    ASSERT_EQ(automatic.status, 0) << automatic.err;
    const auto beforeThinning = [](const std::string& out) {
        return out.substr(0, out.find("Basal area reduced to"));
    };
    EXPECT_EQ(beforeThinning(manual.out), beforeThinning(automatic.out));

    // The three pieces: a line break, the volume of the stand as initialized,
    // the 19 hyphens.
    const std::string initializedSession = folder.file("initialized.abx");
    ASSERT_EQ(run(withMixed({"--save", initializedSession})).status, 0);
    operation_testing::DocumentFixture initialized, byHand;
    ASSERT_EQ(readSessionFile(initializedSession, *initialized.document).status, SessionReadStatus::Ok);
    ASSERT_EQ(readSessionFile(manualSession, *byHand.document).status, SessionReadStatus::Ok);
    EXPECT_EQ(byHand.document->history.tables[1].footnote,
              initialized.document->history.tables[1].footnote +
                  printfString("\r\nStand volume (cubic feet per acre): %.2f\r\n\r\n",
                               initialized.document->stand.standVolume) +
                  "-------------------");
}

// A stand of whole trees thinned automatically: its whole output and its
// saved session, byte for byte, as the files in tests/data hold them. With
// no fraction of a tree in any cell, every emptied cell is left empty; the
// target is reached once in the second pass and once in the first.
TEST_F(BatchFixture, AutomaticThinningOfWholeTreesOutputAndSessionByteForByte) {
    const std::string session = folder.file("whole.abx");
    const BatchRun secondPass =
        run(withMixed({"--thin-to", "60", "--project", "5", "--biomass", "--save", session}));
    ASSERT_EQ(secondPass.status, 0) << secondPass.err;
    EXPECT_EQ(secondPass.out, readFile(std::string(ARBEX_TEST_DATA) + "/whole_tree_thinning.txt"));
    EXPECT_EQ(readFile(session), readFile(std::string(ARBEX_TEST_DATA) + "/whole_tree_thinning.abx"));

    const BatchRun firstPass = run({"--entry", "40:black cherry:10", "--entry", "60:white oak:12", "--entry",
                                    "30:rm:8", "--entry", "20:other:14", "--volume", "ib", "--top-height",
                                    "40", "--stump", "0.5", "--thin-to", "80", "--project", "10"});
    ASSERT_EQ(firstPass.status, 0) << firstPass.err;
    EXPECT_EQ(firstPass.out, readFile(std::string(ARBEX_TEST_DATA) + "/whole_tree_thinning_first_pass.txt"));
}

TEST_F(BatchFixture, ArgumentsThatCannotBeUnderstood) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--frobnicate"},
        {"--stand"},
        {"--stand", example("mixed_oak_before_thinning.stb"), "--entry", "40:bc:10"},
        {"--open", "a.abx", "--stand", "b.stb"},
        {"--entry", "40:bc"},
        {"--entry", "40:red oak:10"},
        {"--entry", "40:bc:10:3"},
        withMixed({"--thin-to", "60", "--thin", "10:bc:5"}),
        withMixed({"--thin", "10:bc"}),
        withMixed({"--thin", "10:pine:5"}),
        withMixed({"--thin", "11:bc:5"}),
        withMixed({"--volume", "ob"}),
        {"--entry", "40:bc:10", "--volume", "xx"},
        withMixed({"--prior-ba", "120"}),
        withMixed({"--thinned", "--thin-to", "60"}),
        withMixed({"--project", "5"}),
        // Steps that the stand in the file cannot take: refused before the
        // file is loaded, so no loading notice comes first.
        {"--stand", example("oak_stand_after_thinning.stb"), "--thin-to", "60"},
        {"--stand", example("oak_stand_after_thinning.stb"), "--thin", "12:wo:5"},
        {"--stand", example("mixed_oak_before_thinning.stb"), "--thin", "30:bc:1"},
        {"--stand", example("mixed_oak_before_thinning.stb"), "--project", "5"},
        {"--stand", example("mixed_oak_before_thinning.stb"), "--thinned", "--thin-to", "60"},
        {"--open", "a.abx", "--volume", "ob"},
        withMixed({"--site-index", "80", "--dominant-height", "60"}),
        withMixed({"--csv", "-", "--summary-csv", "-"}),
        withMixed({"--csv", "run.csv", "--summary-csv", "run.csv"}),
        withMixed({"--csv", ""}),
        withMixed({"--name", "a", "--name", "b"}),
        withMixed({"--thin-to-stocking", "60", "--thin-to-b-line"}),
        withMixed({"--thin-to-stocking", "60", "--thin-to", "60"}),
        withMixed({"--thin-to-b-line", "--thin", "10:bc:5"}),
        withMixed({"--thin-to-stocking", "sixty"}),
        withMixed({"--thin-to-b-line=yes"}),
        {"--stand", example("oak_stand_after_thinning.stb"), "--thin-to-b-line"},
    };
    const BatchRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: arbex-batch", 0), 0u);
    const BatchRun version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "arbex-batch " ARBEX_VERSION "\n");
    EXPECT_EQ(version.err, "");
    for (const auto& arguments : cases) {
        const BatchRun r = run(arguments);
        std::string line;
        for (const auto& a : arguments) line += a + " ";
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_EQ(r.out, "") << line;
        // One line saying why, then the usage text, and nothing else.
        const std::size_t why = r.err.find("\n\n");
        ASSERT_NE(why, std::string::npos) << line << r.err;
        EXPECT_EQ(r.err.rfind("arbex-batch: ", 0), 0u) << line << r.err;
        EXPECT_EQ(r.err.find('\n'), why) << line << r.err;
        EXPECT_EQ(r.err.substr(why + 2), help.out) << line;
    }
}

// A stocking target is said as the residual basal area it became, and the
// run is then the run of that basal-area target, byte for byte.
TEST_F(BatchFixture, AStockingTargetThinsToTheBasalAreaThatLeavesIt) {
    const std::string stand = example("mixed_oak_before_thinning.stb");
    struct Case {
        std::vector<std::string> target;
        StockingTarget stocking;
    };
    for (const Case& c :
         {Case{{"--thin-to-stocking", "60"}, 60.0}, Case{{"--thin-to-b-line"}, BLineTarget{}}}) {
        const BatchRun byStocking = run(with({"--stand", stand, "--project", "5"}, c.target));
        ASSERT_EQ(byStocking.status, 0) << byStocking.err;

        operation_testing::DocumentFixture f;
        f.answerInitializeFromFile(stand);
        ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::Succeeded);
        const StepOutcome<double> residual = residualBasalAreaForStocking(f.stand(), c.stocking);
        ASSERT_TRUE(std::holds_alternative<double>(residual));
        const std::string line = stockingTargetLine(c.stocking, std::get<double>(residual));
        const std::size_t said = byStocking.err.find(line + "\n");
        EXPECT_NE(said, std::string::npos) << byStocking.err;

        const BatchRun byBasalArea = run({"--stand", stand, "--project", "5", "--thin-to",
                                          printfString("%.17g", std::get<double>(residual))});
        ASSERT_EQ(byBasalArea.status, 0) << byBasalArea.err;
        EXPECT_EQ(byStocking.out, byBasalArea.out);
        std::string withoutLine = byStocking.err;
        if (said != std::string::npos) withoutLine.erase(said, line.size() + 1);
        EXPECT_EQ(withoutLine, byBasalArea.err);
    }
    // The stand is at about 106 % before thinning: 110 % is refused.
    const BatchRun above = run({"--stand", stand, "--thin-to-stocking", "110"});
    EXPECT_EQ(above.status, 1);
    EXPECT_NE(above.err.find("110"), std::string::npos) << above.err;
}

// Runs side by side, each on its own stand, each thinning refused and rolled
// back: every run prints the stand it was given.
TEST_F(BatchFixture, RunsSideBySideEachReturnToTheirOwnStand) {
    constexpr int kRuns = 8;
    const auto entries = [](int run) {
        // Half a tree in each cell, more basal area than the target of 0.5:
        // whole trees can never bring the stand down to it.
        return std::vector<std::string>{"--entry",        std::to_string(40 + 7 * run) + ".5:bc:10",
                                        "--entry",        "60.5:wo:12",
                                        "--volume",       "ob",
                                        "--top-diameter", "4"};
    };
    std::vector<std::string> alone;
    for (int i = 0; i < kRuns; ++i) {
        const BatchRun r = run(entries(i));
        ASSERT_EQ(r.status, 0) << r.err;
        alone.push_back(r.out);
    }
    for (int round = 0; round < 3; ++round) {
        std::vector<StartedRun> started;
        for (int i = 0; i < kRuns; ++i) {
            std::vector<std::string> arguments = entries(i);
            arguments.insert(arguments.end(), {"--thin-to", "0.5"});
            started.push_back(start(arguments, "stderr" + std::to_string(i) + ".txt"));
        }
        for (int i = 0; i < kRuns; ++i) {
            const BatchRun r = finish(started[static_cast<std::size_t>(i)]);
            EXPECT_EQ(r.status, 1) << i;
            EXPECT_NE(r.err.find("cannot be reached by removing whole trees.  Canceling thinning.\n"),
                      std::string::npos)
                << r.err;
            EXPECT_EQ(r.out, alone[static_cast<std::size_t>(i)]) << "round " << round << ", run " << i;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("data/MORVIL/project_temp_ARBEX.bin")));
}

// The history of a saved session, as a reopened document holds it.
struct Reopened {
    operation_testing::DocumentFixture fixture;
    explicit Reopened(const std::string& session) {
        EXPECT_EQ(readSessionFile(session, *fixture.document).status, SessionReadStatus::Ok) << session;
    }
    const TableHistory& history() const { return fixture.document->history; }
};

TEST_F(BatchFixture, WritesTheCsvFilesOfTheRunBesideItsOutput) {
    const std::string session = folder.file("run.abx");
    const std::string tables = folder.file("tables.csv");
    const std::string summary = folder.file("summary.csv");
    const BatchRun r =
        run({"--stand", example("mixed_oak_before_thinning.stb"), "--thin-to", "70", "--project", "5",
             "--biomass", "--save", session, "--csv", tables, "--summary-csv", summary});
    ASSERT_EQ(r.status, 0) << r.err;
    const Reopened saved(session);
    EXPECT_EQ(r.out, wholeOutputText(saved.history(), 0));
    // Named after the stand table file; the same files as the saved session exports.
    EXPECT_EQ(readFile(tables), tableCsvText("mixed_oak_before_thinning", saved.history()));
    EXPECT_EQ(readFile(summary),
              summaryCsvText("mixed_oak_before_thinning", stepResultsFromTables(saved.history())));
    EXPECT_NE(readFile(summary).find("\r\nmixed_oak_before_thinning,3,project,5,"), std::string::npos);

    // The session continued elsewhere exports the same files under the same name.
    const BatchRun again = run({"--open", session, "--csv", "-", "--name", "mixed_oak_before_thinning"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, readFile(tables));
    const BatchRun named = run({"--open", session, "--summary-csv", "-"});
    EXPECT_EQ(named.out, summaryCsvText("run", stepResultsFromTables(saved.history())));
}

TEST_F(BatchFixture, ADashWritesACsvFileToStandardOutputInPlaceOfTheTables) {
    const BatchRun summary =
        run(withMixed({"--thin-to", "60", "--summary-csv", "-", "--name", "Lot 4, \"north\""}));
    ASSERT_EQ(summary.status, 0) << summary.err;
    EXPECT_EQ(summary.out.rfind("stand,step,operation,years,basal_area,", 0), 0u) << summary.out;
    EXPECT_NE(summary.out.find("\r\n\"Lot 4, \"\"north\"\"\",1,initialize,,"), std::string::npos)
        << summary.out;
    EXPECT_NE(summary.out.find("\r\n\"Lot 4, \"\"north\"\"\",2,thin,,"), std::string::npos) << summary.out;

    const BatchRun tables = run(withMixed({"--csv", "-"}));
    ASSERT_EQ(tables.status, 0) << tables.err;
    EXPECT_EQ(tables.out.rfind("stand,table,kind,title,dbh_class,species,quantity,value\r\n"
                               "stand,1,stand,Stand table (before thinning),",
                               0),
              0u)
        << tables.out;
}

TEST_F(BatchFixture, CsvFilesAreWrittenAlsoWhenAStepIsRefused) {
    const std::string tables = folder.file("tables.csv");
    const BatchRun r = run(withMixed({"--thin-to", "500", "--csv", tables}));
    EXPECT_EQ(r.status, 1);
    // The document as standard output shows it: the two tables of Initialize.
    const std::string text = readFile(tables);
    EXPECT_NE(text.find("\r\nstand,2,stock,"), std::string::npos) << text;
    EXPECT_EQ(text.find("\r\nstand,3,"), std::string::npos) << text;
    EXPECT_NE(r.out.find("Stock table (before thinning)"), std::string::npos);
}

TEST_F(BatchFixture, ACsvFileThatCannotBeWrittenFailsTheRunAndLeavesNothing) {
    std::ofstream(folder.file("not_a_folder")) << "x";
    const std::string tables = folder.file("not_a_folder/tables.csv");
    const std::string summary = folder.file("summary.csv");
    const BatchRun r = run(withMixed({"--csv", tables, "--summary-csv", summary}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("arbex-batch: the table file cannot be written to " + tables + ": ", 0), 0u)
        << r.err;
    EXPECT_NE(r.out.find("Stand table (before thinning)"), std::string::npos);
    EXPECT_EQ(readFile(summary).rfind("stand,step,", 0), 0u);  // the other file is written all the same
    EXPECT_EQ(readFile(folder.file("not_a_folder")), "x");
}

// The usage error of a run: its one line, without "arbex-batch: ", or the
// whole standard error when it is not one.
std::string usageReason(const BatchRun& r) {
    const std::size_t why = r.err.find("\n\n");
    if (r.err.rfind("arbex-batch: ", 0) != 0 || why == std::string::npos) return r.err;
    return r.err.substr(13, why - 13);
}

// A dialog's field reads "70abc" as 70 and "x" as 0; on the command line
// each is refused, naming the option, before anything runs.
TEST_F(BatchFixture, EveryNumberOfTheCommandLineIsAWholeDecimalNumber) {
    const std::vector<std::string> options = {"--top-diameter",    "--top-height", "--stump",
                                              "--prior-ba",        "--age",        "--site-index",
                                              "--dominant-height", "--thin-to",    "--project"};
    const std::vector<std::string> badNumbers = {"x", "70abc", "70,5", "nan", "inf", "0x10", ""};
    for (const auto& option : options) {
        for (const auto& bad : badNumbers) {
            for (const bool attached : {false, true}) {
                std::vector<std::string> arguments = {"--entry", "40:bc:10", "--volume", "ob"};
                if (attached) {
                    arguments.push_back(option + "=" + bad);
                } else {
                    arguments.insert(arguments.end(), {option, bad});
                }
                const BatchRun r = run(arguments);
                EXPECT_EQ(r.status, 2) << option << " " << bad;
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(usageReason(r), option + " \"" + bad + "\" is not a number") << r.err;
            }
        }
    }
    // Numbers inside an option's value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> parts = {
        {{"--entry", "40abc:bc:10"}, "--entry \"40abc:bc:10\": \"40abc\" is not a number"},
        {{"--entry", "nan:bc:10"}, "--entry \"nan:bc:10\": \"nan\" is not a number"},
        {{"--entry", "40:bc:x"}, "--entry \"40:bc:x\": \"x\" is not a number"},
        {withMixed({"--thin", "10:bc:7,5"}), "--thin \"10:bc:7,5\": \"7,5\" is not a number"},
    };
    for (const auto& [arguments, why] : parts) {
        const BatchRun r = run(arguments);
        EXPECT_EQ(r.status, 2) << why;
        EXPECT_EQ(usageReason(r), why) << r.err;
    }
    // A number with blanks around it is still one, as in the inventory's columns.
    const BatchRun plain = run(withMixed({"--thin-to", "60"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(run(withMixed({"--thin-to", " 60 "})).out, plain.out);
    EXPECT_EQ(run(withMixed({"--thin-to", "6e1"})).out, plain.out);
}

TEST_F(BatchFixture, OptionsTakeAValueAfterAnEqualsSignAndEndAtTwoDashes) {
    const std::string stand = example("mixed_oak_before_thinning.stb");
    const BatchRun separate =
        run({"--stand", stand, "--thin-to", "70", "--project", "5", "--name", "a=b", "--summary-csv", "-"});
    ASSERT_EQ(separate.status, 0) << separate.err;
    EXPECT_NE(separate.out.find("\r\na=b,1,"), std::string::npos) << separate.out;
    const std::vector<std::vector<std::string>> sameRuns = {
        {"--stand=" + stand, "--thin-to=70", "--project=5", "--name=a=b", "--summary-csv=-"},
        {"--stand", stand, "--thin-to=70", "--project", "5", "--name=a=b", "--summary-csv", "-", "--"},
    };
    for (const auto& arguments : sameRuns) {
        const BatchRun r = run(arguments);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, separate.out);
        EXPECT_EQ(r.err, separate.err);
    }
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--stand", stand, "--", "--thin-to", "70"}, "unexpected argument \"--thin-to\" after --"},
        {{"--stand", stand, "--thinned=yes"}, "--thinned takes no value"},
        {{"--stand", stand, "--biomass="}, "--biomass takes no value"},
        {{"--stand", stand, "--quiet=1"}, "--quiet takes no value"},
        {{"--stand", stand, "--frobnicate=3"}, "unknown option \"--frobnicate\""},
        {{"--stand", stand, "--thin-to=70", "--thin-to=80"}, "--thin-to is given twice"},
        {{"--stand", stand, "--thin-to="}, "--thin-to \"\" is not a number"},
    };
    for (const auto& [arguments, why] : refused) {
        const BatchRun r = run(arguments);
        EXPECT_EQ(r.status, 2) << why;
        EXPECT_EQ(usageReason(r), why) << r.err;
    }
    // A value that is itself "--" is the option's, as any value is.
    const BatchRun named = run({"--stand", stand, "--name", "--", "--summary-csv", "-"});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_NE(named.out.find("\r\n--,1,"), std::string::npos) << named.out;
}

// "-" is standard output for the CSV files only; every other file is named.
TEST_F(BatchFixture, ADashIsRefusedWhereAFileIsNeeded) {
    const std::string stand = example("mixed_oak_before_thinning.stb");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--stand", "-"}, "--stand reads a file, not standard input (\"-\")"},
        {{"--open=-", "--project", "5"}, "--open reads a file, not standard input (\"-\")"},
        {{"--inventory", "-", "--csv", "out.csv"}, "--inventory reads a file, not standard input (\"-\")"},
        {{"--stand", stand, "--save", "-"}, "--save writes a file, not standard output (\"-\")"},
        {{"--stand", stand, "--save-stand", "-"}, "--save-stand writes a file, not standard output (\"-\")"},
    };
    for (const auto& [arguments, why] : cases) {
        const BatchRun r = run(arguments);
        EXPECT_EQ(r.status, 2) << why;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(usageReason(r), why) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists("-"));
}

TEST_F(BatchFixture, AStandOrSessionThatCannotBeReadIsNamed) {
    const std::string stand = folder.file("missing.stb");
    const BatchRun noStand = run({"--stand", stand, "--thin-to", "70"});
    EXPECT_EQ(noStand.status, 1);
    EXPECT_EQ(noStand.out, "");
    EXPECT_EQ(noStand.err,
              "arbex-batch: Cannot read the stand table file \"" + stand + "\": No such file or directory\n");
    const std::string session = folder.file("missing.abx");
    const BatchRun noSession = run({"--open", session, "--project", "5", "--quiet"});
    EXPECT_EQ(noSession.status, 1);
    EXPECT_EQ(noSession.err,
              "arbex-batch: Cannot read the session \"" + session + "\": No such file or directory\n");
}

TEST_F(BatchFixture, ShortVersionOptionAndQuietRuns) {
    const BatchRun version = run({"-V"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "arbex-batch " ARBEX_VERSION "\n");

    // The loading notice and the question with its answer are left out; the
    // output is the same.
    const std::vector<std::string> talkative = {"--stand", example("mixed_oak_before_thinning.stb"),
                                                "--thin-to", "25", "--biomass"};
    const BatchRun loud = run(talkative);
    ASSERT_EQ(loud.status, 0) << loud.err;
    ASSERT_NE(loud.err.find("[answered No]"), std::string::npos) << loud.err;
    const BatchRun quiet = run(with(talkative, {"--quiet"}));
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, loud.out);

    // A refusal is still said: the dialog's message alone, once.
    const BatchRun refused =
        run({"--quiet", "--stand", example("mixed_oak_before_thinning.stb"), "--thin-to", "500"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Please enter a real number from 31 to 122.80\n");
    const BatchRun own = run(withMixed({"--quiet", "--thin", "10:bc:50"}));
    EXPECT_EQ(own.status, 1);
    EXPECT_EQ(own.err.rfind("arbex-batch: the trees edit refuses \"50\"", 0), 0u) << own.err;
    EXPECT_EQ(own.err.find('\n'), own.err.size() - 1) << own.err;
}

// Every mode fails, with a message, when standard output cannot take what
// it writes: a full disk (/dev/full) or a closed standard output.
TEST_F(BatchFixture, AStandardOutputThatCannotBeWrittenFailsTheRun) {
    const std::string stand = example("mixed_oak_before_thinning.stb");
    const std::string inventory = folder.file("inventory.csv");
    std::ofstream(inventory) << "stand,species,dbh,tpa\nA,wo,12,60\nA,rm,8,40\n";
    struct Case {
        const char* mode;
        std::vector<std::string> arguments;
        int status;
    };
    const std::vector<Case> cases = {
        {"tables' text", {"--stand", stand, "--thin-to", "70", "--project", "5"}, 1},
        {"--csv -", {"--stand", stand, "--thin-to", "70", "--csv", "-"}, 1},
        {"--summary-csv -", {"--stand", stand, "--thin-to", "70", "--summary-csv", "-"}, 1},
        {"comparison", {"--stand", stand, "--compare-thin-to", "60,70", "--project", "5"}, 1},
        {"--compare-csv -",
         {"--stand", stand, "--compare-thin-to", "60,70", "--project", "5", "--compare-csv", "-"},
         1},
        {"inventory", {"--inventory", inventory, "--volume", "ob", "--top-diameter", "4", "--csv", "-"}, 2},
        {"--help", {"--help"}, 1},
        {"--version", {"--version"}, 1},
    };
    for (const std::string redirection : {">/dev/full", ">&-"}) {
        if (redirection == ">/dev/full" && !std::filesystem::exists("/dev/full")) continue;
        for (const auto& c : cases) {
            const BatchRun r = runRedirected(c.arguments, redirection);
            EXPECT_EQ(r.status, c.status) << c.mode << " " << redirection;
            const std::string message = "arbex-batch: Cannot write to standard output\n";
            EXPECT_TRUE(r.err.size() >= message.size() &&
                        r.err.compare(r.err.size() - message.size(), message.size(), message) == 0)
                << c.mode << " " << redirection << ": " << r.err;
        }
    }
    // A closed standard output is not taken over by a file the run opens.
    const std::string tables = folder.file("tables.csv");
    const BatchRun closed = runRedirected({"--stand", stand, "--thin-to", "70", "--csv", tables}, ">&-");
    EXPECT_EQ(closed.status, 1);
    const BatchRun open = run({"--stand", stand, "--thin-to", "70", "--csv", "-"});
    EXPECT_EQ(readFile(tables), open.out);
}

}  // namespace
}  // namespace arbex
