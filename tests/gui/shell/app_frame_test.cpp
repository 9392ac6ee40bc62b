// The main window: its two menu bars, the toolbar, the always-disabled edit
// commands, the status panes, extra windows on a document, Help and About.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

#include "gui/shell/about_dlg.h"
#include "gui/shell/child_frame.h"
#include "gui/shell/command_ids.h"
#include "gui/shell/doc_manager.h"
#include "gui/shell/vavezu_doc.h"
#include "gui/shell/app_test_support.h"

namespace arbex::app {
namespace {

using testing::ScriptedFramePrompts;

// Menu items as text, separators as "|"; hidden items are left out.
QStringList itemsOf(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (!action->isVisible()) continue;
        // The text keeps its ampersand and the shortcut after the tab, so the expected lists check
        // those too.
        items.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return items;
}

QStringList menuTitles(QMainWindow& frame) {
    QStringList titles;
    for (const QAction* action : frame.menuBar()->actions()) titles.append(action->text());
    return titles;
}

const QMenu& menuNamed(QMainWindow& frame, const QString& title) {
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title) return *action->menu();
    // There is no menu to return a reference to, so the exception ends the test and names the
    // missing title.
    throw std::runtime_error("no menu " + title.toStdString());
}

// Starts the program's main window in a temporary folder, with scripted prompts in place of real
// questions and messages. Start-up leaves one empty document, ARBEX1, open, and the tests build on
// that. They trigger commands through the frame's actions, then read the menus, titles, panes and
// recorded prompts. State changed behind the frame's back shows up after refreshCommands().
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before start-up, so that settings stored by an earlier run cannot change the menus
        // or the toolbar under test.
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
        frame = startUp(services, {}, &prompts);
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when an ASSERT has stopped SetUp, and then there may be no frame.
        if (frame) frame->docs().closeAll();
    }

    // The order matters on destruction: the frame goes first, then the prompts it was given, and
    // the folder is removed last.
    QTemporaryDir dir;
    AppServices services;
    ScriptedFramePrompts prompts;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainFrameTest, DocumentMenusHoldEveryItemOfTheCommandTable) {
    EXPECT_EQ(menuTitles(*frame), QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));
    EXPECT_EQ(itemsOf(menuNamed(*frame, "&File")),
              QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...",
                           "Save Sta&nd Table", "|", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...",
                           "|", "Recent File", "|", "E&xit"}));
    // Cut, Paste and Undo are not in the visible menu, although their actions exist and are
    // checked below for shortcuts and for being disabled.
    EXPECT_EQ(itemsOf(menuNamed(*frame, "&Edit")),
              QStringList({"&Copy\tCtrl+C", "&Select All", "|", "Clear the &Output View"}));
    EXPECT_EQ(itemsOf(menuNamed(*frame, "&View")),
              QStringList({"&Toolbar", "&Status Bar", "|", "&Increase Font Size", "&Decrease Font Size", "|",
                           "View &All Tables", "Show &Biomass (in subsequent operations)"}));
    EXPECT_EQ(itemsOf(menuNamed(*frame, "&Window")),
              QStringList({"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}));
    EXPECT_EQ(itemsOf(menuNamed(*frame, "&Help")), QStringList({"&Help", "|", "&About ARBEX..."}));
}

TEST_F(MainFrameTest, WithoutDocumentTheShortMenusShow) {
    frame->docs().closeAll();
    // Lets the events left by the closed windows run before the commands are refreshed, so the
    // frame judges by the final state.
    QCoreApplication::processEvents();
    frame->refreshCommands();
    EXPECT_FALSE(frame->showsDocumentMenus());
    EXPECT_EQ(menuTitles(*frame), QStringList({"&File", "&View", "&Help"}));
    EXPECT_EQ(itemsOf(menuNamed(*frame, "&File")),
              QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "|", "P&rint Setup...", "|", "Recent File", "|",
                           "E&xit"}));
    EXPECT_EQ(itemsOf(menuNamed(*frame, "&View")), QStringList({"&Toolbar", "&Status Bar"}));
    EXPECT_EQ(itemsOf(menuNamed(*frame, "&Help")), QStringList({"&Help Topics", "|", "&About ARBEX..."}));
    EXPECT_EQ(frame->windowTitle(), "ARBEX");
    // The recent-file placeholder is grayed while the list is empty.
    for (const QAction* action : menuNamed(*frame, "&File").actions()) {
        if (action->text() == "Recent File") {
            EXPECT_FALSE(action->isEnabled());
        }
    }
}

// Buttons are told apart by tooltip here, not by menu text. Separators are actions as well, but
// they carry no icon and are skipped in the icon check.
TEST_F(MainFrameTest, ToolbarButtonsComeInOrderWithSeparators) {
    QStringList buttons;
    for (const QAction* action : frame->toolBar().actions())
        buttons.append(action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    EXPECT_EQ(buttons, QStringList({"New", "Open", "Save", "|", "Save Stand Table", "|", "Cut", "Copy", "Paste",
                                    "|", "Print", "|", "Help", "|", "Initialize Ctrl-G", "Thin Ctrl-G",
                                    "Project Ctrl-G"}));
    for (const QAction* action : frame->toolBar().actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        }
    }
    EXPECT_EQ(frame->action(kInitialize)->statusTip(), "Initialize Ctrl-G");
    EXPECT_EQ(frame->action(kSaveStandTable)->statusTip(), "Save the current stand table");
    EXPECT_EQ(frame->action(kViewAllTables)->statusTip(),
              "Toggles between display of all stock tables or current step tables");
    // The status tip and the tooltip of this command are two different texts, so both are checked.
    EXPECT_EQ(frame->action(kViewAllTables)->toolTip(), "Toggle Display of All Tables");
}

TEST_F(MainFrameTest, AcceleratorsAndAlwaysDisabledCommands) {
    struct Case {
        int id;
        QList<QKeySequence> keys;
    };
    // The whole list of keys is compared, in order; Qt treats the first one as the primary
    // shortcut. Ctrl+G belongs to the single command kNextStep, although three toolbar tips
    // mention it.
    const Case cases[] = {
        {kFileNew, {QKeySequence("Ctrl+N")}},
        {kFileOpen, {QKeySequence("Ctrl+O")}},
        {kFileSave, {QKeySequence("Ctrl+S")}},
        {kFilePrint, {QKeySequence("Ctrl+P")}},
        {kEditCopy, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {kEditCut, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {kEditPaste, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {kEditUndo, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {kNextStep, {QKeySequence("Ctrl+G")}},
        {kHelpKey, {QKeySequence("F1")}},
        {kContextHelp, {QKeySequence("Shift+F1")}},
        {kNextPane, {QKeySequence("F6")}},
        {kPrevPane, {QKeySequence("Shift+F6")}},
    };
    for (const Case& c : cases) EXPECT_EQ(frame->action(c.id)->shortcuts(), c.keys) << c.id;
    for (int id : {kEditCut, kEditPaste, kEditUndo}) EXPECT_FALSE(frame->action(id)->isEnabled()) << id;
    // A new document has no tables: nothing to save.
    EXPECT_FALSE(frame->action(kFileSave)->isEnabled());
    EXPECT_FALSE(frame->action(kFileSaveAs)->isEnabled());
    EXPECT_TRUE(frame->action(kFileClose)->isEnabled());
    EXPECT_TRUE(frame->action(kViewToolbar)->isChecked());
    EXPECT_TRUE(frame->action(kViewStatusBar)->isChecked());
}

TEST_F(MainFrameTest, ModifiedPaneFollowsTheActiveDocument) {
    // Eight blanks, as many characters as "Modified" has.
    EXPECT_EQ(frame->modifiedPaneText(), QString(8, ' '));
    frame->activeDoc()->document().modified = true;
    // Setting the flag directly tells the frame nothing, so the pane is brought up to date by
    // hand. The title does not show the change.
    frame->refreshCommands();
    EXPECT_EQ(frame->modifiedPaneText(), "Modified");
    EXPECT_EQ(frame->windowTitle(), "ARBEX - ARBEX1");
}

TEST_F(MainFrameTest, NewWindowShowsTheSameDocumentAndOnlyTheLastWindowAsksToSave) {
    VAVEZUDoc* doc = frame->activeDoc();
    frame->action(kWindowNew)->trigger();
    ASSERT_EQ(frame->mdiArea().subWindowList().size(), 2);
    EXPECT_EQ(doc->views().size(), 2);
    // The window number is added while a document has more than one window, and it goes away again
    // when one is left.
    EXPECT_EQ(doc->views().at(0)->windowTitle(), "ARBEX1:1");
    EXPECT_EQ(doc->views().at(1)->windowTitle(), "ARBEX1:2");

    doc->document().modified = true;
    // The document is modified, yet no question comes, because the other window still holds it.
    doc->views().at(1)->close();
    // Pending events are handled first, so the window count below reflects the finished close.
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
    ASSERT_EQ(doc->views().size(), 1);
    EXPECT_EQ(doc->views().at(0)->windowTitle(), "ARBEX1");

    prompts.saveAnswers = {SaveChangesAnswer::Cancel};
    doc->views().at(0)->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.saveQuestions, QStringList({"ARBEX1"}));
    EXPECT_EQ(frame->mdiArea().subWindowList().size(), 1);  // Cancel keeps it open
}

// Both ways out of the same question: Cancel makes close() return false and leaves the window
// open, No lets it close and drops the modified document, so no documents remain.
TEST_F(MainFrameTest, ExitWithAModifiedDocumentAsksAndCancelKeepsTheProgramOpen) {
    frame->show();
    frame->activeDoc()->document().modified = true;
    prompts.saveAnswers = {SaveChangesAnswer::Cancel};
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(prompts.saveQuestions.size(), 1);
    prompts.saveAnswers = {SaveChangesAnswer::No};
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(frame->docs().documents().isEmpty());
}

TEST_F(MainFrameTest, HelpReportsAMissingFileAndAMissingViewer) {
    // Both variables are captured by reference. Changing viewerPresent later alters what the
    // launcher reports without setting a new one, and launched shows whether it was called at all.
    QUrl launched;
    bool viewerPresent = false;
    frame->setUrlLauncher([&](const QUrl& url) {
        launched = url;
        return viewerPresent;
    });
    frame->action(kHelp)->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.at(0), "Unable to find  " + dir.path() + "/ARBEXhelp.chm");
    // With the file missing, the launcher is not even tried.
    EXPECT_TRUE(launched.isEmpty());

    QFile help(dir.filePath("ARBEXhelp.chm"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    // An empty file is enough to get past the check for a missing one. The launcher now receives
    // its address, and the second message comes from the launcher's false result.
    help.close();
    frame->action(kHelp)->trigger();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages.at(1).contains("ARBEXhelp.chm"));
    EXPECT_EQ(launched, QUrl::fromLocalFile(dir.filePath("ARBEXhelp.chm")));

    viewerPresent = true;
    frame->action(kHelp)->trigger();
    // Still two messages: a successful launch is silent.
    EXPECT_EQ(prompts.messages.size(), 2);
}

TEST_F(MainFrameTest, AboutBoxOpensTheManualOrSaysWhyNot) {
    bool readerPresent = false;
    int launches = 0;
    // Built directly rather than through the menu command, so the box can be clicked without a
    // modal loop and given its own launcher.
    CAboutDlg about(services.applicationFolder, prompts, [&](const QUrl&) {
        ++launches;
        return readerPresent;
    });
    EXPECT_EQ(about.windowTitle(), "About ARBEX");
    QStringList labels;
    for (const QLabel* label : about.findChildren<QLabel*>()) labels.append(label->text());
    EXPECT_TRUE(labels.contains("ARBEX Version 4"));
    ASSERT_NE(about.findChild<QPushButton*>("okButton"), nullptr);
    EXPECT_EQ(about.findChild<QPushButton*>("okButton")->text(), "OK");
    QPushButton* manual = about.findChild<QPushButton*>("manualButton");
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->text(), "ARBEX Manual");

    // The first click finds no manual. The second finds it but the launcher fails, and the third
    // succeeds. That makes two messages and two launches, as the first click does not reach the
    // launcher.
    manual->click();
    QFile pdf(dir.filePath("arbex20.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    manual->click();
    readerPresent = true;
    manual->click();
    EXPECT_EQ(prompts.messages,
              QStringList({"Unable to find  " + dir.path() + "/arbex20.pdf",
                           "The Adobe Acrobat Reader must be installed on your computer before you may view the "
                           "user manual.\n https://get.adobe.com/reader/"}));
    EXPECT_EQ(launches, 2);
}

TEST_F(MainFrameTest, AboutCommandShowsTheModalBox) {
    QString shownTitle;
    // Has to be queued before the trigger, which does not return while the modal box is open.
    // Closing the box from the timer ends that wait; if no box appears, the title stays empty and
    // the check fails.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        shownTitle = modal->windowTitle();
        modal->close();
    });
    frame->action(kAppAbout)->trigger();
    EXPECT_EQ(shownTitle, "About ARBEX");
}

TEST_F(MainFrameTest, PrintCommandsNeedADocumentWindowExceptPrintSetup) {
    EXPECT_TRUE(frame->action(kFilePrint)->isEnabled());
    EXPECT_TRUE(frame->action(kFilePrintPreview)->isEnabled());
    EXPECT_TRUE(frame->action(kFilePrintSetup)->isEnabled());
    QString shownClass;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // The preview is recognized by its Qt class name. As with the About box, the timer reads
        // it and closes it from inside the modal loop.
        shownClass = modal->metaObject()->className();
        modal->close();
    });
    frame->action(kFilePrintPreview)->trigger();
    EXPECT_EQ(shownClass, "QPrintPreviewDialog");

    frame->docs().closeAll();
    QCoreApplication::processEvents();
    frame->refreshCommands();
    // Printing and previewing need an open document, while the setup command stays available
    // without one.
    EXPECT_FALSE(frame->action(kFilePrint)->isEnabled());
    EXPECT_FALSE(frame->action(kFilePrintPreview)->isEnabled());
    EXPECT_TRUE(frame->action(kFilePrintSetup)->isEnabled());
}

TEST_F(MainFrameTest, VersionMessageHasTheExactText) {
    frame->versionMessage();
    // The two blanks between the sentences are part of the expected text.
    EXPECT_EQ(prompts.messages,
              QStringList({"Unable to open the file.  The file has a different version number."}));
}

}  // namespace
}  // namespace arbex::app
