// Which steps a stand can take next, decided before any of them runs: a
// thinning needs the initialized stand that has not been thinned, or a
// projected one, a class cut must name a class the stand holds, a projection
// needs the thinned or projected stand. A stand entered after thinning
// starts at the thinned step. A projected stand carries on (carry_on.h) as
// often as the steps ask: thin, project, thin again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/forestry/stand_state.h"
#include "core/model/requests.h"
#include "core/model/stand.h"

namespace arbex {

enum class Mismatch {
    AlreadyThinned,              // a thinning of a stand thinned or entered after thinning
    NotAtThinningStep,           // a thinning of a stand not yet initialized
    ClassNotHeld,                // a class cut of a class with no trees
    NotThinnedBeforeProjection,  // a projection of a stand not yet thinned
};

// The first step of a list that the stand cannot take.
struct StepMismatch {
    std::size_t step = 0;  // index in the list
    Mismatch kind = Mismatch::AlreadyThinned;
    int species = 0;   // the class a cut names, with ClassNotHeld: 1..13 (or the number given)
    int dbhClass = 0;  // in.

    friend bool operator==(const StepMismatch&, const StepMismatch&) = default;
};

// The mismatch of the steps on a stand as it is now; none when they fit.
std::optional<StepMismatch> planMismatch(const Stand& stand, const std::vector<StepRequest>& steps);
std::optional<StepMismatch> planMismatch(const StandState& stand, const std::vector<StepRequest>& steps);

// The same on the stand an Initialize request will give: its entries' cells,
// at the step its entry type starts from. A request without an entry type is
// taken as a stand entered before thinning.
std::optional<StepMismatch> planMismatch(const InitializeRequest& request,
                                         const std::vector<StepRequest>& steps);

// What the program says of a mismatch.
std::string mismatchMessage(const StepMismatch& mismatch);

}  // namespace arbex
