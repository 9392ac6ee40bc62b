/*
 * Fills a CommandSet with the main window's commands, group by group, each as a Command whose
 * handler and rules are lambdas over the window. The lambdas hold the window by reference and ask
 * it for the active document or view when they are called, so one action serves whichever document
 * is active at that moment. Commands on the model or on the output view go through a helper that
 * adds the lookup and the null checks; the others are written out in full. The window must outlive
 * the set, because refresh() calls these rules.
 */
#include "gui/shell/command_table.h"

#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

#include "core/steps/model_commands.h"
#include "gui/shell/chart_commands.h"
#include "gui/shell/command_set.h"
#include "gui/shell/csv_export_command.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/settings.h"
#include "gui/view/output_printer.h"
#include "gui/view/output_view.h"

namespace arbex::gui {

namespace {

using Keys = QList<QKeySequence>;

// Two overloads, so that the table spells Qt::CTRL | Qt::Key_N, a QKeyCombination in Qt 6, and a
// bare Qt::Key_F6 in the same way.
QKeySequence key(QKeyCombination combination) { return QKeySequence(combination); }
QKeySequence key(Qt::Key alone) { return QKeySequence(alone); }

// icon("new") gives ":/toolbar/new.xpm", a path in the Qt resources. A command without an image
// passes {} instead: icon("") would still give a path that is not empty, and makeAction would try
// to set it.
QString icon(const char* name) { return QStringLiteral(":/toolbar/%1.xpm").arg(QLatin1String(name)); }

void addFileCommands(MainWindow& f, CommandSet& set) {
    // The three rules differ in what they ask for: Close needs only a document, Save and the
    // exports need one that has tables, and printing needs a window, because it works from that
    // window's view.
    auto hasDoc = [&f] { return f.activeDocument() != nullptr; };
    auto hasTables = [&f] { return f.activeDocument() && f.activeDocument()->hasTables(); };
    auto canPrint = [&f] { return f.activeDocumentWindow() != nullptr; };
    // Printing and previewing take the same three arguments, so one generic lambda serves both.
    // Handlers capture it by value, as this local is gone when they run; the copy holds only the
    // reference to the main window.
    auto print = [&f](auto printOrPreview) {
        if (DocumentWindow* window = f.activeDocumentWindow())
            printOrPreview(*window->view(), window->view()->window(), window->doc().title());
    };
    // The key stands twice: after the tab in the text, where it is only shown, and in the key
    // list, where it takes effect. Change both together. The last two entries are the enabling and
    // the checked rule, in that order.
    set.add({Action::NewFile,
             "&New\tCtrl+N",
             {key(Qt::CTRL | Qt::Key_N)},
             icon("new"),
             "Create a new document\nNew",
             [&f] { f.docs().newDocument(); },
             {},
             {}},
            &f);
    set.add({Action::OpenFile,
             "&Open...\tCtrl+O",
             {key(Qt::CTRL | Qt::Key_O)},
             icon("open"),
             "Open an existing document\nOpen",
             [&f] { f.docs().fileOpen(); },
             {},
             {}},
            &f);
    set.add({Action::CloseFile,
             "&Close",
             {},
             {},
             "Close the active document\nClose",
             [&f] {
                 // The document is looked up again although the rule already asked for it: the
                 // enabled state is only as fresh as the last refresh(), and a null pointer must
                 // not be dereferenced for the call.
                 if (f.activeDocument()) f.docs().closeDocument(*f.activeDocument());
             },
             hasDoc,
             {}},
            &f);
    set.add({Action::SaveFile,
             "&Save\tCtrl+S",
             {key(Qt::CTRL | Qt::Key_S)},
             icon("save"),
             "Save the active document\nSave",
             [&f] {
                 if (f.activeDocument()) f.docs().save(*f.activeDocument());
             },
             hasTables,
             {}},
            &f);
    set.add({Action::SaveFileAs,
             "Save &As...",
             {},
             {},
             "Save the active document with a new name\nSave As",
             [&f] {
                 if (f.activeDocument()) f.docs().saveAs(*f.activeDocument());
             },
             hasTables,
             {}},
            &f);
    // Both CSV exports run exportCsvCommand under the same rule; the CsvExport value alone chooses
    // between tables and summary.
    set.add({Action::ExportTablesCsv,
             "Export &Tables as CSV...",
             {},
             {},
             "Write every table of the document to a CSV file, one record per number\nExport Tables as CSV",
             [&f] {
                 if (f.activeDocument()) exportCsvCommand(*f.activeDocument(), arbex::CsvExport::Tables);
             },
             hasTables,
             {}},
            &f);
    set.add({Action::ExportSummaryCsv,
             "Export S&ummary as CSV...",
             {},
             {},
             "Write the totals of every model step to a CSV file\nExport Summary as CSV",
             [&f] {
                 if (f.activeDocument()) exportCsvCommand(*f.activeDocument(), arbex::CsvExport::Summary);
             },
             hasTables,
             {}},
            &f);
    set.add({Action::Print,
             "&Print...\tCtrl+P",
             {key(Qt::CTRL | Qt::Key_P)},
             icon("print"),
             "Print the active document\nPrint",
             [print] { print(printOutput); },
             canPrint,
             {}},
            &f);
    set.add({Action::PrintPreview,
             "Print Pre&view",
             {},
             {},
             "Display full pages\nPrint Preview",
             [print] { print(previewOutput); },
             canPrint,
             {}},
            &f);
    // Setup depends on no document, so it stays enabled with all windows closed, unlike Print and
    // Print Preview.
    set.add({Action::PrintSetup,
             "P&rint Setup...",
             {},
             {},
             "Change the printer and printing options\nPrint Setup",
             [&f] { printSetup(&f); },
             {},
             {}},
            &f);
    // close() sends the window a close event, which can be refused, so the program may go on
    // running after this handler.
    set.add({Action::Exit,
             "E&xit",
             {},
             {},
             "Quit the application; prompts to save documents\nExit",
             [&f] { f.close(); },
             {},
             {}},
            &f);
}

// Makes a command of a model function and its check. The handler does not call the function itself
// but hands it to runModelCommand with the active document, so what the main window does around a
// model step holds for each of them. A null iconName means no toolbar image. The rule tests for a
// document before it calls the check, so the check can take a reference.
void addModelCommand(MainWindow& f, CommandSet& set, Action action, const char* text, Keys keys,
                     const char* iconName, const char* prompt, ModelCommand run, ModelCheck enabled) {
    set.add({action,
             text,
             std::move(keys),
             iconName ? icon(iconName) : QString(),
             prompt,
             [&f, run] {
                 if (f.activeDocument()) f.runModelCommand(*f.activeDocument(), run);
             },
             [&f, enabled] { return f.activeDocument() && enabled(f.activeDocument()->document()); },
             {}},
            &f);
}

// Save Stand Table reports success whatever the user chose.
arbex::CommandOutcome saveStandTable(arbex::StandDocument& document) {
    // Wrapped to fit ModelCommand, which takes the document and returns a CommandOutcome.
    arbex::saveStandTableCommand(document);
    return arbex::CommandOutcome::Succeeded;
}

// "Always" still means with a document open: addModelCommand tests for one first, so Initialize
// and Next Step are disabled when there is none.
bool always(const arbex::StandDocument&) { return true; }

void addModelCommands(MainWindow& f, CommandSet& set) {
    addModelCommand(f, set, Action::SaveStandTable, "Save Sta&nd Table", {}, "standtable",
                    "Save the current stand table\nSave Stand Table", saveStandTable,
                    arbex::canSaveStandTable);
    addModelCommand(f, set, Action::Initialize, "Initialize", {}, "initialize",
                    "Initialize Ctrl-G\nInitialize Ctrl-G", arbex::initializeCommand, always);
    addModelCommand(f, set, Action::Thin, "Thin", {}, "thin", "Thin Ctrl-G\nThin Ctrl-G", arbex::thinCommand,
                    arbex::canThin);
    addModelCommand(f, set, Action::Project, "Project", {}, "project", "Project Ctrl-G\nProject Ctrl-G",
                    arbex::projectCommand, arbex::canProject);
    // Ctrl+G is bound here alone, though the prompts of Initialize, Thin and Project name it too.
    // Qt treats a key shared by several enabled actions of one window as ambiguous and triggers
    // none of them.
    addModelCommand(f, set, Action::NextStep, "Next Step", {key(Qt::CTRL | Qt::Key_G)}, nullptr, "",
                    arbex::nextStepCommand, always);
    // Import and Compare Thinnings are handled by methods of the main window, not by a
    // ModelCommand, so they are added directly and repeat the document checks that addModelCommand
    // would supply.
    set.add({Action::ImportStand,
             "&Import Stand from Database...",
             {},
             {},
             "Initialize with a stand of an inventory database\nImport Stand from Database",
             [&f] {
                 if (f.activeDocument()) f.importStand(*f.activeDocument());
             },
             [&f] { return f.activeDocument() != nullptr; },
             {}},
            &f);
    set.add(
        {Action::CompareThinnings,
         "&Compare Thinnings...",
         {},
         {},
         "Thin the stand to several residual basal areas and project each, side by side\nCompare Thinnings",
         [&f] {
             if (f.activeDocument()) f.compareThinnings(*f.activeDocument());
         },
         [&f] { return f.activeDocument() && arbex::canCompareThinnings(f.activeDocument()->document()); },
         {}},
        &f);
}

// The two options are kept in the settings as they are switched, so the next
// view starts with them.
void rememberOption(const OutputView& view, ViewCommand command) {
    // Reads the state back from the view, so it has to be called after the view has run the
    // command; before that it would store the old value. Other view commands match neither test
    // and store nothing.
    if (command == ViewCommand::ShowBiomass) settings::setShowBiomass(view.showBiomass());
    if (command == ViewCommand::ViewAllTables) settings::setShowAllTables(view.showAllTables());
}

// The counterpart of addModelCommand for commands that the active window's OutputView carries out.
// The view itself decides through canRun whether a command is enabled, and through isChecked
// whether it is ticked.
void addViewCommand(MainWindow& f, CommandSet& set, Action action, ViewCommand viewCommand, const char* text,
                    Keys keys, const char* iconName, const char* prompt) {
    // Finds the view at each call and gives null when no document window is active. The handler
    // and the rules each keep a copy of this lambda, so they follow the user from window to
    // window.
    auto view = [&f]() -> OutputView* {
        return f.activeDocumentWindow() ? f.activeDocumentWindow()->view() : nullptr;
    };
    Command command{action,
                    text,
                    std::move(keys),
                    iconName ? icon(iconName) : QString(),
                    prompt,
                    [view, viewCommand] {
                        if (OutputView* v = view()) {
                            v->run(viewCommand);
                            rememberOption(*v, viewCommand);
                        }
                    },
                    [view, viewCommand] { return view() && view()->canRun(viewCommand); },
                    {}};
    // Setting this rule is what makes the action checkable in makeAction, so only the two options
    // that switch on and off may have it; with it, Copy would turn into a toggle. Without an
    // active view the rule gives false and the tick goes away.
    if (viewCommand == ViewCommand::ViewAllTables || viewCommand == ViewCommand::ShowBiomass) {
        command.checked = [view, viewCommand] { return view() && view()->isChecked(viewCommand); };
    }
    set.add(std::move(command), &f);
}

void addEditAndViewCommands(MainWindow& f, CommandSet& set) {
    // Cut, Paste and Undo stand in the table without a handler, and this rule keeps them disabled.
    // A new QAction is enabled and makeAction does not ask the rule, so they turn grey only at the
    // first refresh().
    auto never = [] { return false; };
    set.add({Action::Cut,
             "Cu&t\tCtrl+X",
             {key(Qt::CTRL | Qt::Key_X), key(Qt::SHIFT | Qt::Key_Delete)},
             icon("cut"),
             "Cut the selection and put it on the Clipboard\nCut",
             {},
             never,
             {}},
            &f);
    // Each key in the list triggers the command, here Ctrl+C as well as Ctrl+Insert.
    addViewCommand(f, set, Action::Copy, ViewCommand::Copy, "&Copy\tCtrl+C",
                   {key(Qt::CTRL | Qt::Key_C), key(Qt::CTRL | Qt::Key_Insert)}, "copy",
                   "Copy the selection and put it on the Clipboard\nCopy");
    set.add({Action::Paste,
             "&Paste\tCtrl+V",
             {key(Qt::CTRL | Qt::Key_V), key(Qt::SHIFT | Qt::Key_Insert)},
             icon("paste"),
             "Insert Clipboard contents\nPaste",
             {},
             never,
             {}},
            &f);
    set.add({Action::Undo,
             "&Undo\tCtrl+Z",
             {key(Qt::CTRL | Qt::Key_Z), key(Qt::ALT | Qt::Key_Backspace)},
             {},
             "Undo the last action\nUndo",
             {},
             never,
             {}},
            &f);
    addViewCommand(f, set, Action::SelectAll, ViewCommand::SelectAll, "&Select All", {}, nullptr,
                   "Select the entire document\nSelect All");
    addViewCommand(f, set, Action::ClearOutput, ViewCommand::ClearOutputView, "Clear the &Output View", {},
                   nullptr, "Clear outputs\nClear outputs");
    addViewCommand(f, set, Action::IncreaseFontSize, ViewCommand::IncreaseFontSize, "&Increase Font Size", {},
                   nullptr, "Make the output text larger\nIncrease Font Size");
    addViewCommand(f, set, Action::DecreaseFontSize, ViewCommand::DecreaseFontSize, "&Decrease Font Size", {},
                   nullptr, "Make the output text smaller\nDecrease Font Size");
    // This command and Show Biomass are the two that addViewCommand makes checkable and whose
    // state rememberOption stores.
    addViewCommand(f, set, Action::ViewAllTables, ViewCommand::ViewAllTables, "View &All Tables", {}, nullptr,
                   "Toggles between display of all stock tables or current step tables\n"
                   "Toggle Display of All Tables");
    addViewCommand(f, set, Action::ShowBiomass, ViewCommand::ShowBiomass,
                   "Show &Biomass (in subsequent operations)", {}, nullptr,
                   "Adds the biomass tables to the tables of the next operations\nShow Biomass");
    // The handler flips the toolbar's visibility and the tick reads it back, with no flag of its
    // own to fall out of step. isVisible is false while the main window is not shown, so a
    // refresh() before that leaves the tick off.
    set.add({Action::ViewToolbar,
             "&Toolbar",
             {},
             {},
             "Show or hide the toolbar\nToggle ToolBar",
             [&f] { f.toolBar().setVisible(!f.toolBar().isVisible()); },
             {},
             [&f] { return f.toolBar().isVisible(); }},
            &f);
    set.add({Action::ViewStatusBar,
             "&Status Bar",
             {},
             {},
             "Show or hide the status bar\nToggle StatusBar",
             [&f] { f.statusBar()->setVisible(!f.statusBar()->isVisible()); },
             {},
             [&f] { return f.statusBar()->isVisible(); }},
            &f);
}

// The window commands need an open document, though not one with tables; the help commands are
// enabled at all times.
void addWindowAndHelpCommands(MainWindow& f, CommandSet& set) {
    auto hasDoc = [&f] { return f.activeDocument() != nullptr; };
    set.add({Action::NewWindow,
             "&New Window",
             {},
             {},
             "Open another window for the active document\nNew Window",
             [&f] {
                 if (f.activeDocument()) f.docs().newWindow(*f.activeDocument());
             },
             hasDoc,
             {}},
            &f);
    set.add({Action::CascadeWindows,
             "&Cascade",
             {},
             {},
             "Arrange windows so they overlap\nCascade Windows",
             [&f] { f.mdiArea().cascadeSubWindows(); },
             hasDoc,
             {}},
            &f);
    set.add({Action::TileWindows,
             "&Tile",
             {},
             {},
             "Arrange windows as non-overlapping tiles\nTile Windows",
             [&f] { f.mdiArea().tileSubWindows(); },
             hasDoc,
             {}},
            &f);
    // Goes through the main window, unlike Cascade and Tile, because QMdiArea has no function to
    // arrange icons.
    set.add({Action::ArrangeIcons,
             "&Arrange Icons",
             {},
             {},
             "Arrange icons at the bottom of the window\nArrange Icons",
             [&f] { f.arrangeIcons(); },
             hasDoc,
             {}},
            &f);
    // A pane is here a whole subwindow of the MDI area, not a part of one window.
    set.add({Action::NextPane,
             "Next Pane",
             {key(Qt::Key_F6)},
             {},
             "Switch to the next window pane\nNext Pane",
             [&f] { f.mdiArea().activateNextSubWindow(); },
             hasDoc,
             {}},
            &f);
    set.add({Action::PreviousPane,
             "Previous Pane",
             {key(Qt::SHIFT | Qt::Key_F6)},
             {},
             "Switch back to the previous window pane\nPrevious Pane",
             [&f] { f.mdiArea().activatePreviousSubWindow(); },
             hasDoc,
             {}},
            &f);
    // Help, Help Topics and the F1 command run the same handler but remain separate actions, each
    // with its own text and prompt. Only this one has a toolbar image, and only TaskHelp has the
    // key, which would be ambiguous on two.
    set.add({Action::Help,
             "&Help",
             {},
             icon("help"),
             "Open the ARBEX help file\nHelp",
             [&f] { f.help(); },
             {},
             {}},
            &f);
    set.add({Action::HelpTopics,
             "&Help Topics",
             {},
             {},
             "List Help topics\nHelp Topics",
             [&f] { f.help(); },
             {},
             {}},
            &f);
    set.add({Action::TaskHelp,
             "Help",
             {key(Qt::Key_F1)},
             {},
             "Display help for current task or command\nHelp",
             [&f] { f.help(); },
             {},
             {}},
            &f);
    // Starts Qt's What's This mode, in which the next click asks the clicked widget for its help
    // text instead of operating it. It needs nothing from the main window, so the lambda captures
    // nothing.
    set.add({Action::ContextHelp,
             "Context Help",
             {key(Qt::SHIFT | Qt::Key_F1)},
             {},
             "Display help for clicked on buttons, menus and windows\nHelp",
             [] { QWhatsThis::enterWhatsThisMode(); },
             {},
             {}},
            &f);
    set.add({Action::About,
             "&About ARBEX...",
             {},
             {},
             "Display program information, version number and copyright\nAbout",
             [&f] { f.about(); },
             {},
             {}},
            &f);
}

}  // namespace

// The order of these calls is the order in which CommandSet::actions() lists the commands and
// refresh() visits them. An action that occurs in two groups makes add() throw DuplicateAction,
// which leaves this function with the later commands not added.
void addMainCommands(MainWindow& mainWindow, CommandSet& commands) {
    addFileCommands(mainWindow, commands);
    addModelCommands(mainWindow, commands);
    addEditAndViewCommands(mainWindow, commands);
    addWindowAndHelpCommands(mainWindow, commands);
    addChartCommands(mainWindow, commands);
}

}  // namespace arbex::gui
