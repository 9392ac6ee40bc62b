// The Thinning dialog driven through its real controls.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

#include "core/files/stand_table_file.h"
#include "core/forestry/stand_state.h"
#include "core/model/stand_run.h"
#include "core/model/stocking.h"
#include "core/model/thin_step.h"
#include "core/model/thin_to_stocking.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"
#include "gui/dialogs/qt_prompt_port.h"
#include "gui/dialogs/thinning_dialog.h"
#include "support/screenshot_file.h"
#include "support/scripted_prompts.h"

namespace {

using arbex::gui::QtPromptPort;
using arbex::testing::ScriptedPrompts;

// white oak 10 in. 200, white oak 12 in. 5.5, other 8 in. 10, black cherry
// 14 in. 7.3: 124.69 sq ft per acre.
std::unique_ptr<arbex::StandState> initializedStand() {
    // The first index is the species and the second the dbh class in inches: 3 is white oak, 1
    // black cherry and 13 other.
    auto stand = std::make_unique<arbex::StandState>();
    stand->basalAreaFactor = arbex::kBasalAreaFactor;
    stand->treesPerAcre[3][10] = 200;
    stand->treesPerAcre[3][12] = 5.5;
    stand->treesPerAcre[13][8] = 10;
    stand->treesPerAcre[1][14] = 7.3;
    stand->minDbh = 8;
    stand->maxDbh = 14;
    // Adds dbh squared times the factor times the trees of a class. The 10 in. white oak gives 100
    // * 200 * factor = 109.08, the largest share of the 124.69; the tests below subtract from
    // these figures.
    for (int s = 1; s <= arbex::kSpeciesCount; ++s) {
        for (int d = 8; d <= 14; ++d)
            stand->initialBasalArea += d * d * arbex::kBasalAreaFactor * stand->treesPerAcre[s][d];
    }
    return stand;
}

// Holds a dialog that is already open on the small stand when a test body starts. The tests work
// the controls through simulated mouse and keys, then read the widgets, the members the dialog
// fills in and the prompts it raised. A test that needs another stand or a clean dialog calls
// open() again.
class ThinningDialogTest : public ::testing::Test {
protected:
    ThinningDialogTest() : stand(initializedStand()) { open(); }
    // Starts over with default members and a new dialog. The stand pointer is set before the
    // dialog is built, because the constructor is given these members and the class list is there
    // as soon as the dialog opens.
    void open() {
        members = {};
        members.stand = stand.get();
        dialog = std::make_unique<arbex::gui::ThinningDialog>(members, prompts);
        dialog->show();
    }
    template <typename W>
    W* child(const char* name) {
        W* widget = dialog->findChild<W*>(name);
        // This check does not stop the test, as an ASSERT cannot be used in a function that
        // returns a value. A wrong name is reported here before the caller uses the null pointer.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    QListWidget* list() { return child<QListWidget>("classList"); }
    // Item views receive their mouse events on the viewport, and visualItemRect gives its position
    // in viewport coordinates, so the click has to go there and not to the list itself.
    void clickLine(int row) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(row)).center());
    }
    // Clears with a key press, so an empty text also counts as an edit made by the user. The text
    // then arrives one key at a time, and the dialog reacts to every intermediate value.
    void retype(const char* name, const QString& text) {
        edit(name)->selectAll();
        QTest::keyClick(edit(name), Qt::Key_Backspace);
        QTest::keyClicks(edit(name), text);
    }
    void pressOk() { QTest::mouseClick(child<QPushButton>("okButton"), Qt::LeftButton); }

    // Members are destroyed in reverse order, so the dialog goes first, while the prompts, the
    // members and the stand it works with still exist.
    std::unique_ptr<arbex::StandState> stand;
    arbex::ThinningDialogData members;
    ScriptedPrompts prompts;
    std::unique_ptr<arbex::gui::ThinningDialog> dialog;
};

// The lines run by dbh class, from 8 to 14 in., not by species; the row numbers used in the other
// tests depend on this. Automatic mode swaps which controls can be used: the target opens up, and
// the list and the trees edit close.
TEST_F(ThinningDialogTest, OpensInManualModeWithTheClassesListed) {
    EXPECT_EQ(dialog->windowTitle(), "Thinning");
    ASSERT_EQ(list()->count(), 4);
    EXPECT_EQ(list()->item(0)->text(), "8 in. other  TREES/ACRE: 10.00");
    EXPECT_EQ(list()->item(3)->text(), "14 in. black cherry  TREES/ACRE: 7.30");
    EXPECT_EQ(edit("initialBasalAreaEdit")->text(), "124.69");
    EXPECT_EQ(edit("currentBasalAreaEdit")->text(), "124.69");
    EXPECT_TRUE(edit("currentBasalAreaEdit")->isReadOnly());
    EXPECT_FALSE(edit("targetBasalAreaEdit")->isEnabled());
    QTest::mouseClick(child<QCheckBox>("automaticCheck"), Qt::LeftButton);
    EXPECT_TRUE(edit("targetBasalAreaEdit")->isEnabled());
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_FALSE(edit("treesPerAcreEdit")->isEnabled());
}

TEST_F(ThinningDialogTest, TheTreesEditRewritesTheLineButACommaChangesNothing) {
    clickLine(1);
    EXPECT_EQ(edit("treesPerAcreEdit")->text(), "200.00");
    EXPECT_EQ(dialog->focusWidget(), edit("treesPerAcreEdit"));
    EXPECT_EQ(edit("treesPerAcreEdit")->selectedText(), "200.00");

    retype("treesPerAcreEdit", "150");
    EXPECT_EQ(list()->item(1)->text(), "10 in. white oak  TREES/ACRE: 150.00");
    // 50 trees fewer in the 10 in. class take away 100 * 50 * factor = 27.27, and 124.69 - 27.27 =
    // 97.42.
    EXPECT_EQ(edit("currentBasalAreaEdit")->text(), "97.42");

    // Moves the cursor to the end with nothing selected, so the comma is appended to 150 instead
    // of replacing it.
    edit("treesPerAcreEdit")->end(false);
    QTest::keyClicks(edit("treesPerAcreEdit"), ",");
    EXPECT_EQ(edit("treesPerAcreEdit")->text(), "150,");
    // The text that cannot be read stays in the edit, selected for retyping, while the line and
    // the basal area keep the last good value of 150.
    EXPECT_EQ(edit("treesPerAcreEdit")->selectedText(), "150,");
    EXPECT_EQ(list()->item(1)->text(), "10 in. white oak  TREES/ACRE: 150.00");
    EXPECT_EQ(edit("currentBasalAreaEdit")->text(), "97.42");

    // An empty edit counts as 0 trees, which removes the whole class: 124.69 - 109.08 = 15.61. The
    // line stays in the list and stays current.
    retype("treesPerAcreEdit", "");
    EXPECT_EQ(list()->item(1)->text(), "10 in. white oak  TREES/ACRE: 0.00");
    EXPECT_EQ(edit("currentBasalAreaEdit")->text(), "15.61");
    EXPECT_EQ(list()->currentRow(), 1);

    pressOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(members.automatic);
    // The first 36 characters cover the changed line, the bar that divides the items and the first
    // digit of the item after it.
    EXPECT_EQ(members.manualItems.substr(0, 36), "10 in. white oak  TREES/ACRE: 0.00|1");
    // The member carries the full value, not the two decimals shown in the edit; the tolerance is
    // for floating-point rounding alone.
    EXPECT_NEAR(members.currentBasalArea, stand->initialBasalArea - 109.08, 1e-9);
}

TEST_F(ThinningDialogTest, AValueAboveTheClassStaysSelectedWithANoteBesideTheField) {
    auto* note = child<QLabel>("treesPerAcreNote");
    EXPECT_FALSE(note->isVisible());
    clickLine(3);                      // black cherry 14 in., 7.30
    retype("treesPerAcreEdit", "60");  // "6" is taken, "60" is more than the class holds
    EXPECT_EQ(edit("treesPerAcreEdit")->text(), "60");
    EXPECT_EQ(edit("treesPerAcreEdit")->selectedText(), "60");
    EXPECT_EQ(dialog->focusWidget(), edit("treesPerAcreEdit"));
    EXPECT_EQ(list()->item(3)->text(), "14 in. black cherry  TREES/ACRE: 6.00");
    EXPECT_TRUE(note->isVisible());
    // The limit is what the class held when the dialog opened, 7.30, and not the 6.00 that the
    // first key has just put into the line.
    EXPECT_EQ(note->text(), "must be less than 7.30");
    EXPECT_TRUE(prompts.prompts.empty());  // no message box

    QTest::keyClicks(edit("treesPerAcreEdit"), "5");  // replaces the selected text
    EXPECT_EQ(edit("treesPerAcreEdit")->text(), "5");
    EXPECT_EQ(list()->item(3)->text(), "14 in. black cherry  TREES/ACRE: 5.00");
    EXPECT_FALSE(note->isVisible());
}

// The dialog as Thin runs it, modal: nothing is chosen until the person
// chooses, so typing cannot change a class.
TEST(ThinningDialogModal, OpensWithNoLineChosenAndAnEmptyTreesEdit) {
    auto stand = initializedStand();
    arbex::ThinningDialogData members;
    members.stand = stand.get();
    struct Seen {
        bool opened = false;
        // Starting values that an opened dialog would not give, so a callback that did not get as
        // far as reading them cannot pass for a good result.
        int selected = -1;
        QString trees = "unseen";
        QStringList lines;
    } seen;
    // Queued before the dialog runs, because runThinningDialog blocks until the dialog closes. The
    // timer fires inside the dialog's own event loop and has to end it with reject().
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<arbex::gui::ThinningDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        // The desktop gives the new dialog the keyboard.
        dialog->activateWindow();
        seen.opened = QTest::qWaitForWindowActive(dialog);
        auto* list = dialog->findChild<QListWidget*>("classList");
        auto* trees = dialog->findChild<QLineEdit*>("treesPerAcreEdit");
        seen.selected = static_cast<int>(list->selectedItems().size());
        seen.trees = trees->text();
        // Digits typed where the focus is, then into the trees edit itself.
        QTest::keyClicks(dialog->focusWidget(), "3");
        QTest::keyClicks(trees, "3");
        // Copied as text while the dialog is still open, so the checks after the modal run need no
        // widget.
        for (int i = 0; i < list->count(); ++i) seen.lines << list->item(i)->text();
        dialog->reject();
    });
    QtPromptPort port(nullptr);
    EXPECT_FALSE(port.runThinningDialog(members));
    // Checked first: without an active window the other values say nothing about the dialog.
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.selected, 0);
    EXPECT_EQ(seen.trees, "");
    EXPECT_EQ(seen.lines,
              (QStringList{"8 in. other  TREES/ACRE: 10.00", "10 in. white oak  TREES/ACRE: 200.00",
                           "12 in. white oak  TREES/ACRE: 5.50", "14 in. black cherry  TREES/ACRE: 7.30"}));
}

TEST_F(ThinningDialogTest, TargetBasalAreaCases) {
    const std::string question =
        "This model was based on residual basal areas of 31 to 107 square feet.\n\nDo you wish to reenter?";
    const std::string refusal = "Please enter a real number from 31 to 124.69";
    char initial[64];
    // 17 significant digits read back as exactly the same double, so this case hits the upper
    // limit itself and shows that it is excluded. The rounded 124.69 would lie slightly below it.
    std::snprintf(initial, sizeof initial, "%.17g", stand->initialBasalArea);
    struct Case {
        QString target;
        bool asks;
        std::string message;
    };
    // Three outcomes are covered. 31 and 107 are inside the model's range and close the dialog,
    // 30.99 and 107.01 are just outside and raise the question, and 0 or the stand's own basal
    // area is refused outright without the question.
    const Case cases[] = {
        {"31", false, ""},    {"107", false, ""},        {"30.99", true, ""},
        {"107.01", true, ""}, {initial, false, refusal}, {"0", false, refusal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        prompts = {};
        prompts.answers = {true};  // Yes: re-enter
        open();
        QTest::mouseClick(child<QCheckBox>("automaticCheck"), Qt::LeftButton);
        retype("targetBasalAreaEdit", c.target);
        pressOk();
        const bool closes = !c.asks && c.message.empty();
        // A dialog that has not finished also reports Rejected, since that is the initial result.
        // The visibility check is what tells "still open" from "closed by rejecting".
        EXPECT_EQ(dialog->result(), closes ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog->isVisible(), !closes);
        EXPECT_EQ(prompts.texts(), c.asks              ? std::vector<std::string>{question}
                                   : c.message.empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.message});
        if (!closes) {
            EXPECT_EQ(dialog->focusWidget(), edit("targetBasalAreaEdit"));
            EXPECT_EQ(edit("targetBasalAreaEdit")->selectedText(), c.target);
        } else {
            EXPECT_TRUE(members.automatic);
            EXPECT_EQ(members.targetBasalArea, c.target.toDouble());
        }
    }
}

// 25 lies below the model's range but is not refused outright, so the question is asked. Answering
// No means no re-entry: the target is kept, the dialog closes as accepted and the answer is noted
// in the members.
TEST_F(ThinningDialogTest, NoToTheRangeQuestionClosesAndIsRemembered) {
    QTest::mouseClick(child<QCheckBox>("automaticCheck"), Qt::LeftButton);
    retype("targetBasalAreaEdit", "25");
    prompts.answers = {false};
    pressOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(members.reenterDeclined);
    EXPECT_EQ(members.targetBasalArea, 25.0);
}

// The manual's first stand, initialized (122.80 square feet per acre), for
// the stocking targets, which thin copies of a real stand.
std::unique_ptr<arbex::StandState> mixedOakStand() {
    QFile file(QStringLiteral(ARBEX_EXAMPLES "/mixed_oak_before_thinning.stb"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    arbex::StandTableFileContents contents;
    EXPECT_EQ(arbex::parseStandTableText(file.readAll().toStdString(), contents), arbex::StandTableParse::Ok);
    arbex::StandDescription d;
    // An entry list that cannot be read becomes an empty one here, so the loop adds nothing and
    // the check on the initialized stand follows.
    for (const arbex::StandEntryLine& line : arbex::readEntryList(contents.entryList, contents.entryCount)
                                                 .value_or(std::vector<arbex::StandEntryLine>{}))
        d.entries.push_back({line.species, line.dbhClass, line.trees});
    d.volume = {arbex::BarkType::OutsideBark, arbex::MerchantabilityLimit::TopDiameter, 4.0, 0.0, 1.0};
    d.age = 30.0;
    d.site = arbex::SiteIndex{90.0};
    auto initialized = arbex::runInitialize(d);
    // Reports the failure by name; std::get on the next line would then throw, as it does for any
    // other alternative.
    EXPECT_TRUE(std::holds_alternative<arbex::SteppedStand>(initialized));
    return std::make_unique<arbex::StandState>(std::get<arbex::SteppedStand>(initialized).record);
}

// A percent stocking or the B-line becomes the residual basal area that
// reaches it, shown in the target edit before the dialog closes; the stand
// thinned to it is at or above the target. Bad or unreachable targets keep
// the dialog open with the message and the focus where the target is given.
TEST_F(ThinningDialogTest, StockingTargetsBecomeAResidualBasalArea) {
    // The dialog opened by the fixture was built for the stand that is replaced here. No control
    // may be touched before open() in the loop has made a dialog for the new one.
    stand = mixedOakStand();
    const arbex::Stocking before = *arbex::stockingOf(stand->standTrees, stand->initialBasalArea);
    // A whole number at least 15 points below the present stocking: 101.6 would give 86. Being
    // whole, it survives the trip through the edit's text unchanged.
    const double percent = std::floor(before.percent) - 15.0;
    struct Case {
        const char* radio;
        QString stocking;  // typed into the stocking edit, if it is the one
        arbex::StockingTarget target;
        std::string message;  // the start of the refusal, or empty when the dialog closes
    };
    // The target of a refused row is a filler that is not read, as the loop moves on before using
    // it. The last row asks for more than the stand has, which thinning cannot reach.
    const Case cases[] = {
        {"targetByStocking", QString::number(percent), percent, ""},
        {"targetByBLine", {}, arbex::BLineTarget{}, ""},
        {"targetByStocking", "abc", 0.0, "Please enter a percent stocking greater than 0."},
        {"targetByStocking", "0", 0.0, "Please enter a percent stocking greater than 0."},
        {"targetByStocking", QString::number(std::ceil(before.percent) + 1.0), 0.0, "The stand is "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stocking.toStdString() + c.radio);
        prompts = {};
        prompts.answers = {false};  // the range question, if asked: keep the target
        open();
        QTest::mouseClick(child<QCheckBox>("automaticCheck"), Qt::LeftButton);
        EXPECT_FALSE(edit("targetStockingEdit")->isEnabled());
        QTest::mouseClick(child<QRadioButton>(c.radio), Qt::LeftButton);
        EXPECT_TRUE(child<QRadioButton>(c.radio)->isChecked());
        EXPECT_FALSE(edit("targetBasalAreaEdit")->isEnabled());
        if (!c.stocking.isEmpty()) retype("targetStockingEdit", c.stocking);
        pressOk();
        if (!c.message.empty()) {
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
            EXPECT_TRUE(dialog->isVisible());
            ASSERT_FALSE(prompts.texts().empty());
            EXPECT_TRUE(prompts.texts().front().starts_with(c.message)) << prompts.texts().front();
            EXPECT_EQ(dialog->focusWidget(), edit("targetStockingEdit"));
            continue;
        }
        // Worked out from the untouched stand, apart from the dialog, to give the value the dialog
        // should arrive at.
        const auto residual = arbex::residualBasalAreaForStocking(*stand, c.target);
        ASSERT_TRUE(std::holds_alternative<double>(residual));
        // Rounded up to hundredths, so that the shown target is not below the one needed: 84.231
        // becomes 84.24, where ordinary rounding would give 84.23 and could miss the stocking.
        const std::string shown =
            arbex::printfString("%.2f", std::ceil(std::get<double>(residual) * 100.0) / 100.0);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(edit("targetBasalAreaEdit")->text().toStdString(), shown);
        EXPECT_TRUE(members.automatic);
        EXPECT_EQ(members.targetBasalArea, std::stod(shown));
        EXPECT_LT(members.targetBasalArea, stand->initialBasalArea);
        // Thinning changes the stand in place, so it works on a copy; the dialog and the later
        // rows still need the full stand.
        arbex::StandState left = *stand;
        ASSERT_FALSE(arbex::thinToBasalAreaInPlace(left, members.targetBasalArea).has_value());
        const arbex::Stocking after = *arbex::stockingOf(left.standTrees, left.residualBasalArea);
        // The B-line depends on the quadratic mean diameter, which thinning changes, so its goal
        // is taken from the stand that is left and not from the one before.
        const double goal = std::holds_alternative<double>(c.target)
                                ? percent
                                : arbex::bLinePercent(after.quadraticMeanDiameter);
        EXPECT_GE(after.percent, goal);
        EXPECT_LT(after.percent, goal + 2.0);  // not much above: one tree more would take it below
    }
}

TEST_F(ThinningDialogTest, Screenshot) {
    // Gives the picture a chosen line and a changed tree count instead of the opening state.
    clickLine(1);
    retype("treesPerAcreEdit", "150");
    EXPECT_TRUE(dialog->grab().save(arbex::testing::screenshotFile("dialog_thinning.png")));
}

}  // namespace
