// Numbers as arbex-batch takes them from its command line and from the
// columns of an inventory: the whole text is one decimal number (blanks
// around it allowed). A dialog's field reads the number its text starts
// with, which suits what a person types and sees; a value handed over by a
// script is refused instead, so that "70abc", "70,5", "x" and "nan" never
// run as some other number.
#pragma once

#include <string>

namespace arbex::batch {

bool isNumberText(const std::string& text);

// Why a text is refused: "\"70abc\" is not a number".
std::string notANumber(const std::string& text);

}  // namespace arbex::batch
