// One ARBEX per user and display: a program started to open sessions (a
// double-click on the desktop) while another one runs hands the file names
// to the running program, which opens them in new document windows, and
// ends without a window of its own, so the settings are written by one
// program only.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace arbex::gui {

// The local socket the running program listens on: in the user's private
// runtime folder when there is one, and named after the display, so that
// other users and other displays never reach it.
QString runningInstanceName();

// Hands the files to the program listening under `name`; true when it
// confirmed them within timeoutMs, false when none runs (or it did not answer).
bool handToRunningInstance(const QString& name, const QStringList& files, int timeoutMs = 3000);

// The running program's side: listens under a name and reports the files
// every later start hands over.
class RunningInstance : public QObject {
    Q_OBJECT
public:
    explicit RunningInstance(QObject* parent = nullptr);

    // False when the name is taken by a program that answers, or the socket
    // cannot be made; a socket left by a program that ended is replaced.
    bool listen(const QString& name);

signals:
    void filesReceived(const QStringList& files);

private:
    void accept();

    QLocalServer* server_;
};

}  // namespace arbex::gui
