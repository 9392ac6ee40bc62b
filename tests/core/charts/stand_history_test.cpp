#include "core/charts/stand_history.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/charts/history_fixture.h"
#include "core/files/session_file.h"
#include "core/forestry/stand_state.h"
#include "core/view/selection.h"
#include "core/view/view_options.h"

namespace arbex {
namespace {

using testing::HistoryFixture;

// The grid of a stand table as the stand history must give it back.
void expectStepHoldsItsTable(const StandStep& step, const OutputTable& t) {
    ASSERT_EQ(t.kind, kStandTable);
    ASSERT_EQ(step.dbhClasses.size(), static_cast<std::size_t>(t.lastRow));
    ASSERT_EQ(step.species.size(), static_cast<std::size_t>(t.lastColumn - 1));
    for (int r = 0; r < t.lastRow; ++r) {
        EXPECT_EQ(step.dbhClasses[r], static_cast<int>(t.cells[r][0]));
        EXPECT_EQ(step.classTrees[r], t.cells[r][t.lastColumn]) << "class row " << r;
        for (int c = 1; c < t.lastColumn; ++c) EXPECT_EQ(step.trees[r][c - 1], t.cells[r][c]);
    }
    for (int c = 1; c < t.lastColumn; ++c) EXPECT_EQ(step.speciesTrees[c - 1], t.cells[t.lastRow][c]);
    EXPECT_EQ(step.standTrees, t.cells[t.lastRow][t.lastColumn]);
}

TEST(StandHistory, ThinnedAndProjectedStandReadsBackFromItsTables) {
    HistoryFixture f;
    f.initialize();
    const double initialBasalArea = f.stand().basalArea;
    f.thin(60.0);
    const double residualBasalArea = f.stand().basalArea;
    const double removedTrees = f.stand().totalTreesRemoved;
    const double removedVolume = f.stand().totalVolumeRemoved;
    f.project(5);
    const double projectedBasalArea = f.stand().basalArea;

    const StandHistory stand = testing::chartStandOf(f.document->history);
    ASSERT_EQ(stand.steps.size(), 3u);
    // Stand and stock tables 0 and 1, the thinning's 3 and 4, the projection's 5 and 6.
    const int standTables[] = {0, 3, 5};
    const StandCondition conditions[] = {StandCondition::BeforeThinning, StandCondition::AfterThinning,
                                         StandCondition::Projected};
    const double basalAreas[] = {initialBasalArea, residualBasalArea, projectedBasalArea};
    for (std::size_t i = 0; i < 3; ++i) {
        const StandStep& step = stand.steps[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(step.condition, conditions[i]);
        expectStepHoldsItsTable(step, f.table(standTables[i]));
        // The title prints the basal area to two decimals.
        ASSERT_TRUE(step.basalArea);
        EXPECT_NEAR(*step.basalArea, basalAreas[i], 0.005 + 1e-9);
        const OutputTable& stock = f.table(standTables[i] + 1);
        ASSERT_EQ(stock.kind, kStockTable);
        ASSERT_TRUE(step.volume);
        EXPECT_EQ(*step.volume, stock.cells[stock.lastRow][stock.lastColumn]);
        for (int c = 1; c < stock.lastColumn; ++c)
            EXPECT_EQ(step.speciesVolume[c - 1], stock.cells[stock.lastRow][c]);
    }
    EXPECT_EQ(stand.steps[2].projectionYears, 5);
    EXPECT_EQ(stepLabel(stand.steps[2], 2), "3. after 5 years");
    EXPECT_FALSE(stand.steps[0].removal);
    EXPECT_FALSE(stand.steps[2].removal);
    ASSERT_TRUE(stand.steps[1].removal);
    const StepRemoval& removal = *stand.steps[1].removal;
    EXPECT_EQ(removal.trees, static_cast<float>(removedTrees));
    EXPECT_EQ(removal.volume, static_cast<float>(removedVolume));
    ASSERT_TRUE(removal.basalArea);
    EXPECT_DOUBLE_EQ(*removal.basalArea, *stand.steps[0].basalArea - *stand.steps[1].basalArea);
    EXPECT_NEAR(*removal.basalArea, initialBasalArea - residualBasalArea, 0.01 + 1e-9);
}

TEST(StandHistory, SpeciesBasalAreaIsTheClassesShareOfTheTitle) {
    HistoryFixture f;
    f.initialize();
    f.thin(55.0);
    f.project(5);
    const StandHistory stand = testing::chartStandOf(f.document->history);
    ASSERT_EQ(stand.steps.size(), 3u);
    for (const StandStep& step : stand.steps) {
        double sum = 0.0;
        for (double area : speciesBasalArea(step)) sum += area;
        EXPECT_NEAR(sum, *step.basalArea, 1e-9);
    }
    // Before the projection the classes give the title's basal area, to its
    // two printed decimals and the cells' single precision.
    for (const StandStep& step : {stand.steps[0], stand.steps[1]}) {
        const std::vector<double> scaled = speciesBasalArea(step);
        for (std::size_t c = 0; c < step.species.size(); ++c) {
            double fromClasses = 0.0;
            for (std::size_t r = 0; r < step.dbhClasses.size(); ++r)
                fromClasses += step.trees[r][c] * step.dbhClasses[r] * step.dbhClasses[r] * kBasalAreaFactor;
            EXPECT_NEAR(scaled[c], fromClasses, 0.006) << step.species[c].name;
        }
    }
}

TEST(StandHistory, ClearTheOutputViewStartsAnEmptyHistory) {
    HistoryFixture f;
    f.initialize();
    f.thin(60.0);
    VisibleRange range;
    Selection selection;
    ASSERT_TRUE(clearOutputView(*f.document, range, selection));
    EXPECT_TRUE(testing::chartStandOf(f.document->history).steps.empty());

    f.project(3);
    const StandHistory stand = testing::chartStandOf(f.document->history);
    ASSERT_EQ(stand.steps.size(), 1u);
    EXPECT_EQ(stand.steps[0].condition, StandCondition::Projected);
    EXPECT_EQ(stepLabel(stand.steps[0], 0), "1. after 3 years");
    EXPECT_FALSE(stand.steps[0].removal);
}

TEST(StandHistory, ThinningWhoseStandBeforeWasClearedHasNoRemovedBasalArea) {
    HistoryFixture f;
    f.initialize();
    VisibleRange range;
    Selection selection;
    ASSERT_TRUE(clearOutputView(*f.document, range, selection));
    f.thin(60.0);
    const StandHistory stand = testing::chartStandOf(f.document->history);
    ASSERT_EQ(stand.steps.size(), 1u);
    ASSERT_TRUE(stand.steps[0].removal);
    EXPECT_FALSE(stand.steps[0].removal->basalArea);
    EXPECT_GT(stand.steps[0].removal->trees, 0.0);
}

TEST(StandHistory, ReopenedSessionReadsTheSameStand) {
    HistoryFixture f;
    f.initialize();
    f.thin(60.0);
    f.project(10);
    const std::string path = f.base.file("stand.abx");
    std::string reason;
    ASSERT_TRUE(writeSessionFile(path, *f.document, false, &reason)) << reason;
    HistoryFixture reopened;
    ASSERT_EQ(readSessionFile(path, *reopened.document).status, SessionReadStatus::Ok);

    const StandHistory a = testing::chartStandOf(f.document->history);
    const StandHistory b = testing::chartStandOf(reopened.document->history);
    ASSERT_EQ(a.steps.size(), b.steps.size());
    for (std::size_t i = 0; i < a.steps.size(); ++i) {
        EXPECT_EQ(a.steps[i].trees, b.steps[i].trees);
        EXPECT_EQ(a.steps[i].basalArea, b.steps[i].basalArea);
        EXPECT_EQ(a.steps[i].volume, b.steps[i].volume);
    }
}

// Tables of a damaged session that do not have a stand table's shape are
// passed over; the good tables around them still count.
TEST(StandHistory, TablesOfTheWrongShapeArePassedOver) {
    struct Case {
        const char* what;
        void (*damage)(OutputTable&);
    };
    const Case cases[] = {
        {"no Total row", [](OutputTable& t) { t.cells[t.lastRow][0] = 12.0f; }},
        {"a class beyond 30 in.", [](OutputTable& t) { t.cells[0][0] = 31.0f; }},
        {"a fractional class", [](OutputTable& t) { t.cells[0][0] = 8.5f; }},
        {"a cell that is no number", [](OutputTable& t) { t.cells[0][1] = std::nanf(""); }},
        {"a blank in the grid", [](OutputTable& t) { t.cells[0][t.lastColumn] = kBlankCell; }},
        {"only the Total row", [](OutputTable& t) { t.lastRow = 0; }},
        {"columns past the grid", [](OutputTable& t) { t.lastColumn = kMaxColumns; }},
        {"a heading of no species", [](OutputTable& t) { t.headings[2] = "\n\nhemlock"; }},
    };
    for (const Case& c : cases) {
        HistoryFixture f;
        f.initialize();
        f.thin(60.0);
        c.damage(f.document->history.tables[0]);
        const StandHistory stand = testing::chartStandOf(f.document->history);
        ASSERT_EQ(stand.steps.size(), 1u) << c.what;
        EXPECT_EQ(stand.steps[0].condition, StandCondition::AfterThinning) << c.what;
        expectStepHoldsItsTable(stand.steps[0], f.table(3));
    }
}

TEST(StandHistory, StockTableOfOtherColumnsAddsNoVolume) {
    HistoryFixture f;
    f.initialize();
    --f.document->history.tables[1].lastColumn;
    const StandHistory stand = testing::chartStandOf(f.document->history);
    ASSERT_EQ(stand.steps.size(), 1u);
    EXPECT_FALSE(stand.steps[0].volume);
    EXPECT_TRUE(stand.steps[0].speciesVolume.empty());
}

TEST(StandHistory, SpeciesComeFromTheHeadings) {
    HistoryFixture f;
    f.initialize();
    const StandStep step = testing::chartStandOf(f.document->history).steps.at(0);
    const OutputTable& t = f.table(0);
    ASSERT_EQ(step.species.size(), 4u);
    for (std::size_t c = 0; c < step.species.size(); ++c) {
        EXPECT_EQ("\n\n" + step.species[c].name, t.headings[c + 1]);
    }
    EXPECT_EQ(step.species[0].species, 1);
    EXPECT_EQ(step.species[0].name, "black cherry");
    EXPECT_EQ(step.species[1].species, 3);
    EXPECT_EQ(step.species[3].species, 13);
}

}  // namespace
}  // namespace arbex
