#include "gui/shell/csv_export_command.h"

#include <QFileInfo>

#include "gui/shell/session_document.h"

namespace arbex::gui {

QString csvStandName(const SessionDocument& document) {
    // completeBaseName drops only the last extension: "plot 4.b.abx" is "plot 4.b".
    return QFileInfo(document.title()).completeBaseName();
}

void exportCsvCommand(SessionDocument& document, arbex::CsvExport which) {
    arbex::exportCsv(document.document(), which, csvStandName(document).toStdString());
}

}  // namespace arbex::gui
