/*
 * Gathers the start-up folders from the settings, the current folder and the platform into one
 * AppServices value. The application folder may come from the current folder, so loadAppServices()
 * has to run before enterLastFolder() changes it.
 */
#include "gui/shell/app_services.h"

#include <QDir>
#include <QStandardPaths>

#include "gui/shell/documentation_folder.h"
#include "gui/shell/settings.h"

namespace arbex::gui {

namespace {

// Adds a slash only when missing: "/opt/arbex" becomes "/opt/arbex/", and "/" stays as it is.
QString withTrailingSlash(QString folder) {
    if (!folder.endsWith('/')) folder += '/';
    return folder;
}

}  // namespace

QString resolveApplicationFolder(bool hasCommandLine, const QString& defaultFolder) {
    // The default gets its slash before the lookup, and the result gets one after it, since a
    // stored value may lack it. Nothing is written on this path.
    if (hasCommandLine)
        return withTrailingSlash(settings::applicationFolder(withTrailingSlash(defaultFolder)));
    const QString current = QDir::currentPath();
    // A current folder that no longer exists has no name: the default then,
    // and nothing remembered.
    if (current.isEmpty()) return withTrailingSlash(defaultFolder);
    const QString folder = withTrailingSlash(current);
    settings::setApplicationFolder(folder);
    return folder;
}

std::string readLastFolder() { return settings::lastFolder().toStdString(); }

void enterLastFolder(const AppServices& services) {
    // An empty name means no folder was remembered, and the current one stays.
    if (!services.lastFolder.empty()) QDir::setCurrent(QString::fromStdString(services.lastFolder));
}

void rememberCurrentFolder() { settings::setLastFolder(QDir::currentPath()); }

std::string userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

AppServices loadAppServices(bool hasCommandLine, const QString& defaultFolder) {
    AppServices services;
    services.applicationFolder = resolveApplicationFolder(hasCommandLine, defaultFolder);
    services.documentationFolder = documentationFolder();
    services.appData = arbex::AppDataFolder(userDataFolder());
    services.lastFolder = readLastFolder();
    return services;
}

}  // namespace arbex::gui
