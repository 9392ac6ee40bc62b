// The Thinning dialog as plain rules: the list of nonempty classes with the
// trees per acre a person sets for them, the running basal area, and the
// automatic-thinning target: a residual basal area, or a percent stocking or
// the B-line of the stocking chart, which OK turns into the residual basal
// area that reaches it. The Qt dialog and the headless front end both drive it.
#pragma once

#include <string>
#include <vector>

#include "core/document/dialog_data.h"
#include "core/document/dialog_outcome.h"

namespace arbex {

class PromptPort;

// Controls, numbered as the dialog's resource numbers them.
enum class ThinningControl : int {
    Ok = 1,
    Cancel = 2,
    InitialBasalArea = 1031,  // read-only
    TargetBasalArea = 1032,
    ClassList = 1033,
    CurrentBasalArea = 1034,  // read-only
    TreesPerAcre = 1035,
    Automatic = 1037,
    // How the automatic thinning's target is given (one of three choices).
    TargetByBasalArea = 1040,
    TargetByStocking = 1041,
    TargetByBLine = 1042,
    TargetStocking = 1043,  // percent stocking
};

// What the automatic thinning aims at.
enum class ThinTarget { BasalArea, Stocking, BLine };

using ThinningOutcome = DialogOutcome<ThinningControl>;

class ThinningDialogRules {
public:
    // Dialog initialization: one line per nonempty class of members.stand,
    // species 13 down to 1, within a species the DBH classes upwards.
    explicit ThinningDialogRules(const ThinningDialogData& members);

    // What a person sees.
    const std::vector<std::string>& lines() const { return lines_; }
    int selectedLine() const { return selected_; }  // -1: none
    const std::string& text(ThinningControl edit) const;
    bool isEnabled(ThinningControl control) const;
    bool isAutomatic() const { return automatic_; }
    // Why the trees edit refused the text it shows ("must be less than
    // 40.00"); empty while the text stands accepted.
    const std::string& treesNote() const { return treesNote_; }

    // What a person does. Actions on disabled controls change nothing.
    ThinningOutcome selectLine(int line);
    ThinningOutcome setTreesText(std::string text);
    bool setTargetText(std::string text);
    void setAutomatic(bool checked);
    ThinTarget targetKind() const { return targetKind_; }
    void setTargetKind(ThinTarget kind);
    bool setStockingText(std::string text);
    ThinningOutcome ok(PromptPort& prompts);

    // The members: originalTrees and currentBasalArea from the start, the
    // rest once OK has succeeded.
    const ThinningDialogData& members() const { return members_; }

private:
    struct ClassLine {
        int species = 0;
        int dbhClass = 0;  // in.
    };
    void recomputeCurrentBasalArea();
    // A stocking target turned into the residual basal area, shown in the
    // target edit; the outcome's message when it cannot be.
    ThinningOutcome targetFromStocking();

    ThinningDialogData members_;
    std::vector<std::string> lines_;
    std::vector<ClassLine> classes_;  // species and class of each line
    int selected_ = -1;
    bool automatic_ = false;
    ThinTarget targetKind_ = ThinTarget::BasalArea;
    std::string stockingText_;
    std::string treesText_;
    std::string treesNote_;
    std::string targetText_;
    std::string initialText_;
    std::string currentText_;
};

}  // namespace arbex
