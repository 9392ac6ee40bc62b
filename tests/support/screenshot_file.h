// Where the screenshot tests save their pictures: the build's own folder
// (ARBEX_SCREENSHOTS), or the folder named by ARBEX_SCREENSHOT_DIR. The
// `screenshots` build target names docs/screenshots there to refresh the
// manual's pictures; a test run leaves the source tree as it was.
#pragma once

#include <QDir>
#include <QString>
#include <cstdlib>

namespace arbex::testing {

inline QString screenshotFile(const QString& name) {
    const char* chosen = std::getenv("ARBEX_SCREENSHOT_DIR");
    const QString folder = chosen != nullptr && *chosen != '\0' ? QString::fromLocal8Bit(chosen)
                                                                : QStringLiteral(ARBEX_SCREENSHOTS);
    QDir().mkpath(folder);
    return folder + '/' + name;
}

}  // namespace arbex::testing
