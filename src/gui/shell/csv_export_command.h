// File > Export Tables as CSV... and File > Export Summary as CSV... of the
// active document.
#pragma once

#include <QString>

#include "core/files/csv_export.h"

namespace arbex::gui {

class SessionDocument;

// The stand's name in the files: the document's title without its extension
// ("mixed oak" for "mixed oak.abx", "ARBEX1" for a document never saved).
QString csvStandName(const SessionDocument& document);

// Runs the export through the document's prompt port: its chooser, and its
// message box when the file cannot be written.
void exportCsvCommand(SessionDocument& document, arbex::CsvExport which);

}  // namespace arbex::gui
