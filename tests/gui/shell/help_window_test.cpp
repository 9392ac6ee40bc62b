// The help window: Help, Help Topics and F1 open the manual at its contents,
// F1 in each dialog at that dialog's section; links between chapters, Back,
// pictures, and the search that goes on into the following chapters.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "core/charts/history_fixture.h"
#include "gui/shell/action.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/help_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"
#include "support/scripted_prompts.h"

namespace arbex::gui {
namespace {

// The size of a picture as the page loaded it; empty when it was not found.
QSize loadedSize(const QVariant& resource) {
    switch (resource.typeId()) {
    case QMetaType::QImage: return resource.value<QImage>().size();
    case QMetaType::QPixmap: return resource.value<QPixmap>().size();
    default: return QImage::fromData(resource.toByteArray()).size();
    }
}

QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The headings of a chapter as Markdown reads them, outside code blocks:
// "#" to "######" and a blank, with the name of the anchor each one sets.
struct HeadingLines {
    int count = 0;
    QSet<QString> anchors;
};

HeadingLines headingLinesOf(const QString& markdown) {
    static const QRegularExpression heading(QStringLiteral("^#{1,6} "));
    static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]*)\">"));
    HeadingLines lines;
    bool inCode = false;
    for (const QString& line : markdown.split('\n')) {
        if (line.startsWith(QLatin1String("```"))) inCode = !inCode;
        if (inCode || !heading.match(line).hasMatch()) continue;
        ++lines.count;
        if (const auto name = anchor.match(line); name.hasMatch()) lines.anchors.insert(name.captured(1));
    }
    return lines;
}

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
        // The source tree's docs/ has the installed folder's shape: manual/ beside screenshots/.
        services.documentationFolder = QStringLiteral(ARBEX_DOCS "/");
        mainWindow = startUp(services, {}, &prompts);
        ASSERT_NE(mainWindow, nullptr);
    }
    void TearDown() override {
        if (mainWindow) mainWindow->docs().closeAll();
    }
    QString manualFile(const QString& name) const { return services.documentationFolder + "manual/" + name; }

    QTemporaryDir dir;
    AppServices services;
    testing::ScriptedWindowPrompts prompts;
    std::unique_ptr<MainWindow> mainWindow;
};

TEST_F(HelpWindowTest, HelpTopicsTheHelpButtonAndF1OpenOneWindowAtTheContents) {
    mainWindow->docs().closeAll();  // Help Topics is in the menu bar without a document
    mainWindow->refreshCommands();
    HelpWindow* first = nullptr;
    for (Action command : {Action::HelpTopics, Action::Help, Action::TaskHelp}) {
        mainWindow->action(command)->trigger();
        HelpWindow* help = mainWindow->helpWindow();
        ASSERT_NE(help, nullptr) << command;
        if (first == nullptr) first = help;
        EXPECT_EQ(help, first) << command;
        EXPECT_TRUE(help->isVisible()) << command;
        EXPECT_EQ(help->browser().source(), QUrl::fromLocalFile(manualFile("index.md"))) << command;
        EXPECT_EQ(help->browser().document()->firstBlock().text(), "ARBEX User Manual") << command;
        // Somewhere else for the next command to bring it back from.
        help->showTopic("05-tables.md");
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
    // The contents list every chapter, the contents page first.
    const auto* chapters = first->findChild<QListWidget*>("chapterList");
    ASSERT_NE(chapters, nullptr);
    ASSERT_EQ(chapters->count(), 12);
    EXPECT_EQ(chapters->item(0)->text(), "ARBEX User Manual");
    EXPECT_EQ(chapters->item(4)->text(), "The dialogs");
    EXPECT_EQ(chapters->currentRow(), 5);  // 05-tables.md
    // Closing the main window closes the help, so that the program ends.
    EXPECT_TRUE(mainWindow->close());
    EXPECT_FALSE(first->isVisible());
}

TEST_F(HelpWindowTest, WithoutTheManualHelpSaysWhereItLooked) {
    services.documentationFolder = dir.path() + '/';
    mainWindow->action(Action::HelpTopics)->trigger();
    mainWindow->action(Action::TaskHelp)->trigger();
    EXPECT_EQ(prompts.messages, QStringList(2, "Unable to find  " + dir.path() + "/manual/index.md"));
    EXPECT_EQ(mainWindow->helpWindow(), nullptr);
}

// F1 in each dialog the model commands open; the document's own Qt dialogs
// answer, and a script stands in for them where the stand must move on.
TEST_F(HelpWindowTest, F1InEachDialogOpensItsSectionOfTheDialogsChapter) {
    SessionDocument& doc = *mainWindow->activeDocument();
    arbex::testing::ScriptedPrompts script;
    script.onInitializeDialog = [](arbex::InitializeDialogData& d) {
        arbex::testing::mixedStand().fill(d);
        return true;
    };
    script.onThinningDialog = [](arbex::ThinningDialogData& d) {
        d.automatic = true;
        d.targetBasalArea = 60.0;
        return true;
    };
    const auto stepByScript = [&](Action command) {
        doc.usePrompts(&script);
        mainWindow->action(command)->trigger();
        doc.usePrompts(nullptr);
        mainWindow->refreshCommands();
    };
    struct Seen {
        QString dialog;
        bool helpShown = false;
        bool helpModal = false;
        QUrl page;
        bool helpTookAClick = false;    // the help's Contents button, while the dialog waits
        bool dialogTookAClick = false;  // then the dialog's Cancel, with the help open
    };
    // A click as the window system delivers it: a window that a modal one
    // blocks never receives it.
    const auto clickAsAPerson = [](QWidget* control) {
        QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(control->window(), control->rect().center()));
    };
    const auto pressF1In = [&](Action command) {
        Seen seen;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) return;
            seen.dialog = dialog->objectName();
            // Into the control that has the focus, as a person's key goes.
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
            HelpWindow* help = mainWindow->helpWindow();
            if (help == nullptr) {
                dialog->close();
                return;
            }
            seen.helpShown = help->isVisible();
            seen.helpModal = help->isModal();
            seen.page = help->browser().source();
            if (QTest::qWaitForWindowExposed(help)) {
                auto* bar = help->findChild<QToolBar*>("helpNavigation");
                clickAsAPerson(bar->widgetForAction(help->findChild<QAction*>("helpContents")));
                seen.helpTookAClick = help->browser().source().fileName() == "index.md";
            }
            clickAsAPerson(dialog->findChild<QPushButton*>("cancelButton"));
            seen.dialogTookAClick = !dialog->isVisible();
            if (dialog->isVisible()) dialog->close();
        });
        EXPECT_TRUE(mainWindow->action(command)->isEnabled()) << command;
        mainWindow->action(command)->trigger();
        return seen;
    };
    struct Case {
        const char* dialog;
        const char* anchor;
    };
    const auto check = [&](const Seen& seen, const Case& expected) {
        EXPECT_EQ(seen.dialog, expected.dialog);
        EXPECT_TRUE(seen.helpShown) << expected.dialog;
        // Beside the dialog, not above it: both take the mouse.
        EXPECT_FALSE(seen.helpModal) << expected.dialog;
        EXPECT_TRUE(seen.helpTookAClick) << expected.dialog;
        EXPECT_TRUE(seen.dialogTookAClick) << expected.dialog;
        EXPECT_EQ(seen.page.fileName(), "04-dialogs.md") << expected.dialog;
        EXPECT_EQ(seen.page.fragment(), expected.anchor) << expected.dialog;
        // The anchor is one the chapter really has, in the form Qt's Markdown reader keeps.
        EXPECT_TRUE(readFile(manualFile("04-dialogs.md"))
                        .contains(QStringLiteral("<a name=\"%1\">").arg(QLatin1String(expected.anchor))))
            << expected.anchor;
        // The dialog has gone; the help stays open, a window of the program's own.
        HelpWindow* help = mainWindow->helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible()) << expected.dialog;
        EXPECT_EQ(help->parentWidget(), nullptr) << expected.dialog;
    };

    check(pressF1In(Action::Initialize), {"initializeDialog", "initialize-dialog"});
    stepByScript(Action::Initialize);
    check(pressF1In(Action::Thin), {"thinningDialog", "thinning-dialog"});
    check(pressF1In(Action::CompareThinnings), {"compareThinningsDialog", "compare-thinnings-dialog"});
    stepByScript(Action::Thin);
    check(pressF1In(Action::Project), {"projectionDialog", "project-dialog"});
    EXPECT_TRUE(prompts.messages.isEmpty());

    // Minimized while a dialog waits, F1 brings it back beside the dialog.
    mainWindow->helpWindow()->showMinimized();
    check(pressF1In(Action::Project), {"projectionDialog", "project-dialog"});
    EXPECT_FALSE(mainWindow->helpWindow()->isMinimized());
}

// Each heading of each chapter is a heading block in the heading's bold
// type, from its first letter to its last, and keeps its anchor.
TEST_F(HelpWindowTest, EveryHeadingOfTheManualShowsAsAHeading) {
    mainWindow->help();
    HelpWindow& help = *mainWindow->helpWindow();
    const auto& chapters = help.contents().chapters();
    ASSERT_GE(chapters.size(), 11u);
    for (int chapter = 0; chapter < static_cast<int>(chapters.size()); ++chapter) {
        const QString file = chapters[static_cast<std::size_t>(chapter)].fileName;
        SCOPED_TRACE(file.toStdString());
        const HeadingLines expected = headingLinesOf(readFile(manualFile(file)));
        help.browser().setSource(help.contents().chapterUrl(chapter));
        const QTextDocument& page = *help.browser().document();
        int headings = 0;
        QSet<QString> anchors;
        for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() == 0) continue;
            ++headings;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                for (const QString& name : fragment.charFormat().anchorNames()) anchors.insert(name);
                if (fragment.text().remove(QChar(0x200B)).trimmed().isEmpty()) continue;
                EXPECT_GE(fragment.charFormat().fontWeight(), QFont::Bold) << block.text().toStdString();
            }
        }
        EXPECT_EQ(headings, expected.count);
        EXPECT_EQ(anchors, expected.anchors);
    }
}

// A topic's section is scrolled to the top of the page.
TEST_F(HelpWindowTest, ATopicScrollsToItsSection) {
    mainWindow->showHelp("04-dialogs.md#thinning-dialog");
    HelpWindow& help = *mainWindow->helpWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTextBrowser& browser = help.browser();
    const QTextCursor top = browser.cursorForPosition(QPoint(5, 5));
    // The heading of the section, or the anchor just before it.
    EXPECT_TRUE(top.block().text().contains("The Thinning dialog")) << top.block().text().toStdString();
    EXPECT_GT(browser.verticalScrollBar()->value(), 0);
}

// Clicks the link whose text is linkText on the page shown.
void clickLink(QTextBrowser& browser, const QString& linkText) {
    const QTextCursor found = browser.document()->find(linkText, 0, QTextDocument::FindCaseSensitively);
    ASSERT_FALSE(found.isNull()) << linkText.toStdString();
    QTextCursor inside(browser.document());
    inside.setPosition(found.selectionStart() + 1);
    ASSERT_TRUE(inside.charFormat().isAnchor()) << linkText.toStdString();
    browser.setTextCursor(inside);
    browser.ensureCursorVisible();
    const QPoint at = browser.cursorRect(inside).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
}

TEST_F(HelpWindowTest, LinksLeadToOtherChaptersAndTheirSectionsAndBackReturns) {
    mainWindow->help();
    HelpWindow& help = *mainWindow->helpWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTextBrowser& browser = help.browser();
    auto* chapters = help.findChild<QListWidget*>("chapterList");
    QAction* back = help.findChild<QAction*>("helpBack");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isEnabled());

    clickLink(browser, "The dialogs");
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(manualFile("04-dialogs.md")));
    EXPECT_EQ(browser.document()->firstBlock().text(), "The dialogs");
    EXPECT_EQ(chapters->currentItem()->text(), "The dialogs");
    EXPECT_TRUE(back->isEnabled());

    back->trigger();
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(manualFile("index.md")));
    clickLink(browser, "Rules for trusting the numbers");
    EXPECT_EQ(browser.source().fileName(), "05-tables.md");
    EXPECT_EQ(browser.source().fragment(), "trust-the-numbers");
    EXPECT_GT(browser.verticalScrollBar()->value(), 0);

    // The contents list leads there too.
    chapters->setCurrentRow(10);
    EXPECT_EQ(browser.source().fileName(), "10-glossary.md");
    help.findChild<QAction*>("helpContents")->trigger();
    EXPECT_EQ(browser.source().fileName(), "index.md");
}

// The chapters' pictures (../screenshots/...) are found, and the wide ones
// are shown narrower.
TEST_F(HelpWindowTest, PicturesOfAChapterAreFoundAndFitThePage) {
    mainWindow->showHelp("03-first-simulation.md");
    QTextDocument& page = *mainWindow->helpWindow()->browser().document();
    int pictures = 0;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
            if (!picture.isValid()) continue;
            ++pictures;
            const QVariant loaded = page.resource(QTextDocument::ImageResource, QUrl(picture.name()));
            const QSize natural = loadedSize(loaded);
            EXPECT_FALSE(natural.isEmpty()) << picture.name().toStdString();
            const double shown =
                picture.hasProperty(QTextFormat::ImageWidth) ? picture.width() : natural.width();
            EXPECT_LE(shown, 720.0) << picture.name().toStdString();
        }
    }
    EXPECT_GE(pictures, 3);
}

// A manual of three small pages, so that where each word is is known.
class HelpSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        write("index.md", "# Contents\n\nSee [the first page](01-first.md).\n");
        write("01-first.md", "# First\n\nNothing to find here.\n");
        write("02-second.md", "# Second\n\nA residual basal area.\n\nAnother residual stand.\n");
        help = std::make_unique<HelpWindow>(dir.path() + '/');
    }
    void write(const QString& name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString page() const { return help->browser().source().fileName(); }
    QString selection() const { return help->browser().textCursor().selectedText(); }
    int blockOfSelection() const { return help->browser().textCursor().block().blockNumber(); }

    QTemporaryDir dir;
    std::unique_ptr<HelpWindow> help;
};

TEST_F(HelpSearchTest, FindGoesOnIntoTheFollowingChaptersAndRoundAgain) {
    EXPECT_EQ(page(), "index.md");
    ASSERT_TRUE(help->find("RESIDUAL"));  // letter case does not matter
    EXPECT_EQ(page(), "02-second.md");
    EXPECT_EQ(selection(), "residual");
    const int first = blockOfSelection();
    ASSERT_TRUE(help->find("residual"));
    EXPECT_EQ(page(), "02-second.md");
    EXPECT_GT(blockOfSelection(), first);
    // Past the last one: through the other chapters and round to this page's first.
    ASSERT_TRUE(help->find("residual"));
    EXPECT_EQ(page(), "02-second.md");
    EXPECT_EQ(blockOfSelection(), first);

    help->showTopic("01-first.md");
    ASSERT_TRUE(help->find("first page", true));  // backward: the contents come before
    EXPECT_EQ(page(), "index.md");
    ASSERT_TRUE(help->find("residual", true));  // and before them, round from the end
    EXPECT_EQ(page(), "02-second.md");
    EXPECT_GT(blockOfSelection(), first);
}

TEST_F(HelpSearchTest, TheFindBarSaysWhenTheManualDoesNotHoldTheText) {
    auto* edit = help->findChild<QLineEdit*>("findEdit");
    auto* next = help->findChild<QPushButton*>("findNext");
    auto* status = help->findChild<QLabel*>("findStatus");
    ASSERT_TRUE(edit && next && status);
    QTest::keyClicks(edit, "thinning");
    next->click();
    EXPECT_EQ(status->text(), "Not found");
    EXPECT_EQ(page(), "index.md");
    edit->clear();
    QTest::keyClicks(edit, "basal");
    EXPECT_EQ(status->text(), "");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(page(), "02-second.md");
    EXPECT_EQ(selection(), "basal");
}

}  // namespace
}  // namespace arbex::gui
