// Entry point of the widget tests: one QApplication on the offscreen
// platform, the C number format, and settings and data folders kept apart
// from the user's own.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName("Kestran");
    QApplication::setApplicationName("ARBEX-tests");
    // Settings go to a throw-away folder, never to the user's own.
    const QString settingsFolder =
        QDir::tempPath() + "/arbex-test-settings-" + QString::number(QCoreApplication::applicationPid());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(settingsFolder).removeRecursively();
    return result;
}
