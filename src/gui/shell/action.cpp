/*
 * Turns an Action into the text of its own enumerator. nameOf() picks a string literal in a
 * switch, and actionName() is the public way in, which wraps that literal in a QString. The text
 * becomes the object name of a QAction, so a changed spelling here also changes what a lookup by
 * object name has to ask for.
 */
#include "gui/shell/action.h"

namespace arbex::gui {

namespace {

// A switch without a default: the compiler names an action left out.
const char* nameOf(Action action) {
    // A new enumerator needs its case here, spelled exactly like the enumerator, since no check
    // compares the two. Until it has one, its name is empty.
    switch (action) {
    case Action::NewFile: return "NewFile";
    case Action::OpenFile: return "OpenFile";
    case Action::CloseFile: return "CloseFile";
    case Action::SaveFile: return "SaveFile";
    case Action::SaveFileAs: return "SaveFileAs";
    case Action::SaveStandTable: return "SaveStandTable";
    case Action::ImportStand: return "ImportStand";
    case Action::ExportTablesCsv: return "ExportTablesCsv";
    case Action::ExportSummaryCsv: return "ExportSummaryCsv";
    case Action::Print: return "Print";
    case Action::PrintPreview: return "PrintPreview";
    case Action::PrintSetup: return "PrintSetup";
    case Action::Exit: return "Exit";
    case Action::Cut: return "Cut";
    case Action::Copy: return "Copy";
    case Action::Paste: return "Paste";
    case Action::Undo: return "Undo";
    case Action::SelectAll: return "SelectAll";
    case Action::ClearOutput: return "ClearOutput";
    case Action::ViewToolbar: return "ViewToolbar";
    case Action::ViewStatusBar: return "ViewStatusBar";
    case Action::IncreaseFontSize: return "IncreaseFontSize";
    case Action::DecreaseFontSize: return "DecreaseFontSize";
    case Action::ViewAllTables: return "ViewAllTables";
    case Action::ShowBiomass: return "ShowBiomass";
    case Action::ViewCharts: return "ViewCharts";
    case Action::Initialize: return "Initialize";
    case Action::Thin: return "Thin";
    case Action::Project: return "Project";
    case Action::NextStep: return "NextStep";
    case Action::CompareThinnings: return "CompareThinnings";
    case Action::CopyChart: return "CopyChart";
    case Action::SaveChart: return "SaveChart";
    case Action::PrintChart: return "PrintChart";
    case Action::PreviewChart: return "PreviewChart";
    case Action::NewWindow: return "NewWindow";
    case Action::CascadeWindows: return "CascadeWindows";
    case Action::TileWindows: return "TileWindows";
    case Action::ArrangeIcons: return "ArrangeIcons";
    case Action::NextPane: return "NextPane";
    case Action::PreviousPane: return "PreviousPane";
    case Action::Help: return "Help";
    case Action::HelpTopics: return "HelpTopics";
    case Action::TaskHelp: return "TaskHelp";
    case Action::ContextHelp: return "ContextHelp";
    case Action::About: return "About";
    }
    // Reached by a value without a case, such as an integer cast to Action. Returning an empty
    // literal keeps the result a valid pointer for actionName(), where running off the end would
    // be undefined behaviour.
    return "";
}

}  // namespace

// Latin-1 is enough because the names are plain ASCII identifiers.
QString actionName(Action action) { return QString::fromLatin1(nameOf(action)); }

}  // namespace arbex::gui
