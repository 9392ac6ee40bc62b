// arbex-batch: runs stands through Initialize, Thin and Project without a
// window (see --help).
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/standard_output.h"

int main(int argc, char** argv) {
    arbex::batch::reserveStandardStreams();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = arbex::batch::runBatch(arguments, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
    std::cout.flush();
    return status;
}
