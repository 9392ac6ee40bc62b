// How Initialize carries the dialog's members into the stand and back: the
// pre-fill from the last inputs, the volume settings, and the stand's
// attributes (type, basal area before thinning, age, site index, dominant
// height).
#pragma once

#include "core/document/dialog_data.h"
#include "core/forestry/stand_state.h"

namespace arbex {

// The dialog opens with the inputs of the previous Initialize.
void prefillFromLastInputs(const StandState& stand, InitializeDialogData& dialog);

// After OK: the declined flags, the volume settings and the step's fresh
// start values; the table input becomes the stand type.
void takeDialogSettings(const InitializeDialogData& dialog, StandState& stand);

// Zeroes the stand attributes before the new stand is built.
void resetStandAttributes(StandState& stand);

// Thinned stand, age, site index and dominant height from the dialog.
void takeStandAttributes(const InitializeDialogData& dialog, StandState& stand);

}  // namespace arbex
