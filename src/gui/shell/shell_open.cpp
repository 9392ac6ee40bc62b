#include "gui/shell/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "gui/shell/documentation_folder.h"

namespace arbex::gui {

ShellOpenResult openWithShell(const QString& folder, const QString& fileName, const UrlLauncher& launch) {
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
QString manualFailureMessage(ShellOpenResult result, const QString& folder) {
    switch (result) {
    case ShellOpenResult::Opened: return {};
    case ShellOpenResult::NotFound: return "Unable to find  " + folder + kManualPdf;
    case ShellOpenResult::NoAssociation:
        return QStringLiteral(
            "No program on this computer opens PDF files.  Install a PDF viewer to read "
            "arbex-manual.pdf, or read the manual with Help > Help Topics.");
    case ShellOpenResult::LaunchFailed: break;
    }
    return "Unable to launch " + QString(kManualPdf) + " ";
}

}  // namespace arbex::gui
