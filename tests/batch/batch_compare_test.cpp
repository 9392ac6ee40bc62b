// --compare-thin-to and --compare-stocking against the same steps run one
// document at a time.
#include <gtest/gtest.h>

#include <random>

#include "batch/batch_fixture.h"
#include "core/files/session_file.h"
#include "core/forestry/species_table.h"
#include "core/model/stocking.h"
#include "core/model/thin_to_stocking.h"
#include "core/steps/comparison_csv.h"
#include "core/steps/comparison_report.h"
#include "core/steps/operation_fixture.h"
#include "core/steps/thinning_comparison.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

using batch_testing::BatchFixture;
using batch_testing::BatchRun;
using batch_testing::example;
using batch_testing::readFile;

// One stand and the comparison to make on it. Targets and years stay text because they go onto a
// command line as they are; the direct call to compareThinnings turns the years into a number
// itself.
struct CompareCase {
    std::string label;
    std::vector<std::string> standArguments;  // the source and the Initialize options
    std::vector<std::string> targets;
    std::string years;
};

std::string joined(const std::vector<std::string>& targets) {
    std::string list;
    // The separator goes before each item but the first: {"60", "70"} gives "60, 70". The blank
    // after the comma is part of the test, as the program has to read such a list as the same
    // targets.
    for (const auto& t : targets) list += (list.empty() ? "" : ", ") + t;
    return list;
}

// A stand of twelve random entries, the same for every run of the tests.
std::vector<std::string> generatedStand(unsigned seed) {
    // The generator's sequence for a seed is fixed by the C++ standard, but how a distribution
    // maps it is left to the library, so another standard library may build other stands. The
    // tests therefore compare runs of these stands with one another and expect no fixed figures.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> species(1, kSpeciesCount), dbh(2, 24), trees(1, 60);
    std::vector<std::string> arguments = {"--volume", "ob", "--top-diameter", "4", "--stump", "1"};
    for (int e = 0; e < 12; ++e) {
        // Three statements, not three calls within one argument list, whose order of evaluation
        // C++ leaves open: the draws must come in a fixed order for a seed to give one stand.
        const int s = species(random);
        const int d = dbh(random);
        const int t = trees(random);
        arguments.push_back("--entry");
        // Trees, species and diameter, with half a tree added to the count so that fractions are
        // covered too: t = 12 and d = 8 give "12.5:", the species' name, then ":8".
        arguments.push_back(printfString("%d.5:%s:%d", t, std::string(speciesName(s)).c_str(), d));
    }
    return arguments;
}

std::vector<CompareCase> compareCases() {
    // Unsorted and with one decimal fraction. A target may lie outside what a given stand allows;
    // the test takes each scenario as refused or not, so no list of valid targets has to be kept
    // here.
    const std::vector<std::string> manyTargets = {"40", "55", "70", "88.5", "120", "25"};
    std::vector<CompareCase> cases = {
        {"mixed oak", {"--stand", example("mixed_oak_before_thinning.stb")}, {"60", "70", "80", "90"}, "5"},
        {"cove hardwood", {"--stand", example("cove_hardwood_before_thinning.stb")}, manyTargets, "10"},
        {"mixed oak, biomass",
         {"--stand", example("mixed_oak_before_thinning.stb"), "--biomass"},
         {"500", "65", "0", "28"},
         "1"},
    };
    // The seed is in the label, so a failure's trace tells which stand to generate again.
    for (unsigned seed : {7u, 19u, 2024u}) {
        cases.push_back({"generated " + std::to_string(seed), generatedStand(seed), manyTargets, "7"});
    }
    return cases;
}

// The scenario's numbers are those the one-document run's tables show.
void expectSameNumbers(const ThinningScenario& s, const TableHistory& one, int before) {
    // These point into `one`, which has to outlive the checks below.
    const OutputTable* removed = nullptr;
    const OutputTable* stand = nullptr;
    const OutputTable* stock = nullptr;
    // Tables up to `before` were there when the run opened the session, so they are skipped: with
    // before = 2 and lastTable = 8, tables 3 to 8 are looked at. The first table of removed trees
    // counts, but the last stand and stock tables, which show the stand as the run left it.
    for (int t = before + 1; t <= one.lastTable; ++t) {
        const OutputTable& table = one.tables[static_cast<std::size_t>(t)];
        if (table.kind == kTreesRemovedTable && removed == nullptr) removed = &table;
        if (table.kind == kStandTable) stand = &table;
        if (table.kind == kStockTable) stock = &table;
    }
    // Guards the pointers used below. A failed ASSERT leaves this helper but not the test that
    // called it, which goes on with its next scenario.
    ASSERT_TRUE(removed && stand && stock);
    // Titles hold figures as printed, so the scenario's number is put through the same formatting
    // before the texts are compared.
    EXPECT_TRUE(removed->title.starts_with("Basal area reduced to " + printedFigure(s.residualBasalArea) +
                                           " square feet per acre:"));
    // The last row holds the totals; columns 2 and 3 are the trees and the volume removed.
    const float* removedTotals = removed->cells[removed->lastRow];
    // Exact equality, without a tolerance: both ways must do the same arithmetic, and the session
    // file that carried the single run's tables must give the cells back unchanged.
    EXPECT_EQ(s.treesRemoved, removedTotals[2]);
    EXPECT_EQ(s.volumeRemoved, removedTotals[3]);
    // The text after the figure is part of the search so that the number must end there: 69.5 does
    // not pass for 69.54.
    EXPECT_NE(stand->title.find("BA =" + printedFigure(s.basalArea) + ", AGE ="), std::string::npos)
        << stand->title;
    // The cell in the last row and last column is the table's grand total: trees here, volume in
    // the stock table below.
    EXPECT_EQ(s.treesPerAcre, stand->cells[stand->lastRow][stand->lastColumn]);
    EXPECT_EQ(s.volume, stock->cells[stock->lastRow][stock->lastColumn]);
    // Growth is read from the footnote of the latest table. As with the title, the line end after
    // each figure keeps a shorter number from matching the start of a longer one.
    const std::string& footnote = one.latest().footnote;
    EXPECT_NE(footnote.find("Predicted stand volume growth (cubic feet per acre): " +
                            printedFigure(s.volumeGrowth) + "\r\n"),
              std::string::npos);
    EXPECT_NE(footnote.find("Predicted stand basal area growth (square feet per acre): " +
                            printedFigure(s.basalAreaGrowth) + "\r\n"),
              std::string::npos);
}

// A document filled from a saved session, so that a test can look at the tables a batch run wrote
// or hand the same stand to compareThinnings.
struct OpenedSession : operation_testing::DocumentFixture {
    explicit OpenedSession(const std::string& path, bool biomass = false) {
        // Set before the file is read. Callers pass the same choice here as they give the batch
        // runs with --biomass.
        view.biomass = biomass;
        // EXPECT, because the ASSERT macros return from the function and do not compile in a
        // constructor. After a failed read the test therefore goes on, with the failure and the
        // path on record.
        EXPECT_EQ(readSessionFile(path, *document).status, SessionReadStatus::Ok) << path;
    }
};

// Each case is initialized once and saved. That one session is then compared in three ways: by
// calling compareThinnings directly, by one batch run over the whole list, and by a batch run of
// its own for each target. The direct result is the reference for both kinds of run.
TEST_F(BatchFixture, EveryScenarioEqualsTheOneDocumentRunOfItsTarget) {
    for (const CompareCase& c : compareCases()) {
        SCOPED_TRACE(c.label);
        // The later runs open the saved session and do not repeat the stand's arguments, so the
        // biomass choice is picked out here and given to each of them again.
        const bool biomass = std::find(c.standArguments.begin(), c.standArguments.end(), "--biomass") !=
                             c.standArguments.end();
        const std::string initialized = folder.file("initialized.abx");
        std::vector<std::string> arguments = c.standArguments;
        arguments.insert(arguments.end(), {"--save", initialized});
        ASSERT_EQ(run(arguments).status, 0);

        OpenedSession start(initialized, biomass);
        const ThinningComparison comparison =
            compareThinnings(*start.document, {c.targets, std::stoi(c.years)});
        // Stops the test here, as a missing scenario would otherwise just shorten the loop below
        // and go unnoticed there.
        ASSERT_EQ(comparison.scenarios.size(), c.targets.size());

        const std::string after = folder.file("after.abx");
        std::vector<std::string> compare = {"--open",          initialized, "--compare-thin-to",
                                            joined(c.targets), "--project", c.years,
                                            "--save",          after};
        if (biomass) compare.push_back("--biomass");
        const BatchRun compared = run(compare);
        // One refused target is enough for exit status 1, even when the others were worked out.
        EXPECT_EQ(compared.status, comparison.anyRefused() ? 1 : 0) << compared.err;
        // Without --name the report is headed by the session's file name less its extension:
        // initialized.abx gives "initialized".
        EXPECT_EQ(compared.out, comparisonText("initialized", comparison));
        // The comparison works beside the opened document: what --save writes afterwards is byte
        // for byte the session that was opened, with no thinning or new table in it.
        EXPECT_EQ(readFile(after), readFile(initialized));

        for (const ThinningScenario& s : comparison.scenarios) {
            SCOPED_TRACE(s.target);
            const std::string thinned = folder.file("one.abx");
            std::vector<std::string> one = {"--open",    initialized, "--thin-to", s.target,
                                            "--project", c.years,     "--save",    thinned};
            if (biomass) one.push_back("--biomass");
            const BatchRun single = run(one);
            // A refused target must fail alone as well, with the same message. There are no tables
            // to compare then, so the loop moves on.
            if (s.refused) {
                EXPECT_EQ(single.status, 1);
                EXPECT_NE(single.err.find(s.message + "\n"), std::string::npos) << single.err;
                continue;
            }
            ASSERT_EQ(single.status, 0) << single.err;
            OpenedSession result(thinned, biomass);
            // The single run's session begins with the tables of the initialized one; passing the
            // start's last table makes the check look at the newly added ones.
            expectSameNumbers(s, result.document->history, start.document->history.lastTable);
            // The next target saves under the same name. With the old file gone, a run that saved
            // nothing cannot be checked against the previous target's tables.
            std::remove(thinned.c_str());
        }
    }
}

// --compare-stocking: each level's scenario equals --thin-to-stocking (or
// --thin-to-b-line) with the same --project on the same stand, to the last
// digit of every table; a level the stand cannot reach is refused with the
// model's message, as the single run refuses it, and the others are written.
TEST_F(BatchFixture, EveryStockingScenarioEqualsTheRunThinnedToItsStocking) {
    // Has no targets, unlike CompareCase: the levels are worked out below from each stand's own
    // stocking.
    struct StockingCase {
        std::string label;
        std::vector<std::string> standArguments;
        std::string years;
    };
    const std::vector<StockingCase> cases = {
        {"mixed oak", {"--stand", example("mixed_oak_before_thinning.stb")}, "5"},
        {"cove hardwood", {"--stand", example("cove_hardwood_before_thinning.stb")}, "10"},
        {"generated 19", generatedStand(19), "7"},
    };
    for (const StockingCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string initialized = folder.file("initialized.abx");
        std::vector<std::string> arguments = c.standArguments;
        arguments.insert(arguments.end(), {"--save", initialized});
        ASSERT_EQ(run(arguments).status, 0);
        OpenedSession start(initialized);
        const StandState& stand = start.document->stand;
        // Read from the initialized stand, before any thinning. At a stocking of 100 percent the
        // levels below would be "60", "b-line", "110" and "85.0".
        const std::optional<Stocking> before = stockingOf(stand.standTrees, stand.initialBasalArea);
        // The stocking is optional and is dereferenced for each numeric level, so the test must
        // end here if there is none.
        ASSERT_TRUE(before);
        // Two levels below the stand's stocking, the B-line, and one above it.
        const std::vector<std::string> levels = {printfString("%.0f", before->percent * 0.6), "b-line",
                                                 printfString("%.0f", before->percent + 10.0),
                                                 printfString("%.1f", before->percent * 0.85)};
        // The third member makes the strings count as stocking levels; the comparisons by
        // --compare-thin-to leave it out and their targets are basal areas.
        const ThinningComparison comparison =
            compareThinnings(*start.document, {levels, std::stoi(c.years), ComparisonTargets::Stocking});
        // Also keeps the index 2 used below within range.
        ASSERT_EQ(comparison.scenarios.size(), levels.size());

        const std::string csv = folder.file("compared.csv");
        const BatchRun compared = run({"--open", initialized, "--compare-stocking", joined(levels),
                                       "--project", c.years, "--compare-csv", csv});
        EXPECT_EQ(compared.status, 1) << compared.err;  // the level above the stand's stocking
        EXPECT_EQ(compared.out, comparisonText("initialized", comparison));
        // Writing the CSV to a file does not replace the printed table; the one run has to deliver
        // both.
        EXPECT_EQ(readFile(csv), comparisonCsvText("initialized", comparison));
        // Index 2 is the level ten points above the present stocking. Thinning can only lower the
        // stocking, so it has to be refused.
        EXPECT_TRUE(comparison.scenarios[2].refused);

        // Counts the levels really compared with a run of their own, so that the loop cannot pass
        // by finding every level refused.
        int reached = 0;
        for (const ThinningScenario& s : comparison.scenarios) {
            SCOPED_TRACE(s.target);
            const std::string thinned = folder.file("one.abx");
            std::vector<std::string> one = {"--open", initialized, "--project", c.years, "--save", thinned};
            // The B-line has an option of its own that takes no value; a percentage goes with
            // --thin-to-stocking.
            if (s.target == "b-line") {
                one.push_back("--thin-to-b-line");
            } else {
                one.insert(one.end(), {"--thin-to-stocking", s.target});
            }
            const BatchRun single = run(one);
            if (s.refused) {
                EXPECT_EQ(single.status, 1);
                EXPECT_NE(single.err.find(s.message + "\n"), std::string::npos) << single.err;
                continue;
            }
            ++reached;
            ASSERT_EQ(single.status, 0) << single.err;
            // Must hold before it is dereferenced in the next check.
            ASSERT_TRUE(s.residualBasalAreaTarget);
            // The single run reports on its error output which basal area the level came to, and
            // that has to be the target the comparison worked with.
            EXPECT_NE(
                single.err.find(stockingTargetLine(stockingTargetOf(s.target), *s.residualBasalAreaTarget)),
                std::string::npos)
                << single.err;
            // The row gives the level as given, then the basal area it became.
            EXPECT_NE(compared.out.find(printfString("\n%11s%11s%11s", s.target.c_str(),
                                                     printedFigure(s.residualBasalAreaTarget).c_str(), "ok")),
                      std::string::npos)
                << compared.out;
            OpenedSession result(thinned);
            expectSameNumbers(s, result.document->history, start.document->history.lastTable);
            std::remove(thinned.c_str());
        }
        // One of the four levels is above the stand's stocking, so three at most can be reached;
        // this leaves room for one more refusal.
        EXPECT_GE(reached, 2);
    }
}

TEST_F(BatchFixture, ComparisonWritesTheGoodScenariosAndExitsWithOneWhenATargetIsRefused) {
    // The refused target stands between two good ones, to show that the run carries on after it.
    const BatchRun r = run({"--stand", example("mixed_oak_before_thinning.stb"), "--compare-thin-to",
                            "60,1000,70", "--project", "5"});
    EXPECT_EQ(r.status, 1);
    // Position of a text in the output. Comparing positions checks the order of the rows, which is
    // that of the targets as given.
    const auto at = [&r](const std::string& text) { return r.out.find(text); };
    // Columns are eleven characters wide and right-aligned, so "60" has nine blanks before it. The
    // last figure is the basal area the thinning left, 59.33, not the 60 asked for.
    ASSERT_NE(at("\n         60         ok      59.33"), std::string::npos) << r.out;
    EXPECT_GT(at("\n       1000    refused\n"), at("\n         60 "));
    EXPECT_GT(at("\n         70         ok      69.54"), at("\n       1000 "));
    // The reason for a refusal has a line of its own, headed by the target, and not a place in the
    // table row.
    EXPECT_NE(at("\n1000: Please enter a real number from 31 to 122.80\n"), std::string::npos);
}

// The file holds the same scenarios as the table, the cells at float
// precision; "-" puts it in the table's place; a file that cannot be written
// fails the run but not the table.
TEST_F(BatchFixture, ComparisonCsvHoldsEveryScenarioOfTheRun) {
    const std::string stand = example("mixed_oak_before_thinning.stb");
    const std::string initialized = folder.file("initialized.abx");
    ASSERT_EQ(run({"--stand", stand, "--save", initialized}).status, 0);
    OpenedSession start(initialized);
    // The reference for all three runs below, which differ just in where --compare-csv sends its
    // text.
    const ThinningComparison comparison = compareThinnings(*start.document, {{"60", "1000", "70"}, 5});

    const std::string csv = folder.file("compared.csv");
    // --name takes the place of the session's file name, so "north 40" is expected in the table
    // and in the first CSV column.
    const std::vector<std::string> arguments = {
        "--open", initialized, "--compare-thin-to", "60,1000,70", "--project", "5", "--name", "north 40"};
    std::vector<std::string> toFile = arguments;
    toFile.insert(toFile.end(), {"--compare-csv", csv});
    const BatchRun written = run(toFile);
    // The status is 1 because 1000 is refused, although the file was written.
    EXPECT_EQ(written.status, 1);
    EXPECT_EQ(written.out, comparisonText("north 40", comparison));
    const std::string expected = comparisonCsvText("north 40", comparison);
    EXPECT_EQ(readFile(csv), expected);
    // The leading line end ties the match to the start of a row. The fields are the name, the
    // years, the basal area before thinning, the target, the outcome and the basal area left.
    EXPECT_NE(expected.find("\r\nnorth 40,5,122.80,60,ok,59.33,"), std::string::npos) << expected;
    // A refused row keeps the empty cells of its missing figures, so the message falls in its own
    // column.
    EXPECT_NE(
        expected.find(
            "\r\nnorth 40,5,122.80,1000,refused,,,,,,,,,Please enter a real number from 31 to 122.80,,\r\n"),
        std::string::npos)
        << expected;

    std::vector<std::string> toOut = arguments;
    toOut.insert(toOut.end(), {"--compare-csv", "-"});
    const BatchRun printed = run(toOut);
    EXPECT_EQ(printed.status, 1);
    // The whole output is the CSV text, with no table before or after it, so it can be piped
    // straight into another program.
    EXPECT_EQ(printed.out, expected);

    std::vector<std::string> nowhere = arguments;
    // The test does not create the folder "missing", so the file cannot be opened for writing.
    nowhere.insert(nowhere.end(), {"--compare-csv", folder.file("missing/compared.csv")});
    const BatchRun failed = run(nowhere);
    // The refused target alone already gives status 1, so it is the error line checked below that
    // shows the failed write.
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, comparisonText("north 40", comparison));
    EXPECT_NE(failed.err.find("arbex-batch: the comparison file cannot be written to " +
                              folder.file("missing/compared.csv")),
              std::string::npos)
        << failed.err;
}

TEST_F(BatchFixture, ComparisonArgumentsThatCannotBeUnderstood) {
    const std::string stand = example("mixed_oak_before_thinning.stb");
    // Each case is a command line and the complete message it must give. Where a line breaks two
    // rules, the message also fixes which is reported first: the one with --inventory and --csv is
    // refused for the inventory.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--stand", stand, "--compare-thin-to", "60", "--thin-to", "70", "--project", "5"},
         "--compare-thin-to cannot be combined with --thin-to or --thin"},
        {{"--stand", stand, "--compare-thin-to", "60", "--thin", "10:bc:5", "--project", "5"},
         "--compare-thin-to cannot be combined with --thin-to or --thin"},
        {{"--stand", stand, "--compare-thin-to", "60"}, "--compare-thin-to needs --project YEARS"},
        {{"--stand", stand, "--compare-thin-to", "60,,70", "--project", "5"},
         "--compare-thin-to \"60,,70\" has an empty target"},
        {{"--stand", stand, "--compare-thin-to", "60", "--project", "11"},
         "--project \"11\": Enter an integer between 1 and 10."},
        {{"--stand", stand, "--compare-thin-to", "60", "--project", "five"},
         "--project \"five\" is not a number"},
        {{"--stand", stand, "--compare-thin-to", "60,70x", "--project", "5"},
         "--compare-thin-to \"60,70x\": \"70x\" is not a number"},
        {{"--stand", stand, "--compare-csv", "x.csv"},
         "--compare-csv needs --compare-thin-to or --compare-stocking"},
        {{"--stand", stand, "--compare-thin-to", "60", "--project", "5", "--csv", "x.csv"},
         "--csv and --summary-csv write one run's tables; a comparison writes --compare-csv"},
        {{"--stand", example("oak_stand_after_thinning.stb"), "--compare-thin-to", "60", "--project", "5"},
         "the stand is already thinned and cannot be thinned again"},
        // Stocking levels: the same companions, one comparison at a time.
        {{"--stand", stand, "--compare-stocking", "60", "--compare-thin-to", "60", "--project", "5"},
         "--compare-thin-to and --compare-stocking cannot be combined"},
        {{"--stand", stand, "--compare-thin-to", "60", "--compare-stocking", "b-line", "--project", "5"},
         "--compare-thin-to and --compare-stocking cannot be combined"},
        {{"--stand", stand, "--compare-stocking", "60", "--compare-stocking", "70", "--project", "5"},
         "--compare-stocking is given twice"},
        {{"--stand", stand, "--compare-stocking", "60", "--thin-to-stocking", "50", "--project", "5"},
         "--compare-stocking cannot be combined with --thin-to or --thin"},
        {{"--stand", stand, "--compare-stocking", "60", "--thin-to", "70", "--project", "5"},
         "--compare-stocking cannot be combined with --thin-to or --thin"},
        {{"--stand", stand, "--compare-stocking", "60"}, "--compare-stocking needs --project YEARS"},
        {{"--stand", stand, "--compare-stocking", "60,,b-line", "--project", "5"},
         "--compare-stocking \"60,,b-line\" has an empty target"},
        {{"--stand", stand, "--compare-stocking", "60, c-line", "--project", "5"},
         "--compare-stocking \"60, c-line\": \"c-line\" is neither a percent stocking nor \"b-line\""},
        {{"--stand", stand, "--compare-stocking", "60", "--project", "5", "--summary-csv", "x.csv"},
         "--csv and --summary-csv write one run's tables; a comparison writes --compare-csv"},
        {{"--inventory", example("small_inventory.csv"), "--compare-stocking", "60", "--project", "5",
          "--csv", "x.csv"},
         "--compare-stocking goes with one stand, not with --inventory"},
        {{"--stand", example("oak_stand_after_thinning.stb"), "--compare-stocking", "b-line", "--project",
          "5"},
         "the stand is already thinned and cannot be thinned again"},
    };
    for (const auto& [arguments, why] : cases) {
        const BatchRun r = run(arguments);
        // Status 2 means that the command could not be carried out as given, as against 1 for a
        // run with a refused target or an unwritten file.
        EXPECT_EQ(r.status, 2) << why;
        EXPECT_EQ(r.out, "");
        // The blank line and "Usage:" right after the message make sure that it ends where the
        // case says, with nothing added.
        EXPECT_NE(r.err.find("arbex-batch: " + why + "\n\nUsage:"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace arbex
