// The text of a PDF file, page by page, read with pdftotext (poppler-utils).
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace arbex::gui {

inline constexpr const char* kPdfToTextMissing =
    "pdftotext (poppler-utils) is not installed; the printed text cannot be read back";

class PdfText {
public:
    explicit PdfText(const QString& pdfFile);

    bool toolFound() const { return toolFound_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The text of page p (from 1) with every run of white space made one
    // blank: a PDF keeps the positions of words, not the blanks between them.
    // Empty past the last page.
    QString page(int p) const;

private:
    bool toolFound_ = false;
    QStringList pages_;
};

// One word of a page as pdftotext finds it, with its box in points.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of page p (from 1) in reading order; empty when pdftotext is
// missing or fails.
QList<PdfWord> pdfWords(const QString& pdfFile, int page);

// Renders the pages of a PDF file to PNG files with pdftoppm: `prefix`1.png,
// `prefix`2.png, ... False when the tool is missing or fails.
bool renderPdfPages(const QString& pdfFile, const QString& prefix, int dotsPerInch);

// One area of one page (pixels at `dotsPerInch`), or a null image when
// pdftoppm is missing or fails.
QImage renderPdfArea(const QString& pdfFile, int page, int dotsPerInch, const QRect& area);

}  // namespace arbex::gui
