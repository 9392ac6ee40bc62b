// Opening the manual as a PDF with the program the desktop associates with
// it, and the message that tells the user why it failed.
#pragma once

#include <QString>
#include <functional>

class QUrl;

namespace arbex::gui {

enum class ShellOpenResult {
    Opened,
    NotFound,       // the file is not in the folder
    NoAssociation,  // no program is associated with the file
    LaunchFailed,   // the file is there but cannot be handed over (not readable)
};

// Asks the desktop to open folder + fileName; launch stands in for
// QDesktopServices::openUrl, so that tests need no desktop.
using UrlLauncher = std::function<bool(const QUrl&)>;
ShellOpenResult openWithShell(const QString& folder, const QString& fileName, const UrlLauncher& launch);
UrlLauncher desktopLauncher();

// The message for a failed ARBEX Manual; empty after success.
QString manualFailureMessage(ShellOpenResult result, const QString& folder);

}  // namespace arbex::gui
