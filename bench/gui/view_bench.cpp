// The output view's two costly passes on a full history: LayoutOutput with
// real font metrics, and one paint of a window's worth of content. Run by
// hand on the offscreen platform: bin/arbex_gui_bench of a build folder.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <clocale>
#include <cstdlib>
#include <memory>

#include "core/document/prompt_port.h"
#include "core/document/table_history.h"
#include "core/view/font_description.h"
#include "core/view/layout.h"
#include "core/view/selection.h"
#include "gui/view/font_from_description.h"
#include "gui/view/output_painter.h"
#include "gui/view/qt_text_metrics.h"

namespace {

using namespace arbex;
using namespace arbex::gui;

constexpr int kRows = 32;     // 31 DBH classes and the total row
constexpr int kColumns = 15;  // label, 13 species, total

// A prompt port that is never asked anything: the history never fills.
class SilentPrompts : public PromptPort {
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

std::unique_ptr<TableHistory> fullHistory() {
    SilentPrompts prompts;
    auto history = std::make_unique<TableHistory>();
    for (int t = 0; t < kMaxTables; ++t) {
        history->beginTable(t % 2 == 0 ? kStandTable : kStockTable, prompts);
        OutputTable& table = history->latest();
        table.title =
            "Stand table (before thinning)\r\nBA =112.45, AGE =30, SI =90.00\r\n"
            "                   Trees Per Acre By Species";
        table.headings[0] = "\nDBH\nClass";
        for (int c = 1; c < kColumns; ++c) table.headings[static_cast<std::size_t>(c)] = "\n\nyellow poplar";
        for (int r = 0; r < kRows; ++r) {
            RowWriter row(table, r + 1 < kRows ? static_cast<float>(r) : kTotalLabelCell);
            for (int c = 1; c < kColumns; ++c) row.add(static_cast<float>(r * 13 + c) * 1.37f);
        }
        table.footnote = "Residual basal area 80.00";
    }
    return history;
}

void BM_LayoutOutput(benchmark::State& state) {
    auto history = fullHistory();
    const QFont font = fontFromDescription(FontDescription{});
    ViewLayout layout;
    for (auto _ : state) {
        const QtTextMetrics metrics(font);
        LayoutOutput(*history, 0, metrics, layout);
        benchmark::DoNotOptimize(layout.totalHeight);
    }
}
BENCHMARK(BM_LayoutOutput)->Unit(benchmark::kMillisecond);

void BM_PaintVisibleArea(benchmark::State& state) {
    auto history = fullHistory();
    const QFont font = fontFromDescription(FontDescription{});
    ViewLayout layout;
    LayoutOutput(*history, 0, QtTextMetrics(font), layout);
    Selection selection;
    OutputScene scene;
    scene.history = history.get();
    scene.selection = &selection;
    scene.lineHeight = layout.lineHeight;
    scene.clientWidth = 1200;
    scene.screenFont = font;
    QImage image(1200, 800, QImage::Format_RGB32);
    // Halfway down the content, as a user scrolled into the history.
    const QRect area(0, layout.totalHeight / 2, image.width(), image.height());
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.translate(-area.topLeft());
        drawOutput(painter, scene, area);
    }
}
BENCHMARK(BM_PaintVisibleArea)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
