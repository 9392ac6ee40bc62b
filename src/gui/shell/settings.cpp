#include "gui/shell/settings.h"

#include <QSettings>

namespace arbex::gui::settings {

namespace {

constexpr const char* kApplicationFolder = "Directories/Application";
constexpr const char* kLastFolder = "Directories/LastCurDir";
constexpr const char* kPlacementRect = "Window size/Rect";
constexpr const char* kPlacementIcon = "Window size/Icon";
constexpr const char* kPlacementMax = "Window size/Max";
constexpr const char* kShowBiomass = "Options/showBiomass";
constexpr const char* kShowAllTables = "Options/AllTables";
constexpr const char* kBarState = "ARBEXBarState";
constexpr const char* kRecentFiles = "Recent File List";

// Flags are kept as the numbers 0 and 1.
bool flag(const QSettings& store, const char* key, bool fallback) {
    return store.value(key, fallback ? 1 : 0).toInt() != 0;
}
void setFlag(QSettings& store, const char* key, bool on) { store.setValue(key, on ? 1 : 0); }

}  // namespace

QString applicationFolder(const QString& fallback) {
    return QSettings().value(kApplicationFolder, fallback).toString();
}

void setApplicationFolder(const QString& folder) { QSettings().setValue(kApplicationFolder, folder); }

QString lastFolder() { return QSettings().value(kLastFolder).toString(); }

void setLastFolder(const QString& folder) { QSettings().setValue(kLastFolder, folder); }

PlacementValues placement() {
    const QSettings store;
    return {store.value(kPlacementRect).toString(), flag(store, kPlacementIcon, false),
            flag(store, kPlacementMax, false)};
}

void setPlacement(const PlacementValues& values) {
    QSettings store;
    store.setValue(kPlacementRect, values.rect);
    setFlag(store, kPlacementIcon, values.icon);
    setFlag(store, kPlacementMax, values.max);
}

ViewOptions viewOptions() {
    const QSettings store;
    ViewOptions options;
    options.showBiomass = flag(store, kShowBiomass, false);
    options.showAllTables = flag(store, kShowAllTables, true);
    return options;
}

void setShowBiomass(bool on) {
    QSettings store;
    setFlag(store, kShowBiomass, on);
}

void setShowAllTables(bool on) {
    QSettings store;
    setFlag(store, kShowAllTables, on);
}

QByteArray barState() { return QSettings().value(kBarState).toByteArray(); }

void setBarState(const QByteArray& state) { QSettings().setValue(kBarState, state); }

QStringList recentFiles(int count) {
    QSettings store;
    store.beginGroup(kRecentFiles);
    QStringList files;
    for (int i = 1; i <= count; ++i) files.append(store.value(QStringLiteral("File%1").arg(i)).toString());
    return files;
}

void setRecentFiles(const QStringList& files) {
    QSettings store;
    store.remove(kRecentFiles);
    store.beginGroup(kRecentFiles);
    for (int i = 0; i < files.size(); ++i) store.setValue(QStringLiteral("File%1").arg(i + 1), files.at(i));
}

}  // namespace arbex::gui::settings
