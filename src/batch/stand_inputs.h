// The inputs of one stand's steps as arbex-batch takes them from its options
// (and a stand table file): each value read as the dialog's field reads its
// text, checked by the model's checks, and handed on as the steps' accepted
// inputs. A refusal is said with the place of its value; a range question is
// said and answered by keeping the value.
#pragma once

#include <optional>
#include <vector>

#include "batch/batch_options.h"
#include "batch/batch_talk.h"
#include "batch/value_places.h"
#include "core/document/dialog_data.h"
#include "core/files/stand_table_file.h"
#include "core/model/requests.h"

namespace arbex::batch {

// The steps after Initialize that the options ask for, the schedule's later
// steps included, as the model checks whether a stand can take them (targets
// and cuts are not read yet).
// A stand projected already (a session) takes the steps in the order given.
std::vector<StepRequest> plannedSteps(const BatchOptions& options, bool projectedStand = false);

// The stand an Initialize from these options will give, for that check:
// the cells its entries or file name, and its entry type.
InitializeRequest expectedInitialize(const BatchOptions& options, const StandTableFileContents* file);

// Initialize's accepted inputs; none after the refusal was said.
std::optional<InitializeDialogData> initializeInputs(const BatchOptions& options,
                                                     const StandTableFileContents* file,
                                                     const ValuePlaces& places, BatchTalk& talk);

// The thinning's accepted inputs for the stand at its thinning step, to the
// residual basal area `target` when given (a stocking target's), else as the
// options ask; none after the refusal was said.
std::optional<ThinningDialogData> thinningInputs(const StandState& stand, const BatchOptions& options,
                                                 const std::optional<std::string>& target,
                                                 const ValuePlaces& places, BatchTalk& talk);

// The projection's years; none after the refusal was said.
std::optional<int> projectionYears(const BatchOptions& options, const ValuePlaces& places, BatchTalk& talk);

}  // namespace arbex::batch
