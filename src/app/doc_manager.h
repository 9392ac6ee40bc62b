// The open documents and the file commands on them: New, Open, Save, Save As,
// Close, the recent-file list, and the question to save before a modified
// document goes away.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "app/recent_file_list.h"

class QMdiArea;

namespace arbex {
class PromptPort;
}

namespace arbex::app {

class CChildFrame;
class FramePrompts;
class VAVEZUDoc;
struct AppServices;

class DocManager : public QObject {
    Q_OBJECT
public:
    DocManager(const AppServices& services, QMdiArea& area, QObject* parent = nullptr);

    // The frame's message boxes and file choosers.
    void setFramePrompts(FramePrompts* prompts) { framePrompts_ = prompts; }
    // A port that answers the model's questions of every new document in
    // place of the Qt dialogs (a test's script); nullptr for the dialogs.
    void setModelPrompts(arbex::PromptPort* port) { modelPrompts_ = port; }

    VAVEZUDoc* newDocument();
    // Opens a session in a new window; nullptr, after a message, when it
    // cannot be read. A session of another version opens too, but its window
    // closes again after the version notice (the returned document goes with it).
    VAVEZUDoc* openDocument(const QString& path);
    void fileOpen();  // the chooser, then "Directories"/"LastCurDir"
    void openRecent(int index);
    CChildFrame* newWindow(VAVEZUDoc& doc);
    // Places the document windows inside the visible work area (after the
    // main window has been shown at start-up).
    void fitWindowsToWorkspace();

    bool save(VAVEZUDoc& doc);
    bool saveAs(VAVEZUDoc& doc);
    bool closeDocument(VAVEZUDoc& doc);  // false when the user kept it
    bool closeAll();                     // the same for every document (Exit)
    void discardDocument(VAVEZUDoc& doc); // closes its windows without asking

    QList<VAVEZUDoc*> documents() const;
    const RecentFileList& recentFiles() const { return recent_; }

signals:
    void documentsChanged();
    void recentFilesChanged();

private:
    VAVEZUDoc* createDocument(const QString& defaultTitle);
    CChildFrame* createWindow(VAVEZUDoc& doc);
    void placeWindow(CChildFrame& frame, int index);
    bool allowClose(CChildFrame& frame);
    bool confirmDiscard(VAVEZUDoc& doc);
    void closeWindows(VAVEZUDoc& doc);
    void windowGone(VAVEZUDoc* doc);
    void refuseWrongVersion(CChildFrame* frame);
    VAVEZUDoc* findOpen(const QString& path) const;

    const AppServices& services_;
    QMdiArea& area_;
    FramePrompts* framePrompts_ = nullptr;
    arbex::PromptPort* modelPrompts_ = nullptr;
    RecentFileList recent_;
    int untitledCount_ = 0;
};

}  // namespace arbex::app
