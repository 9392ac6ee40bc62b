// The output view of one document window: it lays out and paints the
// document's tables (or the introduction), scrolls, selects, copies, and
// owns its font, selection, visible range and option flags. It answers for
// its own Edit and View commands (can run, run, is checked), which the main
// window's command table calls; the arrow keys and the mouse are handled here.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>

#include "core/document/document_view.h"
#include "core/document/stand_document.h"
#include "core/view/font_description.h"
#include "core/view/layout.h"
#include "core/view/selection.h"
#include "core/view/selection_commands.h"
#include "core/view/text_measure.h"
#include "core/view/view_options.h"
#include "gui/view/output_painter.h"

namespace arbex::gui {

// The commands the output view answers for.
enum class ViewCommand {
    Copy,
    SelectAll,
    ClearOutputView,
    IncreaseFontSize,
    DecreaseFontSize,
    ViewAllTables,  // an option: checked when on
    ShowBiomass,    // an option: checked when on
};

class OutputView : public QAbstractScrollArea, public DocumentView {
    Q_OBJECT

public:
    // Starts with the given options, creates the font (the saved one when
    // there is one) and lays out. The view becomes the document's first view
    // when the document had none, taking over the visible range the headless
    // view held.
    explicit OutputView(StandDocument& document, ViewOptions options = {}, QWidget* parent = nullptr);
    ~OutputView() override;

    // DocumentView
    bool showBiomass() const override { return options_.showBiomass; }
    bool showAllTables() const override { return options_.showAllTables; }
    VisibleRange& visibleRange() override { return range_; }
    void refreshView() override;
    void scrollToLatestTables() override;

    // The view's commands as menus and the toolbar reach them.
    bool canRun(ViewCommand command) const;
    void run(ViewCommand command);
    bool isChecked(ViewCommand command) const;  // false for a command that is no option

    // Command states for menus, toolbar and status bar.
    bool canCopy() const;
    bool canSelectAll() const { return document_.history.lastTable >= 0; }
    bool canSave() const { return document_.history.lastTable >= 0; }
    bool showBiomassChecked() const { return options_.showBiomass; }
    bool viewAllTablesChecked() const { return options_.showAllTables; }
    QString modifiedStatusText() const;

    // For printing and tests.
    StandDocument& document() { return document_; }
    const ViewLayout& layout() const { return layout_; }
    const Selection& selection() const { return selection_; }
    const FontDescription& fontDescription() const { return fontDescription_; }
    const QFont& screenFont() const { return screenFont_; }
    // What the drawing routine needs to paint this view's content.
    OutputScene outputScene() const;
    // Lays out with other metrics (a printer's), the fixed gaps scaled by
    // gapScale; relayout() returns to the screen's.
    void layoutWith(const TextMetrics& metrics, float gapScale = 1.0f);
    void relayout();
    // Off while printing or previewing: no selection is drawn.
    void setHighlightEnabled(bool enabled);
    bool highlightEnabled() const { return highlightEnabled_; }
    QPoint scrollPosition() const;
    // The client width (px) in which the whole width of what the view shows
    // can be read: its tables, or the introduction's frame.
    int contentWidth() const;

public slots:
    void copy();
    void selectAll();
    void increaseFontSize() { changeFontSize(+1); }
    void decreaseFontSize() { changeFontSize(-1); }
    void toggleShowBiomass();
    void toggleViewAllTables();
    void clearOutputView();

    // The keyboard commands, also reachable as slots.
    void scrollLineDown();
    void scrollLineUp();
    void scrollPageDown();
    void scrollPageUp();
    void scrollRight();
    void scrollLeft();
    void scrollRightReversed();  // Ctrl+Right: moves the view left
    void scrollLeftReversed();   // Ctrl+Left: moves the view right
    void moveCursor(arbex::Direction direction);
    void extendBlock(arbex::Direction direction);

signals:
    // The selection, Select All, the history or an option changed: the
    // application refreshes its actions' enabled and checked states.
    void commandStateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void changeFontSize(int step);
    void loadSavedFont();
    void updateScrollBars();
    void scrollBy(int dx, int dy);
    std::optional<CellHit> hitTest(const QPoint& clientPoint) const;
    void selectionChanged();

    StandDocument& document_;
    ViewLayout layout_;
    VisibleRange range_;
    Selection selection_;
    ViewOptions options_;
    FontDescription fontDescription_;
    QFont screenFont_;
    bool highlightEnabled_ = true;
};

}  // namespace arbex::gui
