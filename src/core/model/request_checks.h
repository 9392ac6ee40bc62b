// The rules a request must pass before its step runs, as one function per
// step. Every front end checks through them: the dialogs show the problems
// as message boxes and questions, arbex-batch prints them, the comparison
// refuses a scenario with them. The texts are the program's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/requests.h"

namespace arbex {

enum class ProblemSeverity {
    Error,    // the step cannot run
    Warning,  // a value outside the fitted ranges: a person may keep it
};

// The value a problem is about; each front end knows where it took it from.
enum class RequestField {
    Entries,       // none given, or one that cannot be used
    TreesPerAcre,  // the stand's total
    TopDiameter,
    TopHeight,
    StumpHeight,
    Bark,
    EntryType,
    PriorBasalArea,
    StandAge,
    SiteIndex,
    DominantHeight,
    ResidualBasalArea,
    ProjectionYears,
};

struct RequestProblem {
    ProblemSeverity severity = ProblemSeverity::Error;
    RequestField field = RequestField::Entries;
    std::string message;                  // a message box's text, or a warning's question
    std::optional<RangeWarning> warning;  // which range a warning questions
};

// Problems in the order a person meets them, ending at the first error:
// warnings come before it, and every rule after it is left unchecked, as a
// dialog stops at its first refusal. A warning the request has kept is not
// raised again.
using RequestProblems = std::vector<RequestProblem>;

RequestProblems checkInitialize(const InitializeRequest& request);
// `basalArea`: the stand's before thinning (sq ft per acre).
RequestProblems checkResidualBasalArea(const ResidualBasalArea& target, double basalArea,
                                       const KeptValues& kept);
RequestProblems checkProjection(const ProjectionRequest& request);

// The error that refuses the request; none when only warnings are left.
const RequestProblem* refusalOf(const RequestProblems& problems);

}  // namespace arbex
