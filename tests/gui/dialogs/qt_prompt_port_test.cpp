// The Qt prompt port, with its exec hooks answering instead of a person.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "gui/dialogs/projection_dialog.h"
#include "gui/dialogs/qt_prompt_port.h"
#include "gui/shell/window_prompts.h"

namespace {

// Runs the Qt prompt port without a person by overriding its exec hooks: the port builds a message
// box, dialog or file chooser as usual, and the hook records or operates it and returns a prepared
// answer. Tests set the answer first, call the port and then read what was recorded. The filter
// conversion is tested apart from the port, also against real files in a temporary folder.
struct ShownBox {
    QString caption, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
};

class AnsweringPort : public arbex::gui::QtPromptPort {
public:
    AnsweringPort() : QtPromptPort(nullptr) {}

    std::vector<ShownBox> boxes;
    // NoButton stands for "no particular answer" and makes the message box hook return Ok.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    QString typedPeriod;
    QFileDialog::AcceptMode chooserMode{};
    QStringList chooserFilters;
    QString chooserSuffix, chooserFolder;
    bool chooserConfirmsOverwrite = false;
    // Empty plays a chooser that was cancelled.
    std::optional<QString> chosenFile;

protected:
    QMessageBox::StandardButton execMessageBox(QMessageBox& box) override {
        boxes.push_back({box.windowTitle(), box.text(), box.standardButtons(), box.icon()});
        return answer != QMessageBox::NoButton ? answer : QMessageBox::Ok;
    }
    // Drives the projection dialog in place of a modal loop, which would wait for a person. The
    // controls are looked up by object name, so this hook fits no dialog without a periodEdit and
    // an okButton.
    int execDialog(QDialog& dialog) override {
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit*>("periodEdit"), typedPeriod);
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        // A refused period leaves the dialog open after OK. Rejecting it then stands for the
        // person giving up; an accepted dialog is already hidden and keeps its result.
        if (dialog.isVisible()) dialog.reject();
        return dialog.result();
    }
    std::optional<QString> execFileDialog(QFileDialog& dialog) override {
        chooserMode = dialog.acceptMode();
        chooserFilters = dialog.nameFilters();
        chooserSuffix = dialog.defaultSuffix();
        chooserFolder = dialog.directory().absolutePath();
        // The Qt option is a negative one, so it is inverted here: true means that the chooser
        // asks before overwriting.
        chooserConfirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
        return chosenFile;
    }
};

TEST(QtPromptPort, MessageBoxesCarryTheCaptionTheExactTextTheirButtonsAndIcon) {
    AnsweringPort port;
    port.showMessage("Error reading file.");
    port.answer = QMessageBox::No;
    EXPECT_FALSE(port.askYesNo("Remove the selected entries?"));
    port.answer = QMessageBox::Yes;
    EXPECT_TRUE(port.askYesNo("Remove the selected entries?"));
    port.answer = QMessageBox::Cancel;
    EXPECT_FALSE(port.askOkCancel("Clear all input fields?"));
    // Back to the default, so the notice is answered with Ok rather than with the Cancel of the
    // question before it.
    port.answer = QMessageBox::NoButton;
    port.showNotice("Stand table (after thinning) has been loaded.");
    // The boxes stand in call order: the message is 0, the two yes/no questions are 1 and 2, the
    // ok/cancel question is 3 and the notice is 4.
    ASSERT_EQ(port.boxes.size(), 5u);
    EXPECT_EQ(port.boxes[0].caption, "ARBEX");
    EXPECT_EQ(port.boxes[0].text, "Error reading file.");
    EXPECT_EQ(port.boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(port.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(port.boxes[1].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(port.boxes[1].icon, QMessageBox::Question);
    EXPECT_EQ(port.boxes[3].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(port.boxes[3].text, "Clear all input fields?");
    EXPECT_EQ(port.boxes[3].icon, QMessageBox::Question);
    EXPECT_EQ(port.boxes[4].caption, "ARBEX");
    EXPECT_EQ(port.boxes[4].text, "Stand table (after thinning) has been loaded.");
    EXPECT_EQ(port.boxes[4].buttons, QMessageBox::Ok);
    EXPECT_EQ(port.boxes[4].icon, QMessageBox::Information);
}

// A filter is a run of description and pattern pairs divided by bars. The patterns come from the
// second half of a pair, with semicolons turned into spaces: "Pictures|*.png;*.jpg||" gives
// "Pictures (*.png *.jpg)". A description that already ends in parentheses does not get a second
// pair, and *.* becomes *.
TEST(QtPromptPort, FiltersTurnIntoQtNameFilters) {
    EXPECT_EQ(arbex::gui::qtNameFilters("Stand Table Files (*.stb)|*.stb|All Files (*.*)|*.*||"),
              (QStringList{"Stand Table Files (*.stb)", "All Files (*)"}));
    EXPECT_EQ(arbex::gui::qtNameFilters("ARBEX Files (*.abx)|*.abx|"), QStringList{"ARBEX Files (*.abx)"});
    EXPECT_EQ(arbex::gui::qtNameFilters("Pictures|*.png;*.jpg||"), QStringList{"Pictures (*.png *.jpg)"});
    EXPECT_TRUE(arbex::gui::qtNameFilters("").isEmpty());
}

// The patterns a Qt file dialog takes from a filter's parentheses.
QStringList patternsOf(const QString& filter) {
    // The last parenthesis is taken, as the description may hold others. In "All Files (*)" it is
    // at 10 of 13 characters, so one character, the star, is cut out.
    const qsizetype open = filter.lastIndexOf('(');
    return filter.mid(open + 1, filter.size() - open - 2).split(' ', Qt::SkipEmptyParts);
}

// In Qt *.* demands a dot in the name and would miss plot7, which is why the converted filter has
// to be a plain star.
TEST(QtPromptPort, AllFilesListsFilesWithoutADotToo) {
    QTemporaryDir folder;
    for (const char* name : {"plot7", "stand.stb", "run.abx", "notes.txt"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList choosers[] = {
        arbex::gui::qtNameFilters("Stand Table Files (*.stb)|*.stb|All Files (*.*)|*.*||"),
        arbex::gui::sessionNameFilters().split(QStringLiteral(";;")),
    };
    for (const QStringList& filters : choosers) {
        ASSERT_EQ(filters.size(), 2) << filters.join(";;").toStdString();
        EXPECT_TRUE(filters[1].startsWith("All Files")) << filters[1].toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(patternsOf(filters[1]), QDir::Files),
                  (QStringList{"notes.txt", "plot7", "run.abx", "stand.stb"}));
    }
    EXPECT_EQ(QDir(folder.path())
                  .entryList(patternsOf(arbex::gui::sessionNameFilters().split(";;")[0]), QDir::Files),
              QStringList{"run.abx"});
}

TEST(QtPromptPort, FileChoosersTakeTheRequestAndReturnTheChoice) {
    AnsweringPort port;
    const arbex::FileChooserRequest request{"Stand Table Files (*.stb)|*.stb|All Files (*.*)|*.*||", ".stb",
                                            QDir::tempPath().toStdString()};
    port.chosenFile = QStringLiteral("/tmp/stand.stb");
    EXPECT_EQ(port.chooseSaveFile(request), std::optional<std::string>("/tmp/stand.stb"));
    EXPECT_EQ(port.chooserMode, QFileDialog::AcceptSave);
    EXPECT_TRUE(port.chooserConfirmsOverwrite);
    // Qt's default suffix is given without the dot that the request carries.
    EXPECT_EQ(port.chooserSuffix, "stb");
    EXPECT_EQ(port.chooserFolder, QDir(QDir::tempPath()).absolutePath());
    EXPECT_EQ(port.chooserFilters, (QStringList{"Stand Table Files (*.stb)", "All Files (*)"}));

    port.chosenFile.reset();
    EXPECT_EQ(port.chooseOpenFile(request), std::nullopt);
    EXPECT_EQ(port.chooserMode, QFileDialog::AcceptOpen);
}

TEST(QtPromptPort, ADialogHandsItsMembersBackOnOkOnly) {
    AnsweringPort port;
    arbex::ProjectionDialogData members;
    port.typedPeriod = "7";
    EXPECT_TRUE(port.runProjectionDialog(members));
    EXPECT_EQ(members.projectionPeriod, 7);

    arbex::ProjectionDialogData refused;
    port.typedPeriod = "12";
    EXPECT_FALSE(port.runProjectionDialog(refused));
    EXPECT_EQ(refused.projectionPeriod, 0);
    // One box for both runs: the accepted 7 raised none, and the refused 12 was reported through
    // this same port.
    ASSERT_EQ(port.boxes.size(), 1u);
    EXPECT_EQ(port.boxes[0].text, "Enter an integer between 1 and 10.");
}

}  // namespace
