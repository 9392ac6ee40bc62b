// The Project dialog as plain rules: one edit for the projection period, a
// whole number of years from 1 to 10.
#pragma once

#include <string>

#include "core/document/dialog_data.h"
#include "core/document/dialog_outcome.h"

namespace arbex {

enum class ProjectionControl : int {
    Ok = 1,
    Cancel = 2,
    Period = 1036,
};

using ProjectionOutcome = DialogOutcome<ProjectionControl>;

class ProjectionDialogRules {
public:
    // The edit opens empty (not showing the member's 0) and takes the focus.
    explicit ProjectionDialogRules(const ProjectionDialogData& members) : members_(members) {}
    static constexpr ProjectionControl initialFocus = ProjectionControl::Period;

    const std::string& text() const { return periodText_; }
    void setText(std::string text) { periodText_ = std::move(text); }
    ProjectionOutcome ok();

    const ProjectionDialogData& members() const { return members_; }

private:
    ProjectionDialogData members_;
    std::string periodText_;
};

}  // namespace arbex
