// The view's Edit and View commands: Copy, Select All, the font sizes, the
// two options and Clear the Output View.
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

#include "core/view/block_copy.h"
#include "gui/view/output_view.h"

namespace arbex::gui {

bool OutputView::canRun(ViewCommand command) const {
    switch (command) {
    case ViewCommand::Copy: return canCopy();
    case ViewCommand::SelectAll: return canSelectAll();
    default: return true;
    }
}

void OutputView::run(ViewCommand command) {
    switch (command) {
    case ViewCommand::Copy: copy(); break;
    case ViewCommand::SelectAll: selectAll(); break;
    case ViewCommand::ClearOutputView: clearOutputView(); break;
    case ViewCommand::IncreaseFontSize: increaseFontSize(); break;
    case ViewCommand::DecreaseFontSize: decreaseFontSize(); break;
    case ViewCommand::ViewAllTables: toggleViewAllTables(); break;
    case ViewCommand::ShowBiomass: toggleShowBiomass(); break;
    }
}

bool OutputView::isChecked(ViewCommand command) const {
    if (command == ViewCommand::ViewAllTables) return options_.showAllTables;
    if (command == ViewCommand::ShowBiomass) return options_.showBiomass;
    return false;
}

bool OutputView::canCopy() const { return arbex::canCopy(document_.history, selection_); }

QString OutputView::modifiedStatusText() const {
    return QString::fromLatin1(arbex::modifiedStatusText(document_.modified).c_str());
}

void OutputView::copy() {
    const std::optional<std::string> text = copyText(document_.history, range_.firstShownTable, selection_);
    if (!text) return;
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size())));
}

void OutputView::selectAll() {
    if (!arbex::selectAll(selection_, document_.history)) return;
    selectionChanged();
}

void OutputView::toggleShowBiomass() {
    options_.showBiomass = !options_.showBiomass;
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
    emit commandStateChanged();
}

void OutputView::clearOutputView() {
    if (!arbex::clearOutputView(document_, range_, selection_)) return;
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
