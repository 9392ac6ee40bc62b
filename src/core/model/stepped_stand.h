// A stand after a step: the model's record of it, which the next step takes,
// and what the step produced.
#pragma once

#include "core/forestry/stand_state.h"
#include "core/model/stand.h"
#include "core/model/step_result.h"

namespace arbex {

struct SteppedStand {
    StandState record;
    StepResult result;

    // The stand as a value: step, settings, attributes and its trees.
    Stand stand() const { return standOf(record); }
};

}  // namespace arbex
