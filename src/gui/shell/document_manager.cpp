#include "gui/shell/document_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "gui/dialogs/qt_prompt_port.h"
#include "gui/shell/app_services.h"
#include "gui/shell/document_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/window_placement.h"
#include "gui/shell/window_prompts.h"
#include "gui/view/output_view.h"

namespace arbex::gui {

DocumentManager::DocumentManager(const AppServices& services, QMdiArea& area, QObject* parent)
    : QObject(parent), services_(services), area_(area) {}

SessionDocument* DocumentManager::createDocument(const QString& defaultTitle) {
    auto dialogs = std::make_unique<QtPromptPort>(area_.window());
    dialogs->setHelpRequest(helpRequest_);
    auto* doc = new SessionDocument(std::move(dialogs), services_, defaultTitle, this);
    if (modelPrompts_) doc->usePrompts(modelPrompts_);
    connect(doc, &SessionDocument::changed, this, &DocumentManager::documentsChanged);
    return doc;
}

DocumentWindow* DocumentManager::createWindow(SessionDocument& doc) {
    auto* window = new DocumentWindow(doc);
    window->setCloseGuard([this](DocumentWindow& f) { return allowClose(f); });
    connect(window, &QObject::destroyed, this,
            [this, d = QPointer<SessionDocument>(&doc)] { windowGone(d); });
    area_.addSubWindow(window);
    placeWindow(*window, static_cast<int>(area_.subWindowList().size()) - 1);
    return window;
}

void DocumentManager::placeWindow(DocumentWindow& window, int index) {
    // Before the main window is shown its own size stands in for the work
    // area, less the room of its bars; start-up places the windows again.
    const QSize room = area_.isVisible() ? area_.viewport()->size() : area_.window()->size() - QSize(0, 90);
    window.setGeometry(documentWindowGeometry(room, index));
}

void DocumentManager::fitWindowsToWorkspace() {
    const QList<QMdiSubWindow*> windows = area_.subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < windows.size(); ++i) {
        if (auto* window = qobject_cast<DocumentWindow*>(windows[i]); window && !window->isMaximized()) {
            placeWindow(*window, i);
        }
    }
}

void DocumentManager::widenForContent(DocumentWindow& window) {
    if (!area_.isVisible() || window.isMaximized() || window.isMinimized()) return;
    const int index = static_cast<int>(area_.subWindowList(QMdiArea::CreationOrder).indexOf(&window));
    // A second round takes what the readable size of a small window kept back.
    for (int round = 0; round < 2; ++round) {
        const int shortfall = window.view()->contentWidth() - window.view()->viewport()->width();  // px
        if (shortfall <= 0) return;
        QWidget& mainWindow = *area_.window();
        if (mainWindow.windowState() == Qt::WindowNoState) {
            QRect frame = mainWindow.frameGeometry();
            frame.setWidth(frame.width() + shortfall);
            const int gained = fitToScreens(frame).width() - mainWindow.frameGeometry().width();
            if (gained <= 0) return;
            mainWindow.resize(mainWindow.width() + gained, mainWindow.height());
            keepFrameOnScreen(mainWindow);
        }
        placeWindow(window, index);
    }
}

SessionDocument* DocumentManager::newDocument() {
    // Only new documents use up an untitled number.
    SessionDocument* doc = createDocument(QStringLiteral("ARBEX%1").arg(++untitledCount_));
    createWindow(*doc)->show();
    emit documentsChanged();
    return doc;
}

DocumentWindow* DocumentManager::newWindow(SessionDocument& doc) {
    DocumentWindow* window = createWindow(doc);
    window->show();
    emit documentsChanged();
    return window;
}

SessionDocument* DocumentManager::findOpen(const QString& path) const {
    const QString full = QFileInfo(path).absoluteFilePath();
    for (SessionDocument* doc : documents())
        if (doc->filePath() == full) return doc;
    return nullptr;
}

SessionDocument* DocumentManager::openDocument(const QString& path) {
    if (SessionDocument* open = findOpen(path)) {
        if (!open->views().isEmpty()) area_.setActiveSubWindow(open->views().first());
        return open;
    }
    SessionDocument* doc = createDocument(QFileInfo(path).fileName());
    DocumentWindow* window = createWindow(*doc);
    const arbex::SessionReadResult result = doc->load(path);
    if (result.status == arbex::SessionReadStatus::Damaged) {
        delete window;  // the document goes with its only window
        windowPrompts_->showMessage(
            QStringLiteral("Unable to open %1.\n%2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(result.message)));
        recent_.remove(path);
        emit recentFilesChanged();
        return nullptr;
    }
    window->show();
    if (result.status == arbex::SessionReadStatus::WrongMarker) {
        refuseWrongVersion(window);
        return doc;
    }
    widenForContent(*window);
    recent_.add(path);
    emit recentFilesChanged();
    emit documentsChanged();
    return doc;
}

// As the session reader asks: the window opens, then the version notice
// shows and the window closes again.
void DocumentManager::refuseWrongVersion(DocumentWindow* window) {
    QTimer::singleShot(0, this, [this, window = QPointer<DocumentWindow>(window)] {
        windowPrompts_->showMessage(QString::fromLatin1(arbex::kWrongVersionMessage));
        if (window) window->close();
    });
}

void DocumentManager::fileOpen() {
    const QString path = windowPrompts_->chooseSessionToOpen(QDir::currentPath());
    // The chooser leaves the current folder where the user browsed to.
    if (!path.isEmpty()) QDir::setCurrent(QFileInfo(path).absolutePath());
    rememberCurrentFolder();
    if (!path.isEmpty()) openDocument(path);
}

void DocumentManager::openRecent(int index) {
    if (index < 0 || index >= recent_.files().size()) return;
    openDocument(recent_.files().at(index));
}

bool DocumentManager::save(SessionDocument& doc) {
    if (doc.filePath().isEmpty()) return saveAs(doc);
    QString error;
    if (!doc.saveAs(doc.filePath(), &error)) {
        windowPrompts_->showMessage(QStringLiteral("Unable to save %1.\n%2").arg(doc.filePath(), error));
        return false;
    }
    recent_.add(doc.filePath());
    emit recentFilesChanged();
    return true;
}

bool DocumentManager::saveAs(SessionDocument& doc) {
    const QString suggested = doc.filePath().isEmpty()
                                  ? QDir::current().filePath(doc.title() + QStringLiteral(".abx"))
                                  : doc.filePath();
    const QString path = windowPrompts_->chooseSessionToSave(suggested);
    if (path.isEmpty()) return false;
    QString error;
    if (!doc.saveAs(path, &error)) {
        windowPrompts_->showMessage(QStringLiteral("Unable to save %1.\n%2").arg(path, error));
        return false;
    }
    recent_.add(path);
    emit recentFilesChanged();
    return true;
}

bool DocumentManager::confirmDiscard(SessionDocument& doc) {
    if (!doc.isModified()) return true;
    switch (windowPrompts_->askSaveChanges(doc.title())) {
    case SaveChangesAnswer::Yes: return save(doc);
    case SaveChangesAnswer::No: return true;
    case SaveChangesAnswer::Cancel: return false;
    }
    return false;
}

bool DocumentManager::allowClose(DocumentWindow& window) {
    SessionDocument& doc = window.doc();
    return doc.views().size() > 1 || confirmDiscard(doc);
}

void DocumentManager::closeWindows(SessionDocument& doc) {
    const QList<DocumentWindow*> views = doc.views();
    for (DocumentWindow* window : views) {
        window->setCloseGuard({});
        delete window;
    }
}

bool DocumentManager::closeDocument(SessionDocument& doc) {
    if (!confirmDiscard(doc)) return false;
    closeWindows(doc);
    return true;
}

void DocumentManager::discardDocument(SessionDocument& doc) { closeWindows(doc); }

bool DocumentManager::closeAll() {
    for (SessionDocument* doc : documents())
        if (!closeDocument(*doc)) return false;
    return true;
}

void DocumentManager::windowGone(SessionDocument* doc) {
    if (doc && doc->views().isEmpty()) doc->deleteLater();
    emit documentsChanged();
}

QList<SessionDocument*> DocumentManager::documents() const {
    QList<SessionDocument*> docs;
    for (QObject* child : children())
        if (auto* doc = qobject_cast<SessionDocument*>(child); doc && !doc->views().isEmpty())
            docs.append(doc);
    return docs;
}

}  // namespace arbex::gui
