// Initialize: turns the user's description of a stand (the Initialize
// dialog, or a stand table file loaded into it) into a new stand and appends
// its stand, stock and biomass tables.
#pragma once

#include <functional>
#include <string>

#include "core/document/dialog_data.h"
#include "core/model/initialize_step.h"
#include "core/model/site_curves.h"

namespace arbex {

class StandDocument;
struct ImportedStand;
struct StandState;

inline constexpr const char* kSaveCurrentQuestion = "Save the current view and table files?";
inline constexpr const char* kSmallTreeQuestion =
    "Your stand table contains some trees that are less than 5 inches dbh. Biomass estimates "
    "for trees smaller than 5 inches dbh may not be reliable.\n\nDo you want to continue?";

// True when the new stand is in place and its tables appended; false when
// the user cancelled, a check refused the stand, loading failed or the
// tables could not be built (each after its own message).
// With an imported stand, the dialog opens on it as on a loaded stand
// table file, after the same notice.
bool initializeStand(StandDocument& document, bool biomassTables, const ImportedStand* imported = nullptr);

// Initialize once its inputs are accepted (the dialog's members, a stand
// table file already taken into the stand): the stand built from them and
// its tables appended. With biomass tables, a stand holding trees below 5
// inches goes on only if `keepSmallTrees` says so. False when the step ends
// without a stand; `refusal` then holds the message of a refusal, if any.
bool buildInitializedStand(StandDocument& document, const InitializeDialogData& accepted, bool biomassTables,
                           const std::function<bool()>& keepSmallTrees, std::string& refusal);

// The same, with the biomass tables as the first view shows them.
bool initializeStand(StandDocument& document);

}  // namespace arbex
