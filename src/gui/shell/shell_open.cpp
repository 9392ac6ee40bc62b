#include "gui/shell/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace arbex::gui {

ShellOpenResult openWithShell(const QString& folder, const QString& fileName,
                              const UrlLauncher& launch) {
    const QFileInfo file(folder + fileName);
    if (!file.isFile()) return ShellOpenResult::NotFound;
    if (!file.isReadable()) return ShellOpenResult::LaunchFailed;
    return launch(QUrl::fromLocalFile(file.absoluteFilePath())) ? ShellOpenResult::Opened
                                                                : ShellOpenResult::NoAssociation;
}

UrlLauncher desktopLauncher() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

// openUrl reports one failure for both "no program" and "the program did not
// start"; that failure reads as the missing association.
QString helpFailureMessage(ShellOpenResult result, const QString& folder) {
    switch (result) {
    case ShellOpenResult::Opened: return {};
    case ShellOpenResult::NotFound: return "Unable to find  " + folder + kHelpFileName;
    case ShellOpenResult::NoAssociation:
        return QStringLiteral("No program on this computer opens compiled help files (.chm).  "
                              "Install a help viewer such as xchm to read ARBEXhelp.chm.");
    case ShellOpenResult::LaunchFailed: break;
    }
    return "Unable to launch " + QString(kHelpFileName);
}

QString manualFailureMessage(ShellOpenResult result, const QString& folder) {
    switch (result) {
    case ShellOpenResult::Opened: return {};
    case ShellOpenResult::NotFound: return "Unable to find  " + folder + kManualFileName;
    case ShellOpenResult::NoAssociation:
        return QStringLiteral("The Adobe Acrobat Reader must be installed on your computer before "
                              "you may view the user manual.\n https://get.adobe.com/reader/");
    case ShellOpenResult::LaunchFailed: break;
    }
    return "Unable to launch " + QString(kManualFileName) + " ";
}

}  // namespace arbex::gui
