#include "gui/shell/application.h"

#include <clocale>

#include "gui/shell/main_window.h"
#include "gui/shell/running_instance.h"
#include "gui/shell/start_up.h"

namespace arbex::gui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // QApplication took the number format from the user's locale; tables and
    // files need the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    setOrganizationName(QStringLiteral("Kestran"));
    setApplicationName(QStringLiteral("ARBEX"));
    setApplicationVersion(QStringLiteral(ARBEX_VERSION));
    setWindowIcon(QIcon(QStringLiteral(":/icons/arbex.xpm")));
}

Application::~Application() = default;

bool Application::startUp(const QString& defaultApplicationFolder, const QStringList& files) {
    const QString instanceName = runningInstanceName();
    // Before any setting is read or written: this start may end here.
    if (!files.isEmpty() && handToRunningInstance(instanceName, files)) {
        handedOver_ = true;
        return false;
    }
    services_ = loadAppServices(!files.isEmpty(), defaultApplicationFolder);
    mainWindow_ = gui::startUp(services_, files);
    if (!mainWindow_) return false;
    // Without the socket this program simply receives no sessions.
    auto* instance = new RunningInstance(this);
    connect(instance, &RunningInstance::filesReceived, mainWindow_.get(), &MainWindow::openHandedFiles);
    instance->listen(instanceName);
    return true;
}

}  // namespace arbex::gui
