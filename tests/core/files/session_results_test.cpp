// The step results recovered from a history's tables: the numbers the model
// computed, as the tables print them, for histories the model commands wrote,
// reopened sessions, bare tables and damaged ones.
#include "core/files/session_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/charts/history_fixture.h"
#include "core/files/session_file.h"
#include "core/forestry/real_conversion.h"
#include "core/forestry/species_table.h"
#include "core/steps/stand_fixture.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

using testing::HistoryFixture;

// What a title or footnote prints, "%.2f", read back.
double printed(double value) { return std::stod(printfString("%.2f", value)); }

// The stand's trees or volumes as its table holds them: a row per class
// present, a column per species present, in single precision.
void expectTableOfStand(const SpeciesClassTable& table, const StandState& s, bool volume) {
    std::vector<int> species;
    for (int sp = 1; sp <= kSpeciesCount; ++sp) {
        if (s.speciesPresent[sp] == 1) species.push_back(sp);
    }
    std::vector<int> classes;
    for (int d = 0; d <= kMaxDbhClass; ++d) {
        if (s.dbhPresent[d] == 1) classes.push_back(d);
    }
    ASSERT_EQ(table.species, species);
    ASSERT_EQ(table.dbhClasses, classes);
    ASSERT_EQ(table.cells.size(), classes.size());
    for (std::size_t r = 0; r < classes.size(); ++r) {
        const int d = classes[r];
        ASSERT_EQ(table.cells[r].size(), species.size());
        for (std::size_t c = 0; c < species.size(); ++c) {
            const int sp = species[c];
            EXPECT_EQ(table.cells[r][c],
                      toSinglePrecision(volume ? s.classVolume[sp][d] : s.treesPerAcre[sp][d]))
                << "class " << d << " species " << sp;
        }
        EXPECT_EQ(table.classTotals[r], toSinglePrecision(volume ? s.volumeByDbh[d] : s.treesByDbh[d]));
    }
    for (std::size_t c = 0; c < species.size(); ++c) {
        const int sp = species[c];
        EXPECT_EQ(table.speciesTotals[c],
                  toSinglePrecision(volume ? s.volumeBySpecies[sp] : s.treesBySpecies[sp]));
    }
    EXPECT_EQ(table.total, volume ? toSinglePrecision(s.standVolume) : s.standTrees);
}

// The step just run, against the stand the model left.
void expectStepOfStand(const StepResult& step, const StandState& s) {
    ASSERT_TRUE(step.basalArea && step.trees && step.volume);
    EXPECT_DOUBLE_EQ(*step.basalArea, printed(s.basalArea));
    expectTableOfStand(*step.trees, s, false);
    expectTableOfStand(*step.volume, s, true);
}

TEST(SessionResults, StepsOfTheModelCommandsHoldTheNumbersTheModelComputed) {
    HistoryFixture f;
    f.view.biomass = true;  // biomass tables between the steps belong to them and change nothing
    const StandState* s = &f.document->stand;

    f.initialize();
    auto steps = stepResultsFromTables(f.document->history);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].kind, StepKind::Initialize);
    EXPECT_EQ(steps[0].condition, StandCondition::BeforeThinning);
    EXPECT_FALSE(steps[0].removal || steps[0].growth);
    expectStepOfStand(steps[0], *s);

    f.thin(60.0);
    steps = stepResultsFromTables(f.document->history);
    ASSERT_EQ(steps.size(), 2u);
    const StepResult& thin = steps[1];
    EXPECT_EQ(thin.kind, StepKind::Thin);
    EXPECT_EQ(thin.condition, StandCondition::AfterThinning);
    expectStepOfStand(thin, *s);
    ASSERT_TRUE(thin.removal);
    EXPECT_EQ(thin.removal->trees, static_cast<float>(s->totalTreesRemoved));
    EXPECT_EQ(thin.removal->volume, toSinglePrecision(s->totalVolumeRemoved));
    EXPECT_DOUBLE_EQ(thin.removal->residualBasalArea, printed(s->residualBasalArea));
    EXPECT_FALSE(thin.growth);

    const double residual = s->residualBasalArea;
    f.project(5);
    steps = stepResultsFromTables(f.document->history);
    ASSERT_EQ(steps.size(), 3u);
    const StepResult& project = steps[2];
    EXPECT_EQ(project.kind, StepKind::Project);
    EXPECT_EQ(project.condition, StandCondition::Projected);
    EXPECT_EQ(project.projectionYears, 5);
    expectStepOfStand(project, *s);
    EXPECT_FALSE(project.removal);
    ASSERT_TRUE(project.growth);
    EXPECT_DOUBLE_EQ(project.growth->volume, printed(s->standVolume));
    EXPECT_DOUBLE_EQ(project.growth->volumeGrowth, printed(s->standVolume - s->volumeBeforeProjection));
    EXPECT_DOUBLE_EQ(project.growth->basalAreaGrowth,
                     printed(toSinglePrecision(s->projectedBasalArea - residual)));
    EXPECT_GT(project.growth->volumeGrowth, 0.0);
}

void expectSameTable(const std::optional<SpeciesClassTable>& a, const std::optional<SpeciesClassTable>& b) {
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a) return;
    EXPECT_EQ(a->species, b->species);
    EXPECT_EQ(a->dbhClasses, b->dbhClasses);
    EXPECT_EQ(a->cells, b->cells);
    EXPECT_EQ(a->classTotals, b->classTotals);
    EXPECT_EQ(a->speciesTotals, b->speciesTotals);
    EXPECT_EQ(a->total, b->total);
}

void expectSameResults(const std::vector<StepResult>& a, const std::vector<StepResult>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].condition, b[i].condition);
        EXPECT_EQ(a[i].projectionYears, b[i].projectionYears);
        EXPECT_EQ(a[i].basalArea, b[i].basalArea);
        expectSameTable(a[i].trees, b[i].trees);
        expectSameTable(a[i].volume, b[i].volume);
        ASSERT_EQ(a[i].removal.has_value(), b[i].removal.has_value());
        if (a[i].removal) {
            EXPECT_EQ(a[i].removal->trees, b[i].removal->trees);
            EXPECT_EQ(a[i].removal->volume, b[i].removal->volume);
            EXPECT_EQ(a[i].removal->residualBasalArea, b[i].removal->residualBasalArea);
        }
        ASSERT_EQ(a[i].growth.has_value(), b[i].growth.has_value());
        if (a[i].growth) {
            EXPECT_EQ(a[i].growth->basalAreaGrowth, b[i].growth->basalAreaGrowth);
            EXPECT_EQ(a[i].growth->volume, b[i].growth->volume);
            EXPECT_EQ(a[i].growth->volumeGrowth, b[i].growth->volumeGrowth);
        }
    }
}

TEST(SessionResults, AReopenedSessionGivesTheSameResults) {
    HistoryFixture f;
    f.initialize();
    f.thin(60.0);
    f.project(10);
    const std::string path = f.base.file("stand.abx");
    std::string reason;
    ASSERT_TRUE(writeSessionFile(path, *f.document, false, &reason)) << reason;
    HistoryFixture reopened;
    ASSERT_EQ(readSessionFile(path, *reopened.document).status, SessionReadStatus::Ok);
    const auto before = stepResultsFromTables(f.document->history);
    ASSERT_EQ(before.size(), 3u);
    expectSameResults(stepResultsFromTables(reopened.document->history), before);
}

// Histories made of bare tables: what starts a step is read from the kinds
// and the first title lines alone.
struct BareTable {
    int32_t kind;
    std::string title;
};

// "kind years;" of every step.
std::string stepsOf(const std::vector<BareTable>& tables) {
    testing::StandFixture f;
    for (const auto& t : tables) {
        f.history.beginTable(t.kind, f.prompts);
        f.history.latest().title = t.title + "\r\nBA =1.00, AGE =30, SI =90.00";
    }
    std::string steps;
    for (const StepResult& step : stepResultsFromTables(f.history)) {
        const char* names[] = {"initialize", "thin", "project"};
        steps += names[static_cast<int>(step.kind)];
        if (step.kind == StepKind::Project) steps += " " + std::to_string(step.projectionYears);
        steps += step.condition == StandCondition::AfterThinning ? " after" : "";
        steps += ";";
    }
    return steps;
}

TEST(SessionResults, StepsAreRecognisedFromTheTablesAlone) {
    const BareTable before{kStandTable, "Stand table (before thinning)"};
    const BareTable after{kStandTable, "Stand table (after thinning)"};
    const BareTable stock{kStockTable, "Stock table (after thinning) "};
    const BareTable removed{kTreesRemovedTable, "Basal area reduced to 60.00 square feet per acre:"};
    const struct {
        std::vector<BareTable> tables;
        std::string steps;
    } cases[] = {
        {{before, stock, removed, after, stock}, "initialize;thin after;"},
        // a stand entered as already thinned is initialized with an after-thinning title
        {{after, stock, {kStandTable, "Projected stand table after 10 years"}, stock},
         "initialize after;project 10;"},
        // only the stand table right after the removal belongs to the thinning
        {{removed, after, after}, "thin after;initialize after;"},
        // tables ahead of the first step (a history that overflowed) belong to none
        {{stock, {kStemBiomassTable, "Standing biomass"}, before}, "initialize;"},
        {{{kStandTable, "Projected stand table after ten years"}}, "initialize;"},
        {{{kStandTable, "  Projected stand table after 3 years  "}}, "project 3;"},
        {{{kStandTable, "Projected stand table after -2 years"}}, "project -2;"},
        {{stock, removed}, "thin after;"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(stepsOf(c.tables), c.steps);
}

// A real history, damaged in one place: the damaged part is missing from its
// step, and everything else reads as before.
TEST(SessionResults, ADamagedTableAddsNothingToItsStep) {
    enum Part { Trees, Volume, Removal, Growth, BasalArea, Steps };
    struct Case {
        const char* what;
        void (*damage)(TableHistory&);
        int step;  // the step that loses the part; Steps: the number of steps left
        Part part;
    };
    // Tables: 0 stand, 1 stock | 2 removed, 3 stand, 4 stock | 5 stand, 6 stock.
    const Case cases[] = {
        {"no Total row", [](TableHistory& h) { h.tables[0].cells[h.tables[0].lastRow][0] = 12.0f; }, 0,
         Trees},
        {"a class beyond 30 in.", [](TableHistory& h) { h.tables[0].cells[0][0] = 31.0f; }, 0, Trees},
        {"a fractional class", [](TableHistory& h) { h.tables[3].cells[0][0] = 8.5f; }, 1, Trees},
        {"a cell that is no number", [](TableHistory& h) { h.tables[0].cells[0][1] = std::nanf(""); }, 0,
         Trees},
        {"an infinite total", [](TableHistory& h) { h.tables[1].cells[h.tables[1].lastRow][1] = INFINITY; },
         0, Volume},
        {"a blank in the grid",
         [](TableHistory& h) { h.tables[4].cells[0][h.tables[4].lastColumn] = kBlankCell; }, 1, Volume},
        {"a species code in the grid", [](TableHistory& h) { h.tables[6].cells[0][1] = speciesNameCell(3); },
         2, Volume},
        {"only the Total row", [](TableHistory& h) { h.tables[5].lastRow = 0; }, 2, Trees},
        {"no rows", [](TableHistory& h) { h.tables[5].lastRow = -1; }, 2, Trees},
        {"a negative row count", [](TableHistory& h) { h.tables[0].lastRow = -40; }, 0, Trees},
        {"rows past the grid", [](TableHistory& h) { h.tables[0].lastRow = kMaxRows; }, 0, Trees},
        {"columns past the grid", [](TableHistory& h) { h.tables[1].lastColumn = kMaxColumns; }, 0, Volume},
        {"a huge column count", [](TableHistory& h) { h.tables[3].lastColumn = 1 << 30; }, 1, Trees},
        {"a heading of no species", [](TableHistory& h) { h.tables[0].headings[2] = "\n\nhemlock"; }, 0,
         Trees},
        {"removal without totals", [](TableHistory& h) { h.tables[2].cells[h.tables[2].lastRow][1] = 3.0f; },
         1, Removal},
        {"removal of three columns", [](TableHistory& h) { h.tables[2].lastColumn = 2; }, 1, Removal},
        {"removal rows past the grid", [](TableHistory& h) { h.tables[2].lastRow = 5000; }, 1, Removal},
        {"removal title without its number",
         [](TableHistory& h) { h.tables[2].title = "Basal area reduced to  square feet per acre:"; }, 1,
         Removal},
        {"removal title cut short",
         [](TableHistory& h) { h.tables[2].title = "Basal area reduced to 60.00"; }, 1, Removal},
        {"growth lines overwritten",
         [](TableHistory& h) { h.tables[6].footnote = "\r\n-------------------"; }, 2, Growth},
        {"growth line with no number",
         [](TableHistory& h) {
             auto& f = h.tables[6].footnote;
             f.insert(f.find("(square feet per acre): ", f.find("growth")) + 24, "x");
         },
         2, Growth},
        {"title BA that is no number",
         [](TableHistory& h) { h.tables[3].title = "Stand table\r\nBA =n/a, AGE =3"; }, 1, BasalArea},
        {"title without BA",
         [](TableHistory& h) { h.tables[5].title = "Projected stand table after 5 years"; }, 2, BasalArea},
        {"more tables than slots", [](TableHistory& h) { h.lastTable = 5000; }, 3, Steps},
        {"a negative table count", [](TableHistory& h) { h.lastTable = -9; }, 0, Steps},
        {"the last step cut off", [](TableHistory& h) { h.lastTable = 4; }, 2, Steps},
    };
    HistoryFixture f;
    f.initialize();
    f.thin(60.0);
    f.project(5);
    const std::vector<StepResult> sound = stepResultsFromTables(f.document->history);
    ASSERT_EQ(sound.size(), 3u);
    ASSERT_EQ(f.document->history.lastTable, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryFixture damaged;
        damaged.initialize();
        damaged.thin(60.0);
        damaged.project(5);
        c.damage(damaged.document->history);
        std::vector<StepResult> read = stepResultsFromTables(damaged.document->history);
        if (c.part == Steps) {
            // Only the steps whose tables are still in the history count.
            ASSERT_EQ(read.size(), static_cast<std::size_t>(c.step));
            expectSameResults(read, std::vector<StepResult>(sound.begin(), sound.begin() + c.step));
            continue;
        }
        ASSERT_EQ(read.size(), 3u);
        const auto i = static_cast<std::size_t>(c.step);
        StepResult& step = read[i];
        switch (c.part) {
        case Trees:
            EXPECT_FALSE(step.trees);
            step.trees = sound[i].trees;
            break;
        case Volume:
            EXPECT_FALSE(step.volume);
            step.volume = sound[i].volume;
            break;
        case Removal:
            EXPECT_FALSE(step.removal);
            step.removal = sound[i].removal;
            break;
        case Growth:
            EXPECT_FALSE(step.growth);
            step.growth = sound[i].growth;
            break;
        case BasalArea:
            EXPECT_FALSE(step.basalArea);
            step.basalArea = sound[i].basalArea;
            break;
        case Steps: break;
        }
        expectSameResults(read, sound);
    }
}

// Counts and cells changed at random in a real history: whatever is read
// has the shape its type promises, and nothing is read outside the tables.
TEST(SessionResults, RandomDamageNeverGivesAMisshapenResult) {
    HistoryFixture f;
    f.initialize();
    f.thin(60.0);
    f.project(5);
    const TableHistory& h = f.document->history;
    std::mt19937 random(20240611u);
    const int32_t counts[] = {-1000, -2, -1, 0, 1, 2, 3, 4, 15, 16, 17, 999, 1000, 1001, 1 << 30};
    const float cells[] = {kTotalLabelCell, kBlankCell, speciesNameCell(4), -1.0f, 0.5f, 31.0f, 7.0f, NAN,
                           INFINITY};
    auto damaged = std::make_unique<TableHistory>();
    for (int round = 0; round < 300; ++round) {
        damaged->lastTable = h.lastTable;
        for (int t = 0; t <= h.lastTable; ++t) {
            const OutputTable& from = h.tables[static_cast<std::size_t>(t)];
            OutputTable& to = damaged->tables[static_cast<std::size_t>(t)];
            to.title = from.title;
            to.footnote = from.footnote;
            to.headings = from.headings;
            to.kind = from.kind;
            to.lastRow = from.lastRow;
            to.lastColumn = from.lastColumn;
            for (int r = 0; r < kMaxRows; ++r) std::fill_n(to.cells[r], kMaxColumns, 1.0f);
            for (int r = 0; r <= from.lastRow; ++r) std::copy_n(from.cells[r], kMaxColumns, to.cells[r]);
        }
        for (int change = 0; change < 3; ++change) {
            OutputTable& t = damaged->tables[random() % 7];
            switch (random() % 5) {
            case 0: t.lastRow = counts[random() % std::size(counts)]; break;
            case 1: t.lastColumn = counts[random() % std::size(counts)]; break;
            case 2: t.cells[random() % 8][random() % kMaxColumns] = cells[random() % std::size(cells)]; break;
            case 3: t.kind = static_cast<int32_t>(random() % 9) - 1; break;
            case 4: damaged->lastTable = counts[random() % std::size(counts)]; break;
            }
        }
        for (const StepResult& step : stepResultsFromTables(*damaged)) {
            for (const auto* table : {&step.trees, &step.volume}) {
                if (!*table) continue;
                const SpeciesClassTable& g = **table;
                ASSERT_EQ(g.cells.size(), g.dbhClasses.size());
                ASSERT_EQ(g.classTotals.size(), g.dbhClasses.size());
                ASSERT_EQ(g.speciesTotals.size(), g.species.size());
                for (const auto& row : g.cells) ASSERT_EQ(row.size(), g.species.size());
                for (int sp : g.species) ASSERT_TRUE(sp >= 1 && sp <= kSpeciesCount);
                for (int d : g.dbhClasses) ASSERT_TRUE(d >= 0 && d <= kMaxDbhClass);
                for (const auto& row : g.cells) {
                    for (float v : row) ASSERT_TRUE(std::isfinite(v));
                }
                ASSERT_TRUE(std::isfinite(g.total));
            }
            ASSERT_TRUE(!step.basalArea || std::isfinite(*step.basalArea));
            ASSERT_TRUE(!step.removal ||
                        (std::isfinite(step.removal->trees) && std::isfinite(step.removal->volume)));
        }
    }
}

}  // namespace
}  // namespace arbex
