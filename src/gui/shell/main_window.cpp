#include "gui/shell/main_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <variant>

#include "core/files/inventory_import.h"
#include "core/steps/model_commands.h"
#include "core/steps/thinning_comparison.h"
#include "gui/dialogs/qt_prompt_port.h"
#include "gui/shell/about_dialog.h"
#include "gui/shell/active_document_keeper.h"
#include "gui/shell/app_services.h"
#include "gui/shell/bar_state.h"
#include "gui/shell/command_table.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/documentation_folder.h"
#include "gui/shell/help_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/settings.h"
#include "gui/shell/status_panes.h"
#include "gui/shell/window_placement.h"
#include "gui/shell/window_prompts.h"
#include "gui/view/output_view.h"

// The icons live in the static library; its resources must be registered by hand.
static void initArbexResources() { Q_INIT_RESOURCE(arbex); }

namespace arbex::gui {

MainWindow::MainWindow(const AppServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), launcher_(desktopLauncher()) {
    initArbexResources();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("ARBEX"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/arbex.xpm")));
    setAcceptDrops(true);
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    new ActiveDocumentKeeper(*mdiArea_);
    ownPrompts_ = std::make_unique<QtWindowPrompts>(this);
    windowPrompts_ = ownPrompts_.get();
    docs_ = new DocumentManager(services_, *mdiArea_, this);
    docs_->setWindowPrompts(windowPrompts_);
    docs_->setHelpRequest([this](const QString& topic) { showHelp(topic); });

    addMainCommands(*this, commands_);
    for (QAction* action : commands_.actions()) {
        addAction(action);  // keys work while the toolbar or the menu is hidden
        connect(action, &QAction::triggered, this, &MainWindow::refreshCommands, Qt::QueuedConnection);
    }
    createToolBar();
    createMenus();
    createStatusBar();

    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        // The view's selection, options and tables change the commands' states;
        // maximizing or restoring the window changes the main title.
        if (auto* documentWindow = qobject_cast<DocumentWindow*>(window)) {
            connect(documentWindow->view(), &OutputView::commandStateChanged, this,
                    &MainWindow::refreshCommands, Qt::UniqueConnection);
            connect(documentWindow, &QMdiSubWindow::windowStateChanged, this, &MainWindow::refreshCommands,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
        refreshCommands();
    });
    connect(docs_, &DocumentManager::documentsChanged, this, &MainWindow::refreshCommands);
    refreshCommands();
}

MainWindow::~MainWindow() {
    // The windows go before the documents they show, closed ones waiting for
    // deletion included, and nothing reaches this half-destroyed window.
    disconnect(docs_, nullptr, this, nullptr);
    for (DocumentWindow* window : mdiArea_->findChildren<DocumentWindow*>()) delete window;
}

void MainWindow::createStatusBar() {
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    panes_ = new StatusPanes(*statusBar());
    statusBar()->showMessage(QStringLiteral("Ready"));
}

DocumentWindow* MainWindow::activeDocumentWindow() const {
    return qobject_cast<DocumentWindow*>(mdiArea_->currentSubWindow());
}

SessionDocument* MainWindow::activeDocument() const {
    DocumentWindow* child = activeDocumentWindow();
    return child ? &child->doc() : nullptr;
}

void MainWindow::setWindowPrompts(WindowPrompts* prompts) {
    windowPrompts_ = prompts ? prompts : ownPrompts_.get();
    docs_->setWindowPrompts(windowPrompts_);
}

void MainWindow::refreshCommands() {
    commands_.refresh();
    SessionDocument* doc = activeDocument();
    if ((doc != nullptr) != showsDocumentMenus_) switchMenus(doc != nullptr);
    panes_->setModified(doc && doc->isModified());
    panes_->setStocking(doc ? doc->document().results : std::vector<arbex::StepResult>{});
    showNextStepPrompt(doc);
    // A maximized document window adds " - [ARBEX1]" to the main title itself.
    const bool maximized = activeDocumentWindow() && activeDocumentWindow()->isMaximized();
    setWindowTitle(doc && !maximized ? QStringLiteral("ARBEX - %1").arg(doc->title())
                                     : QStringLiteral("ARBEX"));
}

void MainWindow::showNextStepPrompt(SessionDocument* doc) {
    // A projected stand says what can come next; the prompt gives way to
    // "Ready" once another stand or step is shown.
    const char* prompt = doc ? arbex::nextStepPrompt(doc->document()) : nullptr;
    const QString text = prompt ? QString::fromLatin1(prompt) : QStringLiteral("Ready");
    if (prompt || statusBar()->currentMessage() == QString::fromLatin1(arbex::kNextEntryPrompt))
        statusBar()->showMessage(text);
}

QString MainWindow::modifiedPaneText() const { return panes_->modifiedText(); }

QString MainWindow::stockingPaneText() const { return panes_->stockingText(); }

void MainWindow::runModelCommand(SessionDocument& doc, ModelCommand command) {
    const bool initializes = command == arbex::initializeCommand ||
                             (command == arbex::nextStepCommand && doc.document().stand.step == 1);
    const arbex::CommandOutcome outcome = command(doc.document());
    // A comparison belongs to the stand it was made on.
    if (initializes && outcome == arbex::CommandOutcome::Succeeded) doc.dropComparison();
    doc.notifyChanged();
}

void MainWindow::importStand(SessionDocument& doc) {
    auto* dialogs = dynamic_cast<QtPromptPort*>(&doc.prompts());
    if (dialogs == nullptr) return;
    arbex::StandDocument& document = doc.document();
    const auto path = dialogs->chooseOpenFile({arbex::kInventoryDatabaseFilter, ".db", document.lastFolder});
    if (!path) return;
    const auto read = arbex::readImportStands(*path);
    if (const auto* message = std::get_if<std::string>(&read)) {
        dialogs->showMessage(*message);
        return;
    }
    const auto& stands = std::get<std::vector<arbex::ImportedStand>>(read);
    const auto chosen = dialogs->runImportStandDialog(stands);
    if (!chosen) return;
    // A comparison belongs to the stand it was made on.
    if (arbex::importStandCommand(document, stands.at(*chosen)) == arbex::CommandOutcome::Succeeded)
        doc.dropComparison();
    doc.notifyChanged();
}

void MainWindow::compareThinnings(SessionDocument& doc) {
    auto* dialogs = dynamic_cast<QtPromptPort*>(&doc.prompts());
    if (dialogs == nullptr || !arbex::canCompareThinnings(doc.document())) return;
    arbex::ComparisonRequest request;
    if (!dialogs->runCompareDialog(doc.document().stand, request.kind, request.targets, request.years))
        return;
    doc.showComparison(arbex::compareThinnings(doc.document(), request), this);
}

void MainWindow::help() { showHelp(QString()); }

void MainWindow::showHelp(const QString& topic) {
    const QString folder = services_.documentationFolder;
    if (!QFileInfo(folder + kManualContents).isFile()) {
        windowPrompts_->showMessage(missingManualMessage(folder));
        return;
    }
    // A window of its own, not a child: the help stays beside the program,
    // not above it.
    if (!helpWindow_) helpWindow_ = std::make_unique<HelpWindow>(folder + kManualFolder);
    helpWindow_->showTopic(topic);
}

void MainWindow::about() {
    AboutDialog dialog(services_.documentationFolder, *windowPrompts_, launcher_, this);
    dialog.exec();
}

void MainWindow::versionMessage() {
    windowPrompts_->showMessage(QString::fromLatin1(arbex::kWrongVersionMessage));
}

// Minimized document windows are lined up along the bottom of the work area.
void MainWindow::arrangeIcons() {
    int x = 0;
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (!window->isMinimized()) continue;
        window->move(x, mdiArea_->viewport()->height() - window->height());
        x += window->width();
    }
}

void MainWindow::savePlacement() const {
    writeWindowPlacement(capturePlacement(*this));
    settings::setBarState(saveBarState(*this));
}

void MainWindow::openHandedFiles(const QStringList& files) {
    for (const QString& file : files) docs_->openDocument(file);
    refreshCommands();
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!docs_->closeAll()) {
        event->ignore();
        refreshCommands();
        return;
    }
    savePlacement();
    // The program ends with its main window, whatever the help window shows.
    if (helpWindow_) helpWindow_->close();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    // Opened after the drop has finished, so that a message box does not
    // hold the dragging program.
    QTimer::singleShot(0, this, [this, urls] {
        for (const QUrl& url : urls)
            if (url.isLocalFile()) docs_->openDocument(url.toLocalFile());
        refreshCommands();
    });
}

}  // namespace arbex::gui
