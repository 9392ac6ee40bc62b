// The main window: a work area of document windows under menus, a toolbar
// and a status bar. It keeps no logic of its own beyond routing: the command
// table says what each command does, the document manager handles files, the
// documents and views answer for their own commands.
#pragma once

#include <QMainWindow>
#include <memory>

#include "core/steps/model_commands.h"
#include "gui/shell/command_set.h"
#include "gui/shell/shell_open.h"

class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace arbex::gui {

// A model command of the document and the rule that enables it.
using ModelCommand = arbex::CommandOutcome (*)(arbex::StandDocument&);
using ModelCheck = bool (*)(const arbex::StandDocument&);

class DocumentWindow;
class DocumentManager;
class HelpWindow;
class WindowPrompts;
class StatusPanes;
class SessionDocument;
struct AppServices;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const AppServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    DocumentManager& docs() { return *docs_; }
    QMdiArea& mdiArea() { return *mdiArea_; }
    QToolBar& toolBar() { return *toolBar_; }
    QAction* action(Action action) const { return commands_.action(action); }
    const AppServices& services() const { return services_; }

    DocumentWindow* activeDocumentWindow() const;
    SessionDocument* activeDocument() const;

    // Tests put scripted prompts and a fake desktop in place of the real ones.
    void setWindowPrompts(WindowPrompts* prompts);
    WindowPrompts& windowPrompts() { return *windowPrompts_; }
    void setUrlLauncher(UrlLauncher launcher) { launcher_ = std::move(launcher); }

    // Enabled and checked states, the menu bar of the moment, the title and
    // the "Modified" and stocking panes, brought up to date.
    void refreshCommands();
    QString modifiedPaneText() const;
    QString stockingPaneText() const;
    bool showsDocumentMenus() const { return showsDocumentMenus_; }

    void runModelCommand(SessionDocument& doc, ModelCommand command);
    // File > Import Stand from Database...: the database, its stands, then
    // Initialize on the chosen one.
    void importStand(SessionDocument& doc);
    // Stand > Compare Thinnings...: the dialog, then the document's comparison window.
    void compareThinnings(SessionDocument& doc);
    // The help window at the contents; Help, Help Topics and F1.
    void help();
    // The help window at a topic of the manual (HelpContents), or the message
    // that the manual cannot be found.
    void showHelp(const QString& topic);
    HelpWindow* helpWindow() const { return helpWindow_.get(); }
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
    void showNextStepPrompt(SessionDocument* doc);
    void fillRecentFiles(QMenu& menu);
    void switchMenus(bool documentMenus);

    const AppServices& services_;
    QMdiArea* mdiArea_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    StatusPanes* panes_ = nullptr;
    DocumentManager* docs_ = nullptr;
    CommandSet commands_;
    std::unique_ptr<WindowPrompts> ownPrompts_;
    std::unique_ptr<HelpWindow> helpWindow_;
    WindowPrompts* windowPrompts_ = nullptr;
    UrlLauncher launcher_;
    QList<QMenu*> noDocumentMenus_;
    QList<QMenu*> documentMenus_;
    bool showsDocumentMenus_ = false;
};

}  // namespace arbex::gui
