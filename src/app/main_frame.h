// The main window: a work area of document windows under menus, a toolbar
// and a status bar. It keeps no logic of its own beyond routing: the command
// table says what each command does, the document manager handles files, the
// documents and views answer for their own commands.
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/command_set.h"
#include "app/shell_open.h"

class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace arbex::app {

class CChildFrame;
class DocManager;
class FramePrompts;
class StatusPanes;
class VAVEZUDoc;
struct AppServices;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(const AppServices& services, QWidget* parent = nullptr);
    ~CMainFrame() override;

    DocManager& docs() { return *docs_; }
    QMdiArea& mdiArea() { return *mdiArea_; }
    QToolBar& toolBar() { return *toolBar_; }
    QAction* action(int id) const { return commands_.action(id); }
    const AppServices& services() const { return services_; }

    CChildFrame* activeChild() const;
    VAVEZUDoc* activeDoc() const;

    // Tests put scripted prompts and a fake desktop in place of the real ones.
    void setFramePrompts(FramePrompts* prompts);
    FramePrompts& framePrompts() { return *framePrompts_; }
    void setUrlLauncher(UrlLauncher launcher) { launcher_ = std::move(launcher); }

    // Enabled and checked states, the menu bar of the moment, the title and
    // the "Modified" pane, brought up to date.
    void refreshCommands();
    QString modifiedPaneText() const;
    bool showsDocumentMenus() const { return showsDocumentMenus_; }

    void runModelCommand(VAVEZUDoc& doc, int id);
    void help();
    void about();
    void versionMessage();
    void arrangeIcons();

    // The placement and the bar state, written when the window closes.
    void savePlacement() const;

public slots:
    // Sessions handed over by a later start of the program: each opens in
    // a new document window, and the main window comes to the front.
    void openHandedFiles(const QStringList& files);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void fillRecentFiles(QMenu& menu);
    void switchMenus(bool documentMenus);

    const AppServices& services_;
    QMdiArea* mdiArea_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    StatusPanes* panes_ = nullptr;
    DocManager* docs_ = nullptr;
    CommandSet commands_;
    std::unique_ptr<FramePrompts> ownPrompts_;
    FramePrompts* framePrompts_ = nullptr;
    UrlLauncher launcher_;
    QList<QMenu*> noDocumentMenus_;  // menu 128
    QList<QMenu*> documentMenus_;    // menu 129
    bool showsDocumentMenus_ = false;
};

}  // namespace arbex::app
