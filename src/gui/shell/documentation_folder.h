// Where the program finds its manual, installed or in a build tree: the
// folder share/arbex beside the programs' folder (/usr/bin/arbex reads
// /usr/share/arbex/, build/bin/arbex reads build/share/arbex/). It holds the
// chapters (manual/), the pictures they show (screenshots/) and the manual
// as a PDF. The current folder plays no part.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace arbex::gui {

// The folder, absolute and ending in "/"; programFolder is the folder of the
// running program unless a test names another.
QString documentationFolder(const QString& programFolder = QCoreApplication::applicationDirPath());

// Inside the documentation folder.
inline constexpr const char* kManualFolder = "manual/";
inline constexpr const char* kManualContents = "manual/index.md";
inline constexpr const char* kManualPdf = "arbex-manual.pdf";

// "Unable to find  <folder>manual/index.md": the help window has nothing to show.
QString missingManualMessage(const QString& folder);

}  // namespace arbex::gui
