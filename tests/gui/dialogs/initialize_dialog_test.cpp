// The Initialize dialog driven through its real controls.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "core/document/stand_document.h"
#include "core/steps/initialize_stand.h"
#include "gui/dialogs/initialize_dialog.h"
#include "gui/dialogs/qt_prompt_port.h"
#include "support/screenshot_file.h"
#include "support/scripted_prompts.h"

namespace {

using arbex::testing::ScriptedPrompts;

// Tests the Initialize dialog by its named controls, and also the path that loads a stand table
// file and opens the dialog again. For the first part a fixture owns the data record, the scripted
// prompts and the dialog, and its helpers type, click and read the entry list. For the second,
// LoadingPerson stands in for the user: it answers the dialogs that initializeStand opens, chooses
// a prepared file in the first run, and records what the second run shows before cancelling. The
// loading test writes that file anew for each case and compares the recorded values.
class InitializeDialogTest : public ::testing::Test {
protected:
    // Showing the dialog here gives each test a visible window, which focusWidget and the
    // simulated keys depend on.
    InitializeDialogTest() : dialog(members, prompts) { dialog.show(); }

    template <typename W>
    W* child(const char* name) {
        W* widget = dialog.findChild<W*>(name);
        // Reports the missing name but does not stop the test; helpers that use the returned
        // pointer would then crash on null.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    // Select all and Backspace remove a starting value such as 30 or 90, which would otherwise
    // stay in front of the typed text. Passing an empty text leaves the edit empty.
    void type(const char* name, const QString& text) {
        QLineEdit* field = edit(name);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    void press(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void pick(const char* radio) {
        auto* button = child<QRadioButton>(radio);
        // Aims at the indicator near the left edge, since the middle of a stretched radio button
        // may be outside the area that reacts to clicks.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Goes through the same controls as a user, so a refused entry shows up as a prompt and an
    // unchanged list. The three values are set again on every call, whatever the last one left
    // behind.
    void addEntry(const char* speciesRadio, const QString& dbh, const QString& trees) {
        pick(speciesRadio);
        type("entryDbhEdit", dbh);
        type("entryTreesEdit", trees);
        press("addEntryButton");
    }
    // Supplies the fields that OK checks besides the entries. Age and site index keep their
    // starting values of 30 and 90, so a test that types a dominant height must deal with the site
    // index as well.
    void fillUnthinnedStand() {
        pick("unthinnedStandRadio");
        pick("insideBarkRadio");
        type("topDiameterEdit", "4");
        type("stumpHeightEdit", "1");
    }
    QStringList listLines() {
        QStringList lines;
        auto* list = child<QListWidget>("entryList");
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    // The empty result before any prompt also lets tests print it as a failure note.
    std::string lastPrompt() const { return prompts.prompts.empty() ? "" : prompts.prompts.back().text; }
    // The check moved the focus to this edit and selected its whole text.
    void expectFocusWithSelection(const char* name) {
        EXPECT_EQ(dialog.focusWidget(), edit(name));
        EXPECT_EQ(edit(name)->selectedText(), edit(name)->text());
    }

    // Must stay ahead of the dialog, as must prompts: the dialog is constructed from both and is
    // destroyed before them.
    arbex::InitializeDialogData members;
    ScriptedPrompts prompts;
    arbex::gui::InitializeDialog dialog;
};

TEST_F(InitializeDialogTest, CaptionControlsAndStartingState) {
    EXPECT_EQ(dialog.windowTitle(), "Initialize");
    EXPECT_EQ(edit("standAgeEdit")->text(), "30");
    EXPECT_EQ(edit("siteIndexEdit")->text(), "90");
    EXPECT_FALSE(edit("priorBasalAreaEdit")->isEnabled());
    EXPECT_EQ(edit("basalAreaTotalEdit")->text(), "0");
    EXPECT_TRUE(edit("treesTotalEdit")->isReadOnly());
    EXPECT_EQ(dialog.focusWidget(), edit("stumpHeightEdit"));
    EXPECT_EQ(child<QRadioButton>("speciesRadio_northernRedOak")->text(), "northern red oak");
}

TEST_F(InitializeDialogTest, AddEntryMergesIntoOneLineAtTheEnd) {
    addEntry("speciesRadio_whiteOak", "12", "5");
    addEntry("speciesRadio_blackCherry", "8", "10");
    addEntry("speciesRadio_whiteOak", "12", "3");
    // Merging adds 5 and 3 trees into one line of 8.00 and puts it last, although white oak was
    // entered first.
    EXPECT_EQ(listLines(), (QStringList{"10.00 black cherry 8 in.", "8.00 white oak 12 in."}));
    EXPECT_EQ(edit("basalAreaTotalEdit")->text(), "9.77");
    EXPECT_EQ(edit("treesTotalEdit")->text(), "18.00");
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogTest, AddEntryRefusesBadDbhClasses) {
    // Zero and 31 lie just outside the limits of 1 and 30. The empty text shares their message,
    // and only the letter is reported as not being an integer.
    const std::pair<QString, std::string> cases[] = {
        {"0", "Please enter an integer from 1 to 30"},
        {"31", "Please enter an integer from 1 to 30"},
        {"", "Please enter an integer from 1 to 30"},
        {"a", "Please specify an Integer"},
    };
    for (const auto& [dbh, message] : cases) {
        SCOPED_TRACE(dbh.toStdString());
        addEntry("speciesRadio_whiteOak", dbh, "5");
        EXPECT_EQ(lastPrompt(), message);
        expectFocusWithSelection("entryDbhEdit");
        // Each refused entry must leave the list untouched, so the rows can share one dialog.
        EXPECT_TRUE(listLines().isEmpty());
    }
    addEntry("speciesRadio_whiteOak", "1", "5");
    addEntry("speciesRadio_whiteOak", "30", "5");
    EXPECT_EQ(listLines(), (QStringList{"5.00 white oak 1 in.", "5.00 white oak 30 in."}));
    // Counts the four refusals above; the two entries at the limits must not have added a prompt.
    EXPECT_EQ(prompts.prompts.size(), 4u);
}

TEST_F(InitializeDialogTest, EighteenHundredTreesPassAndTwentyNineNinetyNineDoNot) {
    addEntry("speciesRadio_whiteOak", "10", "29.99");
    fillUnthinnedStand();
    press("okButton");
    EXPECT_EQ(lastPrompt(), "The total Trees per acre must be in the range of 30 to 1800");
    // The total itself is read-only, so the focus goes to the edit where trees are typed.
    expectFocusWithSelection("entryTreesEdit");
    EXPECT_TRUE(dialog.isVisible());

    // 29.99 + 1770.01 = 1800.00, the highest total that passes.
    addEntry("speciesRadio_blackCherry", "10", "1770.01");
    EXPECT_EQ(edit("treesTotalEdit")->text(), "1800.00");
    press("okButton");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(members.entries, "29.99 white oak 10 in.|1770.01 black cherry 10 in.|");
    EXPECT_EQ(members.entryCount, 2);
}

TEST_F(InitializeDialogTest, SiteIndexAndDominantHeightTogetherAreRefused) {
    addEntry("speciesRadio_whiteOak", "10", "100");
    fillUnthinnedStand();
    // The site index edit already holds 90, so typing a height is enough to have both filled.
    type("dominantHeightEdit", "60");
    press("okButton");
    EXPECT_EQ(lastPrompt(), "Please enter only one of Dominant Codominat or Oak Site Index");
    expectFocusWithSelection("dominantHeightEdit");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(InitializeDialogTest, AgeAndSiteIndexFollowTheTableInputChoice) {
    struct Case {
        const char* radio;
        bool enabled;
    };
    // The file choice comes before each of the other two, so both the unthinned and the thinned
    // radio are seen to enable the edits again after they were disabled.
    for (const Case& c : {Case{"standTableFileRadio", false}, Case{"unthinnedStandRadio", true},
                          Case{"standTableFileRadio", false}, Case{"thinnedStandRadio", true}}) {
        pick(c.radio);
        EXPECT_EQ(edit("standAgeEdit")->isEnabled(), c.enabled) << c.radio;
        EXPECT_EQ(edit("siteIndexEdit")->isEnabled(), c.enabled) << c.radio;
        EXPECT_EQ(edit("dominantHeightEdit")->isEnabled(), c.enabled) << c.radio;
    }
    // Disabling the edits must not clear them: the starting values survive all four switches.
    EXPECT_EQ(edit("standAgeEdit")->text(), "30");
    EXPECT_EQ(edit("siteIndexEdit")->text(), "90");
}

TEST_F(InitializeDialogTest, AStandOfItsOwnAgeAndDominantHeight) {
    addEntry("speciesRadio_whiteOak", "10", "100");
    fillUnthinnedStand();
    type("standAgeEdit", "45");
    // Has to be emptied, or the starting 90 together with the height would be refused as two
    // answers to one question.
    type("siteIndexEdit", "");
    type("dominantHeightEdit", "60");
    press("okButton");
    // Fatal, because the members checked below are only meaningful after an accepted OK. The last
    // prompt is printed to show what held the dialog open.
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << lastPrompt();
    EXPECT_EQ(members.standAge, 45.0);
    // An empty site index edit is stored as -1, which keeps it apart from a typed value.
    EXPECT_EQ(members.siteIndex, -1.0);
    EXPECT_EQ(members.dominantHeight, 60.0);
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogTest, AgeOutsideTheFittedRangeIsQuestioned) {
    addEntry("speciesRadio_whiteOak", "10", "100");
    fillUnthinnedStand();
    // Above 58, so the dialog asks but leaves the decision to the user; the 0 typed further down
    // is refused with a plain message instead.
    type("standAgeEdit", "65");
    prompts.answers = {true};  // Yes: re-enter
    press("okButton");
    EXPECT_EQ(lastPrompt(),
              "This model was based on stands of ages 19 to 58 years.\n\nDo you wish to reenter?");
    // Yes returns to the age edit with its text selected and the dialog still open.
    expectFocusWithSelection("standAgeEdit");
    type("standAgeEdit", "0");
    press("okButton");
    EXPECT_EQ(lastPrompt(), "Please enter a real number from 19 to 58");
    expectFocusWithSelection("standAgeEdit");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(InitializeDialogTest, NoToTheBasalAreaQuestionIsRemembered) {
    const std::string question =
        "This model was based on initial basal areas of 83 to 193 square feet.\n\nDo you wish to reenter?";
    addEntry("speciesRadio_whiteOak", "10", "100");
    fillUnthinnedStand();
    // Switches the stand kind after the common fields are filled, which enables the prior basal
    // area edit and leaves the other values alone.
    pick("thinnedStandRadio");
    // Fatal, since keys sent to a disabled edit are lost and the later checks would fail for a
    // misleading reason.
    ASSERT_TRUE(edit("priorBasalAreaEdit")->isEnabled());
    type("priorBasalAreaEdit", "200");
    prompts.answers = {true};
    press("okButton");
    EXPECT_EQ(lastPrompt(), question);
    expectFocusWithSelection("priorBasalAreaEdit");
    EXPECT_TRUE(dialog.isVisible());

    // A new answer for the second OK. The text is still 200, so only the reply differs between
    // staying open and closing.
    prompts.answers = {false};
    press("okButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(members.basalAreaDeclined);
    EXPECT_EQ(members.priorBasalAreaText, "200");
    // One question for each press of OK, and nothing else asked.
    EXPECT_EQ(prompts.prompts.size(), 2u);
}

TEST_F(InitializeDialogTest, ExistingStandTableFromDiskClosesWithoutOtherChecks) {
    // The stand kind is the only input given; OK accepts it with the entry list empty and the
    // stump height edit disabled.
    pick("standTableFileRadio");
    EXPECT_FALSE(edit("stumpHeightEdit")->isEnabled());
    EXPECT_FALSE(child<QListWidget>("entryList")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("addEntryButton")->isEnabled());
    press("okButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(members.tableInput, 3);
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogTest, F3AndATypedRAskToRemoveTheSelectedEntries) {
    addEntry("speciesRadio_whiteOak", "10", "10");
    addEntry("speciesRadio_whiteOak", "12", "20");
    auto* list = child<QListWidget>("entryList");
    // The row's rectangle is relative to the viewport, so the click is sent there and not to the
    // list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // The first answer belongs to F3 and keeps both lines; the second belongs to the typed r and
    // removes the 10 in. line, leaving a total of 20.00.
    prompts.answers = {false, true};
    QTest::keyClick(list, Qt::Key_F3);
    EXPECT_EQ(listLines().size(), 2);
    type("entryTreesEdit", "r");  // never reaches the edit: it asks instead
    EXPECT_EQ(edit("entryTreesEdit")->text(), "");
    EXPECT_EQ(listLines(), QStringList{"20.00 white oak 12 in."});
    EXPECT_EQ(edit("treesTotalEdit")->text(), "20.00");
    EXPECT_EQ(prompts.texts(),
              (std::vector<std::string>{"Remove the selected entries?", "Remove the selected entries?"}));
}

TEST_F(InitializeDialogTest, ClearAllInputsAsksAndEmptiesTheFields) {
    addEntry("speciesRadio_whiteOak", "10", "100");
    fillUnthinnedStand();
    // No answer is scripted, so the test relies on the reply ScriptedPrompts gives when its
    // answers are empty.
    press("clearAllButton");
    EXPECT_EQ(lastPrompt(), "Clear all input fields?");
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_FALSE(child<QRadioButton>("unthinnedStandRadio")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("speciesRadio_whiteOak")->isChecked());
    EXPECT_EQ(edit("topDiameterEdit")->text(), "");
    // The age shows its starting 30 after the clear, while the top diameter is left empty.
    EXPECT_EQ(edit("standAgeEdit")->text(), "30");
}

// The real loader and the real dialog: choose the file, then look at what
// the dialog shows when it opens again, and cancel.
class LoadingPerson : public arbex::gui::QtPromptPort {
public:
    // Takes the path that execFileDialog will hand back. The port gets no parent widget, as there
    // is no main window in this test.
    explicit LoadingPerson(QString file) : QtPromptPort(nullptr), file_(std::move(file)) {}

    // Copies of what the reopened dialog showed, kept here because the test reads them after
    // initializeStand has returned and the dialog may be gone.
    QString age, site;
    bool ageEnabled = false;
    bool siteEnabled = false;

protected:
    // Message boxes are answered with OK without being shown, so a message cannot block the test.
    QMessageBox::StandardButton execMessageBox(QMessageBox&) override { return QMessageBox::Ok; }
    // Replaces the modal loop: the dialog is shown, worked on directly and its result returned.
    // The first call chooses the file radio and presses OK; any later call records the age and
    // site index edits and cancels.
    int execDialog(QDialog& dialog) override {
        dialog.show();
        auto* ageEdit = dialog.findChild<QLineEdit*>("standAgeEdit");
        auto* siteEdit = dialog.findChild<QLineEdit*>("siteIndexEdit");
        if (++runs_ == 1) {
            QTest::mouseClick(dialog.findChild<QRadioButton*>("standTableFileRadio"), Qt::LeftButton, {},
                              QPoint(6, 5));
            QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
            // The result comes from the dialog itself, so a refused OK is not reported as
            // accepted.
            return dialog.result();
        }
        age = ageEdit->text();
        site = siteEdit->text();
        ageEnabled = ageEdit->isEnabled();
        siteEnabled = siteEdit->isEnabled();
        // Rejecting the dialog keeps its own result in step with the value returned.
        dialog.reject();
        return QDialog::Rejected;
    }
    // Returns the prepared path at once, so no file dialog opens.
    std::optional<QString> execFileDialog(QFileDialog&) override { return file_; }

private:
    QString file_;
    // Counts the dialogs of one load. It starts at 0 for each new LoadingPerson, so one object
    // serves a single load only.
    int runs_ = 0;
};

TEST(InitializeDialogLoading, AStandTableFileShowsItsAgeAndSiteIndexAboveZero) {
    struct Case {
        const char* header;  // fields 4 and 5: age and site index
        const char* age;
        const char* site;
    };
    // The first header carries 45 and 70, and the dialog must show both. The second carries 0 in
    // both fields, which does not count as a value, so the starting 30 and 90 remain.
    const Case cases[] = {
        {"0,43.63,43.63,45,70,10,10,3,3,ob,d,4.000000,45.000000,1.000000", "45", "70"},
        {"1,0.00,43.63,0,0,10,10,3,3,ob,d,4.000000,45.000000,1.000000", "30", "90"},
    };
    // Removes the folder and the file in it when the test ends, also after a failed check.
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const QString file = folder.filePath("stand.stb");
        QFile out(file);
        // Every case writes to the same path, so the file is truncated to drop the previous
        // header.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QByteArray(c.header) + "\r\n80.00\r\n");
        // Closing flushes the buffered text to disk before the loader opens the file.
        out.close();
        LoadingPerson person(file);
        arbex::StandDocument document(person);
        EXPECT_FALSE(arbex::initializeStand(document));  // cancelled in the reopened dialog
        EXPECT_EQ(person.age, c.age);
        EXPECT_EQ(person.site, c.site);
        // Loading a file must leave the edits usable, although choosing the file radio disables
        // them.
        EXPECT_TRUE(person.ageEnabled);
        EXPECT_TRUE(person.siteEnabled);
    }
}

// Saves a picture of a filled dialog; the only check is that the image could be written.
TEST_F(InitializeDialogTest, Screenshot) {
    addEntry("speciesRadio_whiteOak", "12", "45.5");
    addEntry("speciesRadio_blackCherry", "8", "60");
    addEntry("speciesRadio_northernRedOak", "14", "32.25");
    fillUnthinnedStand();
    EXPECT_TRUE(dialog.grab().save(arbex::testing::screenshotFile("dialog_initialize.png")));
}

}  // namespace
