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

bool exportCsv(StandDocument& document, CsvExport which, std::string_view standName) {
    PromptPort& prompts = document.prompts();
    const auto path =
        prompts.chooseSaveFile({kCsvFilter, ".csv", document.lastFolder, csvDefaultFileName(which, standName)});
    if (!path) return false;
    const std::string text = which == CsvExport::Tables ? tableCsvText(standName, document.history)
                                                        : summaryCsvText(standName, document.history);
    std::string reason;
    if (replaceFileAtomically(*path, text, reason)) return true;
    prompts.showMessage(csvExportFailedMessage(*path, reason));
    return false;
}

}  // namespace arbex
