// One stand's run as arbex-batch makes it: the stand read or initialized
// and the steps the options ask for, on one document. The command line's
// one stand and every stand of an inventory run through it.
#pragma once

#include <ostream>

#include "batch/batch_options.h"
#include "batch/batch_talk.h"
#include "batch/value_places.h"

namespace arbex {
class StandDocument;
}

namespace arbex::batch {

// Runs the stand on a new document. False when a step was refused (after
// its message), or the session cannot be read. Throws UsageError, before
// any step has run or said a word, when the steps asked for do not fit the
// stand they will meet.
bool runStand(StandDocument& document, const BatchOptions& options, const ValuePlaces& places,
              BatchTalk& talk, std::ostream& errors);

}  // namespace arbex::batch
