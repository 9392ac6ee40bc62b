#include "tools/manual_pdf/text_style.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <functional>
#include <stdexcept>
#include <vector>

#include "tools/manual_pdf/page_style.h"

namespace arbex::manualpdf {

namespace {

// Heading sizes in points by level (#, ##, ###, ####).
double headingPoints(int level) {
    switch (level) {
    case 1: return 20.0;
    case 2: return 14.0;
    case 3: return 12.0;
    default: return 11.0;
    }
}

bool isCodeBlock(const QTextBlock& block) {
    if (!block.isValid()) return false;
    const QTextBlockFormat format = block.blockFormat();
    return format.hasProperty(QTextFormat::BlockCodeFence) ||
           format.hasProperty(QTextFormat::BlockCodeLanguage) || format.nonBreakableLines();
}

// A link a PDF reader can follow: to the web or to mail. The chapters' links
// to one another name Markdown files, which the PDF does not hold.
bool opensOutsideTheManual(const QString& href) {
    const QString scheme = QUrl(href).scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

void setFont(QTextCharFormat& format, const char* family, double points) {
    format.setFontFamilies(QStringList{QString::fromLatin1(family)});
    format.clearProperty(QTextFormat::FontPixelSize);
    format.clearProperty(QTextFormat::FontSizeAdjustment);
    format.setFontPointSize(points);
}

// Calls `restyle` with every run of text and its block; a run whose format
// it changed (returning true) gets the new format.
void restyleRuns(QTextDocument& document,
                 const std::function<bool(const QTextBlock&, QTextCharFormat&)>& restyle) {
    struct Change {
        int position;
        int length;
        QTextCharFormat format;
    };
    std::vector<Change> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextFragment fragment = run.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (fragment.isValid() && restyle(block, format)) {
                changes.push_back({fragment.position(), fragment.length(), format});
            }
        }
    }
    QTextCursor cursor(&document);
    for (const Change& change : changes) {
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
}

bool restyleRun(const QTextBlock& block, QTextCharFormat& format) {
    if (format.isImageFormat()) return false;
    bool changed = false;
    if (const int level = block.blockFormat().headingLevel(); level > 0) {
        setFont(format, kHeadingFamily, headingPoints(level));
        format.setFontWeight(QFont::Bold);
        changed = true;
    } else if (isCodeBlock(block)) {
        setFont(format, kCodeFamily, kCodePoints);
        changed = true;
    } else if (format.fontFixedPitch()) {
        // Code within a sentence, a little smaller than the text around it.
        setFont(format, kCodeFamily, kBodyPoints - 1.0);
        changed = true;
    }
    if (format.isAnchor() && !opensOutsideTheManual(format.anchorHref())) {
        format.clearProperty(QTextFormat::AnchorHref);
        format.clearForeground();
        format.setFontUnderline(false);
        changed = true;
    }
    return changed;
}

// Spacing in points: the reader's own is made for a screen's pixels.
void spaceBlock(const QTextBlock& block, QTextBlockFormat& format) {
    if (const int level = format.headingLevel(); level > 0) {
        format.setTopMargin(level == 1 ? 0 : screenPixels(level == 2 ? 12 : 8));
        format.setBottomMargin(screenPixels(level == 1 ? 8 : 4));
    } else if (isCodeBlock(block)) {
        // A long command line wraps on paper rather than running past the margin.
        format.setNonBreakableLines(false);
        format.setBackground(QColor(0xf2, 0xf2, 0xf2));
        format.setLeftMargin(screenPixels(6));
        // Each line of a code block is a block of its own; room around the whole.
        format.setTopMargin(isCodeBlock(block.previous()) ? 0 : screenPixels(2));
        format.setBottomMargin(isCodeBlock(block.next()) ? 0 : screenPixels(6));
    } else if (block.textList()) {
        format.setTopMargin(0);
        format.setBottomMargin(screenPixels(block.next().textList() == block.textList() ? 2 : 5));
    } else if (!QTextCursor(block).currentTable()) {
        format.setTopMargin(0);
        format.setBottomMargin(screenPixels(5));
    }
}

void restyleBlocks(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        spaceBlock(block, format);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

// Thin grey rules, room in the cells, and the heading row again on every
// page a long table runs onto.
void restyleTables(QTextFrame& frame) {
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorder(screenPixels(0.5));
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(QColor(0x99, 0x99, 0x99));
            format.setCellPadding(screenPixels(2.5));
            format.setCellSpacing(0);
            format.setHeaderRowCount(1);
            table->setFormat(format);
        }
        restyleTables(*child);
    }
}

QSizeF fitted(QSizeF size, QSizeF largest) {
    if (size.width() <= largest.width() && size.height() <= largest.height()) return size;
    return size.scaled(largest, Qt::KeepAspectRatio);
}

}  // namespace

void applyManualStyle(QTextDocument& document) {
    document.setIndentWidth(screenPixels(14));
    restyleBlocks(document);
    restyleTables(*document.rootFrame());
    restyleRuns(document, restyleRun);
}

void fitPictures(QTextDocument& document, const QString& folder, QSizeF largest) {
    const QDir base(folder);
    restyleRuns(document, [&](const QTextBlock&, QTextCharFormat& format) {
        if (!format.isImageFormat()) return false;
        QTextImageFormat picture = format.toImageFormat();
        const QString path = QDir::cleanPath(base.filePath(picture.name()));
        const QImage image(path);
        if (image.isNull()) throw std::runtime_error("cannot read the picture " + path.toStdString());
        document.addResource(QTextDocument::ImageResource, QUrl(picture.name()), image);
        // A screenshot's pixels count as a screen's, 96 to the inch.
        const QSizeF size = fitted(QSizeF(image.size()), largest);
        picture.setWidth(size.width());
        picture.setHeight(size.height());
        format = picture;
        return true;
    });
}

}  // namespace arbex::manualpdf
