// The Qt prompt port with the real dialogs, answered by a test as a person
// would answer them.
#pragma once

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <deque>

#include <gtest/gtest.h>

#include "gui/dialogs/qt_prompt_port.h"

namespace arbex::gui::testing {

// The Qt prompt port with a person's answers: the example file in the file
// chooser, No to every "reenter?" question, and the dialogs filled in.
class PersonAtTheDialogs : public arbex::gui::QtPromptPort {
public:
    PersonAtTheDialogs() : QtPromptPort(nullptr) {}

    QString standTableFile;
    QString residualBasalArea = "70";
    QString projectionYears = "5";
    QString compareTargets = "60, 70, 80, 90";
    bool compareStocking = false;  // the targets are stocking levels
    QString compareYears = "5";
    bool cancelThin = false;
    QStringList messages;
    QStringList dialogsRefused;  // dialogs that stayed open after OK
    int initialDialogs = 0;
    // Files typed into the next save choosers; the example file is given
    // when none is left. Each save chooser is noted as it opened.
    std::deque<QString> saveFiles;
    struct SaveChooser {
        QString folder;
        QString offeredFile;
        QStringList nameFilters;
    };
    QList<SaveChooser> saveChoosers;

protected:
    QMessageBox::StandardButton execMessageBox(QMessageBox& box) override {
        messages.append(box.text());
        if (box.standardButtons() & QMessageBox::No) return QMessageBox::No;
        return QMessageBox::Ok;
    }
    int execDialog(QDialog& dialog) override {
        dialog.show();
        const QString name = dialog.objectName();
        if (name == "initializeDialog" && ++initialDialogs == 1) click(dialog, "standTableFileRadio");
        if (name == "thinningDialog") {
            if (cancelThin) return reject(dialog);
            click(dialog, "automaticCheck");
            retype(dialog, "targetBasalAreaEdit", residualBasalArea);
        }
        if (name == "projectionDialog") retype(dialog, "periodEdit", projectionYears);
        if (name == "compareThinningsDialog") {
            if (compareStocking) click(dialog, "stockingTargetsRadio");
            retype(dialog, "targetListEdit", compareTargets);
            retype(dialog, "yearsEdit", compareYears);
        }
        click(dialog, "okButton");
        if (dialog.isVisible()) {
            dialogsRefused.append(name);
            return reject(dialog);
        }
        return dialog.result();
    }
    std::optional<QString> execFileDialog(QFileDialog& dialog) override {
        if (dialog.acceptMode() != QFileDialog::AcceptSave || saveFiles.empty()) return standTableFile;
        saveChoosers.append(
            {dialog.directory().absolutePath(), dialog.selectedFiles().value(0), dialog.nameFilters()});
        const QString file = saveFiles.front();
        saveFiles.pop_front();
        return file;
    }

private:
    static void click(QDialog& dialog, const char* name) {
        auto* button = dialog.findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void retype(QDialog& dialog, const char* name, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << name;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    static int reject(QDialog& dialog) {
        dialog.reject();
        return QDialog::Rejected;
    }
};

}  // namespace arbex::gui::testing
