#include "gui/shell/running_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <memory>

namespace arbex::gui {

namespace {

// The message: one absolute file name per line, then an empty line; the
// running program answers "ok" once it has them.
constexpr char kEnd[] = "\n\n";
const QByteArray kAnswer = QByteArrayLiteral("ok\n");
// A message longer than this is no list of sessions; the socket is dropped.
constexpr qsizetype kMaxMessageBytes = 1 << 20;

QString displayName() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    for (QChar& c : display)
        if (!c.isLetterOrNumber()) c = '_';
    return display;
}

}  // namespace

QString runningInstanceName() {
    const QString socket = QStringLiteral("arbex-%1").arg(displayName());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return QDir(runtime).filePath(socket);
    // Without a runtime folder the socket goes to the temporary folder,
    // told apart by the user's name.
    return socket + '-' + qEnvironmentVariable("USER");
}

bool handToRunningInstance(const QString& name, const QStringList& files, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray message;
    for (const QString& file : files) message += file.toUtf8() + '\n';
    message += '\n';
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(timeoutMs)) answer += socket.readAll();
    return answer == kAnswer;
}

RunningInstance::RunningInstance(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &RunningInstance::accept);
}

bool RunningInstance::listen(const QString& name) {
    // A program that answers keeps its name (listening would take the
    // socket from it); a socket nobody answers on was left by a program
    // that ended without removing it.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(500)) return false;
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

void RunningInstance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            *received += socket->readAll();
            if (received->size() > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            if (!received->endsWith(kEnd) && *received != "\n") return;
            socket->write(kAnswer);
            socket->flush();
            QStringList files;
            for (const QByteArray& line : received->split('\n'))
                if (!line.isEmpty()) files.append(QString::fromUtf8(line));
            received->clear();
            socket->disconnectFromServer();
            if (!files.isEmpty()) emit filesReceived(files);
        });
    }
}

}  // namespace arbex::gui
