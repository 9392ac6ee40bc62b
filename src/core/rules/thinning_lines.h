// The Thinning dialog's list of classes as text, shared with arbex-batch's
// manual thinning: the start of a class's line, and the characters its trees
// edit takes.
#pragma once

#include <string>

namespace arbex {

// "10 in. white oak  TREES/ACRE: ", which the trees per acre follow.
std::string thinningLinePrefix(int dbhClass, int species);

// Digits and points only: the text the trees and stocking edits take.
bool onlyDigitsAndPoint(const std::string& text);

}  // namespace arbex
