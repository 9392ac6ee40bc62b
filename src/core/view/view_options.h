// The view's option commands in plain form: View All Tables, Clear the
// Output View and the "Modified" status text. The widget adds the layout,
// the repaint, the scrolling and the settings.
#pragma once

#include <string>

#include "core/document/document_view.h"
#include "core/document/prompt_port.h"
#include "core/document/stand_document.h"
#include "core/document/table_history.h"
#include "core/view/selection.h"

namespace arbex {

inline constexpr const char* kClearOutputQuestion =
    "Clear the Output View (maintain the state of the stand)?";
inline constexpr const char* kModifiedStatusText = "Modified";
inline constexpr const char* kUnmodifiedStatusText = "        ";  // eight blanks

struct ViewOptions {
    bool showBiomass = false;   // later operations also build biomass tables
    bool showAllTables = true;  // show the whole history, not the latest step
};

// Where the view scrolls after View All Tables.
enum class AllTablesScroll { ToTop, ToLatestTables };

// Switches View All Tables and moves the visible range with it; the
// selection is fully reset but keeps its table.
AllTablesScroll toggleViewAllTables(ViewOptions& options, VisibleRange& range, Selection& selection);

// Asks the OK/Cancel question; on OK empties the shown tables and the
// history and resets the range and the selection. True when it cleared.
bool clearOutputView(PromptPort& prompts, TableHistory& history, VisibleRange& range, Selection& selection);

// The same for a document's history; the results of its steps go with their tables.
bool clearOutputView(StandDocument& document, VisibleRange& range, Selection& selection);

// The status pane text for the document's modified flag.
inline std::string modifiedStatusText(bool modified) {
    return modified ? kModifiedStatusText : kUnmodifiedStatusText;
}

}  // namespace arbex
