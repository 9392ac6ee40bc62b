// What the application object keeps for everybody else: the program's folder,
// the folder of the manual, the remembered folder of the file choosers and
// the per-user scratch folder.
#pragma once

#include <QString>
#include <QStringList>

#include "core/files/app_data_folder.h"

namespace arbex::gui {

struct AppServices {
    QString applicationFolder;    // always ends in "/"
    QString documentationFolder;  // the manual's (documentation_folder.h); always ends in "/"
    std::string lastFolder;       // as read at start-up; may be empty
    arbex::AppDataFolder appData{std::string()};
};

// The program's folder: without a command line the current folder, which is
// remembered in "Directories"/"Application"; with one, the remembered value
// (defaultFolder when there is none yet).
QString resolveApplicationFolder(bool hasCommandLine, const QString& defaultFolder);

// "Directories"/"LastCurDir" as saved; empty when none was.
std::string readLastFolder();
// Makes the remembered folder the current one (when there is one).
void enterLastFolder(const AppServices& services);

// Writes the current folder to "Directories"/"LastCurDir" (after File Open).
void rememberCurrentFolder();

// The per-user data folder that holds "MORVIL"; empty when the platform has none.
std::string userDataFolder();

// The program's folder, the manual's, the scratch folder and the remembered folder.
AppServices loadAppServices(bool hasCommandLine, const QString& defaultFolder);

}  // namespace arbex::gui
