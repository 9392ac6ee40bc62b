#include "gui/shell/documentation_folder.h"

#include <QDir>

namespace arbex::gui {

QString documentationFolder(const QString& programFolder) {
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("../share/arbex"))) + '/';
}

QString missingManualMessage(const QString& folder) { return "Unable to find  " + folder + kManualContents; }

}  // namespace arbex::gui
