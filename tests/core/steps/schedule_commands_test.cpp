// Schedules of several entries through a person's commands: after a
// projection Thin and Project run again on the stand carried on, as the
// model runs the same plan, as a stand table saved and initialized again
// would, and a refused step returns to the entries before it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/files/app_data_folder.h"
#include "core/files/archive.h"
#include "core/files/csv_summary_file.h"
#include "core/files/session_file.h"
#include "core/files/session_results.h"
#include "core/files/stand_table_file.h"
#include "core/model/plan_run.h"
#include "core/model/site_curves.h"
#include "core/steps/model_commands.h"
#include "core/steps/operation_fixture.h"

namespace arbex {
namespace {

using operation_testing::TempFolder;

// A step of a schedule as a person takes it.
struct Step {
    enum Kind { Thin, Project } kind;
    double value;  // residual basal area (sq ft per acre) or years
};

std::vector<uint8_t> sessionBytes(StandDocument& document) {
    ArchiveWriter out;
    writeSession(out, document, true);
    return out.takeBytes();
}

// The numbers of a stand that the next steps read: trees and volumes of
// every class, basal areas, age and site.
void expectSameModelStand(const StandState& a, const StandState& b) {
    EXPECT_EQ(a.step, b.step);
    EXPECT_EQ(a.standType, b.standType);
    EXPECT_EQ(a.thinned, b.thinned);
    EXPECT_EQ(a.baBeforeThinningText, b.baBeforeThinningText);
    EXPECT_EQ(a.initialBasalArea, b.initialBasalArea);
    EXPECT_EQ(a.basalArea, b.basalArea);
    EXPECT_EQ(a.residualBasalArea, b.residualBasalArea);
    EXPECT_EQ(a.standAge, b.standAge);
    EXPECT_EQ(a.siteIndex, b.siteIndex);
    EXPECT_EQ(a.dominantHeight, b.dominantHeight);
    EXPECT_EQ(a.standVolume, b.standVolume);
    for (int sp = 1; sp <= kSpeciesCount; ++sp) {
        for (int d = 1; d <= kMaxDbhClass; ++d) {
            EXPECT_EQ(a.treesPerAcre[sp][d], b.treesPerAcre[sp][d]) << sp << " " << d;
            EXPECT_EQ(a.classVolume[sp][d], b.classVolume[sp][d]) << sp << " " << d;
        }
    }
}

struct ScheduleFixture : operation_testing::DocumentFixture {
    TempFolder base;
    AppDataFolder data{base.path.string()};

    // The mixed oak example initialized (age 30, site index 90), unless
    // the document is to stay new.
    explicit ScheduleFixture(bool initializeExample = true) {
        document->setAppDataFolder(&data);
        if (!initializeExample) return;
        answerInitializeFromFile(std::string(ARBEX_EXAMPLES) + "/mixed_oak_before_thinning.stb");
        EXPECT_EQ(initializeCommand(*document), CommandOutcome::Succeeded);
    }

    // A stand table file loaded as it is, with the file's own age and site
    // index, entered before or after thinning (tableInput 1 or 2); the basal
    // area before thinning as the dialog's field reads at OK.
    void answerReload(const std::string& path, int tableInput) {
        prompts.files.push_back(path);
        prompts.onInitializeDialog = [runs = 0, tableInput](InitializeDialogData& d) mutable {
            if (runs++ == 0) {
                d.tableInput = 3;
                return true;
            }
            d.entries = d.stand->entryList;
            d.entryCount = d.stand->entryCount;
            d.tableInput = tableInput;
            if (d.priorBasalAreaText != "unknown")
                d.priorBasalArea = std::strtod(d.priorBasalAreaText.c_str(), nullptr);
            return true;
        };
    }

    CommandOutcome take(const Step& step) {
        if (step.kind == Step::Thin) {
            answerAutomaticThin(step.value);
            return thinCommand(*document);
        }
        answerProject(static_cast<int>(step.value));
        return projectCommand(*document);
    }
};

std::vector<StepRequest> requestsOf(const std::vector<Step>& steps) {
    std::vector<StepRequest> requests;
    for (const Step& s : steps) {
        if (s.kind == Step::Thin) {
            requests.emplace_back(ThinningRequest{ResidualBasalArea{s.value}, {}, false});
        } else {
            requests.emplace_back(ProjectionRequest{static_cast<int>(s.value), false});
        }
    }
    return requests;
}

TEST(ScheduleCommands, TwoAndThreeEntriesRunAsTheModelRunsTheirPlan) {
    const std::vector<std::vector<Step>> schedules = {
        {{Step::Thin, 70}, {Step::Project, 5}, {Step::Thin, 65}, {Step::Project, 10}},
        {{Step::Thin, 70},
         {Step::Project, 10},
         {Step::Project, 5},
         {Step::Thin, 70},
         {Step::Project, 10},
         {Step::Thin, 75},
         {Step::Project, 5}},
    };
    for (const auto& schedule : schedules) {
        SCOPED_TRACE(schedule.size());
        ScheduleFixture f;
        const SteppedStand initialized{f.stand(), f.document->results.back()};
        for (const Step& step : schedule) ASSERT_EQ(f.take(step), CommandOutcome::Succeeded);
        EXPECT_EQ(f.prompts.texts(),
                  std::vector<std::string>{"Stand table (before thinning) has been loaded."});

        const PlanOutcome plan = runPlan(initialized, requestsOf(schedule));
        ASSERT_TRUE(plan.finished()) << plan.stop->message();
        const std::vector<StepResult> modelResults = plan.results();
        const std::vector<StepResult> documentResults(f.document->results.begin() + 1,
                                                      f.document->results.end());
        EXPECT_EQ(documentResults, modelResults);
        expectSameModelStand(f.stand(), plan.stands.back().record);
        // The tables read back give the same steps: a session holds the whole schedule.
        EXPECT_EQ(stepResultsFromTables(f.document->history).size(), f.document->results.size());
    }
}

// The stand carried on is the stand the saved stand table gives: the next
// thinning (of the file entered before thinning) and the next projection
// (of the file as it says, after thinning) give the same stands and tables.
TEST(ScheduleCommands, CarryingOnEqualsSavingTheStandTableAndInitializingFromIt) {
    TempFolder files;
    for (const Step next : {Step{Step::Thin, 65}, Step{Step::Project, 5}}) {
        SCOPED_TRACE(next.kind);
        ScheduleFixture carried;
        ASSERT_EQ(carried.take({Step::Thin, 70}), CommandOutcome::Succeeded);
        ASSERT_EQ(carried.take({Step::Project, 5}), CommandOutcome::Succeeded);
        const std::string path = files.file("projected.stb");
        ASSERT_FALSE(writeStandTableFile(path, carried.stand()).has_value());
        ASSERT_EQ(carried.take(next), CommandOutcome::Succeeded);

        ScheduleFixture reloaded(false);
        reloaded.answerReload(path, next.kind == Step::Thin ? 1 : 2);
        ASSERT_EQ(initializeCommand(*reloaded.document), CommandOutcome::Succeeded);
        ASSERT_EQ(reloaded.take(next), CommandOutcome::Succeeded);
        expectSameModelStand(carried.stand(), reloaded.stand());
        EXPECT_EQ(carried.document->results.back(), reloaded.document->results.back());
        EXPECT_EQ(carried.document->history.latest().title, reloaded.document->history.latest().title);
    }
}

// The age moves on by the years projected, the dominant height with it, and
// the projection's footnote says what the next step starts from and why it
// is not what the projection printed.
TEST(ScheduleCommands, TheAgeMovesOnAndTheProjectionSaysWhatTheNextStepStartsFrom) {
    ScheduleFixture f;
    ASSERT_EQ(f.take({Step::Thin, 70}), CommandOutcome::Succeeded);
    ASSERT_EQ(f.take({Step::Project, 5}), CommandOutcome::Succeeded);
    const double printedBasalArea = *f.document->results.back().basalArea;
    const int32_t projectionTable = f.document->history.lastTable;
    ASSERT_EQ(f.take({Step::Project, 10}), CommandOutcome::Succeeded);
    EXPECT_EQ(f.stand().standAge, 45.0);
    ASSERT_EQ(f.take({Step::Thin, 70}), CommandOutcome::Succeeded);
    EXPECT_EQ(f.stand().standAge, 45.0);
    EXPECT_DOUBLE_EQ(f.stand().dominantHeight, heightFromSiteIndex(90.0, 45.0));

    const std::string& footnote =
        f.document->history.tables[static_cast<std::size_t>(projectionTable)].footnote;
    const std::string note =
        "The next step starts from the stand table of this stand: each tree at the DBH of its\r\n"
        "1-inch class, not the diameter it grew to, and as tall as the dominant height of age 35\r\n";
    EXPECT_NE(footnote.find(note), std::string::npos) << footnote;
    EXPECT_NE(footnote.find("(79.49 feet) makes it, not that of age 30 (73.15 feet); site index 90.\r\n"
                            "Stand basal area (square feet per acre): 81.11\r\n"
                            "Stand volume (cubic feet per acre): 2811.98\r\n"),
              std::string::npos)
        << footnote;
    EXPECT_NEAR(printedBasalArea, 82.24, 0.005);

    // The summary file counts the age from the start: 30 at the first
    // entry, 35 and 45 after the projections, 45 at the third thinning.
    const std::string csv = summaryCsvText("oak", f.document->results, f.stand().standAge);
    const std::vector<std::string> ages = scheduleFields(f.document->results, f.stand().standAge);
    EXPECT_EQ(ages, (std::vector<std::string>{",30,0", ",30,0", ",35,5", ",45,15", ",45,15"}));
    EXPECT_NE(csv.find(",c_line_basal_area,age,years_since_start\r\n"), std::string::npos);
    // One entry keeps the file as it was.
    EXPECT_EQ(summaryCsvText("oak", std::span(f.document->results).first(3), 35.0),
              summaryCsvText("oak", std::span(f.document->results).first(3)));
}

// A new stand initialized after a projection begins a history of its own:
// the steps before it have no age, and a stand that was never carried on
// keeps the summary file of one entry.
TEST(ScheduleCommands, AgesCountFromTheLastInitialize) {
    const auto step = [](StepKind kind, int years = 0) {
        StepResult r;
        r.kind = kind;
        r.projectionYears = years;
        return r;
    };
    const std::vector<StepResult> reinitialized = {step(StepKind::Initialize), step(StepKind::Thin),
                                                   step(StepKind::Project, 5), step(StepKind::Initialize),
                                                   step(StepKind::Thin)};
    EXPECT_FALSE(holdsSeveralEntries(reinitialized));
    EXPECT_EQ(summaryCsvText("oak", reinitialized, 40.0), summaryCsvText("oak", reinitialized));

    std::vector<StepResult> schedule = reinitialized;
    schedule.push_back(step(StepKind::Project, 10));
    schedule.push_back(step(StepKind::Thin));
    EXPECT_TRUE(holdsSeveralEntries(schedule));
    EXPECT_EQ(scheduleFields(schedule, 50.7),
              (std::vector<std::string>{",,", ",,", ",,", ",40,0", ",40,0", ",50,10", ",50,10"}));
}

TEST(ScheduleCommands, AfterAProjectionThinAndProjectAreOfferedAndNextStepThins) {
    ScheduleFixture f;
    EXPECT_TRUE(canCompareThinnings(*f.document));
    ASSERT_EQ(f.take({Step::Thin, 70}), CommandOutcome::Succeeded);
    ASSERT_EQ(f.take({Step::Project, 5}), CommandOutcome::Succeeded);
    EXPECT_TRUE(canThin(*f.document));
    EXPECT_TRUE(canProject(*f.document));
    EXPECT_FALSE(canCompareThinnings(*f.document));
    f.answerAutomaticThin(65.0);
    EXPECT_EQ(nextStepCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(f.document->results.back().kind, StepKind::Thin);
    EXPECT_EQ(f.stand().step, 3);
    EXPECT_FALSE(canThin(*f.document));
}

// A second thinning refused (its target cannot be reached) or cancelled
// returns the document to the projected stand of the first entry: the same
// session bytes, tables, footnote and results; a thinning after it runs.
TEST(ScheduleCommands, ARefusedSecondThinningRollsBackWithTheFirstEntryIntact) {
    ScheduleFixture f;
    ASSERT_EQ(f.take({Step::Thin, 70}), CommandOutcome::Succeeded);
    ASSERT_EQ(f.take({Step::Project, 5}), CommandOutcome::Succeeded);
    const std::vector<uint8_t> before = sessionBytes(*f.document);
    const std::vector<StepResult> results = f.document->results;
    const std::string footnote = f.document->history.latest().footnote;

    EXPECT_EQ(f.take({Step::Thin, -5.0}), CommandOutcome::RolledBack);
    EXPECT_NE(f.prompts.texts().back().find("cannot be reached by removing whole trees"), std::string::npos);
    f.prompts.onThinningDialog = [](ThinningDialogData&) { return false; };
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(sessionBytes(*f.document), before);
    EXPECT_EQ(f.document->results, results);
    EXPECT_EQ(f.document->history.latest().footnote, footnote);
    EXPECT_EQ(f.stand().step, 4);

    ASSERT_EQ(f.take({Step::Thin, 65}), CommandOutcome::Succeeded);
    EXPECT_EQ(f.document->results.size(), results.size() + 1);
}

// A session of several entries reopens with its whole history and goes on
// from its last step as the document that saved it does.
TEST(ScheduleCommands, ASessionOfSeveralEntriesReopensAndGoesOn) {
    TempFolder files;
    ScheduleFixture saved;
    for (const Step step :
         {Step{Step::Thin, 70}, Step{Step::Project, 10}, Step{Step::Thin, 70}, Step{Step::Project, 5}})
        ASSERT_EQ(saved.take(step), CommandOutcome::Succeeded);
    const std::string path = files.file("schedule.abx");
    ASSERT_TRUE(writeSessionFile(path, *saved.document, false));

    operation_testing::DocumentFixture reopened;
    ASSERT_EQ(readSessionFile(path, *reopened.document).status, SessionReadStatus::Ok);
    EXPECT_EQ(reopened.document->results, stepResultsFromTables(saved.document->history));
    expectSameModelStand(reopened.stand(), saved.stand());

    for (auto* f : {static_cast<operation_testing::DocumentFixture*>(&saved), &reopened}) {
        f->answerAutomaticThin(65.0);
        ASSERT_EQ(thinCommand(*f->document), CommandOutcome::Succeeded);
        f->answerProject(10);
        ASSERT_EQ(projectCommand(*f->document), CommandOutcome::Succeeded);
    }
    expectSameModelStand(reopened.stand(), saved.stand());
    EXPECT_EQ(stepResultsFromTables(reopened.document->history),
              stepResultsFromTables(saved.document->history));
}

}  // namespace
}  // namespace arbex
