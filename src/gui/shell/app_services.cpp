#include "gui/shell/app_services.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace arbex::gui {

namespace {

QString withTrailingSlash(QString folder) {
    if (!folder.endsWith('/')) folder += '/';
    return folder;
}

}  // namespace

QString resolveApplicationFolder(bool hasCommandLine, const QString& defaultFolder) {
    QSettings settings;
    if (hasCommandLine) {
        return withTrailingSlash(
            settings.value("Directories/Application", withTrailingSlash(defaultFolder)).toString());
    }
    const QString current = QDir::currentPath();
    // A current folder that no longer exists has no name: the default then,
    // and nothing remembered.
    if (current.isEmpty()) return withTrailingSlash(defaultFolder);
    const QString folder = withTrailingSlash(current);
    settings.setValue("Directories/Application", folder);
    return folder;
}

std::string readLastFolder() {
    return QSettings().value("Directories/LastCurDir").toString().toStdString();
}

void enterLastFolder(const AppServices& services) {
    if (!services.lastFolder.empty()) QDir::setCurrent(QString::fromStdString(services.lastFolder));
}

void rememberCurrentFolder() {
    QSettings().setValue("Directories/LastCurDir", QDir::currentPath());
}

std::string userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

AppServices loadAppServices(bool hasCommandLine, const QString& defaultFolder) {
    AppServices services;
    services.applicationFolder = resolveApplicationFolder(hasCommandLine, defaultFolder);
    services.appData = arbex::AppDataFolder(userDataFolder());
    services.lastFolder = readLastFolder();
    return services;
}

}  // namespace arbex::gui
