// One run of arbex-batch: the steps the options ask for, on one document.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace arbex::batch {

// Runs the command line; writes the whole output to out and the messages to
// errors. Returns the exit status: 0 every step succeeded, 1 a check or an
// operation refused, 2 the arguments cannot be understood.
int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace arbex::batch
