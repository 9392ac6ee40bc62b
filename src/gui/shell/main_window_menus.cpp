// The menu bar without a document, the menu bar with one, the toolbar and the
// recent files inside the File menus, built from the command table.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

#include "gui/shell/command_ids.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/main_window.h"

namespace arbex::gui {

namespace {

constexpr int kSeparator = 0;
constexpr int kRecentFiles = -1;  // where the recent files go

struct MenuSpec {
    const char* title;
    std::vector<int> items;
};

const std::vector<MenuSpec>& menusWithoutDocument() {
    static const std::vector<MenuSpec> menus = {
        {"&File",
         {kFileNew, kFileOpen, kSeparator, kFilePrintSetup, kSeparator, kRecentFiles, kSeparator, kAppExit}},
        {"&View", {kViewToolbar, kViewStatusBar}},
        {"&Help", {kHelpTopics, kSeparator, kAppAbout}},
    };
    return menus;
}

const std::vector<MenuSpec>& menusWithDocument() {
    static const std::vector<MenuSpec> menus = {
        {"&File",
         {kFileNew, kFileOpen, kFileClose, kFileSave, kFileSaveAs, kSaveStandTable, kSeparator,
          kExportTablesCsv, kExportSummaryCsv, kSeparator, kFilePrint, kFilePrintPreview, kFilePrintSetup,
          kSeparator, kRecentFiles, kSeparator, kAppExit}},
        {"&Edit", {kEditCopy, kEditSelectAll, kSeparator, kClearOutput}},
        {"&View",
         {kViewToolbar, kViewStatusBar, kSeparator, kIncreaseFont, kDecreaseFont, kSeparator, kViewAllTables,
          kShowBiomass, kSeparator, kViewCharts}},
        {"&Stand",
         {kInitialize, kThin, kProject, kNextStep, kSeparator, kCompareThinnings, kSeparator, kCopyChart,
          kSaveChart, kPrintChart, kPreviewChart}},
        {"&Window", {kWindowNew, kWindowCascade, kWindowTile, kWindowArrange}},
        {"&Help", {kHelp, kSeparator, kAppAbout}},
    };
    return menus;
}

const std::vector<int>& toolBarButtons() {
    static const std::vector<int> buttons = {kFileNew,   kFileOpen,  kFileSave, kSeparator, kSaveStandTable,
                                             kSeparator, kEditCut,   kEditCopy, kEditPaste, kSeparator,
                                             kFilePrint, kSeparator, kHelp,     kSeparator, kInitialize,
                                             kThin,      kProject};
    return buttons;
}

// The recent files are inserted before this hidden item.
void addRecentFilesMarker(QMenu& menu) {
    QAction* marker = menu.addAction(QString());
    marker->setObjectName(QStringLiteral("recentFiles"));
    marker->setVisible(false);
}

}  // namespace

void MainWindow::createMenus() {
    auto build = [this](const std::vector<MenuSpec>& definitions, QList<QMenu*>& menus) {
        for (const MenuSpec& menuDef : definitions) {
            auto* menu = new QMenu(QString::fromLatin1(menuDef.title), this);
            for (int id : menuDef.items) {
                if (id == kSeparator)
                    menu->addSeparator();
                else if (id == kRecentFiles)
                    addRecentFilesMarker(*menu);
                else
                    menu->addAction(action(id));
            }
            menus.append(menu);
        }
    };
    build(menusWithoutDocument(), noDocumentMenus_);
    build(menusWithDocument(), documentMenus_);
    for (QMenu* file : {noDocumentMenus_.first(), documentMenus_.first()}) fillRecentFiles(*file);
    connect(docs_, &DocumentManager::recentFilesChanged, this, [this] {
        for (QMenu* file : {noDocumentMenus_.first(), documentMenus_.first()}) fillRecentFiles(*file);
    });
    QMenu* window = *std::find_if(documentMenus_.begin(), documentMenus_.end(), [](const QMenu* menu) {
        return menu->title() == QLatin1String("&Window");
    });
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        for (QAction* old : window->actions())
            if (old->property("windowList").toBool()) delete old;
        const auto windows = mdiArea_->subWindowList();
        if (!windows.isEmpty()) window->addSeparator()->setProperty("windowList", true);
        for (int i = 0; i < windows.size(); ++i) {
            QMdiSubWindow* sub = windows.at(i);
            QAction* item = window->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
            item->setProperty("windowList", true);
            item->setCheckable(true);
            item->setChecked(sub == mdiArea_->currentSubWindow());
            connect(item, &QAction::triggered, mdiArea_, [this, sub] { mdiArea_->setActiveSubWindow(sub); });
        }
    });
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
        connect(item, &QAction::triggered, this, [this, i] {
            docs_->openRecent(i);
            refreshCommands();
        });
        items.append(item);
    }
    if (items.isEmpty()) {
        auto* placeholder = new QAction(QStringLiteral("Recent File"), &menu);
        placeholder->setEnabled(false);
        items.append(placeholder);
    }
    for (QAction* item : items) {
        item->setProperty("recentFile", true);
        menu.insertAction(marker, item);
    }
}

void MainWindow::switchMenus(bool documentMenus) {
    showsDocumentMenus_ = documentMenus;
    menuBar()->clear();
    for (QMenu* menu : documentMenus ? documentMenus_ : noDocumentMenus_) menuBar()->addMenu(menu);
}

void MainWindow::createToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    // The saved bar state (settings "ARBEXBarState") finds the toolbar by this
    // name; users' settings already hold it.
    toolBar_->setObjectName(QStringLiteral("toolbar128"));
    toolBar_->setIconSize(QSize(16, 15));
    for (int id : toolBarButtons()) {
        if (id == kSeparator)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(action(id));
    }
}

}  // namespace arbex::gui
