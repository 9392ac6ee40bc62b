/*
 * Drives a real OutputView through its commands and checks the state they leave in the view, in
 * the document's history and in the saved font file. Each test builds its own ViewGuiFixture, so
 * documents and data folders are not shared between tests. Tables are added to the history first,
 * then a view is made on it, and commands run against both. The expected numbers depend on that
 * order, since toggles start from the view's initial options and prompts use up scripted answers
 * one by one.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>

#include "core/view/font_file.h"
#include "gui/view/view_gui_fixture.h"

namespace arbex::gui {
namespace {

using testing::ViewGuiFixture;

QString fontFile(const ViewGuiFixture& f) { return QString::fromStdString(fontFilePath(&f.folder)); }

TEST(ViewOptionsGui, TheOptionCommandsSwitchWhatTheViewStartedWith) {
    ViewGuiFixture f;
    auto view = f.makeView();  // no options given: View All Tables only
    EXPECT_TRUE(view->isChecked(ViewCommand::ViewAllTables));
    EXPECT_FALSE(view->isChecked(ViewCommand::ShowBiomass));
    EXPECT_FALSE(view->isChecked(ViewCommand::Copy));
    // The spy is attached after construction, so it counts just the two run() calls below, one
    // signal for each.
    QSignalSpy changed(view.get(), &OutputView::commandStateChanged);
    view->run(ViewCommand::ShowBiomass);
    view->run(ViewCommand::ViewAllTables);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(view->showBiomass());
    EXPECT_FALSE(view->showAllTables());
    EXPECT_TRUE(view->isChecked(ViewCommand::ShowBiomass));

    // The first option is Show Biomass and the second View All Tables, the reverse of what a view
    // without options starts with.
    OutputView given(*f.document, ViewOptions{true, false});
    EXPECT_TRUE(given.showBiomass());
    EXPECT_FALSE(given.showAllTables());
}

TEST(ViewOptionsGui, CopyAndSelectAllNeedTablesTheOthersCanAlwaysRun) {
    ViewGuiFixture f;
    auto empty = f.makeView();
    EXPECT_FALSE(empty->canRun(ViewCommand::Copy));
    EXPECT_FALSE(empty->canRun(ViewCommand::SelectAll));
    for (ViewCommand always :
         {ViewCommand::ClearOutputView, ViewCommand::IncreaseFontSize, ViewCommand::DecreaseFontSize,
          ViewCommand::ViewAllTables, ViewCommand::ShowBiomass}) {
        EXPECT_TRUE(empty->canRun(always));
    }
    f.addTable(12, 4, "Table");
    auto view = f.makeView();
    EXPECT_TRUE(view->canRun(ViewCommand::SelectAll));
    EXPECT_FALSE(view->canRun(ViewCommand::Copy));  // nothing selected yet
    view->run(ViewCommand::SelectAll);
    EXPECT_TRUE(view->canRun(ViewCommand::Copy));
}

TEST(ViewOptionsGui, ViewAllTablesOnScrollsToTheTableBeforeTheLatest) {
    ViewGuiFixture f;
    for (int i = 0; i < 9; ++i) f.addTable(12, 4, "Table");
    auto view = f.makeView(500, 200);
    // The view starts with all tables shown, so the first toggle switches the option off.
    view->toggleViewAllTables();  // off
    // visibleRange() gives access to the view's own range, so this makes table 6 the start of the
    // latest step, as if that step had added tables 6 to 8.
    view->visibleRange() = {6, 6};
    view->toggleViewAllTables();  // on
    EXPECT_EQ(view->visibleRange().stepFirstTable, 6);
    EXPECT_EQ(view->visibleRange().firstShownTable, 0);
    // The nine tables have the indexes 0 to 8. The latest is 8, so the view scrolls to the title
    // of table 7.
    EXPECT_EQ(view->verticalScrollBar()->value(), f.document->history.tables[7].titleTop);
    view->toggleViewAllTables();  // off again: the latest step, from the top
    EXPECT_EQ(view->visibleRange().firstShownTable, 6);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    // The layout now begins with table 6, so its title lies 5 pixels from the top although six
    // tables precede it in the history.
    EXPECT_EQ(f.document->history.tables[6].titleTop, 5);
}

TEST(ViewOptionsGui, ClearOutputAsksAndThenDisablesTheTableCommands) {
    ViewGuiFixture f;
    f.addTable(30, 4, "Table");
    auto view = f.makeView(400, 200);
    view->refreshView();
    view->selectAll();
    const int height = view->layout().totalHeight;
    // Both scroll bars go to their ends so that the return to (0, 0) after clearing can be seen;
    // the assertion below makes sure there was something to scroll.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    ASSERT_GT(view->verticalScrollBar()->value(), 0);
    // The first call is answered with no and the second with yes.
    f.prompts.answers = {false, true};
    view->clearOutputView();
    // lastTable is an index: 0 means the one table is still there, -1 further down means the
    // history is empty.
    EXPECT_EQ(f.document->history.lastTable, 0);
    EXPECT_GT(view->verticalScrollBar()->value(), 0);  // nothing cleared, nothing moved
    view->clearOutputView();
    // Back at the top, where the introduction is drawn.
    EXPECT_EQ(view->scrollPosition(), QPoint(0, 0));
    EXPECT_EQ(f.prompts.texts(),
              (std::vector<std::string>(2, "Clear the Output View (maintain the state of the stand)?")));
    EXPECT_EQ(f.document->history.lastTable, -1);
    EXPECT_FALSE(view->canSelectAll());
    EXPECT_FALSE(view->canSave());
    EXPECT_FALSE(view->canCopy());
    EXPECT_EQ(view->layout().totalHeight, height);  // the scroll extent stays
    EXPECT_TRUE(view->selection().selectAll);       // and so does Select All
}

TEST(ViewOptionsGui, ModifiedStatusFollowsTheDocument) {
    ViewGuiFixture f;
    auto view = f.makeView();
    // Eight blanks, as many characters as "Modified" has.
    EXPECT_EQ(view->modifiedStatusText(), "        ");
    f.document->modified = true;
    EXPECT_EQ(view->modifiedStatusText(), "Modified");
}

TEST(ViewFont, StartsWithTheDefaultAndSavesEveryChange) {
    ViewGuiFixture f;
    // Without a saved file the view has to fall back to its default height of 18.
    QFile::remove(fontFile(f));
    f.addTable(3, 3, "Table");
    auto view = f.makeView();
    EXPECT_EQ(view->fontDescription().height, 18);
    // Height 18 is the font's cell: the line sample measures 18 pixels high.
    EXPECT_EQ(view->layout().lineHeight, 18);
    EXPECT_EQ(QFontMetrics(view->screenFont()).boundingRect("22288822.2288").height(), 18);
    EXPECT_TRUE(view->screenFont().fixedPitch() || QFontInfo(view->screenFont()).fixedPitch());
    // Making a view and laying it out writes no font file; only a change of size does.
    EXPECT_FALSE(QFile::exists(fontFile(f)));
    const int lineHeight = view->layout().lineHeight;
    const int width = f.document->history.tables[0].columnWidths[1];

    view->increaseFontSize();
    QFile file(fontFile(f));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 60);
    // The height is stored as four bytes, lowest first: 0x13 is 19, one more than the default 18.
    EXPECT_EQ(bytes.mid(6, 4), QByteArray("\x13\0\0\0", 4));
    EXPECT_EQ(bytes.mid(28, 12), QByteArray("Courier New\0", 12));
    EXPECT_EQ(view->layout().lineHeight, 19);
    EXPECT_GE(f.document->history.tables[0].columnWidths[1], width);

    // Four steps down from 19 give 15, so each step is one pixel.
    for (int i = 0; i < 4; ++i) view->decreaseFontSize();
    EXPECT_EQ(view->fontDescription().height, 15);
    EXPECT_EQ(view->layout().lineHeight, 15);
    EXPECT_LT(view->layout().lineHeight, lineHeight);
}

TEST(ViewFont, ASavedFontIsUsedByTheNextViewAndAShortFileIsIgnored) {
    ViewGuiFixture f;
    FontDescription saved;
    saved.height = 12;
    ASSERT_TRUE(writeFontFile(fontFilePath(&f.folder), saved));
    auto view = f.makeView();
    EXPECT_EQ(view->fontDescription().height, 12);
    // 12 is the smallest height: a decrease leaves it there, while an increase still goes to 13.
    view->decreaseFontSize();
    EXPECT_EQ(view->fontDescription().height, 12);
    view->increaseFontSize();
    EXPECT_EQ(view->fontDescription().height, 13);

    // A complete file has 60 bytes. These 20 replace the saved height of 13, and the next view
    // starts with the default 18 instead of reading them.
    QFile file(fontFile(f));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(20, 'x'));
    file.close();
    auto other = f.makeView();
    EXPECT_EQ(other->fontDescription().height, 18);
}

TEST(ViewDocument, FirstViewServesTheModelUntilItCloses) {
    ViewGuiFixture f;
    // No output view exists yet, so this sets the range of the document's stand-alone view; the
    // first real view takes it over, which the check for 2 below shows.
    f.document->firstView().visibleRange() = {2, 3};
    {
        auto view = f.makeView();
        EXPECT_EQ(&f.document->firstView(), static_cast<DocumentView*>(view.get()));
        EXPECT_EQ(view->visibleRange().firstShownTable, 2);
        // A second view on the same document does not displace the first one.
        auto second = f.makeView();
        EXPECT_EQ(&f.document->firstView(), static_cast<DocumentView*>(view.get()));
    }
    // The block destroys the second view before the first. With both gone, the document serves a
    // HeadlessView again.
    EXPECT_NE(dynamic_cast<HeadlessView*>(&f.document->firstView()), nullptr);
}

}  // namespace
}  // namespace arbex::gui
