// Document windows in the work area: where a new one opens, how large
// Cascade and Tile leave them, the untitled numbers and the main title of a
// maximized window.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/files/session_file.h"
#include "gui/shell/action.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"
#include "gui/shell/window_placement.h"
#include "support/scripted_prompts.h"

namespace arbex::gui {
namespace {

TEST(DocumentWindowGeometry, CascadesFourStepsAndFillsTheRestOfTheWorkArea) {
    struct Case {
        QSize workArea;
        int index;
        QRect expected;
    };
    const Case cases[] = {
        {{1000, 700}, 0, {0, 0, 928, 628}},   {{1000, 700}, 1, {24, 24, 928, 628}},
        {{1000, 700}, 3, {72, 72, 928, 628}}, {{1000, 700}, 4, {0, 0, 928, 628}},  // the cascade starts again
        {{480, 300}, 2, {0, 0, 420, 260}},  // no room for the steps: at the corner, readable
        {{300, 200}, 0, {0, 0, 420, 260}},  // never below the readable size
    };
    for (const Case& c : cases) {
        EXPECT_EQ(documentWindowGeometry(c.workArea, c.index), c.expected)
            << c.index << " in " << c.workArea.width();
    }
}

TEST(FitToScreens, KeepsWhatFitsAndBringsTheRestOntoAScreen) {
    const QList<QRect> screens = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)};
    struct Case {
        QRect saved, expected;
    };
    const Case cases[] = {
        {{100, 50, 800, 650}, {100, 50, 800, 650}},
        {{2000, 100, 800, 600}, {2000, 100, 800, 600}},   // on the second screen
        {{0, 0, 3840, 2100}, {0, 0, 1920, 1040}},         // saved at twice the scale
        {{5000, 3000, 800, 600}, {1120, 440, 800, 600}},  // a monitor since removed
        {{3000, 100, 800, 600}, {2400, 100, 800, 600}},   // hangs over the second screen's edge
        {{-2000, -2000, 640, 480}, {0, 0, 640, 480}},
        {{1700, 100, 400, 300}, {1520, 100, 400, 300}},  // mostly on the first screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitToScreens(c.saved, screens), c.expected)
            << c.saved.x() << "," << c.saved.y() << " " << c.saved.width() << "x" << c.saved.height();
    }
}

class DocumentWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
        QSettings().setValue("Window size/Rect", "0000 0000 0780 0580");
        frame = startUp(services, {}, &prompts);
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        if (frame) frame->docs().closeAll();
    }
    QRect workArea() const { return frame->mdiArea().viewport()->rect(); }

    QTemporaryDir dir;
    AppServices services;
    testing::ScriptedWindowPrompts prompts;
    std::unique_ptr<MainWindow> frame;
};

TEST_F(DocumentWindowsTest, ANewWindowOpensInsideTheWorkAreaAndFillsMostOfIt) {
    for (int i = 0; i < 3; ++i) {
        const QRect window = frame->activeDocumentWindow()->geometry();
        SCOPED_TRACE(i);
        EXPECT_TRUE(workArea().contains(window));
        EXPECT_GT(window.width() * window.height(), workArea().width() * workArea().height() * 2 / 3);
        frame->docs().newDocument();
    }
}

TEST_F(DocumentWindowsTest, CascadeAndTileKeepWindowsLargeEnoughToReadATable) {
    for (int i = 0; i < 11; ++i) frame->docs().newDocument();
    for (const auto arrange : {&QMdiArea::cascadeSubWindows, &QMdiArea::tileSubWindows}) {
        (frame->mdiArea().*arrange)();
        for (QMdiSubWindow* window : frame->mdiArea().subWindowList()) {
            EXPECT_GE(window->width(), kReadableWindowSize.width());
            EXPECT_GE(window->height(), kReadableWindowSize.height());
        }
    }
}

TEST_F(DocumentWindowsTest, OnlyNewDocumentsUseUpAnUntitledNumber) {
    const QString session = dir.filePath("kept.abx");
    {
        arbex::testing::ScriptedPrompts none;
        arbex::StandDocument saved(none);
        ASSERT_TRUE(arbex::writeSessionFile(session.toStdString(), saved, false));
    }
    EXPECT_EQ(frame->activeDocument()->title(), "ARBEX1");
    ASSERT_NE(frame->docs().openDocument(session), nullptr);
    EXPECT_EQ(frame->activeDocument()->title(), "kept.abx");
    EXPECT_EQ(frame->docs().openDocument(dir.filePath("missing.abx")), nullptr);
    frame->docs().newDocument();
    EXPECT_EQ(frame->activeDocument()->title(), "ARBEX2");
}

TEST_F(DocumentWindowsTest, AMaximizedWindowShowsItsTitleOnceInTheMainTitle) {
    EXPECT_EQ(frame->windowTitle(), "ARBEX - ARBEX1");
    frame->activeDocumentWindow()->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->windowTitle() == "ARBEX - [ARBEX1]"; }));
    EXPECT_EQ(frame->windowTitle(), "ARBEX - [ARBEX1]");
    frame->activeDocumentWindow()->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->windowTitle() == "ARBEX - ARBEX1"; }));
    EXPECT_EQ(frame->windowTitle(), "ARBEX - ARBEX1");
}

// A person at the real dialogs, as they come up: each dialog is filled in
// once and answered OK; a question (save first? reenter?) is answered No.
class PersonAtTheRealDialogs : public QObject {
public:
    PersonAtTheRealDialogs() {
        connect(&watch_, &QTimer::timeout, this, &PersonAtTheRealDialogs::answer);
        watch_.start(0);
    }
    QStringList answered;
    // What the Initialize dialog showed in its age and site fields when it opened.
    QStringList ageAndSiteShown;

private:
    void answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog of the stack may take the place of the last one: each is marked.
        if (dialog == nullptr || dialog->property("answered").toBool()) return;
        dialog->setProperty("answered", true);
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            box->button(box->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok)
                ->click();
            return;
        }
        const QString name = dialog->objectName();
        answered << name;
        if (name == "initializeDialog") {
            ageAndSiteShown << text(*dialog, "standAgeEdit") + "/" + text(*dialog, "siteIndexEdit");
            if (qobject_cast<QListWidget*>(dialog->findChild<QListWidget*>("entryList"))->count() == 0) {
                click(*dialog, "unthinnedStandRadio");
                click(*dialog, "insideBarkRadio");
                retype(*dialog, "topDiameterEdit", "4");
                retype(*dialog, "stumpHeightEdit", "1");
                click(*dialog, "speciesRadio_whiteOak");
                retype(*dialog, "entryDbhEdit", "10");
                retype(*dialog, "entryTreesEdit", "150");
                click(*dialog, "addEntryButton");
                retype(*dialog, "standAgeEdit", "45");
                retype(*dialog, "siteIndexEdit", "70");
            }
        }
        if (name == "thinningDialog") {
            click(*dialog, "automaticCheck");
            retype(*dialog, "targetBasalAreaEdit", "60");
        }
        if (name == "projectionDialog") retype(*dialog, "periodEdit", "5");
        if (name == "compareThinningsDialog") {
            retype(*dialog, "targetListEdit", "60, 70");
            retype(*dialog, "yearsEdit", "5");
        }
        click(*dialog, "okButton");
    }
    static QString text(QDialog& dialog, const char* edit) {
        return dialog.findChild<QLineEdit*>(edit)->text();
    }
    static void click(QDialog& dialog, const char* name) {
        auto* button = dialog.findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    static void retype(QDialog& dialog, const char* name, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << name;
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QTimer watch_;
};

// Two documents, both maximized: a command on the second runs through its
// real dialog on the second document, and the second stays the active one
// when the dialog has closed and the window system gives the main window
// back its activation.
TEST_F(DocumentWindowsTest, AfterADialogTheDocumentItRanOnStaysActive) {
    SessionDocument& first = *frame->activeDocument();
    frame->activeDocumentWindow()->showMaximized();
    SessionDocument& second = *frame->docs().newDocument();
    ASSERT_EQ(frame->activeDocument(), &second);
    ASSERT_TRUE(frame->activeDocumentWindow()->isMaximized());
    frame->activateWindow();
    QTRY_VERIFY(frame->isActiveWindow());
    frame->refreshCommands();

    PersonAtTheRealDialogs person;
    int tables = second.document().history.lastTable;
    for (Action command :
         {Action::Initialize, Action::CompareThinnings, Action::Thin, Action::Project, Action::Initialize}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(frame->action(command)->isEnabled());
        frame->action(command)->trigger();
        frame->activateWindow();
        QTRY_VERIFY(frame->isActiveWindow());
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->activeDocument(), &second);
        EXPECT_EQ(first.document().history.lastTable, -1);
        if (command == Action::CompareThinnings) {
            EXPECT_NE(second.comparisonWindow(), nullptr);  // and the comparison is the second's
        } else {
            EXPECT_GT(second.document().history.lastTable, tables);
        }
        tables = second.document().history.lastTable;
        frame->refreshCommands();
    }
    EXPECT_EQ(person.answered, (QStringList{"initializeDialog", "compareThinningsDialog", "thinningDialog",
                                            "projectionDialog", "initializeDialog"}));
    // The second Initialize opens with the age and site of the first.
    EXPECT_EQ(person.ageAndSiteShown, (QStringList{"30/90", "45/70"}));
}

}  // namespace
}  // namespace arbex::gui
