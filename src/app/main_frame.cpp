/*
 * Builds the main window around an MDI area and keeps its menus, title and status panes in step
 * with the active document. Commands, window activation and document changes all lead to
 * refreshCommands(), which reads the present state afresh instead of tracking what changed.
 * Opening, saving and closing are left to the document manager, while commands on the model go
 * through runModelCommand(). On closing, the documents are asked first, and the window placement
 * is saved only once all of them have agreed.
 */
#include "app/main_frame.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "app/about_dlg.h"
#include "app/app_services.h"
#include "app/bar_state.h"
#include "app/child_frame.h"
#include "app/command_ids.h"
#include "app/command_table.h"
#include "app/doc_manager.h"
#include "app/frame_prompts.h"
#include "app/model_bridge.h"
#include "app/status_panes.h"
#include "app/vavezu_doc.h"
#include "app/view_bridge.h"
#include "app/window_placement.h"

// The icons live in the static library; its resources must be registered by hand.
static void initArbexResources() { Q_INIT_RESOURCE(arbex); }

namespace arbex::app {

CMainFrame::CMainFrame(const AppServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), launcher_(desktopLauncher()) {
    // Comes before the first icon path is used, since a resource that is not yet registered would
    // give an empty icon.
    initArbexResources();
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QStringLiteral("ARBEX"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/arbex.xpm")));
    setAcceptDrops(true);
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    ownPrompts_ = std::make_unique<QtFramePrompts>(this);
    framePrompts_ = ownPrompts_.get();
    docs_ = new DocManager(services_, *mdiArea_, this);
    docs_->setFramePrompts(framePrompts_);

    addMainCommands(*this, commands_);
    for (QAction* action : commands_.actions()) {
        addAction(action);  // keys work while the toolbar or the menu is hidden
        // Queued, so that the refresh runs after the command's own handler has returned and sees
        // its result.
        connect(action, &QAction::triggered, this, &CMainFrame::refreshCommands, Qt::QueuedConnection);
    }
    createToolBar();
    createMenus();
    // The panes must exist before the first refreshCommands(), which writes to them.
    createStatusBar();

    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window) {
            watchView(window->widget(), this, [this] { refreshCommands(); });
            // A window is activated many times, and the unique connection keeps each activation
            // from adding one more refresh per state change. This needs a member function as the
            // slot, as Qt cannot tell lambdas apart.
            connect(window, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::refreshCommands,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
        refreshCommands();
    });
    connect(docs_, &DocManager::documentsChanged, this, &CMainFrame::refreshCommands);
    refreshCommands();
}

CMainFrame::~CMainFrame() {
    // The windows go before the documents they show, closed ones waiting for
    // deletion included, and nothing reaches this half-destroyed frame.
    disconnect(docs_, nullptr, this, nullptr);
    // The search goes through all levels, because Qt makes document windows children of the area's
    // viewport, not of the area itself.
    for (CChildFrame* window : mdiArea_->findChildren<CChildFrame*>()) delete window;
}

void CMainFrame::createStatusBar() {
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    panes_ = new StatusPanes(*statusBar());
    statusBar()->showMessage(QStringLiteral("Ready"));
}

CChildFrame* CMainFrame::activeChild() const {
    // The current window, unlike the active one, is still reported while another program has the
    // focus, so commands and title keep their document.
    return qobject_cast<CChildFrame*>(mdiArea_->currentSubWindow());
}

VAVEZUDoc* CMainFrame::activeDoc() const {
    CChildFrame* child = activeChild();
    return child ? &child->doc() : nullptr;
}

// The caller keeps ownership and nullptr brings back the Qt prompts. The manager gets the same
// pointer, so that both ask through one place.
void CMainFrame::setFramePrompts(FramePrompts* prompts) {
    framePrompts_ = prompts ? prompts : ownPrompts_.get();
    docs_->setFramePrompts(framePrompts_);
}

void CMainFrame::refreshCommands() {
    commands_.refresh();
    VAVEZUDoc* doc = activeDoc();
    // The menus are exchanged only when the first document appears or the last one goes, not on a
    // change from one document to another.
    if ((doc != nullptr) != showsDocumentMenus_) switchMenus(doc != nullptr);
    panes_->setModified(doc && doc->isModified());
    // A maximized document window adds " - [ARBEX1]" to the main title itself.
    const bool maximized = activeChild() && activeChild()->isMaximized();
    setWindowTitle(doc && !maximized ? QStringLiteral("ARBEX - %1").arg(doc->title()) : QStringLiteral("ARBEX"));
}

QString CMainFrame::modifiedPaneText() const { return panes_->modifiedText(); }

// After CloseDocument the document has no windows left and is due for deletion, so the method
// returns without announcing a change.
void CMainFrame::runModelCommand(VAVEZUDoc& doc, int id) {
    const arbex::CommandOutcome outcome = arbex::app::runModelCommand(doc.document(), id);
    // The snapshot read back was no session of this version: its notice has
    // been shown and the document's windows go.
    if (outcome == arbex::CommandOutcome::CloseDocument) {
        docs_->discardDocument(doc);
        return;
    }
    doc.notifyChanged();
}

void CMainFrame::help() {
    // An empty message means that there is nothing to report, so a help file that opened shows no
    // box.
    const ShellOpenResult result = openWithShell(services_.applicationFolder, kHelpFileName, launcher_);
    const QString message = helpFailureMessage(result, services_.applicationFolder);
    if (!message.isEmpty()) framePrompts_->showMessage(message);
}

void CMainFrame::about() {
    CAboutDlg dialog(services_.applicationFolder, *framePrompts_, launcher_, this);
    dialog.exec();
}

void CMainFrame::versionMessage() {
    framePrompts_->showMessage(QString::fromLatin1(arbex::kWrongVersionMessage));
}

// Minimized document windows are lined up along the bottom of the work area.
void CMainFrame::arrangeIcons() {
    // Each minimized window starts where the one before it ended: with widths of 160 they stand at
    // 0, 160 and 320. Windows that are not minimized take up no room.
    int x = 0;
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (!window->isMinimized()) continue;
        window->move(x, mdiArea_->viewport()->height() - window->height());
        x += window->width();
    }
}

void CMainFrame::savePlacement() const {
    writeWindowPlacement(capturePlacement(*this));
    QSettings().setValue(QStringLiteral("ARBEXBarState"), saveBarState(*this));
}

void CMainFrame::openHandedFiles(const QStringList& files) {
    for (const QString& file : files) docs_->openDocument(file);
    // Needed because openDocument() does not announce a change on each of its paths, for example
    // when the file was already open.
    refreshCommands();
    // Clears only the minimized flag, so that a window that was maximized before comes back
    // maximized.
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!docs_->closeAll()) {
        event->ignore();
        // Some documents may have closed before the user kept one, so the commands are brought up
        // to date although the frame stays.
        refreshCommands();
        return;
    }
    savePlacement();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    // Copied out of the event, whose data is gone by the time the timer runs.
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    // Opened after the drop has finished, so that a message box does not
    // hold the dragging program.
    QTimer::singleShot(0, this, [this, urls] {
        // Entering with a drag needs only some kind of URL, so those that are not local files are
        // passed over here.
        for (const QUrl& url : urls)
            if (url.isLocalFile()) docs_->openDocument(url.toLocalFile());
        refreshCommands();
    });
}

}  // namespace arbex::app
