#include "core/files/csv_export.h"

#include "core/document/prompt_port.h"
#include "core/document/stand_document.h"
#include "core/files/atomic_file.h"
#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"

namespace arbex {

std::string csvDefaultFileName(CsvExport which, std::string_view standName) {
    return std::string(standName) + (which == CsvExport::Tables ? ".csv" : "_summary.csv");
}

std::string csvExportFailedMessage(const std::string& path, const std::string& reason) {
    return "Unable to write " + path + ".\n" + reason;
}

namespace {}  // namespace

bool exportCsv(StandDocument& document, CsvExport which, std::string_view standName) {
    const std::string text = which == CsvExport::Tables
                                 ? tableCsvText(standName, document.history)
                                 : summaryCsvText(standName, document.results, document.stand.standAge);
    return saveCsvText(document, csvDefaultFileName(which, standName), text);
}

bool saveCsvText(StandDocument& document, const std::string& defaultFileName, const std::string& text) {
    PromptPort& prompts = document.prompts();
    const auto path = prompts.chooseSaveFile({kCsvFilter, ".csv", document.lastFolder, defaultFileName});
    if (!path) return false;
    std::string reason;
    if (replaceFileAtomically(*path, text, reason)) return true;
    prompts.showMessage(csvExportFailedMessage(*path, reason));
    return false;
}

}  // namespace arbex
