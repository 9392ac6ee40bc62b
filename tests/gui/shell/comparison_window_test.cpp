// Stand > Compare Thinnings... through the real main window and dialogs: the
// comparison window's table, copy and charts, the document left as it was,
// and the window's life with the document.
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QXYSeries>
#include <map>

#include <gtest/gtest.h>

#include "core/files/archive.h"
#include "core/files/session_file.h"
#include "core/steps/comparison_csv.h"
#include "core/steps/comparison_report.h"
#include "gui/shell/action.h"
#include "gui/shell/comparison_window.h"
#include "gui/shell/dialog_person.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"
#include "support/screenshot_file.h"

namespace arbex::gui {
namespace {

class ComparisonWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
        mainWindow = startUp(services, {}, &windowPrompts);
        ASSERT_NE(mainWindow, nullptr);
        person.standTableFile = QStringLiteral(ARBEX_EXAMPLES "/mixed_oak_before_thinning.stb");
        doc().usePrompts(&person);
        mainWindow->docs().setModelPrompts(&person);
    }
    void TearDown() override {
        if (mainWindow) mainWindow->docs().closeAll();
    }
    void run(Action action) {
        mainWindow->action(action)->trigger();
        QCoreApplication::processEvents();
    }
    SessionDocument& doc() { return *mainWindow->activeDocument(); }
    std::vector<uint8_t> sessionBytes() {
        ArchiveWriter out;
        writeSession(out, doc().document(), true);
        return out.takeBytes();
    }
    QString cell(int row, int column) { return doc().comparisonWindow()->table().item(row, column)->text(); }

    QTemporaryDir dir;
    AppServices services;
    testing::ScriptedWindowPrompts windowPrompts;
    testing::PersonAtTheDialogs person;
    std::unique_ptr<MainWindow> mainWindow;
};

TEST_F(ComparisonWindowTest, ShowsEveryScenarioAndLeavesTheDocumentAsItWas) {
    EXPECT_FALSE(mainWindow->action(Action::CompareThinnings)->isEnabled());
    run(Action::Initialize);
    ASSERT_TRUE(mainWindow->action(Action::CompareThinnings)->isEnabled());
    const auto before = sessionBytes();
    person.compareTargets = "60, 70, 80, 90";
    run(Action::CompareThinnings);
    ASSERT_TRUE(person.dialogsRefused.isEmpty());
    ComparisonWindow* window = doc().comparisonWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Compare Thinnings - ARBEX1");
    EXPECT_EQ(sessionBytes(), before);

    // The rows are the scenarios of the same comparison run on the document.
    const ThinningComparison expected = compareThinnings(doc().document(), {{"60", "70", "80", "90"}, 5});
    ASSERT_EQ(window->table().rowCount(), 4);
    ASSERT_EQ(window->table().columnCount(), kComparisonColumns);
    for (int r = 0; r < 4; ++r) {
        const auto texts = comparisonRowTexts(expected, expected.scenarios[static_cast<std::size_t>(r)]);
        for (int c = 0; c < kComparisonColumns; ++c)
            EXPECT_EQ(cell(r, c).toStdString(), texts[c]) << r << "," << c;
    }
    EXPECT_EQ(cell(0, 2), "59.33");

    // A block copies as the output view's blocks do: tabs and CRLF.
    window->table().setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 2), true);
    window->copySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "70\tok\t69.54\r\n80\tok\t79.88");

    // One point per scenario that ran; one line of basal areas for each.
    auto* removal = window->findChild<QChartView*>("removalChart");
    auto* basalArea = window->findChild<QChartView*>("basalAreaChart");
    ASSERT_TRUE(removal && basalArea);
    EXPECT_EQ(removal->chart()->series().size(), 4);
    EXPECT_EQ(basalArea->chart()->series().size(), 4);
    EXPECT_EQ(static_cast<QXYSeries*>(basalArea->chart()->series().at(1))->points(),
              (QList<QPointF>{{0.0, 122.80}, {0.0, 69.54}, {5.0, 82.24}}));

    // On the stocking chart: the stand before thinning, then each scenario
    // from its stand after the thinning to its stand after the period.
    auto* stocking = window->findChild<QChartView*>("stockingChart");
    ASSERT_NE(stocking, nullptr);
    std::map<QString, QList<QPointF>> paths;
    std::map<QString, QColor> colours;
    for (QAbstractSeries* series : stocking->chart()->series()) {
        if (series->name().isEmpty()) continue;
        paths[series->name()] = static_cast<QXYSeries*>(series)->points();
        colours[series->name()] = static_cast<QXYSeries*>(series)->pen().color();
    }
    // Each scenario in the colour the removal chart gives it.
    for (QAbstractSeries* series : removal->chart()->series())
        EXPECT_EQ(colours[series->name()], static_cast<QXYSeries*>(series)->color())
            << series->name().toStdString();
    ASSERT_EQ(paths.count("Before thinning"), 1u);
    ASSERT_TRUE(expected.treesBefore && expected.basalAreaBefore);
    EXPECT_EQ(paths["Before thinning"], (QList<QPointF>{{*expected.treesBefore, *expected.basalAreaBefore}}));
    for (const ThinningScenario& s : expected.scenarios) {
        const QString name = QStringLiteral("BA %1").arg(QString::fromStdString(s.target));
        ASSERT_EQ(paths.count(name), 1u) << s.target;
        ASSERT_TRUE(s.treesAfterThinning && s.basalAreaAfterThinning && s.treesPerAcre && s.basalArea);
        EXPECT_EQ(paths[name], (QList<QPointF>{{*s.treesAfterThinning, *s.basalAreaAfterThinning},
                                               {*s.treesPerAcre, *s.basalArea}}))
            << s.target;
    }

    window->table().clearSelection();
    EXPECT_TRUE(window->grab().save(arbex::testing::screenshotFile("comparison_window.png")));
}

// In front of the main window, wholly on the screen, and as large as its
// table: every row and column in sight, the Message column as wide as its
// widest text and no wider. A long list scrolls instead of growing the
// window past the screen.
TEST_F(ComparisonWindowTest, OpensInFrontOnScreenAndSizedToItsRows) {
    run(Action::Initialize);
    for (const QString& targets :
         {QStringLiteral("60, 70, 80, 90, 100"),
          QStringLiteral("40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, "
                         "72, 74, 76, 78, 80, 82, 84, 86, 88, 90")}) {
        SCOPED_TRACE(targets.toStdString());
        person.compareTargets = targets;
        run(Action::CompareThinnings);
        ComparisonWindow* window = doc().comparisonWindow();
        ASSERT_NE(window, nullptr);
        QTRY_VERIFY(window->isActiveWindow());
        const QRect screen = window->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window->frameGeometry()))
            << window->frameGeometry().x() << "," << window->frameGeometry().y();
        QTableWidget& table = window->table();
        const int rows = table.rowCount();
        const bool fits = rows <= 12;
        EXPECT_EQ(table.verticalScrollBar()->maximum() == 0, fits) << rows;
        int columns = 2 * table.frameWidth();
        for (int c = 0; c < kComparisonColumns; ++c) columns += table.columnWidth(c);
        // Every column in sight where the screen has the room.
        if (columns < screen.width() - 40) {
            EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
        }
        // The Message column is as wide as its contents, not stretched.
        const int message = kComparisonColumns - 1;
        const int shown = table.columnWidth(message);
        table.resizeColumnToContents(message);
        EXPECT_EQ(shown, table.columnWidth(message));
    }
}

// Stocking levels chosen in the dialog: each row gives its level and the
// residual basal area it became, then the columns of a basal-area row; the
// charts name the scenarios by their levels.
TEST_F(ComparisonWindowTest, StockingLevelsShowTheBasalAreaTheyBecame) {
    run(Action::Initialize);
    person.compareStocking = true;
    person.compareTargets = "50, b-line, 60";
    run(Action::CompareThinnings);
    ASSERT_TRUE(person.dialogsRefused.isEmpty()) << person.messages.join("|").toStdString();
    ComparisonWindow* window = doc().comparisonWindow();
    ASSERT_NE(window, nullptr);
    const ThinningComparison expected =
        compareThinnings(doc().document(), {{"50", "b-line", "60"}, 5, ComparisonTargets::Stocking});
    ASSERT_EQ(window->comparison().kind, ComparisonTargets::Stocking);
    QTableWidget& table = window->table();
    ASSERT_EQ(table.rowCount(), 3);
    ASSERT_EQ(table.columnCount(), kComparisonColumns + 1);
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), "Target\nstocking");
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Target\nBA");
    EXPECT_EQ(table.horizontalHeaderItem(2)->text(), "Status");
    for (int r = 0; r < 3; ++r) {
        const ThinningScenario& s = expected.scenarios[static_cast<std::size_t>(r)];
        EXPECT_FALSE(s.refused) << s.message;
        const auto texts = comparisonRowTexts(expected, s);
        for (int c = 0; c < table.columnCount(); ++c)
            EXPECT_EQ(cell(r, c).toStdString(), texts[static_cast<std::size_t>(c)]) << r << "," << c;
        EXPECT_EQ(cell(r, 1).toStdString(), printedFigure(s.residualBasalAreaTarget));
    }
    EXPECT_EQ(cell(1, 0), "b-line");
    EXPECT_EQ(cell(0, 2), "ok");
    EXPECT_TRUE(table.item(0, 2)->textAlignment() & Qt::AlignLeft);
    EXPECT_TRUE(table.item(0, 1)->textAlignment() & Qt::AlignRight);
    QStringList names;
    for (QAbstractSeries* series : window->findChild<QChartView*>("removalChart")->chart()->series())
        names << series->name();
    EXPECT_EQ(names, (QStringList{"50%", "B-line", "60%"}));
}

TEST_F(ComparisonWindowTest, ExportAsCsvWritesTheScenariosToTheChosenFile) {
    run(Action::Initialize);
    doc().showComparison(compareThinnings(doc().document(), {{"60", "130"}, 5}), mainWindow.get());
    const QString file = dir.filePath("scenarios.csv");
    person.saveFiles.push_back(file);
    auto* button = doc().comparisonWindow()->findChild<QPushButton*>("exportCsvButton");
    ASSERT_NE(button, nullptr);
    button->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(person.saveChoosers.size(), 1);
    EXPECT_TRUE(person.saveChoosers[0].offeredFile.endsWith("ARBEX1_comparison.csv"))
        << person.saveChoosers[0].offeredFile.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(),
              comparisonCsvText("ARBEX1", doc().comparisonWindow()->comparison()));
}

TEST_F(ComparisonWindowTest, ARefusedScenarioShowsItsMessageAndNoPoint) {
    run(Action::Initialize);
    // The dialog turns such a target away; a comparison made elsewhere keeps it.
    doc().showComparison(compareThinnings(doc().document(), {{"60", "130"}, 5}), mainWindow.get());
    ASSERT_EQ(doc().comparisonWindow()->table().rowCount(), 2);
    EXPECT_EQ(cell(1, 0), "130");
    EXPECT_EQ(cell(1, 1), "refused");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(cell(1, kComparisonColumns - 1), "Please enter a real number from 31 to 122.80");
    EXPECT_EQ(doc().comparisonWindow()->findChild<QChartView*>("removalChart")->chart()->series().size(), 1);
}

TEST_F(ComparisonWindowTest, StaysUntilTheStandIsInitializedAgainOrTheDocumentCloses) {
    run(Action::Initialize);
    run(Action::CompareThinnings);
    ASSERT_NE(doc().comparisonWindow(), nullptr);
    run(Action::Thin);  // a step of the document keeps the comparison
    EXPECT_NE(doc().comparisonWindow(), nullptr);
    EXPECT_FALSE(mainWindow->action(Action::CompareThinnings)->isEnabled());
    run(Action::Initialize);
    EXPECT_EQ(doc().comparisonWindow(), nullptr);

    run(Action::CompareThinnings);
    QPointer<ComparisonWindow> window = doc().comparisonWindow();
    ASSERT_FALSE(window.isNull());
    mainWindow->docs().discardDocument(doc());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace arbex::gui
