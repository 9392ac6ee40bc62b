#include "core/rules/projection_dialog_rules.h"

#include <string_view>

#include "core/model/request_checks.h"
#include "core/text/lenient_number.h"

namespace arbex {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks, an optional sign, digits, blanks: the only text taken as an integer.
bool isIntegerText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digitsFrom = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digitsFrom) return false;
    while (i < text.size() && isBlank(text[i])) ++i;
    return i == text.size();
}

}  // namespace

ProjectionOutcome ProjectionDialogRules::ok() {
    if (!isIntegerText(periodText_)) return {"Enter an integer.", ProjectionControl::Period, true, false};
    // Saturates far outside the range, so an overlong number is out of range too.
    const int period = readLeadingInteger(periodText_);
    const RequestProblems problems = checkProjection({period});
    if (const RequestProblem* refusal = refusalOf(problems))
        return {refusal->message, ProjectionControl::Period, true, false};
    members_.projectionPeriod = period;
    return {{}, {}, false, true};
}

}  // namespace arbex
