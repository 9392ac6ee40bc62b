#include "tools/manual_pdf/laid_out_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include "tools/manual_pdf/page_style.h"
#include "tools/manual_pdf/text_style.h"

namespace arbex::manualpdf {

namespace {

// The layout sizes pictures as a screen of this many dots to the inch would.
constexpr double kScreenDotsPerInch = 96.0;
// A picture takes at most this share of a page's height, so a tall dialog
// leaves room for the text that explains it.
constexpr double kPictureShareOfPage = 0.7;

// Where a line of the block is, in the document's dots from its top.
double lineTop(const QTextDocument& document, const QTextBlock& block, int line) {
    const double blockTop = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    return layout->lineCount() > line ? blockTop + layout->lineAt(line).y() : blockTop;
}

int pageOf(const QTextDocument& document, double y) {
    return static_cast<int>(y / document.pageSize().height());
}

// The table that the block opens, if it opens one.
QTextTable* tableOpenedBy(const QTextBlock& block) {
    QTextTable* table = QTextCursor(block).currentTable();
    return table && table->cellAt(0, 0).firstPosition() == block.position() ? table : nullptr;
}

// Where the block's first line is, or for a table its first row after the
// heading row: a table's heading row alone at the foot of a page tells the
// reader nothing.
double contentTop(const QTextDocument& document, const QTextBlock& block) {
    if (const QTextTable* table = tableOpenedBy(block); table && table->rows() > 1) {
        return lineTop(document, table->cellAt(1, 0).firstCursorPosition().block(), 0);
    }
    return lineTop(document, block, 0);
}

// A heading at the foot of a page whose text starts on the next one moves
// to the next page with its text, and so does a table whose heading row is
// all that fits. Moving one moves what follows, so each is checked after
// those before it have moved.
void keepHeadingsWithText(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int page = pageOf(document, lineTop(document, block, 0));
        if (QTextTable* table = tableOpenedBy(block)) {
            if (pageOf(document, contentTop(document, block)) > page) {
                QTextTableFormat format = table->format();
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                table->setFormat(format);
            }
            continue;
        }
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid()) continue;
        if (pageOf(document, contentTop(document, next)) > page) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
    }
}

}  // namespace

std::unique_ptr<QTextDocument> layOutMarkdown(const QString& markdown, const QString& folder,
                                              QPaintDevice& device, QSizeF pageSize) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDocumentMargin(0);
    QFont body(QString::fromLatin1(kBodyFamily));
    body.setPointSizeF(kBodyPoints);
    document->setDefaultFont(body);
    document->setPageSize(pageSize);
    document->setMarkdown(markdown);
    applyManualStyle(*document);
    const double toScreen = kScreenDotsPerInch / device.logicalDpiX();
    fitPictures(*document, folder,
                QSizeF(pageSize.width() * toScreen, pageSize.height() * kPictureShareOfPage * toScreen));
    keepHeadingsWithText(*document);
    return document;
}

std::vector<Heading> headingsOf(const QTextDocument& document, int deepest) {
    std::vector<Heading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0 || level > deepest) continue;
        // The chapters' anchors stand on a zero-width space that Qt's reader keeps.
        const QString text = block.text().remove(QChar(0x200B)).simplified();
        headings.push_back({level, text, pageOf(document, lineTop(document, block, 0))});
    }
    return headings;
}

}  // namespace arbex::manualpdf
