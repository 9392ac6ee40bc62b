/*
 * Runs the poppler command-line tools as child processes and turns a PDF into values a test can
 * compare: page text, word boxes or pixels. Each call looks its tool up, waits a bounded time and
 * reports a missing tool, a timeout or a non-zero exit code as an empty result or false. The text
 * readers take the tool's standard output, while the renderers let it write PNG files. PdfText
 * alone keeps a missing tool apart from a failed run, through toolFound().
 */
#include "gui/view/print_pdf_text.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace arbex::gui {

PdfText::PdfText(const QString& pdfFile) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return;
    toolFound_ = true;
    QProcess process;
    process.start(tool, {"-raw", "-enc", "UTF-8", pdfFile, "-"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return;
    // Every page ends with a form feed.
    pages_ = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    // The split leaves one empty piece behind the last form feed: "a\fb\f" gives "a", "b" and "".
    // Only that piece is dropped, so a blank last page still counts.
    if (!pages_.isEmpty() && pages_.last().trimmed().isEmpty()) pages_.removeLast();
    for (QString& page : pages_) page = page.simplified();
}

// Pages count from 1 and the list from 0; page 0 and negative numbers also give an empty string.
QString PdfText::page(int p) const { return p >= 1 && p <= pages_.size() ? pages_[p - 1] : QString(); }

QList<PdfWord> pdfWords(const QString& pdfFile, int page) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return {};
    QProcess process;
    process.start(tool, {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdfFile, "-"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

bool renderPdfPages(const QString& pdfFile, const QString& prefix, int dotsPerInch) {
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) return false;
    QProcess process;
    process.start(tool, {"-png", "-r", QString::number(dotsPerInch), pdfFile, prefix});
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

QImage renderPdfArea(const QString& pdfFile, int page, int dotsPerInch, const QRect& area) {
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) return {};
    QProcess process;
    // With -singlefile the tool adds no page number to the name, so the result is exactly
    // "<pdfFile>-area.png".
    process.start(tool, {"-png", "-singlefile", "-r", QString::number(dotsPerInch), "-f",
                         QString::number(page), "-l", QString::number(page), "-x", QString::number(area.x()),
                         "-y", QString::number(area.y()), "-W", QString::number(area.width()), "-H",
                         QString::number(area.height()), pdfFile, pdfFile + "-area"});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    // The constructor decodes the whole file, so the PNG can be removed at once; an unreadable
    // file leaves the image null.
    const QImage image(pdfFile + "-area.png");
    QFile::remove(pdfFile + "-area.png");
    return image;
}

}  // namespace arbex::gui
