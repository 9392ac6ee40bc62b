/*
 * Checks the output stream after a flush, and fills closed descriptors from 0 to 2 in ascending
 * order, so each open finds the lower ones taken.
 */
#include "batch/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace arbex::batch {

bool flushStandardOutput(std::ostream& out, std::ostream& errors) {
    out.flush();
    if (out) return true;
    errors << "arbex-batch: " << kCannotWriteStandardOutput << '\n';
    return false;
}

void reserveStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD only queries, so an open stream stays untouched.
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // open() takes the lowest free descriptor, which is this one.
        const int opened = ::open("/dev/null", O_RDONLY);
        if (opened != stream && opened >= 0) ::close(opened);
    }
}

}  // namespace arbex::batch
