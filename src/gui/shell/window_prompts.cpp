/*
 * Puts the main window's questions as modal Qt dialogs over parent_ and turns the outcome into
 * plain values. A cancelled file chooser gives an empty string. The two save choosers build their
 * dialog by hand instead of using Qt's static call, because they need a default suffix.
 */
#include "gui/shell/window_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "gui/charts/png_resolution.h"
#include "gui/dialogs/qt_prompt_port.h"

namespace arbex::gui {

// Qt expects several name filters in one string, separated by two semicolons.
QString sessionNameFilters() { return qtNameFilters(kSessionFilter).join(QStringLiteral(";;")); }

void QtWindowPrompts::showMessage(const QString& text) {
    QMessageBox::warning(parent_, QStringLiteral("ARBEX"), text);
}

SaveChangesAnswer QtWindowPrompts::askSaveChanges(const QString& documentTitle) {
    // The last argument makes Yes the default button, the one Enter presses.
    const auto button = QMessageBox::question(
        parent_, QStringLiteral("ARBEX"), QStringLiteral("Save changes to %1?").arg(documentTitle),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes) return SaveChangesAnswer::Yes;
    if (button == QMessageBox::No) return SaveChangesAnswer::No;
    // Whatever is neither Yes nor No counts as Cancel, so closing the box does not discard
    // changes.
    return SaveChangesAnswer::Cancel;
}

QString QtWindowPrompts::chooseSessionToOpen(const QString& startFolder) {
    return QFileDialog::getOpenFileName(parent_, QStringLiteral("Open"), startFolder, sessionNameFilters());
}

QString QtWindowPrompts::chooseSessionToSave(const QString& suggestedPath) {
    QFileDialog dialog(parent_, QStringLiteral("Save As"), suggestedPath, sessionNameFilters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only to a name without an ending: "plot" is returned as "plot.abx".
    dialog.setDefaultSuffix(QStringLiteral("abx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

// The file type follows the chosen filter when the name has no ending of its own.
QString QtWindowPrompts::chooseChartFile(const QString& suggestedPath) {
    QFileDialog dialog(parent_, QStringLiteral("Save Chart As"), suggestedPath,
                       QString::fromLatin1(kChartFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The signal comes only when the person changes the filter, so the png suffix set above covers
    // the first filter, PNG. The dialog is also the connection's context, so the captured
    // reference cannot outlive it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains(QStringLiteral("*.svg")) ? QStringLiteral("svg")
                                                                         : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

std::optional<int> QtWindowPrompts::choosePngResolution(QSize screenSize) {
    return askPngResolution(parent_, screenSize);
}

}  // namespace arbex::gui
