// The open documents and the file commands on them: New, Open, Save, Save As,
// Close, the recent-file list, and the question to save before a modified
// document goes away.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "gui/dialogs/dialog_help.h"
#include "gui/shell/recent_file_list.h"

class QMdiArea;

namespace arbex {
class PromptPort;
}

namespace arbex::gui {

class DocumentWindow;
class WindowPrompts;
class SessionDocument;
struct AppServices;

class DocumentManager : public QObject {
    Q_OBJECT
public:
    DocumentManager(const AppServices& services, QMdiArea& area, QObject* parent = nullptr);

    // The window's message boxes and file choosers.
    void setWindowPrompts(WindowPrompts* prompts) { windowPrompts_ = prompts; }
    // A port that answers the model's questions of every new document in
    // place of the Qt dialogs (a test's script); nullptr for the dialogs.
    void setModelPrompts(arbex::PromptPort* port) { modelPrompts_ = port; }
    // Where F1 in the dialogs of new documents asks for the manual.
    void setHelpRequest(HelpRequest request) { helpRequest_ = std::move(request); }

    SessionDocument* newDocument();
    // Opens a session in a new window; nullptr, after a message, when it
    // cannot be read. A session of another version opens too, but its window
    // closes again after the version notice (the returned document goes with it).
    SessionDocument* openDocument(const QString& path);
    void fileOpen();  // the chooser, then "Directories"/"LastCurDir"
    void openRecent(int index);
    DocumentWindow* newWindow(SessionDocument& doc);
    // Places the document windows inside the visible work area (after the
    // main window has been shown at start-up).
    void fitWindowsToWorkspace();
    // Widens the main window, as far as its screen lets it and while it is
    // neither maximized nor minimized, until the document window shows the
    // whole width of its tables (or of the introduction), and places that
    // window again in the wider work area.
    void widenForContent(DocumentWindow& window);

    bool save(SessionDocument& doc);
    bool saveAs(SessionDocument& doc);
    bool closeDocument(SessionDocument& doc);    // false when the user kept it
    bool closeAll();                             // the same for every document (Exit)
    void discardDocument(SessionDocument& doc);  // closes its windows without asking

    QList<SessionDocument*> documents() const;
    const RecentFileList& recentFiles() const { return recent_; }

signals:
    void documentsChanged();
    void recentFilesChanged();

private:
    SessionDocument* createDocument(const QString& defaultTitle);
    DocumentWindow* createWindow(SessionDocument& doc);
    void placeWindow(DocumentWindow& window, int index);
    bool allowClose(DocumentWindow& window);
    bool confirmDiscard(SessionDocument& doc);
    void closeWindows(SessionDocument& doc);
    void windowGone(SessionDocument* doc);
    void refuseWrongVersion(DocumentWindow* window);
    SessionDocument* findOpen(const QString& path) const;

    const AppServices& services_;
    QMdiArea& area_;
    WindowPrompts* windowPrompts_ = nullptr;
    arbex::PromptPort* modelPrompts_ = nullptr;
    HelpRequest helpRequest_;
    RecentFileList recent_;
    int untitledCount_ = 0;
};

}  // namespace arbex::gui
