/*
 * Creates documents and their windows, and ties each document's life to its windows. A document is
 * a child of this object and counts as open while it has at least one window; when the last one is
 * destroyed, windowGone() schedules the document for deletion. File commands go through the
 * frame's prompts, which must be set before a command needs to ask or report something. Closing
 * asks about unsaved changes through a guard on each window, or once for the whole document in
 * closeDocument().
 */
#include "app/doc_manager.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

#include "app/app_services.h"
#include "app/child_frame.h"
#include "app/frame_prompts.h"
#include "app/model_bridge.h"
#include "app/vavezu_doc.h"
#include "app/window_placement.h"

namespace arbex::app {

DocManager::DocManager(const AppServices& services, QMdiArea& area, QObject* parent)
    : QObject(parent), services_(services), area_(area) {}

VAVEZUDoc* DocManager::createDocument(const QString& defaultTitle) {
    auto* doc = new VAVEZUDoc(makeQtPrompts(area_.window()), services_, defaultTitle, this);
    // Replaces the Qt dialogs given to the constructor, for this document only; documents created
    // earlier keep the prompts they have.
    if (modelPrompts_) doc->usePrompts(modelPrompts_);
    connect(doc, &VAVEZUDoc::changed, this, &DocManager::documentsChanged);
    return doc;
}

// The window adds itself to the document's views in its constructor and takes itself out before
// destroyed is emitted, so windowGone() sees the remaining count. The QPointer turns null if the
// document is deleted first.
CChildFrame* DocManager::createWindow(VAVEZUDoc& doc) {
    auto* frame = new CChildFrame(doc);
    frame->setCloseGuard([this](CChildFrame& f) { return allowClose(f); });
    connect(frame, &QObject::destroyed, this, [this, d = QPointer<VAVEZUDoc>(&doc)] { windowGone(d); });
    area_.addSubWindow(frame);
    // The window is already in the list, so its index is the size less one: the third window gets
    // 2.
    placeWindow(*frame, static_cast<int>(area_.subWindowList().size()) - 1);
    return frame;
}

void DocManager::placeWindow(CChildFrame& frame, int index) {
    // Before the main window is shown its own size stands in for the work
    // area, less the room of its bars; start-up places the windows again.
    const QSize room = area_.isVisible() ? area_.viewport()->size() : area_.window()->size() - QSize(0, 90);
    frame.setGeometry(documentWindowGeometry(room, index));
}

// Creation order gives the windows the indexes they got when they were created. A maximized window
// is skipped but keeps its place: with the second of three maximized, the others are placed at 0
// and 2.
void DocManager::fitWindowsToWorkspace() {
    const QList<QMdiSubWindow*> windows = area_.subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < windows.size(); ++i) {
        if (auto* frame = qobject_cast<CChildFrame*>(windows[i]); frame && !frame->isMaximized()) placeWindow(*frame, i);
    }
}

VAVEZUDoc* DocManager::newDocument() {
    // Only new documents use up an untitled number.
    VAVEZUDoc* doc = createDocument(QStringLiteral("ARBEX%1").arg(++untitledCount_));
    createWindow(*doc)->show();
    emit documentsChanged();
    return doc;
}

CChildFrame* DocManager::newWindow(VAVEZUDoc& doc) {
    CChildFrame* frame = createWindow(doc);
    frame->show();
    emit documentsChanged();
    return frame;
}

// A relative path is made absolute from the current folder first, as the comparison is of plain
// text.
VAVEZUDoc* DocManager::findOpen(const QString& path) const {
    const QString full = QFileInfo(path).absoluteFilePath();
    for (VAVEZUDoc* doc : documents())
        if (doc->filePath() == full) return doc;
    return nullptr;
}

// A session that is already open is not read again; its first window is brought forward. Otherwise
// the window is created before loading but shown only afterwards, so a damaged file never appears
// on screen.
VAVEZUDoc* DocManager::openDocument(const QString& path) {
    if (VAVEZUDoc* open = findOpen(path)) {
        if (!open->views().isEmpty()) area_.setActiveSubWindow(open->views().first());
        return open;
    }
    VAVEZUDoc* doc = createDocument(QFileInfo(path).fileName());
    CChildFrame* frame = createWindow(*doc);
    const arbex::SessionReadResult result = doc->load(path);
    if (result.status == arbex::SessionReadStatus::Damaged) {
        delete frame;  // the document goes with its only window
        framePrompts_->showMessage(QStringLiteral("Unable to open %1.\n%2")
                                       .arg(QDir::toNativeSeparators(path),
                                            QString::fromStdString(result.message)));
        recent_.remove(path);
        emit recentFilesChanged();
        return nullptr;
    }
    frame->show();
    if (result.status == arbex::SessionReadStatus::WrongMarker) {
        refuseWrongVersion(frame);
        return doc;
    }
    recent_.add(path);
    emit recentFilesChanged();
    emit documentsChanged();
    return doc;
}

// As the session reader asks: the window opens, then the version notice
// shows and the window closes again.
void DocManager::refuseWrongVersion(CChildFrame* frame) {
    // Waits for the event loop, so that openDocument() has returned its document by then. The
    // window may be closed while the message is up, hence the QPointer.
    QTimer::singleShot(0, this, [this, window = QPointer<CChildFrame>(frame)] {
        framePrompts_->showMessage(QString::fromLatin1(arbex::kWrongVersionMessage));
        if (window) window->close();
    });
}

void DocManager::fileOpen() {
    const QString path = framePrompts_->chooseSessionToOpen(QDir::currentPath());
    // The chooser leaves the current folder where the user browsed to.
    if (!path.isEmpty()) QDir::setCurrent(QFileInfo(path).absolutePath());
    // Comes after setCurrent(), so that the chosen file's folder is the one remembered; it is also
    // done when the chooser was cancelled.
    rememberCurrentFolder();
    if (!path.isEmpty()) openDocument(path);
}

void DocManager::openRecent(int index) {
    if (index < 0 || index >= recent_.files().size()) return;
    openDocument(recent_.files().at(index));
}

bool DocManager::save(VAVEZUDoc& doc) {
    if (doc.filePath().isEmpty()) return saveAs(doc);
    QString error;
    if (!doc.saveAs(doc.filePath(), &error)) {
        framePrompts_->showMessage(QStringLiteral("Unable to save %1.\n%2").arg(doc.filePath(), error));
        return false;
    }
    recent_.add(doc.filePath());
    emit recentFilesChanged();
    return true;
}

// A cancelled chooser and a failed write both return false, which confirmDiscard() takes as a
// reason to keep the document. An untitled ARBEX1 is suggested as ARBEX1.abx in the current
// folder.
bool DocManager::saveAs(VAVEZUDoc& doc) {
    const QString suggested = doc.filePath().isEmpty()
                                  ? QDir::current().filePath(doc.title() + QStringLiteral(".abx"))
                                  : doc.filePath();
    const QString path = framePrompts_->chooseSessionToSave(suggested);
    if (path.isEmpty()) return false;
    QString error;
    if (!doc.saveAs(path, &error)) {
        framePrompts_->showMessage(QStringLiteral("Unable to save %1.\n%2").arg(path, error));
        return false;
    }
    recent_.add(path);
    emit recentFilesChanged();
    return true;
}

bool DocManager::confirmDiscard(VAVEZUDoc& doc) {
    if (!doc.isModified()) return true;
    switch (framePrompts_->askSaveChanges(doc.title())) {
    case SaveChangesAnswer::Yes: return save(doc);
    case SaveChangesAnswer::No: return true;
    case SaveChangesAnswer::Cancel: return false;
    }
    return false;
}

// The closing window is still counted here. With two windows the first closes without a question,
// and the second asks.
bool DocManager::allowClose(CChildFrame& frame) {
    VAVEZUDoc& doc = frame.doc();
    return doc.views().size() > 1 || confirmDiscard(doc);
}

void DocManager::closeWindows(VAVEZUDoc& doc) {
    // A copy of the list, because each deleted window removes itself from the document's own list
    // during the loop.
    const QList<CChildFrame*> views = doc.views();
    for (CChildFrame* frame : views) {
        frame->setCloseGuard({});
        delete frame;
    }
}

bool DocManager::closeDocument(VAVEZUDoc& doc) {
    if (!confirmDiscard(doc)) return false;
    closeWindows(doc);
    return true;
}

void DocManager::discardDocument(VAVEZUDoc& doc) { closeWindows(doc); }

// Stops at the first document the user keeps. If that is the second of three, the first is already
// closed and the third is untouched.
bool DocManager::closeAll() {
    for (VAVEZUDoc* doc : documents())
        if (!closeDocument(*doc)) return false;
    return true;
}

void DocManager::windowGone(VAVEZUDoc* doc) {
    // Deferred, because this runs inside the window's destruction and callers such as
    // closeWindows() may still hold a reference to the document.
    if (doc && doc->views().isEmpty()) doc->deleteLater();
    emit documentsChanged();
}

QList<VAVEZUDoc*> DocManager::documents() const {
    QList<VAVEZUDoc*> docs;
    // A document waiting for deletion is still a child but has no windows, so it is left out.
    for (QObject* child : children())
        if (auto* doc = qobject_cast<VAVEZUDoc*>(child); doc && !doc->views().isEmpty()) docs.append(doc);
    return docs;
}

}  // namespace arbex::app
