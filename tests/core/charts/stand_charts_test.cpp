#include "core/charts/stand_charts.h"

#include <gtest/gtest.h>

#include <map>

#include "core/charts/history_fixture.h"
#include "core/charts/series_styles.h"

namespace arbex {
namespace {

using testing::HistoryFixture;

// The class row of a stand table, or -1.
int rowOfClass(const OutputTable& t, int dbhClass) {
    for (int r = 0; r < t.lastRow; ++r)
        if (static_cast<int>(t.cells[r][0]) == dbhClass) return r;
    return -1;
}

struct ThreeSteps : HistoryFixture {
    ThreeSteps() {
        initialize();
        thin(60.0);
        project(5);
    }
    StandHistory stand() const { return testing::chartStandOf(document->history); }
    // The stand and stock tables of step i: Initialize's 0 and 1, the
    // thinning's 3 and 4 (after its Trees Removed table), the projection's 5 and 6.
    const OutputTable& standTable(std::size_t i) const { return table(kStandTables[i]); }
    const OutputTable& stockTable(std::size_t i) const { return table(kStandTables[i] + 1); }
    static constexpr int kStandTables[] = {0, 3, 5};
};

TEST(StandCharts, DiameterBarsAreTheClassTotalsOfEachStandTable) {
    ThreeSteps f;
    const StandHistory stand = f.stand();
    const ChartPlan chart = diameterChart(stand);
    EXPECT_EQ(chart.form, ChartForm::GroupedBars);
    ASSERT_EQ(chart.series.size(), 3u);
    ASSERT_FALSE(chart.categories.empty());
    const int firstClass = std::stoi(chart.categories.front());
    for (std::size_t i = 0; i < 3; ++i) {
        const OutputTable& t = f.standTable(i);
        const ChartSeries& series = chart.series[i];
        EXPECT_EQ(series.name, stepLabel(stand.steps[i], static_cast<int>(i)));
        ASSERT_EQ(series.values.size(), chart.categories.size());
        for (std::size_t k = 0; k < chart.categories.size(); ++k) {
            const int dbhClass = firstClass + static_cast<int>(k);
            EXPECT_EQ(chart.categories[k], std::to_string(dbhClass));
            const int row = rowOfClass(t, dbhClass);
            const double expected = row < 0 ? 0.0 : t.cells[row][t.lastColumn];
            EXPECT_EQ(series.values[k], expected) << "table " << i << " class " << dbhClass;
        }
    }
}

TEST(StandCharts, SpeciesStacksOfOneTableAreItsCells) {
    ThreeSteps f;
    const StandHistory stand = f.stand();
    const ChartPlan chart = diameterBySpeciesChart(stand, 1);
    EXPECT_EQ(chart.form, ChartForm::StackedBars);
    EXPECT_EQ(chart.title, "Diameter distribution by species, 2. after thinning");
    const OutputTable& t = f.standTable(1);
    ASSERT_EQ(chart.series.size(), static_cast<std::size_t>(t.lastColumn - 1));
    const int firstClass = std::stoi(chart.categories.front());
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        EXPECT_EQ("\n\n" + chart.series[s].name, t.headings[s + 1]);
        for (std::size_t k = 0; k < chart.categories.size(); ++k) {
            const int row = rowOfClass(t, firstClass + static_cast<int>(k));
            EXPECT_EQ(chart.series[s].values[k], row < 0 ? 0.0 : t.cells[row][s + 1]);
        }
    }
    EXPECT_TRUE(diameterBySpeciesChart(stand, 3).series.empty());
}

TEST(StandCharts, DevelopmentPointsAreTotalsAndTitleBasalArea) {
    ThreeSteps f;
    const StandHistory stand = f.stand();
    const std::vector<ChartPlan> charts = developmentCharts(stand);
    ASSERT_EQ(charts.size(), 3u);
    for (const ChartPlan& chart : charts) {
        EXPECT_EQ(chart.form, ChartForm::StackedBars);
        EXPECT_EQ(chart.categories,
                  (std::vector<std::string>{"1. before thinning", "2. after thinning", "3. after 5 years"}));
        ASSERT_EQ(chart.series.size(), 2u);
        EXPECT_EQ(chart.series[1].name, "Removed by thinning");
    }
    const StepRemoval& removal = *stand.steps[1].removal;
    for (std::size_t i = 0; i < 3; ++i) {
        const OutputTable& standTable = f.standTable(i);
        const OutputTable& stockTable = f.stockTable(i);
        EXPECT_EQ(charts[0].series[0].values[i], *stand.steps[i].basalArea);
        EXPECT_EQ(charts[1].series[0].values[i], standTable.cells[standTable.lastRow][standTable.lastColumn]);
        EXPECT_EQ(charts[2].series[0].values[i], stockTable.cells[stockTable.lastRow][stockTable.lastColumn]);
    }
    // The removed part stands on the thinned step only, and the basal area
    // of the two parts is the title BA before the thinning.
    EXPECT_EQ(charts[0].series[1].values, (std::vector<double>{0.0, *removal.basalArea, 0.0}));
    EXPECT_EQ(charts[1].series[1].values, (std::vector<double>{0.0, removal.trees, 0.0}));
    EXPECT_EQ(charts[2].series[1].values, (std::vector<double>{0.0, removal.volume, 0.0}));
    EXPECT_DOUBLE_EQ(charts[0].series[0].values[1] + charts[0].series[1].values[1],
                     *stand.steps[0].basalArea);
}

// A schedule of two entries, read with the stand's age, is drawn against
// the age: one path through every stand table, each thinning a drop at the
// age of the step before it; without the age, or with one entry, by step.
TEST(StandCharts, AScheduleDevelopsAgainstTheStandsAge) {
    testing::HistoryFixture f;
    f.initialize();  // age 30
    f.thin(60.0);
    f.project(10);
    f.project(5);
    f.thin(60.0);
    f.project(5);
    const std::vector<StepResult> results = stepResultsFromTables(f.document->history);
    const StandHistory stand = standHistoryOf(results, f.stand().standAge);
    ASSERT_EQ(stand.steps.size(), 6u);
    EXPECT_TRUE(stand.severalEntries);
    const std::vector<ChartPlan> charts = developmentCharts(stand);
    ASSERT_EQ(charts.size(), 3u);
    const double ages[] = {30, 30, 40, 45, 45, 50};
    for (const ChartPlan& chart : charts) {
        EXPECT_EQ(chart.form, ChartForm::Diagram);
        EXPECT_EQ(chart.xTitle, "Stand age (years)");
        ASSERT_EQ(chart.curves.size(), 1u);
        ASSERT_EQ(chart.curves[0].points.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            const CurvePoint& point = chart.curves[0].points[i];
            EXPECT_EQ(point.x, ages[i]) << i;
            EXPECT_EQ(point.label, stand.steps[i].removal ? "thinned" : "") << i;
        }
    }
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(charts[0].curves[0].points[i].y, *stand.steps[i].basalArea);
        EXPECT_EQ(charts[1].curves[0].points[i].y, stand.steps[i].standTrees);
        EXPECT_EQ(charts[2].curves[0].points[i].y, *stand.steps[i].volume);
    }
    // Each thinning drops the basal area at the age it was made.
    EXPECT_LT(charts[0].curves[0].points[4].y, charts[0].curves[0].points[3].y);

    EXPECT_EQ(developmentCharts(standHistoryOf(results)).front().form, ChartForm::StackedBars);
    EXPECT_EQ(developmentCharts(standHistoryOf(std::span(results).first(3), 40.0)).front().form,
              ChartForm::StackedBars);
}

TEST(StandCharts, SpeciesMixByVolumeIsTheStockTotalsAndByAreaAddsUpToTheTitle) {
    ThreeSteps f;
    const StandHistory stand = f.stand();
    const ChartPlan volume = speciesMixChart(stand, MixMeasure::Volume);
    const ChartPlan area = speciesMixChart(stand, MixMeasure::BasalArea);
    // Every species of the history, in species-number order, in both.
    const std::vector<std::string> names{"black cherry", "white oak", "red maple", "other"};
    for (const ChartPlan* chart : {&volume, &area}) {
        ASSERT_EQ(chart->series.size(), names.size());
        for (std::size_t s = 0; s < names.size(); ++s) EXPECT_EQ(chart->series[s].name, names[s]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const OutputTable& stock = f.stockTable(i);
        double volumeSum = 0.0, areaSum = 0.0;
        for (std::size_t s = 0; s < names.size(); ++s) {
            volumeSum += volume.series[s].values[i];
            areaSum += area.series[s].values[i];
            int column = 0;
            for (int c = 1; c < stock.lastColumn; ++c)
                if (stock.headings[c] == "\n\n" + names[s]) column = c;
            // A species that the table no longer lists stands at 0.
            EXPECT_EQ(volume.series[s].values[i], column ? stock.cells[stock.lastRow][column] : 0.0f)
                << names[s] << " in step " << i;
        }
        EXPECT_NEAR(volumeSum, stock.cells[stock.lastRow][stock.lastColumn], 0.01);
        EXPECT_NEAR(areaSum, *stand.steps[i].basalArea, 1e-9);
    }
}

TEST(StandCharts, OneStepHasNoRemovedPart) {
    HistoryFixture f;
    f.initialize();
    const StandHistory stand = testing::chartStandOf(f.document->history);
    ASSERT_EQ(stand.steps.size(), 1u);
    EXPECT_EQ(diameterChart(stand).series.size(), 1u);
    for (const ChartPlan& chart : developmentCharts(stand)) {
        ASSERT_EQ(chart.series.size(), 1u);
        EXPECT_EQ(chart.series[0].name, "Standing");
    }
}

TEST(StandCharts, EmptyHistoryGivesEmptyCharts) {
    HistoryFixture f;
    const StandHistory stand = testing::chartStandOf(f.document->history);
    for (ChartKind kind :
         {ChartKind::DiameterDistribution, ChartKind::StandDevelopment, ChartKind::SpeciesMix}) {
        for (const ChartPlan& chart : chartPage(stand, {kind})) {
            EXPECT_TRUE(chart.categories.empty());
            for (const ChartSeries& series : chart.series) EXPECT_TRUE(series.values.empty());
        }
    }
    EXPECT_TRUE(diameterChart(stand).series.empty());
}

TEST(StandCharts, ManyStandTablesAreDrawnAsLines) {
    HistoryFixture f;
    f.initialize();
    f.thin(60.0);
    f.project(5);
    f.initialize();
    ASSERT_EQ(testing::chartStandOf(f.document->history).steps.size(),
              static_cast<std::size_t>(kMostGroupedTables));
    EXPECT_EQ(diameterChart(testing::chartStandOf(f.document->history)).form, ChartForm::GroupedBars);
    f.thin(50.0);
    EXPECT_EQ(diameterChart(testing::chartStandOf(f.document->history)).form, ChartForm::Lines);
}

TEST(StandCharts, FailedStepLeavesTheChartsAsBefore) {
    ThreeSteps f;
    const ChartChoice choices[] = {{ChartKind::DiameterDistribution, -1},
                                   {ChartKind::DiameterDistribution, 2},
                                   {ChartKind::StandDevelopment},
                                   {ChartKind::SpeciesMix, -1, MixMeasure::Volume}};
    std::vector<std::vector<ChartPlan>> before;
    for (const ChartChoice& choice : choices) before.push_back(chartPage(f.stand(), choice));
    // The Initialize dialog writes a table of its own before it fails.
    f.prompts.onInitializeDialog = [&f](InitializeDialogData&) -> bool {
        f.document->history.beginTable(kStandTable, f.prompts);
        throw std::runtime_error("dialog gone");
    };
    ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack);
    for (std::size_t c = 0; c < std::size(choices); ++c)
        EXPECT_EQ(chartPage(f.stand(), choices[c]), before[c]);
}

TEST(SeriesStyles, SpeciesKeepTheirFillInEveryChart) {
    ThreeSteps three;
    HistoryFixture other;
    other.initialize({.entries = {{50.0, 3, 11}, {25.0, 8, 9}}});
    const StandHistory a = three.stand();
    const StandHistory b = testing::chartStandOf(other.document->history);
    const std::map<std::string, int> speciesNumbers{
        {"black cherry", 1}, {"white oak", 3}, {"basswood", 8}, {"red maple", 12}, {"other", 13}};
    for (const ChartPlan& chart : {speciesMixChart(a, MixMeasure::BasalArea), diameterBySpeciesChart(a, 0),
                                   speciesMixChart(b, MixMeasure::Volume), diameterBySpeciesChart(b, 0)}) {
        for (const ChartSeries& series : chart.series) {
            EXPECT_EQ(series.style, speciesStyle(speciesNumbers.at(series.name))) << series.name;
        }
    }
}

TEST(SeriesStyles, SpeciesFillsStayApartInGrey) {
    for (int a = 1; a <= 13; ++a) {
        const SeriesStyle sa = speciesStyle(a);
        for (int b = a + 1; b <= 13; ++b) {
            const SeriesStyle sb = speciesStyle(b);
            if (sa.pattern == sb.pattern) {
                EXPECT_GE(std::abs(greyLevel(sa.rgb) - greyLevel(sb.rgb)), 38.0) << a << " and " << b;
            }
        }
    }
    EXPECT_EQ(speciesStyle(0), speciesStyle(14));
    EXPECT_NE(speciesStyle(0), speciesStyle(13));
    EXPECT_NE(standingStyle(), removedStyle());
}

}  // namespace
}  // namespace arbex
