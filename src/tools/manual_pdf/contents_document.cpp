/*
 * Builds the contents pages as a text document: a title, then a borderless table with one row per
 * entry, its text on the left and its page number on the right. layOutContents sets the device and
 * page size up front and calls writeCell twice per row, which picks margins and type by the
 * entry's level. Entries keep the order given, and their page numbers are printed as they come.
 */
#include "tools/manual_pdf/contents_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "tools/manual_pdf/page_style.h"

namespace arbex::manualpdf {

namespace {

QTextCharFormat font(const char* family, double points, bool bold) {
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QString::fromLatin1(family)});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// A chapter's top margin is set in both columns, which keeps the page number level with the title
// beside it.
void writeCell(QTextTable& table, int row, int column, const QString& text, const ContentsEntry& entry) {
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
    // A chapter stands apart from the sections of the one before it.
    if (entry.level == 1) block.setTopMargin(screenPixels(5));
    if (column == 0 && entry.level > 1) block.setLeftMargin(screenPixels(14));
    cursor.setBlockFormat(block);
    cursor.insertText(
        text, entry.level == 1 ? font(kHeadingFamily, 11.0, true) : font(kBodyFamily, kBodyPoints, false));
}

}  // namespace

std::unique_ptr<QTextDocument> layOutContents(const std::vector<ContentsEntry>& entries, QPaintDevice& device,
                                              QSizeF pageSize) {
    auto document = std::make_unique<QTextDocument>();
    // The layout measures in this device's dots, so it must be the device that pageSize was worked
    // out for.
    document->documentLayout()->setPaintDevice(&device);
    document->setDocumentMargin(0);
    document->setPageSize(pageSize);

    QTextCursor cursor(document.get());
    QTextBlockFormat title;
    title.setBottomMargin(screenPixels(10));
    cursor.setBlockFormat(title);
    cursor.insertText(QStringLiteral("Contents"), font(kHeadingFamily, 20.0, true));
    // A table needs at least one row, so without entries the document is the title alone.
    if (entries.empty()) return document;

    QTextTableFormat grid;
    grid.setBorder(0);
    grid.setCellPadding(screenPixels(0.5));
    grid.setCellSpacing(0);
    grid.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    grid.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 90), QTextLength(QTextLength::PercentageLength, 10)});
    cursor.movePosition(QTextCursor::End);
    QTextTable* table = cursor.insertTable(static_cast<int>(entries.size()), 2, grid);
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        const ContentsEntry& entry = entries[static_cast<std::size_t>(row)];
        writeCell(*table, row, 0, entry.text, entry);
        writeCell(*table, row, 1, QString::number(entry.page), entry);
    }
    return document;
}

}  // namespace arbex::manualpdf
