// The commands of the main window by name, as the command table, the menus,
// the toolbar and the accelerator keys refer to them. An action has no number:
// nothing the user sees or the program stores depends on one. The settings
// keep the toolbar by its own object name, Help, Help Topics and F1 open the
// manual at its contents whatever command asked, the dialogs' help goes by
// the dialog, and the message about a session of another version is shown by
// the document manager that refused the file.
#pragma once

#include <QString>

namespace arbex::gui {

enum class Action {
    // File
    NewFile,
    OpenFile,
    CloseFile,
    SaveFile,
    SaveFileAs,
    SaveStandTable,
    ImportStand,
    ExportTablesCsv,
    ExportSummaryCsv,
    Print,
    PrintPreview,
    PrintSetup,
    Exit,
    // Edit; Cut, Paste and Undo are keys and buttons that are never enabled
    Cut,
    Copy,
    Paste,
    Undo,
    SelectAll,
    ClearOutput,
    // View
    ViewToolbar,
    ViewStatusBar,
    IncreaseFontSize,
    DecreaseFontSize,
    ViewAllTables,
    ShowBiomass,
    ViewCharts,
    // Stand
    Initialize,
    Thin,
    Project,
    NextStep,
    CompareThinnings,
    CopyChart,
    SaveChart,
    PrintChart,
    PreviewChart,
    // Window
    NewWindow,
    CascadeWindows,
    TileWindows,
    ArrangeIcons,
    NextPane,
    PreviousPane,
    // Help
    Help,
    HelpTopics,
    TaskHelp,     // F1
    ContextHelp,  // Shift+F1
    About,
};

// The action's name as written here ("NewFile"): the object name of its
// QAction and the name diagnostics give it.
QString actionName(Action action);

}  // namespace arbex::gui
