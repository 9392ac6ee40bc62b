// The view's Edit and View commands: Copy, Select All, the two options and
// Clear the Output View.
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSettings>

#include "core/view/block_copy.h"
#include "gui/view/output_view.h"

namespace arbex::gui {

bool OutputView::canCopy() const { return arbex::canCopy(document_.history, selection_); }

QString OutputView::modifiedStatusText() const {
    return QString::fromLatin1(arbex::modifiedStatusText(document_.modified).c_str());
}

void OutputView::copy() {
    const std::optional<std::string> text = copyText(document_.history, range_.firstShownTable, selection_);
    if (!text) return;
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size())));
}

void OutputView::selectAll() {
    if (!arbex::selectAll(selection_, document_.history)) return;
    selectionChanged();
}

void OutputView::toggleShowBiomass() {
    options_.showBiomass = !options_.showBiomass;
    QSettings().setValue("Options/showBiomass", options_.showBiomass ? 1 : 0);
    emit commandStateChanged();
}

void OutputView::toggleViewAllTables() {
    const AllTablesScroll scroll = arbex::toggleViewAllTables(options_, range_, selection_);
    relayout();
    viewport()->update();
    if (scroll == AllTablesScroll::ToTop) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    } else {
        scrollToLatestTables();
    }
    QSettings().setValue("Options/AllTables", options_.showAllTables ? 1 : 0);
    emit commandStateChanged();
}

void OutputView::clearOutputView() {
    if (!arbex::clearOutputView(document_.prompts(), document_.history, range_, selection_)) return;
    relayout();
    // The extent stays as the tables left it; the introduction is at the top.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit commandStateChanged();
}

void OutputView::selectionChanged() {
    viewport()->update();
    emit commandStateChanged();
}

}  // namespace arbex::gui
