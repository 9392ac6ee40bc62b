#include "gui/charts/chart_panel.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/document/table_history.h"
#include "gui/charts/chart_builder.h"

namespace arbex::gui {

namespace {

constexpr int kDefaultPictureWidth = 960;  // px
constexpr int kDefaultChartHeight = 720;   // px, a page of one chart
constexpr int kDefaultBandHeight = 400;    // px per chart of a page of several
const QSize kSmallestPicture(320, 240);    // px; a smaller panel takes the default

// Shown instead of empty axes, whose ticks and titles would mean nothing yet.
constexpr const char* kNoStandText = "No stand yet: Initialize a stand to see its charts.";

// In the order of ChartKind.
const char* const kKindNames[] = {"Diameter distribution", "Stand development", "Species mix", "Stocking"};

}  // namespace

ChartPanel::ChartPanel(const std::vector<arbex::StepResult>& results, QWidget* parent)
    : QWidget(parent),
      results_(results),
      kindChooser_(new QComboBox(this)),
      detailChooser_(new QComboBox(this)),
      chartLayout_(new QVBoxLayout),
      noStand_(new QLabel(QString::fromLatin1(kNoStandText), this)) {
    setObjectName(QStringLiteral("chartPanel"));
    setFocusPolicy(Qt::StrongFocus);
    kindChooser_->setObjectName(QStringLiteral("chartKind"));
    detailChooser_->setObjectName(QStringLiteral("chartDetail"));
    noStand_->setObjectName(QStringLiteral("noStand"));
    noStand_->setAlignment(Qt::AlignCenter);
    noStand_->setWordWrap(true);
    for (const char* name : kKindNames) kindChooser_->addItem(QString::fromLatin1(name));

    auto* choosers = new QHBoxLayout;
    choosers->addWidget(kindChooser_);
    choosers->addWidget(detailChooser_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(choosers);
    layout->addLayout(chartLayout_, 1);
    chartLayout_->addWidget(noStand_, 1);
    chartLayout_->setSpacing(0);

    connect(kindChooser_, &QComboBox::currentIndexChanged, this, &ChartPanel::chooseKind);
    connect(detailChooser_, &QComboBox::currentIndexChanged, this, &ChartPanel::chooseDetail);
    rebuild();
}

void ChartPanel::refresh() {
    stand_ = readStand();
    // A chosen table that went (a rollback, Clear the Output View) falls back to all tables.
    if (choice_.step >= static_cast<int>(stand_.steps.size())) choice_.step = -1;
    if (stepLabels() != shownLabels_) fillDetailChooser();
    ChartPage page = arbex::chartPage(stand_, choice_);
    if (page == page_) return;
    page_ = std::move(page);
    showPage();
}

void ChartPanel::setChoice(const arbex::ChartChoice& choice) {
    choice_ = choice;
    if (choice_.step >= static_cast<int>(stand_.steps.size())) choice_.step = -1;
    filling_ = true;
    kindChooser_->setCurrentIndex(static_cast<int>(choice_.kind));
    filling_ = false;
    rebuild();
}

void ChartPanel::chooseKind(int index) {
    if (filling_ || index < 0) return;
    choice_.kind = static_cast<arbex::ChartKind>(index);
    rebuild();
}

void ChartPanel::chooseDetail(int index) {
    if (filling_ || index < 0) return;
    if (choice_.kind == arbex::ChartKind::DiameterDistribution) choice_.step = index - 1;
    if (choice_.kind == arbex::ChartKind::SpeciesMix) {
        choice_.measure = index == 0 ? arbex::MixMeasure::BasalArea : arbex::MixMeasure::Volume;
    }
    page_ = arbex::chartPage(stand_, choice_);
    showPage();
}

// The document keeps only its tables, so the results of its steps are read
// back from them.
arbex::StandHistory ChartPanel::readStand() const {
    return arbex::standHistoryOf(results_, standAge_ ? std::optional<double>(*standAge_) : std::nullopt);
}

// The diameter distribution chooses between every table and one table
// stacked by species; the species mix between basal area and volume.
std::vector<std::string> ChartPanel::stepLabels() const {
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < stand_.steps.size(); ++i)
        labels.push_back(arbex::stepLabel(stand_.steps[i], static_cast<int>(i)));
    return labels;
}

void ChartPanel::fillDetailChooser() {
    filling_ = true;
    shownLabels_ = stepLabels();
    detailChooser_->clear();
    switch (choice_.kind) {
    case arbex::ChartKind::DiameterDistribution:
        detailChooser_->addItem(QStringLiteral("All stand tables"));
        for (const std::string& label : shownLabels_) {
            detailChooser_->addItem(QString::fromStdString(label) + QStringLiteral(", by species"));
        }
        detailChooser_->setCurrentIndex(choice_.step + 1);
        break;
    case arbex::ChartKind::SpeciesMix:
        detailChooser_->addItem(QStringLiteral("By basal area"));
        detailChooser_->addItem(QStringLiteral("By volume"));
        detailChooser_->setCurrentIndex(choice_.measure == arbex::MixMeasure::BasalArea ? 0 : 1);
        break;
    case arbex::ChartKind::StandDevelopment:
    case arbex::ChartKind::Stocking: break;
    }
    detailChooser_->setVisible(detailChooser_->count() > 0);
    filling_ = false;
}

void ChartPanel::rebuild() {
    stand_ = readStand();
    if (choice_.step >= static_cast<int>(stand_.steps.size())) choice_.step = -1;
    fillDetailChooser();
    page_ = arbex::chartPage(stand_, choice_);
    showPage();
}

void ChartPanel::showPage() {
    for (QChartView* view : views_) delete view;  // each view owns its chart
    views_.clear();
    noStand_->setVisible(!hasCharts());
    if (!hasCharts()) {
        emit chartsChanged();
        return;
    }
    for (const arbex::ChartPlan& plan : page_) {
        auto* view = new QChartView(buildChart(plan), this);
        view->setRenderHint(QPainter::Antialiasing, needsAntialiasing(plan));
        view->setFocusPolicy(Qt::ClickFocus);
        view->setFocusProxy(this);
        chartLayout_->addWidget(view, 1);
        views_.push_back(view);
    }
    emit chartsChanged();
}

QSize ChartPanel::pictureSize() const {
    QSize onScreen(0, 0);
    for (const QChartView* view : views_) {
        onScreen.setWidth(std::max(onScreen.width(), view->width()));
        onScreen.rheight() += view->height();
    }
    if (isVisible() && onScreen.width() >= kSmallestPicture.width() &&
        onScreen.height() >= kSmallestPicture.height()) {
        return onScreen;
    }
    const int charts = static_cast<int>(std::max<std::size_t>(1, page_.size()));
    return {kDefaultPictureWidth, charts == 1 ? kDefaultChartHeight : kDefaultBandHeight * charts};
}

bool ChartPanel::saveChart(const QString& path, const QString& documentTitle, int pngDotsPerInch) {
    if (isSvgFile(path)) return writeChartSvg(path, page_, pictureSize(), documentTitle);
    return writeChartPng(path, page_, pictureSize(), pngDotsPerInch);
}

void ChartPanel::copyChart() { QGuiApplication::clipboard()->setImage(chartImage(page_, pictureSize())); }

// Ctrl+C belongs to the panel while it has the focus, not to the output
// view's Copy command.
bool ChartPanel::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ChartPanel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copyChart();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace arbex::gui
