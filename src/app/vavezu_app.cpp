#include "app/vavezu_app.h"

#include <clocale>

#include "app/main_frame.h"
#include "app/running_instance.h"
#include "app/start_up.h"

namespace arbex::app {

VAVEZUApp::VAVEZUApp(int& argc, char** argv) : QApplication(argc, argv) {
    // QApplication took the number format from the user's locale; tables and
    // files need the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    setOrganizationName(QStringLiteral("Kestran"));
    setApplicationName(QStringLiteral("ARBEX"));
    setApplicationVersion(QStringLiteral("4"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/arbex.xpm")));
}

VAVEZUApp::~VAVEZUApp() = default;

bool VAVEZUApp::startUp(const QString& defaultApplicationFolder) {
    const QStringList files = commandLineFiles(arguments().mid(1));
    const QString instanceName = runningInstanceName();
    // Before any setting is read or written: this start may end here.
    if (!files.isEmpty() && handToRunningInstance(instanceName, files)) {
        handedOver_ = true;
        return false;
    }
    services_ = loadAppServices(!files.isEmpty(), defaultApplicationFolder);
    frame_ = arbex::app::startUp(services_, files);
    if (!frame_) return false;
    // Without the socket this program simply receives no sessions.
    auto* instance = new RunningInstance(this);
    connect(instance, &RunningInstance::filesReceived, frame_.get(), &CMainFrame::openHandedFiles);
    instance->listen(instanceName);
    return true;
}

}  // namespace arbex::app
