// The menu bar without a document, the menu bar with one, the toolbar and the
// recent files inside the File menus, built from the command table.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <variant>

#include "gui/shell/document_manager.h"
#include "gui/shell/main_window.h"

namespace arbex::gui {

namespace {

// An item of a menu or the toolbar: a command, a separator, or the place
// where the recent files go.
struct Separator {};
struct RecentFiles {};
using Item = std::variant<Action, Separator, RecentFiles>;

constexpr Separator kSeparator;
constexpr RecentFiles kRecentFiles;

struct MenuSpec {
    const char* title;
    std::vector<Item> items;
};

// File has to stay the first entry here and in menusWithDocument, because createMenus takes the
// first menu of each list as the one that holds the recent files.
const std::vector<MenuSpec>& menusWithoutDocument() {
    using enum Action;
    static const std::vector<MenuSpec> menus = {
        {"&File", {NewFile, OpenFile, kSeparator, PrintSetup, kSeparator, kRecentFiles, kSeparator, Exit}},
        {"&View", {ViewToolbar, ViewStatusBar}},
        {"&Help", {HelpTopics, kSeparator, About}},
    };
    return menus;
}

const std::vector<MenuSpec>& menusWithDocument() {
    using enum Action;
    static const std::vector<MenuSpec> menus = {
        {"&File",
         {NewFile, OpenFile, CloseFile, SaveFile, SaveFileAs, SaveStandTable, ImportStand, kSeparator,
          ExportTablesCsv, ExportSummaryCsv, kSeparator, Print, PrintPreview, PrintSetup, kSeparator,
          kRecentFiles, kSeparator, Exit}},
        {"&Edit", {Copy, SelectAll, kSeparator, ClearOutput}},
        {"&View",
         {ViewToolbar, ViewStatusBar, kSeparator, IncreaseFontSize, DecreaseFontSize, kSeparator,
          ViewAllTables, ShowBiomass, kSeparator, ViewCharts}},
        {"&Stand",
         {Initialize, Thin, Project, NextStep, kSeparator, CompareThinnings, kSeparator, CopyChart, SaveChart,
          PrintChart, PreviewChart}},
        {"&Window", {NewWindow, CascadeWindows, TileWindows, ArrangeIcons}},
        {"&Help", {Help, kSeparator, About}},
    };
    return menus;
}

const std::vector<Item>& toolBarButtons() {
    using enum Action;
    static const std::vector<Item> buttons = {
        NewFile,    OpenFile, SaveFile,   kSeparator, SaveStandTable, kSeparator, Cut,  Copy,   Paste,
        kSeparator, Print,    kSeparator, Help,       kSeparator,     Initialize, Thin, Project};
    return buttons;
}

// The recent files are inserted before this hidden item.
void addRecentFilesMarker(QMenu& menu) {
    // insertAction needs an action to insert before. The object name lets fillRecentFiles find
    // this one again on each refill.
    QAction* marker = menu.addAction(QString());
    marker->setObjectName(QStringLiteral("recentFiles"));
    marker->setVisible(false);
}

}  // namespace

// Needs docs_ and the filled command set. Both sets of menus are built once and share the command
// table's actions, so a state set on an action shows in whichever set is on the bar.
void MainWindow::createMenus() {
    auto build = [this](const std::vector<MenuSpec>& definitions, QList<QMenu*>& menus) {
        for (const MenuSpec& menuDef : definitions) {
            auto* menu = new QMenu(QString::fromLatin1(menuDef.title), this);
            for (const Item& item : menuDef.items) {
                if (std::holds_alternative<Separator>(item))
                    menu->addSeparator();
                else if (std::holds_alternative<RecentFiles>(item))
                    addRecentFilesMarker(*menu);
                else
                    menu->addAction(action(std::get<Action>(item)));
            }
            menus.append(menu);
        }
    };
    build(menusWithoutDocument(), noDocumentMenus_);
    build(menusWithDocument(), documentMenus_);
    for (QMenu* file : {noDocumentMenus_.first(), documentMenus_.first()}) fillRecentFiles(*file);
    // Both File menus are refilled, the one off the bar too, since switchMenus swaps them without
    // filling.
    connect(docs_, &DocumentManager::recentFilesChanged, this, [this] {
        for (QMenu* file : {noDocumentMenus_.first(), documentMenus_.first()}) fillRecentFiles(*file);
    });
    // Found by its title: the text must match the table's entry exactly, because the result is
    // dereferenced without a check for end().
    QMenu* window = *std::find_if(documentMenus_.begin(), documentMenus_.end(), [](const QMenu* menu) {
        return menu->title() == QLatin1String("&Window");
    });
    // The list is rebuilt at each opening. Its items hold plain pointers to the windows, and one
    // left from an earlier opening could point to a window closed since.
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        // actions() returns a copy of the list, so deleting an action, which also takes it out of
        // the menu, does not disturb the loop.
        for (QAction* old : window->actions())
            if (old->property("windowList").toBool()) delete old;
        const auto windows = mdiArea_->subWindowList();
        // The separator carries the mark as well; without it one more would pile up at each
        // opening.
        if (!windows.isEmpty()) window->addSeparator()->setProperty("windowList", true);
        for (int i = 0; i < windows.size(); ++i) {
            QMdiSubWindow* sub = windows.at(i);
            // The first window, titled ARBEX1, gives "&1 ARBEX1", with the digit as its access
            // key; the tenth gives "&10 ...", whose key is again 1. The title is filled in last,
            // so a "%1" inside it stays as it is.
            QAction* item = window->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
            item->setProperty("windowList", true);
            item->setCheckable(true);
            item->setChecked(sub == mdiArea_->currentSubWindow());
            connect(item, &QAction::triggered, mdiArea_, [this, sub] { mdiArea_->setActiveSubWindow(sub); });
        }
    });
    // Puts the first menus on the bar. refreshCommands calls switchMenus only when the presence of
    // a document differs from showsDocumentMenus_, so without this call the bar would stay empty
    // until a document opened.
    switchMenus(false);
}

void MainWindow::fillRecentFiles(QMenu& menu) {
    for (QAction* old : menu.actions())
        if (old->property("recentFile").isValid()) delete old;
    QAction* marker = nullptr;
    for (QAction* a : menu.actions())
        if (a->objectName() == QLatin1String("recentFiles")) marker = a;
    const QStringList& files = docs_->recentFiles().files();
    QList<QAction*> items;
    for (int i = 0; i < files.size(); ++i) {
        auto* item = new QAction(docs_->recentFiles().menuText(i), &menu);
        item->setStatusTip(QStringLiteral("Open this document"));
        // Holds the position in the list, not the path, so the items are right only as long as
        // they are refilled after each change of the list. The refresh is called by hand because
        // these actions are not in commands_, whose actions the constructor connects to it.
        connect(item, &QAction::triggered, this, [this, i] {
            docs_->openRecent(i);
            refreshCommands();
        });
        items.append(item);
    }
    if (items.isEmpty()) {
        // Gets the "recentFile" mark below like a real entry, so the next fill removes it.
        auto* placeholder = new QAction(QStringLiteral("Recent File"), &menu);
        placeholder->setEnabled(false);
        items.append(placeholder);
    }
    for (QAction* item : items) {
        item->setProperty("recentFile", true);
        // Each item goes directly before the same marker, which keeps the order of the list: A,
        // then B, gives A, B, marker.
        menu.insertAction(marker, item);
    }
}

void MainWindow::switchMenus(bool documentMenus) {
    showsDocumentMenus_ = documentMenus;
    // Takes the menus off the bar without deleting them; they belong to the main window and are
    // added again at a later switch.
    menuBar()->clear();
    for (QMenu* menu : documentMenus ? documentMenus_ : noDocumentMenus_) menuBar()->addMenu(menu);
}

void MainWindow::createToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    // The saved bar state (settings "ARBEXBarState") finds the toolbar by this
    // name; users' settings already hold it.
    toolBar_->setObjectName(QStringLiteral("toolbar128"));
    toolBar_->setIconSize(QSize(16, 15));
    for (const Item& item : toolBarButtons()) {
        // Whatever is not a command becomes a separator, so a kRecentFiles entry in the button
        // list would show as one.
        if (const Action* command = std::get_if<Action>(&item))
            toolBar_->addAction(action(*command));
        else
            toolBar_->addSeparator();
    }
}

}  // namespace arbex::gui
