// Every value the program keeps in its per-user settings
// (QSettings("Kestran", "ARBEX")), with its key and its default. The keys are
// the ones users' settings files already hold.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/view/view_options.h"

namespace arbex::gui::settings {

// "Directories": the program's folder and the folder of the last File Open.
QString applicationFolder(const QString& fallback);
void setApplicationFolder(const QString& folder);
QString lastFolder();  // empty when none was saved
void setLastFolder(const QString& folder);

// "Window size": the main window's rectangle as "%04d %04d %04d %04d"
// (empty when none was saved) and whether it was minimized or maximized.
struct PlacementValues {
    QString rect;
    bool icon = false;
    bool max = false;
};
PlacementValues placement();
void setPlacement(const PlacementValues& values);

// "Options": the two view options, read by every new view and written when
// one of them is switched.
ViewOptions viewOptions();
void setShowBiomass(bool on);
void setShowAllTables(bool on);

// "ARBEXBarState": the toolbar's and status bar's state.
QByteArray barState();
void setBarState(const QByteArray& state);

// "Recent File List": File1..Filen, the latest first.
QStringList recentFiles(int count);
void setRecentFiles(const QStringList& files);

}  // namespace arbex::gui::settings
