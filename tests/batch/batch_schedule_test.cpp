// Schedules of several entries in arbex-batch: steps on the command line in
// the order given after the first entry, the same output as a person's
// commands, a session that goes on, a reloaded stand table that goes on the
// same way, and an inventory whose every stand takes the schedule.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "batch/batch_fixture.h"
#include "batch/batch_options.h"
#include "core/steps/model_commands.h"
#include "core/view/output_text.h"

namespace arbex {
namespace {

using batch_testing::BatchFixture;
using batch_testing::BatchRun;
using batch_testing::example;
using batch_testing::kMixedEntries;
using batch_testing::readFile;
using batch_testing::with;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        all.push_back(text.substr(start, end - start));
    return all;
}

// A summary record without its stand and step number, and without the
// schedule's two columns at its end when it has them.
std::string figuresOf(const std::string& record, bool scheduleColumns) {
    std::string figures = record.substr(record.find(',', record.find(',') + 1) + 1);
    if (scheduleColumns) figures.erase(figures.rfind(',', figures.rfind(',') - 1));
    return figures;
}

TEST(BatchScheduleOptions, StepOptionsAfterTheFirstProjectionAddStepsInOrder) {
    using Kind = batch::ScheduleStep::Kind;
    struct Case {
        std::vector<std::string> steps;
        std::vector<Kind> later;
        std::optional<std::string> thinTo, project;
    };
    const Case cases[] = {
        // The first thinning and projection keep their order wherever they stand.
        {{"--project", "5", "--thin-to", "70"}, {}, "70", "5"},
        {{"--thin-to", "70", "--project", "5", "--thin-to", "65", "--project", "10"},
         {Kind::ThinTo, Kind::Project},
         "70",
         "5"},
        {{"--project", "5", "--thin-to", "70", "--project", "5", "--thin-to-b-line"},
         {Kind::Project, Kind::ThinToBLine},
         "70",
         "5"},
        {{"--thin-to", "70", "--project", "10", "--project", "5", "--thin-to-stocking", "60"},
         {Kind::Project, Kind::ThinToStocking},
         "70",
         "10"},
        // Consecutive --thin options are one thinning; a --project ends it.
        {{"--thin", "10:bc:5", "--thin", "12:wo:20", "--project", "5", "--thin", "10:bc:2", "--thin",
          "8:rm:0"},
         {Kind::ThinByClass},
         std::nullopt,
         "5"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.steps) line += a + " ";
        SCOPED_TRACE(line);
        const batch::BatchOptions o = batch::parseOptions(with(kMixedEntries, c.steps));
        std::vector<Kind> later;
        for (const batch::ScheduleStep& step : o.laterSteps) later.push_back(step.kind);
        EXPECT_EQ(later, c.later);
        EXPECT_EQ(o.thinTo, c.thinTo);
        EXPECT_EQ(o.projectYears, c.project);
    }
    const batch::BatchOptions manual =
        batch::parseOptions(with(kMixedEntries, {"--thin", "10:bc:5", "--thin", "12:wo:20", "--project", "5",
                                                 "--thin", "10:bc:2", "--thin", "8:rm:0"}));
    EXPECT_EQ(manual.manualThin.size(), 2u);
    ASSERT_EQ(manual.laterSteps.size(), 1u);
    EXPECT_EQ(manual.laterSteps[0].cuts.size(), 2u);
    EXPECT_EQ(manual.laterSteps[0].cuts[1].dbhClass, 8);

    // Before the first projection a second target is still given twice; a
    // comparison takes no schedule.
    EXPECT_THROW(batch::parseOptions(with(kMixedEntries, {"--thin-to", "70", "--thin-to", "60"})),
                 batch::UsageError);
    EXPECT_THROW(batch::parseOptions(
                     with(kMixedEntries, {"--compare-thin-to", "60,70", "--project", "5", "--project", "5"})),
                 batch::UsageError);
    EXPECT_THROW(
        batch::parseOptions(with(kMixedEntries, {"--thin-to", "70", "--project", "5", "--thin-to", "x"})),
        batch::UsageError);
}

// Two and three entries give the whole output a person's commands give.
TEST_F(BatchFixture, ASchedulesOutputIsTheOutputOfThePersonsCommands) {
    struct Step {
        bool thin;
        double value;
    };
    const std::vector<std::vector<Step>> schedules = {
        {{true, 60}, {false, 5}, {true, 55}, {false, 10}},
        {{true, 60}, {false, 10}, {false, 5}, {true, 60}, {false, 10}, {true, 60}, {false, 5}},
    };
    for (const auto& schedule : schedules) {
        SCOPED_TRACE(schedule.size());
        std::vector<std::string> arguments = kMixedEntries;
        operation_testing::DocumentFixture f;
        f.answerInitialize({.entries = {{40.0, 1, 10}, {60.0, 3, 12}, {30.0, 12, 8}, {20.0, 13, 14}}});
        ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::Succeeded);
        for (const Step& step : schedule) {
            const std::string value = std::to_string(static_cast<int>(step.value));
            arguments.insert(arguments.end(), {step.thin ? "--thin-to" : "--project", value});
            if (step.thin) {
                f.answerAutomaticThin(step.value);
                ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
            } else {
                f.answerProject(static_cast<int>(step.value));
                ASSERT_EQ(projectCommand(*f.document), CommandOutcome::Succeeded);
            }
        }
        const BatchRun batch = run(arguments);
        ASSERT_EQ(batch.status, 0) << batch.err;
        EXPECT_EQ(batch.err, "");
        EXPECT_EQ(batch.out, wholeOutputText(f.document->history, 0));
        EXPECT_NE(batch.out.find("The next step starts from the stand table of this stand"),
                  std::string::npos);
    }
}

// A session saved after the first entry and opened with the further steps
// gives the run of the whole schedule; a stand table saved after the
// projection and loaded again projects as the schedule does.
TEST_F(BatchFixture, ASessionAndAStandTableSavedAfterAProjectionGoOnAsTheSchedule) {
    const std::string session = folder.file("first.abx"), standTable = folder.file("first.stb");
    const std::string whole = folder.file("whole.csv"), continued = folder.file("continued.csv"),
                      reloaded = folder.file("reloaded.csv");
    const BatchRun all =
        run(with(kMixedEntries, {"--thin-to", "60", "--project", "5", "--project", "5", "--thin-to", "60",
                                 "--project", "5", "--summary-csv", whole}));
    ASSERT_EQ(all.status, 0) << all.err;
    const BatchRun first = run(with(
        kMixedEntries, {"--thin-to", "60", "--project", "5", "--save", session, "--save-stand", standTable}));
    ASSERT_EQ(first.status, 0) << first.err;

    const BatchRun goOn = run({"--open", session, "--project", "5", "--thin-to", "60", "--project", "5",
                               "--name", "stand", "--summary-csv", continued});
    ASSERT_EQ(goOn.status, 0) << goOn.err;
    EXPECT_EQ(goOn.out, all.out);
    EXPECT_EQ(readFile(continued), readFile(whole));

    const BatchRun again = run({"--stand", standTable, "--project", "5", "--summary-csv", reloaded});
    ASSERT_EQ(again.status, 0) << again.err;
    const std::vector<std::string> schedule = lines(readFile(whole)), fromFile = lines(readFile(reloaded));
    ASSERT_EQ(schedule.size(), 7u);
    ASSERT_EQ(fromFile.size(), 3u);
    // The reloaded stand is the stand carried on, and grows as it does.
    EXPECT_EQ(figuresOf(fromFile[2], false), figuresOf(schedule[4], true));
    EXPECT_EQ(schedule[0].substr(schedule[0].size() - 22), ",age,years_since_start");
    EXPECT_EQ(schedule[4].substr(schedule[4].size() - 6), ",40,10");
}

// Every stand of an inventory takes the schedule, as its one-stand run.
TEST_F(BatchFixture, EveryStandOfAnInventoryTakesTheSchedule) {
    const std::string inventory = folder.file("plots.csv"), summary = folder.file("summary.csv");
    std::ofstream(inventory, std::ios::binary) << "stand,species,dbh,tpa\r\n"
                                                  "North,white oak,10,60\r\nNorth,n.red oak,12,40\r\n"
                                                  "North,red maple,8,80\r\n"
                                                  "South,yellow poplar,12,50\r\nSouth,black cherry,14,30\r\n"
                                                  "South,red maple,6,90\r\n";
    const std::vector<std::string> schedule = {"--volume",  "ob", "--top-diameter", "4",  "--thin-to", "70",
                                               "--project", "5",  "--thin-to",      "65", "--project", "10"};
    const BatchRun all = run(with({"--inventory", inventory, "--summary-csv", summary}, schedule));
    ASSERT_EQ(all.status, 0) << all.err;

    std::string expected;
    const std::vector<std::pair<std::string, std::vector<std::string>>> stands = {
        {"North", {"--entry", "60:white oak:10", "--entry", "40:n.red oak:12", "--entry", "80:red maple:8"}},
        {"South",
         {"--entry", "50:yellow poplar:12", "--entry", "30:black cherry:14", "--entry", "90:red maple:6"}},
    };
    for (const auto& [name, entries] : stands) {
        const std::string one = folder.file(name + ".csv");
        const BatchRun alone = run(with(with(entries, schedule), {"--name", name, "--summary-csv", one}));
        ASSERT_EQ(alone.status, 0) << alone.err;
        const std::vector<std::string> records = lines(readFile(one));
        if (expected.empty()) {
            // The inventory's status and message come before the schedule's columns.
            const std::string& header = records[0];
            expected = header.substr(0, header.size() - 22) + ",status,message,age,years_since_start\r\n";
        }
        for (std::size_t i = 1; i < records.size(); ++i) {
            const std::string& record = records[i];
            const std::size_t ages = record.rfind(',', record.rfind(',') - 1);
            expected += record.substr(0, ages) + ",ok," + record.substr(ages) + "\r\n";
        }
    }
    EXPECT_EQ(readFile(summary), expected);
}

}  // namespace
}  // namespace arbex

namespace arbex {
namespace {

std::vector<std::string> fieldsOf(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(separator, start)) != std::string::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The manual's schedule of three entries is what the program gives: each
// row of its table against the summary file's record of the same step.
TEST_F(BatchFixture, TheManualsScheduleOfThreeEntriesIsWhatTheRunGives) {
    const BatchRun schedule = run({"--stand",       example("mixed_oak_before_thinning.stb"),
                                   "--thin-to",     "70",
                                   "--project",     "10",
                                   "--project",     "5",
                                   "--thin-to",     "70",
                                   "--project",     "10",
                                   "--project",     "5",
                                   "--thin-to",     "70",
                                   "--project",     "10",
                                   "--summary-csv", "-"});
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    const std::vector<std::string> records = lines(schedule.out);
    std::istringstream manual(readFile(std::string(ARBEX_EXAMPLES) + "/../docs/manual/08-batch.md"));
    // Summary columns of the table's columns, in the table's order.
    const std::size_t columns[] = {1, 2, 3, 4, 5, 6, 8, 9, 15, 16};
    std::size_t rows = 0;
    bool inExample = false;
    for (std::string line; std::getline(manual, line);) {
        if (line.find("<a name=\"schedule-example\">") != std::string::npos) inExample = true;
        // The example's table ends at its first line that is not a row.
        if (rows > 0 && line.rfind("| ", 0) != 0) break;
        if (!inExample || line.rfind("| ", 0) != 0 || line.find("| step |") == 0) continue;
        if (line.rfind("| 1 | initialize", 0) != 0 && rows == 0) continue;
        const std::vector<std::string> cells = fieldsOf(line.substr(2, line.size() - 4), '|');
        ASSERT_EQ(cells.size(), std::size(columns)) << line;
        ASSERT_LT(rows + 1, records.size());
        const std::vector<std::string> record = fieldsOf(records[rows + 1], ',');
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(trimmed(cells[i]), record[columns[i]]) << line;
        ++rows;
    }
    EXPECT_EQ(rows, 9u);
    EXPECT_EQ(records.size(), 10u);
}

}  // namespace
}  // namespace arbex
