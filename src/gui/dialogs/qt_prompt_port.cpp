/*
 * Answers requests for messages, questions, input dialogs and file names with modal Qt windows,
 * and turns their results into plain values. Each request waits until its window closes, and the
 * windows are run through execMessageBox(), execDialog() and execFileDialog(). The dialogs that
 * take this port send their own messages back through it while they are open, which is why owner()
 * looks for the active modal window.
 */
#include "gui/dialogs/qt_prompt_port.h"

#include <QApplication>
#include <QFileDialog>

#include "gui/dialogs/compare_thinnings_dialog.h"
#include "gui/dialogs/import_stand_dialog.h"
#include "gui/dialogs/initialize_dialog.h"
#include "gui/dialogs/projection_dialog.h"
#include "gui/dialogs/thinning_dialog.h"

namespace arbex::gui {

// Turns a Windows filter of label and pattern pairs into Qt's form. "Data (*.dat)|*.dat;*.txt|All
// files (*.*)|*.*||" gives "Data (*.dat *.txt)" and "All files (*)". A last label without a
// pattern is dropped.
QStringList qtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;  // the closing "||"
        // Windows separates patterns with ";" and means every file by "*.*".
        QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString label = parts[i];
        // Qt reads the patterns from the parentheses, which are added again below, so the label's
        // own are cut off. Only the last pair goes: "Data (old) (*.dat)" keeps "Data (old)".
        const qsizetype open = label.lastIndexOf(QStringLiteral(" ("));
        if (open >= 0 && label.endsWith(')')) label.truncate(open);
        // Passing both values to one arg() call fills them in a single pass, so a "%2" inside a
        // label is not replaced.
        filters << QStringLiteral("%1 (%2)").arg(label, patterns);
    }
    return filters;
}

// A message raised from an open dialog must belong to that dialog to appear above it; parent_
// serves when no modal window is open.
QWidget* QtPromptPort::owner() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : parent_;
}

QMessageBox::StandardButton QtPromptPort::ask(const std::string& text, QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QStringLiteral("ARBEX"), QString::fromStdString(text), buttons, owner());
    return execMessageBox(box);
}

void QtPromptPort::showMessage(const std::string& text) { ask(text, QMessageBox::Warning, QMessageBox::Ok); }

void QtPromptPort::showNotice(const std::string& text) {
    ask(text, QMessageBox::Information, QMessageBox::Ok);
}

// Any result other than Yes counts as no.
bool QtPromptPort::askYesNo(const std::string& text) {
    return ask(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtPromptPort::askOkCancel(const std::string& text) {
    return ask(text, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

// The dialog writes data itself when OK is accepted, so only the result is returned. The help key
// object is a child of the dialog and is destroyed with it.
bool QtPromptPort::runInitializeDialog(InitializeDialogData& data) {
    InitializeDialog dialog(data, *this, parent_);
    addHelpKey(dialog, kInitializeHelpTopic, helpRequest_);
    return execDialog(dialog) == QDialog::Accepted;
}

bool QtPromptPort::runThinningDialog(ThinningDialogData& data) {
    ThinningDialog dialog(data, *this, parent_);
    addHelpKey(dialog, kThinningHelpTopic, helpRequest_);
    return execDialog(dialog) == QDialog::Accepted;
}

bool QtPromptPort::runProjectionDialog(ProjectionDialogData& data) {
    ProjectionDialog dialog(data, *this, parent_);
    addHelpKey(dialog, kProjectHelpTopic, helpRequest_);
    return execDialog(dialog) == QDialog::Accepted;
}

bool QtPromptPort::runCompareDialog(const StandState& stand, ComparisonTargets& kind,
                                    std::vector<std::string>& targets, int& years) {
    CompareThinningsDialog dialog(stand, *this, parent_);
    addHelpKey(dialog, kCompareThinningsHelpTopic, helpRequest_);
    // The three outputs are written only after acceptance; on Cancel the caller's values stay as
    // they were.
    if (execDialog(dialog) != QDialog::Accepted) return false;
    kind = dialog.targetKind();
    targets = dialog.targets();
    years = dialog.years();
    return true;
}

std::optional<std::size_t> QtPromptPort::runImportStandDialog(const std::vector<ImportedStand>& stands) {
    ImportStandDialog dialog(stands, parent_);
    addHelpKey(dialog, kImportStandHelpTopic, helpRequest_);
    if (execDialog(dialog) != QDialog::Accepted) return std::nullopt;
    // The table keeps its selection after the dialog closes, so the choice can still be read here.
    // It is an index into stands.
    return dialog.chosen();
}

std::optional<std::string> QtPromptPort::chooseFile(const FileChooserRequest& request, bool save) {
    QFileDialog dialog(owner(), QString(), QString::fromStdString(request.startFolder));
    dialog.setNameFilters(qtNameFilters(request.filter));
    QString suffix = QString::fromStdString(request.defaultExtension);
    // Reduces ".txt" to "txt". Qt adds this suffix to a typed name that has none.
    if (suffix.startsWith('.')) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening allows only a single existing one.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultName.empty()) dialog.selectFile(QString::fromStdString(request.defaultName));
    const std::optional<QString> chosen = execFileDialog(dialog);
    // An empty name is treated like Cancel.
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    return chosen->toStdString();
}

std::optional<std::string> QtPromptPort::chooseSaveFile(const FileChooserRequest& request) {
    return chooseFile(request, true);
}

std::optional<std::string> QtPromptPort::chooseOpenFile(const FileChooserRequest& request) {
    return chooseFile(request, false);
}

QMessageBox::StandardButton QtPromptPort::execMessageBox(QMessageBox& box) {
    // For a standard button, exec() returns the button's own value, and ask() adds no other kind,
    // so the cast holds.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int QtPromptPort::execDialog(QDialog& dialog) { return dialog.exec(); }

std::optional<QString> QtPromptPort::execFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The name is copied into the result before the temporary list is destroyed.
    return dialog.selectedFiles().constFirst();
}

}  // namespace arbex::gui
