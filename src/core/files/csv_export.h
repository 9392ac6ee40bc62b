// File > Export Tables as CSV... and File > Export Summary as CSV...: the
// whole history of a document, whatever its views show, to a file the user
// chooses.
#pragma once

#include <string>
#include <string_view>

namespace arbex {

class StandDocument;

enum class CsvExport { Tables, Summary };

inline constexpr const char* kCsvFilter = "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||";

// "<stand>.csv" for the tables, "<stand>_summary.csv" for the summary, so
// that the two files of one stand sit side by side.
std::string csvDefaultFileName(CsvExport which, std::string_view standName);

// Asks for the file, starting in the remembered folder with the default name,
// and writes it atomically. When it cannot be written the user is told which
// file and why, and no part of it is left behind. True when written.
bool exportCsv(StandDocument& document, CsvExport which, std::string_view standName);

// Asks for the file, starting in the remembered folder with defaultFileName,
// and writes text to it atomically, as the exports above do. True when written.
bool saveCsvText(StandDocument& document, const std::string& defaultFileName, const std::string& text);

// The message of a failed export.
std::string csvExportFailedMessage(const std::string& path, const std::string& reason);

}  // namespace arbex
