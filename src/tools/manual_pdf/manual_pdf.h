// The whole manual as one PDF: a title page from index.md, the contents with
// page numbers, then every chapter from a new page, numbered in the footer.
#pragma once

#include <QString>

namespace arbex::manualpdf {

struct Manual;

// Writes the PDF to `pdfPath` whole or not at all (a failed run leaves any
// older file as it was) and returns its number of pages. `version` is the
// program's, shown on the title page. Throws std::runtime_error.
int writeManualPdf(const Manual& manual, const QString& version, const QString& pdfPath);

}  // namespace arbex::manualpdf
