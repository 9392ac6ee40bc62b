// The chart panel beside a document window's output view: the diameter
// distribution, the stand's development, the species mix or the stocking
// chart of the document's steps, chosen in the panel. It shows the steps' results, so a reopened
// session shows the same charts. Ctrl+C while it has the focus copies the
// charts as an image.
#pragma once

#include <QSize>
#include <QWidget>
#include <string>
#include <vector>

#include "core/charts/stand_charts.h"
#include "gui/charts/chart_picture.h"

class QChartView;
class QComboBox;
class QLabel;
class QVBoxLayout;

namespace arbex {
struct TableHistory;
}

namespace arbex::gui {

class ChartPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChartPanel(const std::vector<arbex::StepResult>& results, QWidget* parent = nullptr);

    // Reads the history again; the charts are rebuilt only when their numbers changed.
    void refresh();
    // The stand's age now (years), read with the history so that a schedule
    // of several entries is charted against the stand's age; none: by step.
    void followStandAge(const double* standAge) { standAge_ = standAge; }

    const arbex::StandHistory& stand() const { return stand_; }
    bool hasCharts() const { return !stand_.steps.empty(); }
    const arbex::ChartChoice& choice() const { return choice_; }
    void setChoice(const arbex::ChartChoice& choice);
    // The plans of the charts on show, top to bottom.
    const ChartPage& page() const { return page_; }
    const std::vector<QChartView*>& chartViews() const { return views_; }

    // The size of a copied or saved picture: the charts' size on screen, or
    // a default while the panel is hidden or very small.
    QSize pictureSize() const;
    // SVG by the name's ending, else PNG at `pngDotsPerInch` (see chartImage).
    bool saveChart(const QString& path, const QString& documentTitle,
                   int pngDotsPerInch = kScreenDotsPerInch);

public slots:
    void copyChart();

signals:
    // The charts or their choice changed.
    void chartsChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseKind(int index);
    void chooseDetail(int index);
    std::vector<std::string> stepLabels() const;
    arbex::StandHistory readStand() const;
    void fillDetailChooser();
    void rebuild();
    void showPage();

    const std::vector<arbex::StepResult>& results_;
    const double* standAge_ = nullptr;
    arbex::StandHistory stand_;
    arbex::ChartChoice choice_;
    ChartPage page_;
    std::vector<std::string> shownLabels_;  // the steps the detail chooser lists
    QComboBox* kindChooser_;
    QComboBox* detailChooser_;
    QVBoxLayout* chartLayout_;
    QLabel* noStand_;  // in place of the charts while the history has no stand table
    std::vector<QChartView*> views_;
    bool filling_ = false;  // the choosers are being refilled, not chosen by the user
};

}  // namespace arbex::gui
