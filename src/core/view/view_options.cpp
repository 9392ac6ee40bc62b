#include "core/view/view_options.h"

#include "core/view/shown_tables.h"

namespace arbex {

AllTablesScroll toggleViewAllTables(ViewOptions& options, VisibleRange& range, Selection& selection) {
    selection.fullReset();
    if (options.showAllTables) {
        options.showAllTables = false;
        range.firstShownTable = range.stepFirstTable;
        return AllTablesScroll::ToTop;
    }
    options.showAllTables = true;
    range.stepFirstTable = range.firstShownTable < 0 ? 0 : range.firstShownTable;
    range.firstShownTable = 0;
    return AllTablesScroll::ToLatestTables;
}

bool clearOutputView(PromptPort& prompts, TableHistory& history, VisibleRange& range, Selection& selection) {
    if (!prompts.askOkCancel(kClearOutputQuestion)) return false;
    selection.fullReset();
    const ShownTables shown = shownTables(history, range.firstShownTable);
    for (int t = shown.first; t <= shown.last; ++t) {
        OutputTable& table = history.tables[static_cast<std::size_t>(t)];
        table.kind = kEmptySlot;
        table.lastRow = -1;
        table.title.clear();
        table.footnote.clear();
    }
    history.lastTable = -1;
    selection.selectionTable = -1;
    range.firstShownTable = 0;
    range.stepFirstTable = 0;
    return true;
}

bool clearOutputView(StandDocument& document, VisibleRange& range, Selection& selection) {
    if (!clearOutputView(document.prompts(), document.history, range, selection)) return false;
    document.results.clear();
    return true;
}

}  // namespace arbex
