// An Initialize request that has passed its checks, written into the members
// the Initialize step takes: the volume settings, the stand's type and
// attributes, and the range questions a person answered by keeping the
// value. The dialog and arbex-batch both hand their requests on through it.
#pragma once

#include <string>

#include "core/document/dialog_data.h"
#include "core/model/requests.h"

namespace arbex {

// `priorBasalAreaText` is the basal area before thinning as it was given,
// which the stand keeps; it is read only for a stand entered after thinning
// with a known basal area.
void acceptInitializeRequest(const InitializeRequest& request, const std::string& priorBasalAreaText,
                             InitializeDialogData& members);

// The member that remembers a kept range question.
bool& keptFlag(InitializeDialogData& members, RangeWarning warning);

}  // namespace arbex
