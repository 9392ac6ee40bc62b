// Thinning in a document: the Thinning dialog's choice carried out on the
// stand, a Trees Removed table and the tables of the residual stand appended.
#pragma once

#include <string>

#include "core/document/dialog_data.h"
#include "core/model/thin_step.h"

namespace arbex {

class StandDocument;

// True when the stand was thinned and its tables appended; false when the
// dialog was cancelled, the thinning was refused (after its message) or the
// tables could not be built.
bool thinStand(StandDocument& document, bool biomassTables);

// The thinning the dialog's accepted members ask for, on the document's
// stand. False when it was refused (`refusal` then holds the message; the
// stand may be left part way, for the command to roll back) or the tables
// could not be built.
bool applyThinning(StandDocument& document, const ThinningDialogData& accepted, bool biomassTables,
                   std::string& refusal);

// The same, with the biomass tables as the first view shows them.
bool thinStand(StandDocument& document);

}  // namespace arbex
