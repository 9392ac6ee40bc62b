// The whole program in one run: the real main window and the real dialogs,
// answered by the test. A stand is initialized from an example stand table
// file, thinned and projected; the session is saved, closed and opened again
// from the recent-file list. A cancelled Thin leaves the document as it was.
#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"
#include "core/files/session_results.h"
#include "core/steps/model_commands.h"
#include "gui/shell/action.h"
#include "gui/shell/dialog_person.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"

namespace arbex::gui {
namespace {

// Titles and cells of every table in the history, to compare two documents.
QStringList tablesOf(const arbex::StandDocument& document) {
    QStringList tables;
    for (int t = 0; t <= document.history.lastTable; ++t) {
        const arbex::OutputTable& table = document.history.tables[static_cast<std::size_t>(t)];
        QString text = QString::fromStdString(table.title) + '|';
        for (int r = 0; r <= table.lastRow; ++r)
            for (int c = 0; c <= table.lastColumn; ++c) text += QString::number(table.cells[r][c]) + ' ';
        tables.append(text);
    }
    return tables;
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
        mainWindow = startUp(services, {}, &windowPrompts);
        ASSERT_NE(mainWindow, nullptr);
        person.standTableFile = QStringLiteral(ARBEX_EXAMPLES "/mixed_oak_before_thinning.stb");
        mainWindow->activeDocument()->usePrompts(&person);
        mainWindow->docs().setModelPrompts(&person);
    }
    void TearDown() override {
        if (mainWindow) mainWindow->docs().closeAll();
    }
    // Runs a command the way a click does, with the refresh that follows it.
    void run(Action action) {
        mainWindow->action(action)->trigger();
        QCoreApplication::processEvents();
    }
    arbex::StandDocument& document() { return mainWindow->activeDocument()->document(); }

    QTemporaryDir dir;
    AppServices services;
    testing::ScriptedWindowPrompts windowPrompts;
    testing::PersonAtTheDialogs person;
    std::unique_ptr<MainWindow> mainWindow;
};

// The percent the stocking pane shows, or -1 when it shows none.
int panePercent(const QString& pane) {
    static const QRegularExpression shape(QStringLiteral("^Stocking (\\d+)% \\(B-line \\d+\\.\\d\\)$"));
    const QRegularExpressionMatch match = shape.match(pane);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

TEST_F(EndToEndTest, InitializeThinProjectSaveAndReopenFromTheRecentFiles) {
    EXPECT_FALSE(mainWindow->action(Action::Thin)->isEnabled());
    EXPECT_EQ(mainWindow->stockingPaneText(), QString());  // no stand before Initialize
    run(Action::Initialize);
    ASSERT_TRUE(person.dialogsRefused.isEmpty()) << person.dialogsRefused.join(',').toStdString();
    EXPECT_TRUE(person.messages.contains("Stand table (before thinning) has been loaded."));
    EXPECT_EQ(document().stand.step, 2);
    const int afterInitialize = document().history.lastTable;
    EXPECT_GE(afterInitialize, 1);  // a stand table and a stock table
    EXPECT_EQ(mainWindow->modifiedPaneText(), "Modified");
    EXPECT_TRUE(mainWindow->action(Action::Thin)->isEnabled());
    EXPECT_FALSE(mainWindow->action(Action::Project)->isEnabled());
    EXPECT_TRUE(mainWindow->action(Action::SaveFile)->isEnabled());
    EXPECT_TRUE(mainWindow->action(Action::SaveStandTable)->isEnabled());
    const int stockedBefore = panePercent(mainWindow->stockingPaneText());
    EXPECT_GT(stockedBefore, 0) << mainWindow->stockingPaneText().toStdString();

    // Ctrl+G in step 2 thins.
    mainWindow->show();
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
    QTest::keyClick(mainWindow.get(), Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(person.dialogsRefused.isEmpty()) << person.dialogsRefused.join(',').toStdString();
    EXPECT_EQ(document().stand.step, 3);
    const int afterThin = document().history.lastTable;
    EXPECT_GT(afterThin, afterInitialize);
    EXPECT_FALSE(mainWindow->action(Action::Thin)->isEnabled());
    EXPECT_TRUE(mainWindow->action(Action::Project)->isEnabled());
    // The pane follows the latest step: the stand left by the thinning.
    const int stockedAfterThin = panePercent(mainWindow->stockingPaneText());
    EXPECT_GT(stockedAfterThin, 0) << mainWindow->stockingPaneText().toStdString();
    EXPECT_LT(stockedAfterThin, stockedBefore);

    run(Action::Project);
    EXPECT_GT(panePercent(mainWindow->stockingPaneText()), stockedAfterThin);  // the stand grew
    ASSERT_TRUE(person.dialogsRefused.isEmpty()) << person.dialogsRefused.join(',').toStdString();
    EXPECT_EQ(document().stand.step, 4);
    EXPECT_GT(document().history.lastTable, afterThin);
    // The stand may go on: thinned again (Ctrl+G) or projected further, as
    // the status bar says.
    EXPECT_TRUE(mainWindow->action(Action::Thin)->isEnabled());
    EXPECT_TRUE(mainWindow->action(Action::Project)->isEnabled());
    EXPECT_FALSE(mainWindow->action(Action::CompareThinnings)->isEnabled());
    EXPECT_EQ(mainWindow->statusBar()->currentMessage().toStdString(), arbex::kNextEntryPrompt);
    const QStringList tables = tablesOf(document());

    const QString session = dir.filePath("mixed oak.abx");
    windowPrompts.files = {session};
    run(Action::SaveFileAs);
    ASSERT_TRUE(QFile::exists(session));
    EXPECT_FALSE(document().modified);
    EXPECT_EQ(mainWindow->modifiedPaneText(), QString(8, ' '));
    EXPECT_EQ(mainWindow->windowTitle(), "ARBEX - mixed oak.abx");
    EXPECT_TRUE(windowPrompts.messages.isEmpty()) << windowPrompts.messages.join('\n').toStdString();

    const QString stockedAtTheEnd = mainWindow->stockingPaneText();
    run(Action::CloseFile);
    EXPECT_TRUE(windowPrompts.saveQuestions.isEmpty());  // saved: nothing to ask
    EXPECT_FALSE(mainWindow->showsDocumentMenus());
    EXPECT_EQ(mainWindow->stockingPaneText(), QString());

    QAction* recent = nullptr;
    for (QAction* item : mainWindow->menuBar()->actions().first()->menu()->actions())
        if (item->property("recentFile").isValid() && item->text() == "&1 mixed oak.abx") recent = item;
    ASSERT_NE(recent, nullptr);
    recent->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(mainWindow->activeDocument(), nullptr);
    EXPECT_EQ(tablesOf(document()), tables);
    EXPECT_EQ(mainWindow->stockingPaneText(), stockedAtTheEnd);  // read back from the session
    EXPECT_EQ(document().stand.step, 4);
    EXPECT_FALSE(document().modified);
    EXPECT_TRUE(mainWindow->showsDocumentMenus());
}

TEST_F(EndToEndTest, SessionDroppedOnTheMainWindowOpens) {
    run(Action::Initialize);
    const QString path = dir.filePath("dropped.abx");
    windowPrompts.files = {path};
    run(Action::SaveFileAs);
    run(Action::CloseFile);
    ASSERT_TRUE(mainWindow->docs().documents().isEmpty());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mainWindow.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mainWindow.get(), &drop);
    // The dropped file opens once the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow->docs().documents().size() == 1; }));
    ASSERT_EQ(mainWindow->docs().documents().size(), 1);
    EXPECT_EQ(mainWindow->activeDocument()->filePath(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(mainWindow->activeDocument()->document().stand.step, 2);
}

TEST_F(EndToEndTest, ViewCommandsFollowTheOutputView) {
    EXPECT_TRUE(mainWindow->action(Action::ViewAllTables)->isChecked());  // first start: the defaults
    EXPECT_FALSE(mainWindow->action(Action::ShowBiomass)->isChecked());
    EXPECT_FALSE(mainWindow->action(Action::SelectAll)->isEnabled());
    EXPECT_FALSE(mainWindow->action(Action::Copy)->isEnabled());

    run(Action::Initialize);
    ASSERT_TRUE(mainWindow->action(Action::SelectAll)->isEnabled());
    run(Action::SelectAll);
    ASSERT_TRUE(mainWindow->action(Action::Copy)->isEnabled());
    QGuiApplication::clipboard()->clear();
    run(Action::Copy);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Stand table (before thinning)"));

    run(Action::ShowBiomass);
    EXPECT_TRUE(mainWindow->action(Action::ShowBiomass)->isChecked());
    EXPECT_EQ(QSettings().value("Options/showBiomass").toInt(), 1);
    run(Action::ShowBiomass);

    run(Action::ClearOutput);  // answered with OK
    EXPECT_TRUE(person.messages.contains("Clear the Output View (maintain the state of the stand)?"));
    EXPECT_EQ(document().history.lastTable, -1);
    EXPECT_FALSE(mainWindow->action(Action::SaveFile)->isEnabled());
    EXPECT_FALSE(mainWindow->action(Action::SelectAll)->isEnabled());
    EXPECT_FALSE(mainWindow->action(Action::Copy)->isEnabled());
    EXPECT_TRUE(mainWindow->action(Action::Thin)->isEnabled());  // the stand is still there
}

TEST_F(EndToEndTest, CancelledThinLeavesTheDocumentAsItWas) {
    run(Action::Initialize);
    ASSERT_EQ(document().stand.step, 2);
    document().modified = false;  // as after a save
    const QStringList before = tablesOf(document());
    person.cancelThin = true;
    run(Action::Thin);
    EXPECT_EQ(tablesOf(document()), before);
    EXPECT_EQ(document().stand.step, 2);
    EXPECT_FALSE(document().modified);
    EXPECT_EQ(mainWindow->modifiedPaneText(), QString(8, ' '));
    EXPECT_TRUE(mainWindow->action(Action::Thin)->isEnabled());
}

TEST_F(EndToEndTest, WrongVersionFileShowsTheNoticeAndItsWindowCloses) {
    const QString path = dir.filePath("other.abx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArrayLiteral("\x01\x02\x03\x04 not a session"));
    file.close();
    mainWindow->docs().fileOpen();  // cancelled: nothing opens
    windowPrompts.files = {path};
    mainWindow->docs().fileOpen();
    EXPECT_EQ(mainWindow->docs().documents().size(), 2);  // the window opens first
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !windowPrompts.messages.isEmpty() && mainWindow->docs().documents().size() == 1; }));
    EXPECT_EQ(windowPrompts.messages,
              QStringList({"Unable to open the file.  The file has a different version number."}));
    EXPECT_EQ(mainWindow->docs().documents().size(), 1);
    EXPECT_TRUE(mainWindow->docs().recentFiles().files().isEmpty());
}

TEST_F(EndToEndTest, DamagedSessionIsRefusedWithoutAWindow) {
    run(Action::Initialize);
    const QString path = dir.filePath("cut.abx");
    windowPrompts.files = {path};
    run(Action::SaveFileAs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    run(Action::CloseFile);
    windowPrompts.files = {path};
    mainWindow->docs().fileOpen();
    EXPECT_TRUE(mainWindow->docs().documents().isEmpty());
    ASSERT_EQ(windowPrompts.messages.size(), 1);
    EXPECT_TRUE(windowPrompts.messages.at(0).startsWith("Unable to open " + path))
        << windowPrompts.messages.at(0).toStdString();
    EXPECT_TRUE(mainWindow->docs().recentFiles().files().isEmpty());  // gone from the list
}

TEST_F(EndToEndTest, FailedSaveReportsAndKeepsTheModifiedFlag) {
    run(Action::Initialize);
    QDir folder(dir.path());
    ASSERT_TRUE(folder.mkdir("sessions"));
    const QString path = dir.filePath("sessions/kept.abx");
    windowPrompts.files = {path};
    run(Action::SaveFileAs);
    ASSERT_TRUE(QFile::exists(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();

    run(Action::NextStep);
    ASSERT_TRUE(document().modified);
    // The session's folder is taken away and a plain file put in its place:
    // no save can go there, whatever the rights of the user.
    ASSERT_TRUE(folder.rename("sessions", "moved"));
    QFile blocker(dir.filePath("sessions"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    run(Action::SaveFile);
    ASSERT_EQ(windowPrompts.messages.size(), 1);
    EXPECT_TRUE(windowPrompts.messages.at(0).startsWith("Unable to save " + path));
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(mainWindow->modifiedPaneText(), "Modified");

    ASSERT_TRUE(QFile::remove(dir.filePath("sessions")));
    ASSERT_TRUE(folder.rename("moved", "sessions"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The export commands through the real menu actions and the real file
// chooser: enabled once there are tables, the whole history whatever the view
// shows, a name from the document's title, and a failure that names the file.
TEST_F(EndToEndTest, ExportCommandsWriteTheWholeHistoryAsCsv) {
    EXPECT_FALSE(mainWindow->action(Action::ExportTablesCsv)->isEnabled());
    EXPECT_FALSE(mainWindow->action(Action::ExportSummaryCsv)->isEnabled());
    run(Action::Initialize);
    run(Action::Thin);
    run(Action::Project);
    ASSERT_TRUE(person.dialogsRefused.isEmpty()) << person.dialogsRefused.join(',').toStdString();
    ASSERT_EQ(document().stand.step, 4);
    EXPECT_TRUE(mainWindow->action(Action::ExportTablesCsv)->isEnabled());
    run(Action::ViewAllTables);  // the view now shows the latest step only
    ASSERT_GT(document().history.lastTable, 5);

    // The chooser starts in the remembered folder; a document never saved
    // offers its default title as the name.
    ASSERT_TRUE(QDir(dir.path()).mkdir("remembered"));
    document().lastFolder = dir.filePath("remembered").toStdString();
    const QString tables = dir.filePath("exported tables.csv");
    person.saveFiles = {tables};
    run(Action::ExportTablesCsv);
    const QString title = mainWindow->activeDocument()->title();
    EXPECT_EQ(contentsOf(tables).toStdString(), arbex::tableCsvText(title.toStdString(), document().history));
    ASSERT_EQ(person.saveChoosers.size(), 1);
    EXPECT_EQ(person.saveChoosers[0].folder, dir.filePath("remembered"));
    EXPECT_EQ(person.saveChoosers[0].offeredFile, dir.filePath("remembered/" + title + ".csv"));
    EXPECT_EQ(person.saveChoosers[0].nameFilters, QStringList({"CSV Files (*.csv)", "All Files (*)"}));

    // Saved as a session, the document names the stand after its file.
    windowPrompts.files = {dir.filePath("mixed oak.abx")};
    run(Action::SaveFileAs);
    const QString summary = dir.filePath("steps.csv");
    person.saveFiles = {summary};
    run(Action::ExportSummaryCsv);
    const std::string expected =
        arbex::summaryCsvText("mixed oak", arbex::stepResultsFromTables(document().history));
    EXPECT_EQ(contentsOf(summary).toStdString(), expected);
    EXPECT_NE(expected.find("\r\nmixed oak,3,project,5,"), std::string::npos) << expected;
    EXPECT_TRUE(person.saveChoosers[1].offeredFile.endsWith("/mixed oak_summary.csv"))
        << person.saveChoosers[1].offeredFile.toStdString();
    EXPECT_TRUE(person.messages.filter("Unable").isEmpty());

    // A file that cannot be written is named in a message, and nothing of it
    // is left behind.
    QFile blocker(dir.filePath("not a folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = dir.filePath("not a folder/tables.csv");
    person.saveFiles = {unwritable};
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    run(Action::ExportTablesCsv);
    ASSERT_FALSE(person.messages.isEmpty());
    EXPECT_TRUE(person.messages.last().startsWith("Unable to write " + unwritable + ".\n"))
        << person.messages.last().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    EXPECT_FALSE(document().modified);  // exporting changes nothing of the document
}

}  // namespace
}  // namespace arbex::gui
