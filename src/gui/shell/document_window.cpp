#include "gui/shell/document_window.h"

#include <QCloseEvent>
#include <QSplitter>

#include "gui/charts/chart_panel.h"
#include "gui/shell/chart_options.h"
#include "gui/shell/session_document.h"
#include "gui/shell/settings.h"
#include "gui/shell/window_placement.h"
#include "gui/view/output_view.h"

namespace arbex::gui {

namespace {

// Share of the window's width the charts take when they are first shown.
constexpr double kChartShare = 0.45;
constexpr int kWeight = 1000;

}  // namespace

DocumentWindow::DocumentWindow(SessionDocument& doc, QWidget* parent)
    : QMdiSubWindow(parent),
      doc_(&doc),
      view_(new OutputView(doc.document(), settings::viewOptions())),
      charts_(new ChartPanel(doc.document().results)),
      splitter_(new QSplitter(Qt::Horizontal)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kReadableWindowSize);
    splitter_->addWidget(view_);
    splitter_->addWidget(charts_);
    // The two share the width as weights until the window has its size, and
    // share every later change of it.
    splitter_->setSizes(
        {kWeight - static_cast<int>(kWeight * kChartShare), static_cast<int>(kWeight * kChartShare)});
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    splitter_->setFocusProxy(view_);  // an activated window gives the keys to its tables
    charts_->followStandAge(&doc.document().stand.standAge);
    charts_->setVisible(chartsShownSetting());
    setWidget(splitter_);
    setWindowIcon(QIcon(QStringLiteral(":/icons/document.xpm")));
    doc.addView(this);
    connect(&doc, &SessionDocument::changed, this, &DocumentWindow::updateTitle);
    // Steps, rollbacks and opened sessions reach the document; Clear the
    // Output View and View All Tables reach only the view.
    connect(&doc, &SessionDocument::changed, charts_, &ChartPanel::refresh);
    connect(view_, &OutputView::commandStateChanged, charts_, &ChartPanel::refresh);
    updateTitle();
}

DocumentWindow::~DocumentWindow() { detach(); }

arbex::DocumentView* DocumentWindow::documentView() const { return view_; }

bool DocumentWindow::chartsShown() const { return !charts_->isHidden(); }

void DocumentWindow::setChartsShown(bool shown) {
    if (shown == chartsShown()) return;
    charts_->setVisible(shown);
    if (!shown) return;
    charts_->refresh();
    giveChartsTheirShare();
}

void DocumentWindow::giveChartsTheirShare() {
    const int width = splitter_->width();
    const int chartWidth = static_cast<int>(width * kChartShare);
    splitter_->setSizes({width - chartWidth, chartWidth});
}

void DocumentWindow::updateTitle() {
    QString title = doc_->title();
    const auto& views = doc_->views();
    if (views.size() > 1) title += QStringLiteral(":%1").arg(views.indexOf(this) + 1);
    setWindowTitle(title);
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // Leaves the document at once: the window itself is deleted later, and
    // a second close before then must see the document's true window count.
    if (event->isAccepted()) detach();
}

void DocumentWindow::detach() {
    if (detached_) return;
    detached_ = true;
    doc_->removeView(this);
}

}  // namespace arbex::gui
