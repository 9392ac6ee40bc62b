#include "gui/view/output_view.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/steps/model_commands.h"
#include "core/view/font_file.h"
#include "core/view/scroll_target.h"
#include "gui/view/font_from_description.h"
#include "gui/view/introduction_painter.h"
#include "gui/view/qt_text_metrics.h"

namespace arbex::gui {

namespace {

constexpr int kInitialExtent = 800;  // px, both ways, until the first tables

}  // namespace

OutputView::OutputView(StandDocument& document, ViewOptions options, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), options_(options) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    if (auto* headless = dynamic_cast<HeadlessView*>(&document_.firstView())) {
        range_ = headless->range;
        document_.setFirstView(this);
    }
    // The initial update: the default extent and font, the saved font, the layout.
    layout_.totalWidth = layout_.totalHeight = kInitialExtent;
    screenFont_ = fontFromDescription(fontDescription_);
    loadSavedFont();
    relayout();
}

OutputView::~OutputView() {
    if (&document_.firstView() == this) document_.setFirstView(nullptr);
}

void OutputView::loadSavedFont() {
    const std::optional<FontDescription> saved = readFontFile(fontFilePath(document_.appDataFolder()));
    if (!saved) return;
    fontDescription_ = *saved;
    screenFont_ = fontFromDescription(fontDescription_);
}

void OutputView::changeFontSize(int step) {
    if (!arbex::changeFontSize(fontDescription_, step)) return;
    screenFont_ = fontFromDescription(fontDescription_);
    relayout();
    viewport()->update();
    // A font that cannot be saved still applies to this window.
    writeFontFile(fontFilePath(document_.appDataFolder()), fontDescription_);
}

void OutputView::layoutWith(const TextMetrics& metrics, float gapScale) {
    layout_.gapScale = gapScale;
    LayoutOutput(document_.history, range_.firstShownTable, metrics, layout_);
    updateScrollBars();
}

void OutputView::relayout() { layoutWith(QtTextMetrics(screenFont_)); }

void OutputView::refreshView() {
    relayout();
    viewport()->update();
    emit commandStateChanged();
}

void OutputView::scrollToLatestTables() {
    if (const std::optional<int> top = ScrollToLatestTablesTarget(document_.history)) {
        verticalScrollBar()->setValue(*top);
    }
}

void OutputView::setHighlightEnabled(bool enabled) {
    highlightEnabled_ = enabled;
    viewport()->update();
}

QPoint OutputView::scrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

OutputScene OutputView::outputScene() const {
    OutputScene scene;
    scene.history = &document_.history;
    scene.selection = &selection_;
    scene.firstShownTable = range_.firstShownTable;
    scene.lineHeight = layout_.lineHeight;
    scene.gapScale = layout_.gapScale;
    scene.clientWidth = viewport()->width();
    scene.screenFont = screenFont_;
    scene.highlightEnabled = highlightEnabled_;
    if (const char* hint = nextStepPrompt(document_)) scene.nextStepHint = hint;
    return scene;
}

void OutputView::updateScrollBars() {
    const ScrollSteps steps = scrollSteps(layout_);
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, layout_.totalWidth - client.width()));
    verticalScrollBar()->setRange(0, std::max(0, layout_.totalHeight - client.height()));
    horizontalScrollBar()->setPageStep(std::max(1, steps.pageX));
    verticalScrollBar()->setPageStep(std::max(1, steps.pageY));
    horizontalScrollBar()->setSingleStep(std::max(1, steps.lineX));
    verticalScrollBar()->setSingleStep(std::max(1, steps.lineY));
}

void OutputView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

int OutputView::contentWidth() const {
    if (document_.history.lastTable < 0) return introductionWidth(QFontMetrics(screenFont_, viewport()));
    return layout_.totalWidth;
}

void OutputView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    const QPoint scroll = scrollPosition();
    painter.translate(-scroll);
    drawOutput(painter, outputScene(), event->rect().translated(scroll));
}

}  // namespace arbex::gui
