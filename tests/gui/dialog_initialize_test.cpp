// The Initialize dialog driven through its real controls.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/initial_dlg.h"
#include "dialogs/qt_prompt_port.h"
#include "model/initialize_stand.h"
#include "model/stand_document.h"
#include "support/scripted_prompts.h"

namespace {

using arbex::testing::ScriptedPrompts;

class InitializeDialogTest : public ::testing::Test {
protected:
    InitializeDialogTest() : dialog(members, prompts) { dialog.show(); }

    template <typename W>
    W* child(const char* name) {
        W* widget = dialog.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* edit(int id) { return child<QLineEdit>(QStringLiteral("edit%1").arg(id).toLatin1()); }
    void type(int id, const QString& text) {
        QLineEdit* field = edit(id);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    void press(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void pick(int radio) {
        auto* button = child<QRadioButton>(QStringLiteral("radio%1").arg(radio).toLatin1());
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
    std::string lastPrompt() const { return prompts.prompts.empty() ? "" : prompts.prompts.back().text; }
    // The check moved the focus to this edit and selected its whole text.
    void expectFocusWithSelection(int id) {
        EXPECT_EQ(dialog.focusWidget(), edit(id));
        EXPECT_EQ(edit(id)->selectedText(), edit(id)->text());
    }

    arbex::InitialDialogData members;
    ScriptedPrompts prompts;
    initialDlg dialog;
};

TEST_F(InitializeDialogTest, CaptionControlsAndStartingState) {
    EXPECT_EQ(dialog.windowTitle(), "Initialize");
    EXPECT_EQ(edit(1009)->text(), "30");
    EXPECT_EQ(edit(1010)->text(), "90");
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
    addEntry(1026, "1", "5");
    addEntry(1026, "30", "5");
    EXPECT_EQ(listLines(), (QStringList{"5.00 white oak 1 in.", "5.00 white oak 30 in."}));
    EXPECT_EQ(prompts.prompts.size(), 4u);
}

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

TEST_F(InitializeDialogTest, AgeAndSiteIndexFollowTheTableInputChoice) {
    struct Case {
        int radio;
        bool enabled;
    };
    for (const Case& c : {Case{1007, false}, Case{1006, true}, Case{1007, false}, Case{1005, true}}) {
        pick(c.radio);
        EXPECT_EQ(edit(1009)->isEnabled(), c.enabled) << c.radio;
        EXPECT_EQ(edit(1010)->isEnabled(), c.enabled) << c.radio;
        EXPECT_EQ(edit(1011)->isEnabled(), c.enabled) << c.radio;
    }
    EXPECT_EQ(edit(1009)->text(), "30");
    EXPECT_EQ(edit(1010)->text(), "90");
}

TEST_F(InitializeDialogTest, AStandOfItsOwnAgeAndDominantHeight) {
    addEntry(1026, "10", "100");
    fillUnthinnedStand();
    type(1009, "45");
    type(1010, "");
    type(1011, "60");
    press("buttonOk");
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << lastPrompt();
    EXPECT_EQ(members.standAge, 45.0);
    EXPECT_EQ(members.siteIndex, -1.0);
    EXPECT_EQ(members.dominantHeight, 60.0);
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(InitializeDialogTest, AgeOutsideTheFittedRangeIsQuestioned) {
    addEntry(1026, "10", "100");
    fillUnthinnedStand();
    type(1009, "65");
    prompts.answers = {true};  // Yes: re-enter
    press("buttonOk");
    EXPECT_EQ(lastPrompt(), "This model was based on stands of ages 19 to 58 years.\n\nDo you wish to reenter?");
    expectFocusWithSelection(1009);
    type(1009, "0");
    press("buttonOk");
    EXPECT_EQ(lastPrompt(), "Please enter a real number from 19 to 58");
    expectFocusWithSelection(1009);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(InitializeDialogTest, NoToTheBasalAreaQuestionIsRemembered) {
    const std::string question =
        "This model was based on initial basal areas of 83 to 193 square feet.\n\nDo you wish to reenter?";
    addEntry(1026, "10", "100");
    fillUnthinnedStand();
    pick(1005);
    ASSERT_TRUE(edit(1008)->isEnabled());
    type(1008, "200");
    prompts.answers = {true};
    press("buttonOk");
    EXPECT_EQ(lastPrompt(), question);
    expectFocusWithSelection(1008);
    EXPECT_TRUE(dialog.isVisible());

    prompts.answers = {false};
    press("buttonOk");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(members.basalAreaDeclined);
    EXPECT_EQ(members.priorBasalAreaText, "200");
    EXPECT_EQ(prompts.prompts.size(), 2u);
}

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
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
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
    EXPECT_EQ(edit(1009)->text(), "30");
}

// The real loader and the real dialog: choose the file, then look at what
// the dialog shows when it opens again, and cancel.
class LoadingPerson : public arbex::QtPromptPort {
public:
    explicit LoadingPerson(QString file) : QtPromptPort(nullptr), file_(std::move(file)) {}

    QString age, site;
    bool ageEnabled = false;
    bool siteEnabled = false;

protected:
    QMessageBox::StandardButton execMessageBox(QMessageBox&) override { return QMessageBox::Ok; }
    int execDialog(QDialog& dialog) override {
        dialog.show();
        auto* ageEdit = dialog.findChild<QLineEdit*>("edit1009");
        auto* siteEdit = dialog.findChild<QLineEdit*>("edit1010");
        if (++runs_ == 1) {
            QTest::mouseClick(dialog.findChild<QRadioButton*>("radio1007"), Qt::LeftButton, {}, QPoint(6, 5));
            QTest::mouseClick(dialog.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
            return dialog.result();
        }
        age = ageEdit->text();
        site = siteEdit->text();
        ageEnabled = ageEdit->isEnabled();
        siteEnabled = siteEdit->isEnabled();
        dialog.reject();
        return QDialog::Rejected;
    }
    std::optional<QString> execFileDialog(QFileDialog&) override { return file_; }

private:
    QString file_;
    int runs_ = 0;
};

TEST(InitializeDialogLoading, AStandTableFileShowsItsAgeAndSiteIndexAboveZero) {
    struct Case {
        const char* header;  // fields 4 and 5: age and site index
        const char* age;
        const char* site;
    };
    const Case cases[] = {
        {"0,43.63,43.63,45,70,10,10,3,3,ob,d,4.000000,45.000000,1.000000", "45", "70"},
        {"1,0.00,43.63,0,0,10,10,3,3,ob,d,4.000000,45.000000,1.000000", "30", "90"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const QString file = folder.filePath("stand.stb");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QByteArray(c.header) + "\r\n80.00\r\n");
        out.close();
        LoadingPerson person(file);
        arbex::StandDocument document(person);
        EXPECT_FALSE(arbex::initializeStand(document));  // cancelled in the reopened dialog
        EXPECT_EQ(person.age, c.age);
        EXPECT_EQ(person.site, c.site);
        EXPECT_TRUE(person.ageEnabled);
        EXPECT_TRUE(person.siteEnabled);
    }
}

#ifdef ARBEX_SCREENSHOTS
TEST_F(InitializeDialogTest, Screenshot) {
    addEntry(1026, "12", "45.5");
    addEntry(1016, "8", "60");
    addEntry(1023, "14", "32.25");
    fillUnthinnedStand();
    QDir().mkpath(ARBEX_SCREENSHOTS);
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(ARBEX_SCREENSHOTS "/dialog_initialize.png")));
}
#endif

}  // namespace
