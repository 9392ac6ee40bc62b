// Printing a real document from its output view into PDF files: the pages,
// their footers, the absence of highlighting on paper and on screen while
// printing or previewing, and the view as it was afterwards.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/steps/stand_fixture.h"
#include "core/steps/stand_tables.h"
#include "core/view/cell_text.h"
#include "core/view/column_edges.h"
#include "gui/view/output_printer.h"
#include "gui/view/output_view.h"
#include "gui/view/print_job.h"
#include "gui/view/print_pdf_text.h"
#include "gui/view/print_view_source.h"
#include "support/screenshot_file.h"

namespace arbex::gui {
namespace {

using testing::FixtureCell;
using testing::StandFixture;

constexpr const char* kTitle = "oak stand.abx";

// White oak, n.red oak, black oak and red maple in every class from 6 to 28
// inches: a stand table and a stock table a page and a half tall together.
std::vector<FixtureCell> fourSpeciesStand() {
    std::vector<FixtureCell> cells;
    for (int dbh = 6; dbh <= 28; ++dbh) {
        const double trees = 40.0 / dbh;
        const double treeVolume = 0.12 * dbh * dbh;  // cu ft
        cells.push_back({3, dbh, trees, trees * treeVolume});
        cells.push_back({2, dbh, trees * 0.6, trees * 0.6 * treeVolume * 1.1});
        cells.push_back({5, dbh, trees * 0.3, trees * 0.3 * treeVolume * 0.9});
        cells.push_back({12, dbh, trees * 0.8, trees * 0.8 * treeVolume * 0.7});
    }
    return cells;
}

// A stand and a stock table in a document shown by a real view.
struct PrintFixture {
    PrintFixture() {
        testing::fillStand(stand.stand, fourSpeciesStand());
        EXPECT_TRUE(buildStandTables(*stand.document));
        view = std::make_unique<OutputView>(*stand.document);
        view->resize(900, 600);
        // Fixed scroll bars keep the client area the same size throughout.
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->show();
    }

    // A PDF printer on A4 portrait paper, 600 dots per inch, 15 mm margins.
    QPrinter& pdfPrinter(const QString& name) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(name));
        printer.setResolution(600);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        return printer;
    }

    // Clicks the middle of a grid cell of the first table.
    void clickCell(int row, int column) {
        const OutputTable& table = stand.history.tables[0];
        const ColumnEdges edges = columnEdges(table, column);
        const int lineHeight = view->layout().lineHeight;
        const QPoint content((edges.left + edges.right) / 2,
                             table.gridTop + row * lineHeight + lineHeight / 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, content - view->scrollPosition());
    }

    QImage screen() {
        QImage image(view->viewport()->size(), QImage::Format_RGB32);
        view->viewport()->render(&image);
        return image;
    }

    StandFixture stand;
    std::unique_ptr<OutputView> view;
    QTemporaryDir folder;
    QPrinter printer{QPrinter::HighResolution};
};

int blackPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 64;
    }
    return count;
}

TEST(PrintOutputTest, AStandAndStockTablePrintOnTwoPagesWithTheirFooters) {
    PrintFixture f;
    ASSERT_EQ(printOutputTo(*f.view, f.pdfPrinter("tables.pdf"), kTitle), PrintOutcome::Printed);

    const PdfText pdf(f.folder.filePath("tables.pdf"));
    if (!pdf.toolFound()) GTEST_SKIP() << kPdfToTextMissing;
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_TRUE(pdf.page(1).contains("Trees Per Acre By Species")) << pdf.page(1).toStdString();
    EXPECT_TRUE(pdf.page(1).contains("white oak"));
    EXPECT_TRUE(pdf.page(2).contains("Total"));
    for (int page = 1; page <= 2; ++page) {
        EXPECT_TRUE(pdf.page(page).contains(QString("oak stand.abx page %1").arg(page)))
            << "page " << page << ":\n"
            << pdf.page(page).toStdString();
    }
    EXPECT_FALSE(pdf.page(1).contains("page 2"));

    // The pictures of the documentation.
    const QString prefix = f.folder.filePath("print_page");
    ASSERT_TRUE(renderPdfPages(f.folder.filePath("tables.pdf"), prefix, 75));
    for (int page = 1; page <= 2; ++page) {
        const QString target = arbex::testing::screenshotFile(QString("print_page%1.png").arg(page));
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(QString("%1-%2.png").arg(prefix).arg(page), target)) << target.toStdString();
    }
    // The top of the first page as it reads on paper (150 dots per inch).
    const QImage detail = renderPdfArea(f.folder.filePath("tables.pdf"), 1, 150, QRect(0, 0, 1240, 760));
    ASSERT_FALSE(detail.isNull());
    EXPECT_TRUE(detail.save(arbex::testing::screenshotFile("print_page_detail.png")));
}

// Words of a page grouped into printed lines, each left to right.
QList<QList<PdfWord>> wordLines(QList<PdfWord> words) {
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::pair(std::lround(a.box.top()), a.box.left()) <
               std::pair(std::lround(b.box.top()), b.box.left());
    });
    QList<QList<PdfWord>> lines;
    for (const PdfWord& word : words) {
        if (lines.isEmpty() || std::abs(lines.last().first().box.top() - word.box.top()) > 1.0)
            lines.append(QList<PdfWord>());
        lines.last().append(word);
    }
    return lines;
}

// The typical width of a stroke: the median length of the runs of dark
// pixels along the rows of an image (vertical stems dominate), 0 without ink.
int strokeWidth(const QImage& image) {
    std::vector<int> runs;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && qGray(image.pixel(x, y)) < 128) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
    }
    if (runs.empty()) return 0;
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
}

TEST(PrintOutputTest, PaperKeepsTheScreensProportionsSoCellsReadApartAndTitlesAreBold) {
    PrintFixture f;
    QPrinter& printer = f.pdfPrinter("legible.pdf");
    int titleTop = 0, gridTop = 0, lineHeight = 0;
    {
        // Where the first table lies on paper, in printer pixels.
        ViewPrintSource source(*f.view, kTitle);
        OutputPrintJob job(source);
        ASSERT_TRUE(job.begin(printer));
        const OutputTable& table = f.stand.history.tables[0];
        titleTop = table.titleTop;
        gridTop = table.gridTop;
        lineHeight = f.view->layout().lineHeight;
    }
    ASSERT_EQ(printOutputTo(*f.view, printer, kTitle), PrintOutcome::Printed);

    // Every row of the stand table reads back cell by cell, each number at
    // least two characters clear of the next, as on screen.
    const PdfText pdf(f.folder.filePath("legible.pdf"));
    if (!pdf.toolFound()) GTEST_SKIP() << kPdfToTextMissing;
    const QList<QList<PdfWord>> lines = wordLines(pdfWords(f.folder.filePath("legible.pdf"), 1));
    const OutputTable& table = f.stand.history.tables[0];
    for (int r = 0; r <= table.lastRow; ++r) {
        QStringList cells;
        for (int c = 0; c <= table.lastColumn; ++c)
            cells << QString::fromStdString(CellText(table, r, c)).trimmed();
        SCOPED_TRACE("row " + cells.join(' ').toStdString());
        const auto line = std::find_if(lines.begin(), lines.end(), [&cells](const QList<PdfWord>& words) {
            QStringList texts;
            for (const PdfWord& word : words) texts << word.text;
            return texts == cells;
        });
        ASSERT_NE(line, lines.end()) << pdf.page(1).toStdString();
        for (qsizetype k = 0; k + 1 < line->size(); ++k) {
            const PdfWord& left = line->at(k);
            const double charWidth = left.box.width() / left.text.size();  // points
            EXPECT_GE(line->at(k + 1).box.left() - left.box.right(), 2 * charWidth)
                << left.text.toStdString() << " | " << line->at(k + 1).text.toStdString();
        }
    }

    // The title's first line has thicker strokes than the grid, as on screen.
    const QPoint margin = printer.pageLayout().paintRectPixels(600).topLeft();
    const QString file = f.folder.filePath("legible.pdf");
    const QImage title =
        renderPdfArea(file, 1, 600, QRect(margin.x(), margin.y() + titleTop, 2000, lineHeight));
    if (title.isNull()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    const QImage grid =
        renderPdfArea(file, 1, 600, QRect(margin.x(), margin.y() + gridTop, 2000, 3 * lineHeight));
    ASSERT_GT(strokeWidth(grid), 0);
    EXPECT_GE(strokeWidth(title) * 10, strokeWidth(grid) * 14)
        << "title " << strokeWidth(title) << " px, grid " << strokeWidth(grid) << " px";
}

// The longest run of dark pixels along any row of an image.
int longestDarkRun(const QImage& image) {
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 160 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST(PrintOutputTest, TheFooterBandHidesTheContentUnderItAndCarriesA300PixelRule) {
    PrintFixture f;
    QPrinter& printer = f.pdfPrinter("footer.pdf");
    PagePlacement first;
    int lineHeight = 0;
    int charWidth = 0;
    {
        ViewPrintSource source(*f.view, kTitle);
        OutputPrintJob job(source);
        ASSERT_TRUE(job.begin(printer));
        ASSERT_EQ(job.pageCount(), 2);
        first = job.grid()->page(1);
        lineHeight = first.footerBottom - first.footerTop;
        charWidth = job.grid()->pageWidth() - job.grid()->strideX();
    }
    ASSERT_EQ(printOutputTo(*f.view, printer, kTitle), PrintOutcome::Printed);

    // Printer pixels are the rendered pixels at the printer's 600 dots per inch.
    const QPoint margin = printer.pageLayout().paintRectPixels(600).topLeft();
    const QString pdf = f.folder.filePath("footer.pdf");
    const QImage rule =
        renderPdfArea(pdf, 1, 600, QRect(margin.x(), margin.y() + first.footerTop - 3, 400, 7));
    if (rule.isNull()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    EXPECT_GE(longestDarkRun(rule), 298);
    EXPECT_LE(longestDarkRun(rule), 302);

    // The stock table goes on under the band, but the band shows only the
    // footer text at its left.
    const int textWidth = 36 * charWidth;  // the footer text is 33 characters long
    const QRect beside(margin.x() + first.footerLeft + textWidth, margin.y() + first.footerTop + 4,
                       first.footerRight - first.footerLeft - textWidth, lineHeight - 8);
    const QImage band = renderPdfArea(pdf, 1, 600, beside);
    ASSERT_FALSE(band.isNull());
    EXPECT_EQ(blackPixels(band), 0);
    const QImage above = renderPdfArea(pdf, 1, 600, beside.translated(0, -lineHeight));
    EXPECT_GT(blackPixels(above), 100);  // the last full row of cells, just above the band
}

TEST(PrintOutputTest, HighlightsNeverPrintAndComeBackOnScreenAfterwards) {
    PrintFixture f;
    ASSERT_EQ(printOutputTo(*f.view, f.pdfPrinter("plain.pdf"), kTitle), PrintOutcome::Printed);
    const ViewLayout screenLayout = f.view->layout();
    const int plainInk = blackPixels(f.screen());

    f.clickCell(2, 1);
    const int cellInk = blackPixels(f.screen());
    ASSERT_GT(cellInk, plainInk + 100);  // the selected cell is a black box on screen
    ASSERT_EQ(printOutputTo(*f.view, f.pdfPrinter("cell.pdf"), kTitle), PrintOutcome::Printed);
    EXPECT_TRUE(f.view->highlightEnabled());
    EXPECT_EQ(blackPixels(f.screen()), cellInk);

    f.view->selectAll();
    const int allInk = blackPixels(f.screen());
    ASSERT_GT(allInk, cellInk);  // every text inverted
    ASSERT_EQ(printOutputTo(*f.view, f.pdfPrinter("all.pdf"), kTitle), PrintOutcome::Printed);
    EXPECT_EQ(blackPixels(f.screen()), allInk);

    // The screen layout is back, in screen pixels.
    EXPECT_EQ(f.view->layout().lineHeight, screenLayout.lineHeight);
    EXPECT_EQ(f.view->layout().totalWidth, screenLayout.totalWidth);
    EXPECT_EQ(f.view->layout().totalHeight, screenLayout.totalHeight);

    // Paper looks the same whatever was selected.
    const QString plain = f.folder.filePath("plain");
    const QString cell = f.folder.filePath("cell");
    const QString all = f.folder.filePath("all");
    if (!renderPdfPages(f.folder.filePath("plain.pdf"), plain, 50))
        GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    ASSERT_TRUE(renderPdfPages(f.folder.filePath("cell.pdf"), cell, 50));
    ASSERT_TRUE(renderPdfPages(f.folder.filePath("all.pdf"), all, 50));
    for (int page = 1; page <= 2; ++page) {
        const QImage plainPage(QString("%1-%2.png").arg(plain).arg(page));
        ASSERT_FALSE(plainPage.isNull());
        EXPECT_EQ(QImage(QString("%1-%2.png").arg(cell).arg(page)), plainPage) << "page " << page;
        EXPECT_EQ(QImage(QString("%1-%2.png").arg(all).arg(page)), plainPage) << "page " << page;
    }
}

TEST(PrintOutputTest, WhileAPreviewIsOpenTheScreenShowsNoHighlight) {
    PrintFixture f;
    f.clickCell(1, 2);
    const int selectedInk = blackPixels(f.screen());
    f.view->setHighlightEnabled(false);
    const int plainInk = blackPixels(f.screen());
    f.view->setHighlightEnabled(true);
    ASSERT_GT(selectedInk, plainInk);

    QPrinter& printer = sharedPrinter();
    int expectedPages = 0;
    {
        ViewPrintSource source(*f.view, kTitle);
        OutputPrintJob job(source);
        ASSERT_TRUE(job.begin(printer));
        expectedPages = job.pageCount();
    }

    int previewPages = -1;
    int inkDuringPreview = -1;
    bool highlightDuringPreview = true;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) previewPages = preview->pageCount();
        highlightDuringPreview = f.view->highlightEnabled();
        inkDuringPreview = blackPixels(f.screen());
        dialog->reject();
    });
    previewOutput(*f.view, nullptr, kTitle);

    EXPECT_EQ(previewPages, expectedPages);
    EXPECT_FALSE(highlightDuringPreview);
    EXPECT_EQ(inkDuringPreview, plainInk);
    EXPECT_TRUE(f.view->highlightEnabled());
    EXPECT_EQ(blackPixels(f.screen()), selectedInk);
}

TEST(PrintOutputTest, PrintGoesThroughThePrintDialogToTheSharedPrinter) {
    PrintFixture f;
    QPrinter& printer = sharedPrinter();
    const QPrinter::OutputFormat formatBefore = printer.outputFormat();
    const QString fileBefore = printer.outputFileName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f.folder.filePath("dialog.pdf"));
    bool dialogSeen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        dialogSeen = true;
        dialog->accept();
    });
    printOutput(*f.view, nullptr, kTitle);
    const PdfText pdf(f.folder.filePath("dialog.pdf"));
    printer.setOutputFileName(fileBefore);
    printer.setOutputFormat(formatBefore);
    ASSERT_TRUE(dialogSeen);
    if (!pdf.toolFound()) GTEST_SKIP() << kPdfToTextMissing;
    EXPECT_GE(pdf.pageCount(), 1);
    EXPECT_TRUE(pdf.page(1).contains("oak stand.abx page 1")) << pdf.page(1).toStdString();
}

TEST(PrintOutputTest, APageTooSmallForTwoLinesIsRefusedAndTheViewIsUntouched) {
    PrintFixture f;
    f.clickCell(0, 1);
    const ViewLayout before = f.view->layout();
    QPrinter& printer = f.pdfPrinter("tiny.pdf");
    // 8 mm of paper holds less than two printed lines of an 18-pixel font (about 11 mm).
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(8, 8), QPageSize::Millimeter), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));

    EXPECT_EQ(printOutputTo(*f.view, printer, kTitle), PrintOutcome::FontTooLarge);
    EXPECT_FALSE(QFile::exists(f.folder.filePath("tiny.pdf")));
    EXPECT_TRUE(f.view->highlightEnabled());
    EXPECT_EQ(f.view->layout().lineHeight, before.lineHeight);
    EXPECT_EQ(f.view->layout().totalHeight, before.totalHeight);
}

TEST(PrintOutputTest, AnEmptyHistoryPrintsTheIntroductionOnOnePage) {
    testing::ScriptedPrompts prompts;
    auto document = std::make_unique<StandDocument>(prompts);
    OutputView view(*document);
    view.resize(900, 600);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("introduction.pdf"));
    printer.setResolution(600);
    ASSERT_EQ(printOutputTo(view, printer, "ARBEX1"), PrintOutcome::Printed);

    const PdfText pdf(folder.filePath("introduction.pdf"));
    if (!pdf.toolFound()) GTEST_SKIP() << kPdfToTextMissing;
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_TRUE(pdf.page(1).contains("ARBEX - Velmora")) << pdf.page(1).toStdString();
    EXPECT_TRUE(pdf.page(1).contains("Appalachian mixed hardwoods after thinning."));
    EXPECT_TRUE(pdf.page(1).contains("ARBEX1 page 1"));
}

TEST(PrintOutputTest, TheFooterNamesTheDocumentWindowsTitle) {
    PrintFixture f;
    f.view->setWindowTitle("thinned.abx[*]");
    EXPECT_EQ(documentTitleOf(*f.view), "thinned.abx");
    f.view->setWindowFilePath("/home/forester/stands/second.abx");
    EXPECT_EQ(documentTitleOf(*f.view), "second.abx");
}

}  // namespace
}  // namespace arbex::gui
