// The prompt port of the windowed program: message boxes captioned "ARBEX",
// the three input dialogs and the platform's file choosers. The exec hooks
// are virtual so that a test can answer a box or a chooser without opening
// a window.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/document/prompt_port.h"
#include "core/files/inventory_import.h"
#include "core/rules/comparison_targets.h"
#include "gui/dialogs/dialog_help.h"

class QDialog;
class QFileDialog;
class QWidget;

namespace arbex::gui {

// "Label (*.abx)|*.abx|All Files (*.*)|*.*||" as Qt name filters.
QStringList qtNameFilters(const std::string& filter);

class QtPromptPort : public PromptPort {
public:
    explicit QtPromptPort(QWidget* parent) : parent_(parent) {}

    // Where F1 in the dialogs asks for the manual; none leaves F1 alone.
    void setHelpRequest(HelpRequest request) { helpRequest_ = std::move(request); }

    void showMessage(const std::string& text) override;
    void showNotice(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    bool askOkCancel(const std::string& text) override;

    bool runInitializeDialog(InitializeDialogData& data) override;
    bool runThinningDialog(ThinningDialogData& data) override;
    bool runProjectionDialog(ProjectionDialogData& data) override;

    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override;

    // Stand > Compare Thinnings...: true for OK, with what the targets are,
    // the targets (as typed into the Thinning dialog's fields) and the years
    // filled in.
    bool runCompareDialog(const StandState& stand, ComparisonTargets& kind, std::vector<std::string>& targets,
                          int& years);

    // File > Import Stand from Database...: the chosen stand's place in
    // the list, or none for Cancel.
    std::optional<std::size_t> runImportStandDialog(const std::vector<ImportedStand>& stands);

protected:
    virtual QMessageBox::StandardButton execMessageBox(QMessageBox& box);
    virtual int execDialog(QDialog& dialog);
    // The chosen file, or none when the chooser was cancelled.
    virtual std::optional<QString> execFileDialog(QFileDialog& dialog);

private:
    QMessageBox::StandardButton ask(const std::string& text, QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons);
    std::optional<std::string> chooseFile(const FileChooserRequest& request, bool save);
    // The open modal dialog when there is one, so a message stays above it.
    QWidget* owner() const;

    QWidget* parent_;
    HelpRequest helpRequest_;
};

}  // namespace arbex::gui
