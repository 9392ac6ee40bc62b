// The print job on its own, from a source whose content is a grid of marked
// page regions: every page shows its own region and its own footer.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>

#include <gtest/gtest.h>

#include "gui/view/print_job.h"
#include "gui/view/print_pdf_text.h"
#include "gui/view/print_run.h"

namespace arbex::gui {
namespace {

// Content of a given number of strides across and down, with the text
// "region C R" written near the top left of each page region.
class StridedSource : public PrintSource {
public:
    // Sizes are counted in page strides rather than pixels, so the page count does not depend on
    // the paper: 1.5 across and 2.5 down need 2 columns and 3 rows, six pages.
    StridedSource(double stridesAcross, double stridesDown) : across_(stridesAcross), down_(stridesDown) {
        font_.setFamily("Courier New");
        font_.setPixelSize(18);
    }

    QFont screenFont() const override { return font_; }
    int screenFontHeight() const override { return 18; }
    int screenDpiY() const override { return 96; }
    QString documentTitle() const override { return "strided.abx"; }

    // Measures the font on the printer, so the layout is in printer pixels, and derives the
    // content size from the page itself. It also records the scale and font height it was given
    // for the tests to check.
    PrintLayout layoutForPrinter(const QFont& font, QPaintDevice& device, float scale) override {
        ++printerLayouts;
        gapScale = scale;
        const QFontMetrics metrics(font, &device);
        layout_.lineHeight = metrics.boundingRect("22288822.2288").height();
        layout_.charWidth = metrics.horizontalAdvance("W");
        // The strides have to equal the step the print job takes from page to page: the page less
        // one character across and less two lines down. Otherwise the labels would drift onto
        // other pages.
        strideX_ = device.width() - layout_.charWidth;
        strideY_ = device.height() - 2 * layout_.lineHeight;
        layout_.totalWidth = static_cast<int>(across_ * strideX_);
        layout_.totalHeight = static_cast<int>(down_ * strideY_);
        printerFontHeight = static_cast<int>(std::lround(QFontMetricsF(font).height()));
        return layout_;
    }
    void restoreScreenLayout() override { ++screenLayouts; }

    // Draws every region on each call and ignores the rectangle, so a page shows only its own
    // label if the job has shifted and clipped the painter correctly.
    void drawPrintedContent(QPainter& painter, const QRect&) override {
        // A partly filled last stride still counts: with 2.5 strides down, rows 0, 1 and 2 start
        // inside the content.
        for (int row = 0; row * strideY_ < layout_.totalHeight; ++row) {
            for (int column = 0; column * strideX_ < layout_.totalWidth; ++column) {
                const QRect region(column * strideX_, row * strideY_, strideX_, strideY_);
                // A page reaches up to two lines past its stride, so a label three lines down
                // stays out of the strip that the page above may show as well.
                painter.drawText(region.adjusted(layout_.lineHeight, 3 * layout_.lineHeight, 0, 0),
                                 Qt::AlignLeft | Qt::AlignTop, QString("region %1 %2").arg(column).arg(row));
            }
        }
        ++drawnPages;
    }

    bool highlightEnabled() const override { return highlight; }
    void setHighlightEnabled(bool on) override { highlight = on; }

    bool highlight = true;
    int printerLayouts = 0;
    int screenLayouts = 0;
    int drawnPages = 0;
    int printerFontHeight = 0;  // cell height, px
    float gapScale = 0.0f;

private:
    QFont font_;
    double across_;
    double down_;
    PrintLayout layout_;
    int strideX_ = 1;
    int strideY_ = 1;
};

// Returns the printer it was given. The expected font height and scale in the tests rest on these
// 600 dots per inch.
QPrinter& pdfPrinter(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(600);
    return printer;
}

TEST(PrintJobTest, SixPagesEachShowTheirOwnRegionAndFooter) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPrinter printer(QPrinter::HighResolution);
    pdfPrinter(printer, folder.filePath("strided.pdf"));
    StridedSource source(1.5, 2.5);

    // The printer has no page range set here, so PrinterRange covers the whole document.
    ASSERT_EQ(printOutputPages(source, printer, PageSelection::PrinterRange), PrintOutcome::Printed);
    EXPECT_EQ(source.printerFontHeight, 112);  // 18 pixels at 600 over 96 dpi
    EXPECT_FLOAT_EQ(source.gapScale, 6.25f);   // the gaps grow with the font
    EXPECT_EQ(source.drawnPages, 6);
    // One layout serves all six pages, and the screen layout is restored once at the end.
    EXPECT_EQ(source.printerLayouts, 1);
    EXPECT_EQ(source.screenLayouts, 1);
    EXPECT_TRUE(source.highlight);

    const PdfText pdf(folder.filePath("strided.pdf"));
    // The checks above need no outside tool; only reading the text back from the PDF does.
    if (!pdf.toolFound()) GTEST_SKIP() << kPdfToTextMissing;
    ASSERT_EQ(pdf.pageCount(), 6);
    // Pages run across first and then down, so page 2 is column 1 of row 0.
    const char* const regions[] = {"region 0 0", "region 1 0", "region 0 1",
                                   "region 1 1", "region 0 2", "region 1 2"};
    for (int page = 1; page <= 6; ++page) {
        const QString text = pdf.page(page);
        EXPECT_TRUE(text.contains(regions[page - 1])) << "page " << page << ":\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QString("strided.abx page %1").arg(page))) << "page " << page << ":\n"
                                                                             << text.toStdString();
        // Finding a second label would mean that the clip or the offset of this page is wrong.
        for (int other = 0; other < 6; ++other) {
            if (other != page - 1) {
                EXPECT_FALSE(text.contains(regions[other])) << "page " << page;
            }
        }
    }
}

TEST(PrintJobTest, HighlightingIsOffFromBeginToEnd) {
    QPrinter printer(QPrinter::HighResolution);
    QTemporaryDir folder;
    pdfPrinter(printer, folder.filePath("highlight.pdf"));
    StridedSource source(1, 1);
    // Uses the job directly, because printOutputPages would already have ended it before the state
    // in between could be seen.
    OutputPrintJob job(source);
    ASSERT_TRUE(job.begin(printer));
    EXPECT_FALSE(source.highlight);
    job.end();
    EXPECT_TRUE(source.highlight);
    EXPECT_EQ(source.screenLayouts, 1);
}

TEST(PrintJobTest, APrinterFontTooLargeForThePageIsRefusedAndPrintsNothing) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    pdfPrinter(printer, folder.filePath("refused.pdf"));
    // Changes only the reported screen height. At 600 over 96 dpi, 2000 pixels become 12500, more
    // than the whole height of the page.
    class HugeFontSource : public StridedSource {
    public:
        using StridedSource::StridedSource;
        int screenFontHeight() const override { return 2000; }  // taller than half an A4 page at 96 dpi
    } hugeSource(1, 1);

    EXPECT_EQ(printOutputPages(hugeSource, printer, PageSelection::PrinterRange), PrintOutcome::FontTooLarge);
    // The refusal has to come before painting starts on the printer, since that would create the
    // file.
    EXPECT_FALSE(QFile::exists(folder.filePath("refused.pdf")));
    EXPECT_EQ(hugeSource.drawnPages, 0);
    // A refused job must still leave the source as it was: highlighting on and the screen layout
    // restored.
    EXPECT_TRUE(hugeSource.highlight);
    EXPECT_EQ(hugeSource.screenLayouts, 1);
    EXPECT_STREQ(printOutcomeMessage(PrintOutcome::FontTooLarge), kPrinterFontTooLargeMessage);
}

TEST(PrintJobTest, ThePrintDialogsPageRangeIsHonouredButNotByThePreview) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    pdfPrinter(printer, folder.filePath("range.pdf"));
    // The range mode is set along with the page numbers, which count from 1 and include both ends:
    // 2 to 3 is two pages.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    StridedSource source(1.5, 2.5);
    ASSERT_EQ(printOutputPages(source, printer, PageSelection::PrinterRange), PrintOutcome::Printed);
    EXPECT_EQ(source.drawnPages, 2);

    const PdfText pdf(folder.filePath("range.pdf"));
    if (!pdf.toolFound()) GTEST_SKIP() << kPdfToTextMissing;
    ASSERT_EQ(pdf.pageCount(), 2);
    // The footer keeps the number within the whole document, so the first sheet of the file says
    // page 2.
    EXPECT_TRUE(pdf.page(1).contains("page 2"));
    EXPECT_TRUE(pdf.page(2).contains("page 3"));

    // A fresh source starts its page counter at zero. The printer still holds the range 2 to 3, so
    // six drawn pages show that AllPages ignores it.
    StridedSource all(1.5, 2.5);
    printer.setOutputFileName(folder.filePath("all.pdf"));
    ASSERT_EQ(printOutputPages(all, printer, PageSelection::AllPages), PrintOutcome::Printed);
    EXPECT_EQ(all.drawnPages, 6);
}

}  // namespace
}  // namespace arbex::gui
