#include "gui/shell/vavezu_app.h"

#include <clocale>

#include "gui/shell/main_frame.h"
#include "gui/shell/start_up.h"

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
    services_ = loadAppServices(!files.isEmpty(), defaultApplicationFolder);
    frame_ = arbex::app::startUp(services_, files);
    return frame_ != nullptr;
}

}  // namespace arbex::app
