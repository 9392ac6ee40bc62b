// The Initialize dialog driven through its real controls.
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "gui/dialogs/initial_dlg.h"
#include "support/scripted_prompts.h"

namespace {

using arbex::testing::ScriptedPrompts;

// Exercises the Initialize dialog through its numbered controls, with a fixture that owns the data
// record, the scripted prompts and the dialog built on both. Helpers find a control by its number,
// replace an edit's text, click radios and buttons, and read back the entry list. A test usually
// adds species entries, fills the remaining fields, scripts its answers and presses OK. It then
// checks the prompts and the focus, or the values the dialog wrote to the data record.
class InitializeDialogTest : public ::testing::Test {
protected:
    // The dialog is shown at once because focus checks and simulated input need a visible window.
    InitializeDialogTest() : dialog(members, prompts) { dialog.show(); }

    template <typename W>
    W* child(const char* name) {
        W* widget = dialog.findChild<W*>(name);
        // The failure is not fatal and the null pointer is still returned, so the caller may crash
        // next; the name printed here tells which control was missing.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The temporary byte array lives until the end of the full expression, so the pointer handed
    // to child stays valid during the lookup.
    QLineEdit* edit(int id) { return child<QLineEdit>(QStringLiteral("edit%1").arg(id).toLatin1()); }
    // Replaces the whole content through key events, so the edit's own key handling takes part. An
    // empty text just clears the edit.
    void type(int id, const QString& text) {
        QLineEdit* field = edit(id);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    void press(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void pick(int radio) {
        auto* button = child<QRadioButton>(QStringLiteral("radio%1").arg(radio).toLatin1());
        // Clicks near the left edge, on the round indicator. The centre of a wide radio button can
        // lie beyond its label, where a click does not select it.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void addEntry(int speciesRadio, const QString& dbh, const QString& trees) {
        pick(speciesRadio);
        type(1029, dbh);
        type(1030, trees);
        press("button1114");
    }
    void fillUnthinnedStand() {
        pick(1006);
        pick(1000);
        type(1002, "4");
        type(1004, "1");
    }
    QStringList listLines() {
        QStringList lines;
        auto* list = child<QListWidget>("list1013");
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    // Gives an empty string before the first prompt, since back() on an empty vector is undefined.
    std::string lastPrompt() const { return prompts.prompts.empty() ? "" : prompts.prompts.back().text; }
    // The check moved the focus to this edit and selected its whole text.
    void expectFocusWithSelection(int id) {
        EXPECT_EQ(dialog.focusWidget(), edit(id));
        EXPECT_EQ(edit(id)->selectedText(), edit(id)->text());
    }

    // The dialog is declared last because it is built from the other two; members are constructed
    // in this order and destroyed in reverse, so both outlive it.
    arbex::InitialDialogData members;
    ScriptedPrompts prompts;
    initialDlg dialog;
};

TEST_F(InitializeDialogTest, CaptionControlsAndStartingState) {
    EXPECT_EQ(dialog.windowTitle(), "Initialize");
    EXPECT_EQ(edit(1009)->text(), "30");
    EXPECT_EQ(edit(1010)->text(), "90");
    EXPECT_FALSE(edit(1009)->isEnabled());
    EXPECT_FALSE(edit(1008)->isEnabled());
    EXPECT_EQ(edit(1032)->text(), "0");
    EXPECT_TRUE(edit(1038)->isReadOnly());
    EXPECT_EQ(dialog.focusWidget(), edit(1004));
    EXPECT_EQ(child<QRadioButton>("radio1023")->text(), "northern red oak");
}

TEST_F(InitializeDialogTest, AddEntryMergesIntoOneLineAtTheEnd) {
    addEntry(1026, "12", "5");
    addEntry(1016, "8", "10");
    addEntry(1026, "12", "3");
    EXPECT_EQ(listLines(), (QStringList{"10.00 black cherry 8 in.", "8.00 white oak 12 in."}));
    EXPECT_EQ(edit(1032)->text(), "9.77");
    EXPECT_EQ(edit(1038)->text(), "18.00");
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogTest, AddEntryRefusesBadDbhClasses) {
    // An empty class gets the range message, while a letter gets the one about integers.
    const std::pair<QString, std::string> cases[] = {
        {"0", "Please enter an integer from 1 to 30"},
        {"31", "Please enter an integer from 1 to 30"},
        {"", "Please enter an integer from 1 to 30"},
        {"a", "Please specify an Integer"},
    };
    for (const auto& [dbh, message] : cases) {
        SCOPED_TRACE(dbh.toStdString());
        addEntry(1026, dbh, "5");
        EXPECT_EQ(lastPrompt(), message);
        expectFocusWithSelection(1029);
        EXPECT_TRUE(listLines().isEmpty());
    }
    // Both ends of the range are accepted and add no prompt, so the count below stays at the four
    // refusals.
    addEntry(1026, "1", "5");
    addEntry(1026, "30", "5");
    EXPECT_EQ(listLines(), (QStringList{"5.00 white oak 1 in.", "5.00 white oak 30 in."}));
    EXPECT_EQ(prompts.prompts.size(), 4u);
}

// The total is tested at both limits: 29.99 falls just short of 30, and adding 1770.01 brings it
// to exactly 1800.00, which passes.
TEST_F(InitializeDialogTest, EighteenHundredTreesPassAndTwentyNineNinetyNineDoNot) {
    addEntry(1026, "10", "29.99");
    fillUnthinnedStand();
    press("buttonOk");
    EXPECT_EQ(lastPrompt(), "The total Trees per acre must be in the range of 30 to 1800");
    expectFocusWithSelection(1030);
    EXPECT_TRUE(dialog.isVisible());

    addEntry(1016, "10", "1770.01");
    EXPECT_EQ(edit(1038)->text(), "1800.00");
    press("buttonOk");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Entries are written as one string in list order, each closed by a bar, including the last.
    EXPECT_EQ(members.entries, "29.99 white oak 10 in.|1770.01 black cherry 10 in.|");
    EXPECT_EQ(members.entryCount, 2);
}

TEST_F(InitializeDialogTest, SiteIndexAndDominantHeightTogetherAreRefused) {
    addEntry(1026, "10", "100");
    fillUnthinnedStand();
    type(1011, "60");
    press("buttonOk");
    EXPECT_EQ(lastPrompt(), "Please enter only one of Dominant Codominat or Oak Site Index");
    expectFocusWithSelection(1011);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(InitializeDialogTest, NoToTheBasalAreaQuestionIsRemembered) {
    const std::string question =
        "This model was based on initial basal areas of 83 to 193 square feet.\n\nDo you wish to reenter?";
    addEntry(1026, "10", "100");
    fillUnthinnedStand();
    // Replaces the radio picked by fillUnthinnedStand but keeps its two typed values; edit 1008 is
    // enabled only after this click.
    pick(1005);
    ASSERT_TRUE(edit(1008)->isEnabled());
    // Above the upper limit of 193, so OK asks the question instead of closing.
    type(1008, "200");
    // True means Yes, re-enter: the dialog stays open with the value selected.
    prompts.answers = {true};
    press("buttonOk");
    EXPECT_EQ(lastPrompt(), question);
    expectFocusWithSelection(1008);
    EXPECT_TRUE(dialog.isVisible());

    // False keeps the value of 200. The same text is then accepted and the refusal to re-enter is
    // stored with it.
    prompts.answers = {false};
    press("buttonOk");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(members.basalAreaDeclined);
    EXPECT_EQ(members.priorBasalAreaText, "200");
    EXPECT_EQ(prompts.prompts.size(), 2u);
}

// No entry, diameter or height is typed, and OK still closes without a prompt, so this choice
// skips the checks the other tests run into.
TEST_F(InitializeDialogTest, ExistingStandTableFromDiskClosesWithoutOtherChecks) {
    pick(1007);
    EXPECT_FALSE(edit(1004)->isEnabled());
    EXPECT_FALSE(child<QListWidget>("list1013")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("button1114")->isEnabled());
    press("buttonOk");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(members.tableInput, 3);
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogTest, F3AndATypedRAskToRemoveTheSelectedEntries) {
    addEntry(1026, "10", "10");
    addEntry(1026, "12", "20");
    auto* list = child<QListWidget>("list1013");
    // The click goes to the viewport because visualItemRect gives viewport coordinates. It selects
    // the first row, the entry both removal requests act on.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // Used in order: No to F3 leaves both lines, Yes to the typed r removes the selected one.
    prompts.answers = {false, true};
    QTest::keyClick(list, Qt::Key_F3);
    EXPECT_EQ(listLines().size(), 2);
    type(1030, "r");  // never reaches the edit: it asks instead
    EXPECT_EQ(edit(1030)->text(), "");
    EXPECT_EQ(listLines(), QStringList{"20.00 white oak 12 in."});
    EXPECT_EQ(edit(1038)->text(), "20.00");
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"Remove the selected entries?", "Remove the selected entries?"}));
}

TEST_F(InitializeDialogTest, ClearAllInputsAsksAndEmptiesTheFields) {
    addEntry(1026, "10", "100");
    fillUnthinnedStand();
    press("button1014");
    EXPECT_EQ(lastPrompt(), "Clear all input fields?");
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_FALSE(child<QRadioButton>("radio1006")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("radio1026")->isChecked());
    EXPECT_EQ(edit(1002)->text(), "");
    // This edit shows its starting value of 30 after the clear, unlike the emptied 1002.
    EXPECT_EQ(edit(1009)->text(), "30");
}

#ifdef ARBEX_SCREENSHOTS
TEST_F(InitializeDialogTest, Screenshot) {
    addEntry(1026, "12", "45.5");
    addEntry(1016, "8", "60");
    addEntry(1023, "14", "32.25");
    fillUnthinnedStand();
    // Saving an image does not create folders, so the target folder is made first. The macro must
    // be a string literal, because it is joined to the file name below.
    QDir().mkpath(ARBEX_SCREENSHOTS);
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(ARBEX_SCREENSHOTS "/dialog_initialize.png")));
}
#endif

}  // namespace
