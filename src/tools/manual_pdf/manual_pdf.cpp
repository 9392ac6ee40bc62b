/*
 * Lays the manual out as a title page, a table of contents and chapters, and paints them into one
 * PDF. writeManualPdf has paintManual write a ".part" file beside the target and moves it into
 * place on success. paintManual lays out the parts first, since the contents need the chapters'
 * page counts, then settles the first pages and paints the parts in order through one PdfPages.
 * Layout and painting share one writer and page frame, so pages break in print where the layout
 * broke them.
 */
#include "tools/manual_pdf/manual_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tools/manual_pdf/contents_document.h"
#include "tools/manual_pdf/laid_out_text.h"
#include "tools/manual_pdf/manual_source.h"
#include "tools/manual_pdf/page_style.h"

namespace arbex::manualpdf {

namespace {

// One run of pages: the title page, the contents or a chapter.
struct Part {
    std::unique_ptr<QTextDocument> document;
    QString runningTitle;  // above the chapter's later pages; empty for none
    // Counted from 1, as printed. A chapter's value holds only once paintManual has numbered the
    // parts.
    int firstPage = 1;
};

// The front page's title stands large, a quarter of the way down the paper,
// with the version under it.
QString titlePageMarkdown(const QString& index, const QString& version) {
    // The blank lines make the version a paragraph of its own: "# ARBEX\nText" with version 4.0
    // becomes "# ARBEX\n\nVersion 4.0\n\nText".
    const qsizetype titleEnd = index.indexOf(QLatin1Char('\n'), index.indexOf(QLatin1String("# ")));
    if (titleEnd < 0) return index;
    return index.left(titleEnd) + QStringLiteral("\n\nVersion ") + version + QLatin1Char('\n') +
           index.mid(titleEnd);
}

// Counts on the order that titlePageMarkdown makes: the first block is the title, the next the
// version line. Formats are copied and then changed, so the other settings from layOutMarkdown
// stay.
void setTitleLook(QTextDocument& document) {
    const QTextBlock title = document.begin();
    // The layout leaves out a page's first block's top margin; the frame's counts.
    QTextFrameFormat page = document.rootFrame()->frameFormat();
    page.setTopMargin(screenPixels(144));
    document.rootFrame()->setFrameFormat(page);
    QTextBlockFormat block = title.blockFormat();
    block.setBottomMargin(screenPixels(6));
    QTextCharFormat large;
    large.setFontPointSize(kTitlePoints);
    QTextCursor cursor(title);
    cursor.setBlockFormat(block);
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.mergeCharFormat(large);
    // The version line under it, and room before the introduction.
    QTextBlockFormat versionLine = title.next().blockFormat();
    versionLine.setBottomMargin(screenPixels(72));
    QTextCursor(title.next()).setBlockFormat(versionLine);
}

QString chapterTitle(const QTextDocument& chapter, const QString& fileName) {
    const std::vector<Heading> titles = headingsOf(chapter, 1);
    if (titles.empty()) throw std::runtime_error(fileName.toStdString() + " has no \"# \" title");
    return titles.front().text;
}

std::vector<ContentsEntry> contentsOf(const std::vector<Part>& chapters) {
    std::vector<ContentsEntry> entries;
    int number = 0;
    for (const Part& chapter : chapters) {
        ++number;
        for (const Heading& heading : headingsOf(*chapter.document, 2)) {
            const QString text = heading.level == 1
                                     ? QString::number(number) + QStringLiteral("   ") + heading.text
                                     : heading.text;
            // Heading pages count from 0 within the chapter, so a heading on page 2 of a chapter
            // that starts on page 5 is listed as 7.
            entries.push_back({heading.level, text, chapter.firstPage + heading.page});
        }
    }
    return entries;
}

void paintBody(QPainter& painter, const QTextDocument& document, int page, const QRectF& body) {
    const double height = document.pageSize().height();
    const QRectF onPage(0, page * height, body.width(), height);
    painter.save();
    // The document is one tall strip, and the shift brings this page's slice to the top of the
    // body. With pages 1000 dots high, page 2 covers 2000 to 3000 and moves up by 2000 less the
    // body's top. The clip is set after the shift, so it is in the document's coordinates; it
    // keeps neighbouring pages out of the margins.
    painter.translate(body.left(), body.top() - onPage.top());
    painter.setClipRect(onPage);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = onPage;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

void paintMargins(QPainter& painter, const PageFrame& frame, int pageNumber, const QString& runningTitle) {
    painter.save();
    QFont small(QString::fromLatin1(kHeadingFamily));
    small.setPointSizeF(kMarginNotePoints);
    painter.setFont(small);
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawText(frame.footer, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(pageNumber));
    if (!runningTitle.isEmpty()) {
        painter.drawText(frame.header, Qt::AlignRight | Qt::AlignVCenter, runningTitle);
        painter.drawLine(frame.header.bottomLeft(), frame.header.bottomRight());
    }
    painter.restore();
}

class PdfPages {
public:
    PdfPages(QPdfWriter& writer, const PageFrame& frame) : writer_(writer), frame_(frame) {
        if (!painter_.begin(&writer_)) throw std::runtime_error("cannot write the PDF file");
    }

    // Pages after the title page carry their number, and a chapter's pages
    // after its first carry its title.
    void paint(const Part& part) {
        for (int page = 0; page < part.document->pageCount(); ++page) {
            // The writer starts with its first page open, so a new one is asked for only from the
            // second on; otherwise the PDF would begin with an empty page.
            if (printed_ > 0) writer_.newPage();
            ++printed_;
            paintBody(painter_, *part.document, page, frame_.body);
            if (printed_ > 1)
                paintMargins(painter_, frame_, printed_, page > 0 ? part.runningTitle : QString());
        }
    }

    int finish() {
        painter_.end();
        return printed_;
    }

private:
    QPdfWriter& writer_;
    const PageFrame& frame_;
    QPainter painter_;
    int printed_ = 0;
};

void replaceFile(const QString& from, const QString& to) {
    // QFile::rename does not overwrite, so an existing target has to go first.
    QFile::remove(to);
    if (!QFile::rename(from, to)) {
        QFile::remove(from);
        throw std::runtime_error("cannot write " + to.toStdString());
    }
}

int paintManual(const Manual& manual, const QString& version, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(kPaper), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QStringLiteral("ARBEX User Manual"));
    writer.setCreator(QStringLiteral("ARBEX ") + version);
    const PageFrame frame = pageFrame(kResolution);
    const QSizeF page = frame.body.size();

    Part front{layOutMarkdown(titlePageMarkdown(manual.front.markdown, version), manual.folder, writer, page),
               {}};
    setTitleLook(*front.document);
    std::vector<Part> chapters;
    for (const ManualText& text : manual.chapters) {
        auto document = layOutMarkdown(text.markdown, manual.folder, writer, page);
        QString title = chapterTitle(*document, text.fileName);
        chapters.push_back({std::move(document), std::move(title)});
    }

    // The contents' length fixes where the chapters start; numbering them
    // is done again should the numbers lengthen the contents.
    Part contents{layOutContents(contentsOf(chapters), writer, page), {}};
    contents.firstPage = front.firstPage + front.document->pageCount();
    // numbered is the contents length that the chapters' pages were worked out from; starting at 0
    // forces a first round. With one title page and one page of contents the chapters start at 3.
    // Should the new numbers stretch the contents to 2 pages, another round starts them at 4. The
    // loop ends when the length stays the same, so listed and printed pages agree.
    for (int numbered = 0; numbered != contents.document->pageCount();) {
        numbered = contents.document->pageCount();
        int next = contents.firstPage + numbered;
        for (Part& chapter : chapters) {
            chapter.firstPage = next;
            next += chapter.document->pageCount();
        }
        contents.document = layOutContents(contentsOf(chapters), writer, page);
    }

    // The painting order must follow the numbering above, as PdfPages numbers pages by counting
    // them.
    PdfPages pages(writer, frame);
    pages.paint(front);
    pages.paint(contents);
    for (const Part& chapter : chapters) pages.paint(chapter);
    return pages.finish();
}

}  // namespace

int writeManualPdf(const Manual& manual, const QString& version, const QString& pdfPath) {
    const QString partial = pdfPath + QStringLiteral(".part");
    int pageCount = 0;
    try {
        pageCount = paintManual(manual, version, partial);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // paintManual's writer is gone by now, so the file is closed before it is moved.
    replaceFile(partial, pdfPath);
    return pageCount;
}

}  // namespace arbex::manualpdf
