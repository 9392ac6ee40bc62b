#include "batch/number_text.h"

#include "core/text/lenient_number.h"

namespace arbex::batch {

bool isNumberText(const std::string& text) { return readWholeNumber(text).has_value(); }

std::string notANumber(const std::string& text) { return "\"" + text + "\" is not a number"; }

}  // namespace arbex::batch
