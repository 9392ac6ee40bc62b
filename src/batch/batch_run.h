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

// The per-user data folder under which the scratch folder "MORVIL" lies:
// $XDG_DATA_HOME, else ~/.local/share; empty when neither can be had.
std::string userDataFolder();

}  // namespace arbex::batch
