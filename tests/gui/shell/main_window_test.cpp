// The main window: the set of its commands, its two menu bars, the toolbar,
// the always-disabled edit commands, the status panes, extra windows on a
// document, Help and About.
#include <QAction>
#include <QFile>
#include <QGuiApplication>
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

#include "gui/shell/about_dialog.h"
#include "gui/shell/action.h"
#include "gui/shell/command_set.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"

namespace arbex::gui {
namespace {

using testing::ScriptedWindowPrompts;

// Menu items as text, separators as "|"; hidden items are left out.
QStringList itemsOf(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        // Hidden items are dropped before the separator test, so a hidden separator leaves no "|"
        // either. isVisible() is the action's own flag here, so the menu need not be open on the
        // screen to be read.
        if (!action->isVisible()) continue;
        items.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return items;
}

QStringList menuTitles(QMainWindow& mainWindow) {
    QStringList titles;
    // The bar is asked for on each call, so the titles are those of the bar in place at that
    // moment. The same helper therefore serves the tests with and without a document.
    for (const QAction* action : mainWindow.menuBar()->actions()) titles.append(action->text());
    return titles;
}

// The title is compared whole, mnemonic included: "&File" finds the menu, "File" would not. The
// result refers to a live menu of the window, so read it before anything changes the menu bar.
const QMenu& menuNamed(QMainWindow& mainWindow, const QString& title) {
    for (QAction* action : mainWindow.menuBar()->actions())
        if (action->text() == title) return *action->menu();
    // A missing title throws, which GoogleTest reports as a failure of the running test; a
    // reference could not stand for "none".
    throw std::runtime_error("no menu " + title.toStdString());
}

// Each action is one QAction, named after it; a second command for an action
// is refused and leaves the first in place.
TEST(CommandSetTest, EachActionHasOneCommandNamedAfterIt) {
    // The owner becomes the parent of the QActions, which is why findChildren() can count them
    // below. It is declared before the set and so is destroyed after it.
    QObject owner;
    CommandSet set;
    int copies = 0;
    // The help text holds two parts split by the line break: "Copy the selection" becomes the
    // status tip and "Copy" the tool tip, as checked below.
    set.add(
        {Action::Copy, "&Copy\tCtrl+C", {}, {}, "Copy the selection\nCopy", [&copies] { ++copies; }, {}, {}},
        &owner);
    // Paste has no handler but has a condition that is always false, so that refresh() has
    // something to disable.
    set.add({Action::Paste, "&Paste", {}, {}, "Insert\nPaste", {}, [] { return false; }, {}}, &owner);
    // The text differs from the first Copy command, so the refusal goes by the action alone. The
    // count of two children below also shows that the refused command left no QAction behind in
    // the owner.
    EXPECT_THROW(set.add({Action::Copy, "Copy Again", {}, {}, {}, {}, {}, {}}, &owner), DuplicateAction);

    QAction* copy = set.action(Action::Copy);
    QAction* paste = set.action(Action::Paste);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(set.action(Action::Cut), nullptr);
    // The list keeps the order in which the commands were added.
    EXPECT_EQ(set.actions(), QList<QAction*>({copy, paste}));
    EXPECT_EQ(owner.findChildren<QAction*>().size(), 2);
    EXPECT_EQ(owner.findChild<QAction*>("Copy"), copy);
    EXPECT_EQ(owner.findChild<QAction*>("Paste"), paste);
    EXPECT_EQ(copy->text(), "&Copy\tCtrl+C");
    EXPECT_EQ(copy->statusTip(), "Copy the selection");
    EXPECT_EQ(copy->toolTip(), "Copy");
    copy->trigger();
    EXPECT_EQ(copies, 1);
    // The enabled states are compared after refresh(), which applies the conditions. Copy was
    // given none and stays enabled.
    set.refresh();
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_FALSE(paste->isEnabled());
}

// Starts a main window on cleared settings and a folder of its own for each test. No session is
// named at the start, so the window opens with one new document, ARBEX1, on which the tests build.
// Those that need the state without a document close it themselves.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are cleared before startUp(), which reads them: a placement or bar state
        // left by another test would otherwise shape this window.
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
        mainWindow = startUp(services, {}, &prompts);
        ASSERT_NE(mainWindow, nullptr);
    }
    void TearDown() override {
        // TearDown() also runs after a failed assertion in SetUp(), when there may be no window
        // yet.
        if (mainWindow) mainWindow->docs().closeAll();
    }

    QTemporaryDir dir;
    AppServices services;
    ScriptedWindowPrompts prompts;
    // Declared last and so destroyed first: the window was given a pointer to the prompts and
    // works in the folder, and both must outlive it.
    std::unique_ptr<MainWindow> mainWindow;
};

TEST_F(MainWindowTest, DocumentMenusHoldEveryItemOfTheCommandTable) {
    // The lists are compared whole, so an item that is added, lost or moved fails the test. The
    // "Recent File" entry is the placeholder for an empty list, which the cleared settings
    // guarantee.
    EXPECT_EQ(menuTitles(*mainWindow),
              QStringList({"&File", "&Edit", "&View", "&Stand", "&Window", "&Help"}));
    EXPECT_EQ(itemsOf(menuNamed(*mainWindow, "&File")),
              QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...",
                           "Save Sta&nd Table", "&Import Stand from Database...", "|",
                           "Export &Tables as CSV...", "Export S&ummary as CSV...", "|", "&Print...\tCtrl+P",
                           "Print Pre&view", "P&rint Setup...", "|", "Recent File", "|", "E&xit"}));
    EXPECT_EQ(itemsOf(menuNamed(*mainWindow, "&Edit")),
              QStringList({"&Copy\tCtrl+C", "&Select All", "|", "Clear the &Output View"}));
    EXPECT_EQ(itemsOf(menuNamed(*mainWindow, "&View")),
              QStringList({"&Toolbar", "&Status Bar", "|", "&Increase Font Size", "&Decrease Font Size", "|",
                           "View &All Tables", "Show &Biomass (in subsequent operations)", "|", "&Charts"}));
    EXPECT_EQ(itemsOf(menuNamed(*mainWindow, "&Stand")),
              QStringList({"Initialize", "Thin", "Project", "Next Step", "|", "&Compare Thinnings...", "|",
                           "C&opy Chart", "Save C&hart As...", "P&rint Chart...", "Print Chart Pre&view"}));
    EXPECT_EQ(itemsOf(menuNamed(*mainWindow, "&Window")),
              QStringList({"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}));
    EXPECT_EQ(itemsOf(menuNamed(*mainWindow, "&Help")), QStringList({"&Help", "|", "&About ARBEX..."}));
}

TEST_F(MainWindowTest, WithoutDocumentTheShortMenusShow) {
    mainWindow->docs().closeAll();
    // Events queued by the closing run first, then the commands are refreshed; the menus and the
    // title are read only after both.
    QCoreApplication::processEvents();
    mainWindow->refreshCommands();
    EXPECT_FALSE(mainWindow->showsDocumentMenus());
    EXPECT_EQ(menuTitles(*mainWindow), QStringList({"&File", "&View", "&Help"}));
    EXPECT_EQ(itemsOf(menuNamed(*mainWindow, "&File")),
              QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "|", "P&rint Setup...", "|", "Recent File",
                           "|", "E&xit"}));
    EXPECT_EQ(itemsOf(menuNamed(*mainWindow, "&View")), QStringList({"&Toolbar", "&Status Bar"}));
    EXPECT_EQ(itemsOf(menuNamed(*mainWindow, "&Help")),
              QStringList({"&Help Topics", "|", "&About ARBEX..."}));
    EXPECT_EQ(mainWindow->windowTitle(), "ARBEX");
    // The recent-file placeholder is grayed while the list is empty.
    for (const QAction* action : menuNamed(*mainWindow, "&File").actions()) {
        // The comparison of the File menu above has already shown that the item exists, so this
        // loop cannot pass by finding nothing.
        if (action->text() == "Recent File") {
            EXPECT_FALSE(action->isEnabled());
        }
    }
}

TEST_F(MainWindowTest, ToolbarButtonsComeInOrderWithSeparators) {
    // Buttons are named by their tool tips, since the action texts carry mnemonics and shortcut
    // columns meant for the menus.
    QStringList buttons;
    for (const QAction* action : mainWindow->toolBar().actions())
        buttons.append(action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    EXPECT_EQ(buttons,
              QStringList({"New", "Open", "Save", "|", "Save Stand Table", "|", "Cut", "Copy", "Paste", "|",
                           "Print", "|", "Help", "|", "Initialize Ctrl-G", "Thin Ctrl-G", "Project Ctrl-G"}));
    for (const QAction* action : mainWindow->toolBar().actions()) {
        if (!action->isSeparator()) {
            // Separators are left out because they have no icon.
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        }
    }
    // Initialize shows the same words as tool tip and status tip, while SaveStandTable has a short
    // tool tip, "Save Stand Table", and a longer status tip.
    EXPECT_EQ(mainWindow->action(Action::Initialize)->statusTip(), "Initialize Ctrl-G");
    EXPECT_EQ(mainWindow->action(Action::SaveStandTable)->statusTip(), "Save the current stand table");
    EXPECT_EQ(mainWindow->action(Action::ViewAllTables)->statusTip(),
              "Toggles between display of all stock tables or current step tables");
    EXPECT_EQ(mainWindow->action(Action::ViewAllTables)->toolTip(), "Toggle Display of All Tables");
}

TEST_F(MainWindowTest, AcceleratorsAndAlwaysDisabledCommands) {
    struct Case {
        Action id;
        QList<QKeySequence> keys;
    };
    // The order within a list counts: Qt takes the first key as the primary shortcut, and the
    // comparison below fails if two keys change places.
    const Case cases[] = {
        {Action::NewFile, {QKeySequence("Ctrl+N")}},
        {Action::OpenFile, {QKeySequence("Ctrl+O")}},
        {Action::SaveFile, {QKeySequence("Ctrl+S")}},
        {Action::Print, {QKeySequence("Ctrl+P")}},
        {Action::Copy, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {Action::Cut, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {Action::Paste, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {Action::Undo, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {Action::NextStep, {QKeySequence("Ctrl+G")}},
        {Action::TaskHelp, {QKeySequence("F1")}},
        {Action::ContextHelp, {QKeySequence("Shift+F1")}},
        {Action::NextPane, {QKeySequence("F6")}},
        {Action::PreviousPane, {QKeySequence("Shift+F6")}},
    };
    for (const Case& c : cases) EXPECT_EQ(mainWindow->action(c.id)->shortcuts(), c.keys) << c.id;
    // The three are looked up by action, as the Edit menu lists none of them. They stay disabled
    // even with a document open.
    for (Action id : {Action::Cut, Action::Paste, Action::Undo})
        EXPECT_FALSE(mainWindow->action(id)->isEnabled()) << id;
    // A new document has no tables: nothing to save.
    EXPECT_FALSE(mainWindow->action(Action::SaveFile)->isEnabled());
    EXPECT_FALSE(mainWindow->action(Action::SaveFileAs)->isEnabled());
    // Closing needs only a document, so it is enabled for the same one that has nothing to save.
    EXPECT_TRUE(mainWindow->action(Action::CloseFile)->isEnabled());
    // With no bar state saved, both bars are shown and their menu items are checked to match.
    EXPECT_TRUE(mainWindow->action(Action::ViewToolbar)->isChecked());
    EXPECT_TRUE(mainWindow->action(Action::ViewStatusBar)->isChecked());
}

TEST_F(MainWindowTest, ModifiedPaneFollowsTheActiveDocument) {
    // Eight blanks are as long as the word "Modified", so the text keeps its length in both
    // states.
    EXPECT_EQ(mainWindow->modifiedPaneText(), QString(8, ' '));
    // The flag is set directly in the document, so the window is told to look again with
    // refreshCommands().
    mainWindow->activeDocument()->document().modified = true;
    mainWindow->refreshCommands();
    EXPECT_EQ(mainWindow->modifiedPaneText(), "Modified");
    // The title names the program and the document, and carries no mark for the change.
    EXPECT_EQ(mainWindow->windowTitle(), "ARBEX - ARBEX1");
}

TEST_F(MainWindowTest, LockPanesStayEmptyWhereTheLockStatesCannotBeRead) {
    // The offscreen platform keeps no keyboard locks: the panes claim nothing
    // rather than a state they do not know (the X server case is tested
    // against a real server).
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    for (const char* name : {"capsLockPane", "numLockPane"}) {
        const auto* pane = mainWindow->findChild<QLabel*>(name);
        ASSERT_NE(pane, nullptr) << name;
        EXPECT_EQ(pane->text(), "") << name;
    }
    // Pressing the key must not make the pane guess: it stays empty rather than counting key
    // presses as switches of the lock.
    QTest::keyClick(mainWindow.get(), Qt::Key_CapsLock);
    EXPECT_EQ(mainWindow->findChild<QLabel*>("capsLockPane")->text(), "");
}

TEST_F(MainWindowTest, NewWindowShowsTheSameDocumentAndOnlyTheLastWindowAsksToSave) {
    // The pointer stays good to the end of the test, as the document keeps at least one window
    // throughout.
    SessionDocument* doc = mainWindow->activeDocument();
    mainWindow->action(Action::NewWindow)->trigger();
    ASSERT_EQ(mainWindow->mdiArea().subWindowList().size(), 2);
    EXPECT_EQ(doc->views().size(), 2);
    // The number after the colon is there only while the document has several windows; with one
    // left the title is plain "ARBEX1" again.
    EXPECT_EQ(doc->views().at(0)->windowTitle(), "ARBEX1:1");
    EXPECT_EQ(doc->views().at(1)->windowTitle(), "ARBEX1:2");

    doc->document().modified = true;
    // The document is modified, yet closing this window asks nothing, since another still shows
    // it.
    doc->views().at(1)->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
    ASSERT_EQ(doc->views().size(), 1);
    EXPECT_EQ(doc->views().at(0)->windowTitle(), "ARBEX1");

    // The answer must be in place before close(), because the question is asked during that call.
    prompts.saveAnswers = {SaveChangesAnswer::Cancel};
    doc->views().at(0)->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.saveQuestions, QStringList({"ARBEX1"}));
    EXPECT_EQ(mainWindow->mdiArea().subWindowList().size(), 1);  // Cancel keeps it open
}

TEST_F(MainWindowTest, ExitWithAModifiedDocumentAsksAndCancelKeepsTheProgramOpen) {
    mainWindow->show();
    mainWindow->activeDocument()->document().modified = true;
    prompts.saveAnswers = {SaveChangesAnswer::Cancel};
    // close() returns false when the window refuses the close event, which is how Cancel shows
    // itself here.
    EXPECT_FALSE(mainWindow->close());
    EXPECT_EQ(prompts.saveQuestions.size(), 1);
    // "No" gives up the changes: the second attempt closes the window and leaves no document.
    prompts.saveAnswers = {SaveChangesAnswer::No};
    EXPECT_TRUE(mainWindow->close());
    EXPECT_TRUE(mainWindow->docs().documents().isEmpty());
}

TEST_F(MainWindowTest, AboutBoxOpensTheManualOrSaysWhyNot) {
    bool readerPresent = false;
    int launches = 0;
    QUrl launched;
    AboutDialog about(services.documentationFolder, prompts, [&](const QUrl& url) {
        ++launches;
        launched = url;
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

    // The first click finds no file in the documentation folder: it gives a message and never
    // reaches the launcher.
    manual->click();
    EXPECT_EQ(launches, 0);
    // An empty file will do, as the dialog does not look inside it. The second click then launches
    // and fails, giving the other message; the third launches and succeeds silently. Three clicks
    // thus make two messages and two launches.
    QFile pdf(dir.filePath("arbex-manual.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    manual->click();
    readerPresent = true;
    manual->click();
    EXPECT_EQ(prompts.messages,
              QStringList({"Unable to find  " + dir.path() + "/arbex-manual.pdf",
                           "No program on this computer opens PDF files.  Install a PDF viewer to read "
                           "arbex-manual.pdf, or read the manual with Help > Help Topics."}));
    EXPECT_EQ(launches, 2);
    EXPECT_EQ(launched, QUrl::fromLocalFile(dir.filePath("arbex-manual.pdf")));
}

TEST_F(MainWindowTest, AboutCommandShowsTheModalBox) {
    QString shownTitle;
    // The timer is set before trigger(), which does not return while the modal box is open. It
    // fires in the box's own event loop and closes it; without it the test would hang.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Without a box the title stays empty, and the comparison below fails instead of a null
        // pointer being used.
        if (!modal) return;
        shownTitle = modal->windowTitle();
        modal->close();
    });
    mainWindow->action(Action::About)->trigger();
    EXPECT_EQ(shownTitle, "About ARBEX");
}

TEST_F(MainWindowTest, PrintCommandsNeedADocumentWindowExceptPrintSetup) {
    EXPECT_TRUE(mainWindow->action(Action::Print)->isEnabled());
    EXPECT_TRUE(mainWindow->action(Action::PrintPreview)->isEnabled());
    EXPECT_TRUE(mainWindow->action(Action::PrintSetup)->isEnabled());
    QString shownClass;
    // As with the About box, the timer looks at the preview from inside its event loop and closes
    // it so that trigger() can return.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // The preview is recognised by its Qt class name, so the test does not depend on its
        // title.
        shownClass = modal->metaObject()->className();
        modal->close();
    });
    mainWindow->action(Action::PrintPreview)->trigger();
    EXPECT_EQ(shownClass, "QPrintPreviewDialog");

    mainWindow->docs().closeAll();
    QCoreApplication::processEvents();
    mainWindow->refreshCommands();
    EXPECT_FALSE(mainWindow->action(Action::Print)->isEnabled());
    EXPECT_FALSE(mainWindow->action(Action::PrintPreview)->isEnabled());
    // The printer can be set up without anything to print, which is why the short File menu keeps
    // this command.
    EXPECT_TRUE(mainWindow->action(Action::PrintSetup)->isEnabled());
}

TEST_F(MainWindowTest, VersionMessageHasTheExactText) {
    // The prompts are new for each test, so the list below must hold this one message and no
    // other. The two blanks after the full stop are part of the text.
    mainWindow->versionMessage();
    EXPECT_EQ(prompts.messages,
              QStringList({"Unable to open the file.  The file has a different version number."}));
}

}  // namespace
}  // namespace arbex::gui
