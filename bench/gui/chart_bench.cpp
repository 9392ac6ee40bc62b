// The chart panel's work on a full history (100 tables: 50 stand tables,
// each followed by its stock table, 13 species in 31 DBH classes): reading
// the stand back, building the plans and the Qt charts, and painting them
// into a picture of a panel's size. Target: under 50 ms for each chart.
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "core/charts/stand_charts.h"
#include "core/document/prompt_port.h"
#include "core/document/table_history.h"
#include "core/files/session_results.h"
#include "core/forestry/species_table.h"
#include "gui/charts/chart_picture.h"

namespace {

using namespace arbex;

constexpr int kClasses = 31;       // DBH classes 0..30
const QSize kPanelSize(700, 800);  // px

class NoPrompts : public PromptPort {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return true; }
    bool askOkCancel(const std::string&) override { return true; }
    bool runInitializeDialog(InitializeDialogData&) override { return false; }
    bool runThinningDialog(ThinningDialogData&) override { return false; }
    bool runProjectionDialog(ProjectionDialogData&) override { return false; }
    std::optional<std::string> chooseSaveFile(const FileChooserRequest&) override { return std::nullopt; }
    std::optional<std::string> chooseOpenFile(const FileChooserRequest&) override { return std::nullopt; }
};

void fillGrid(OutputTable& table, int step, float scale) {
    table.headings[0] = "\nDBH\nClass";
    for (int s = 1; s <= kSpeciesCount; ++s) {
        table.headings[static_cast<std::size_t>(s)] =
            "\n\n" + std::string(SpeciesTable::names[static_cast<std::size_t>(s)]);
    }
    table.headings[kSpeciesCount + 1] = "\n\nTOTAL";
    std::vector<float> speciesSums(kSpeciesCount + 1, 0.0f);
    for (int d = 0; d < kClasses; ++d) {
        RowWriter row(table, static_cast<float>(d));
        float classSum = 0.0f;
        for (int s = 1; s <= kSpeciesCount; ++s) {
            const float v = scale * static_cast<float>((d * 7 + s * 3 + step) % 11);
            row.add(v);
            classSum += v;
            speciesSums[static_cast<std::size_t>(s)] += v;
        }
        row.add(classSum);
    }
    RowWriter total(table, kTotalLabelCell);
    float all = 0.0f;
    for (int s = 1; s <= kSpeciesCount; ++s) {
        total.add(speciesSums[static_cast<std::size_t>(s)]);
        all += speciesSums[static_cast<std::size_t>(s)];
    }
    total.add(all);
}

std::unique_ptr<TableHistory> fullHistory() {
    NoPrompts prompts;
    auto history = std::make_unique<TableHistory>();
    const char* conditions[] = {"Stand table (before thinning)", "Stand table (after thinning)",
                                "Projected stand table after 5 years"};
    for (int step = 0; step < kMaxTables / 2; ++step) {
        history->beginTable(kStandTable, prompts);
        history->latest().title = std::string(conditions[step % 3]) +
                                  "\r\nBA =" + std::to_string(80 + step % 30) +
                                  ".25, AGE =30, SI =90.00\r\n                   Trees Per Acre By Species";
        fillGrid(history->latest(), step, 1.0f);
        history->beginTable(kStockTable, prompts);
        fillGrid(history->latest(), step, 12.5f);
    }
    return history;
}

void BM_BuildAndPaintCharts(benchmark::State& state) {
    auto history = fullHistory();
    const ChartChoice choices[] = {{ChartKind::DiameterDistribution, -1},
                                   {ChartKind::DiameterDistribution, 49},
                                   {ChartKind::StandDevelopment},
                                   {ChartKind::SpeciesMix, -1, MixMeasure::Volume}};
    const ChartChoice choice = choices[state.range(0)];
    QImage image(kPanelSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const StandHistory stand = standHistoryOf(stepResultsFromTables(*history));
        const std::vector<ChartPlan> page = chartPage(stand, choice);
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        gui::paintChartPage(painter, QRectF(image.rect()), page);
    }
    state.SetLabel(choice.kind == ChartKind::StandDevelopment ? "development (3 charts)"
                   : choice.kind == ChartKind::SpeciesMix     ? "species mix"
                   : choice.step < 0                          ? "diameter, 50 tables"
                                                              : "diameter, one table by species");
}
BENCHMARK(BM_BuildAndPaintCharts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Only the core's part: the stand read back and the four plans.
void BM_ReadStandAndPlans(benchmark::State& state) {
    auto history = fullHistory();
    for (auto _ : state) {
        const StandHistory stand = standHistoryOf(stepResultsFromTables(*history));
        benchmark::DoNotOptimize(diameterChart(stand));
        benchmark::DoNotOptimize(developmentCharts(stand));
        benchmark::DoNotOptimize(speciesMixChart(stand, MixMeasure::BasalArea));
    }
}
BENCHMARK(BM_ReadStandAndPlans)->Unit(benchmark::kMillisecond);

}  // namespace
