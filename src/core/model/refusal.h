// A step that cannot be taken: what stopped it, and the message the program
// shows for it. A refused step has changed nothing.
#pragma once

#include <string>
#include <variant>

namespace arbex {

enum class RefusalReason {
    UnreadableEntry,         // a stand table entry names no species or an impossible class
    PriorBasalAreaTooSmall,  // basal area before thinning below the stand's
    UnreadableThinningLine,  // a class cut cannot be read
    NoWholeTreeThinned,      // the class cuts remove no whole tree
    ResidualUnreachable,     // the residual basal area cannot be reached with whole trees
    StockingAlreadyBelow,    // a stocking target the stand is already at or below
    ClassNotHeld,            // a class cut names a class the stand does not hold
    TreesLeftOutOfRange,     // a class cut keeps a negative number, or more trees than the class holds
};

struct Refusal {
    RefusalReason reason;
    std::string message;  // exactly as the program shows it
};

// The outcome of a step: its value, or why it was refused.
template <typename T>
using StepOutcome = std::variant<T, Refusal>;

}  // namespace arbex
