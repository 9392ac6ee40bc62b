// Standard output of arbex-batch: the tables' text, a CSV file given as "-",
// the usage text. A write that fails (a full disk, a closed standard output)
// shows at the latest when the stream is flushed, so every mode flushes it
// before it reports success.
#pragma once

#include <ostream>

namespace arbex::batch {

// The message of a standard output that cannot be written.
inline constexpr const char* kCannotWriteStandardOutput = "Cannot write to standard output";

// Flushes out; false, with "arbex-batch: Cannot write to standard output"
// on errors, when something written to it was lost.
bool flushStandardOutput(std::ostream& out, std::ostream& errors);

// A standard stream that is closed when the program starts would be
// reused by the first file it opens, and the tables' text would land in
// that file. Each closed one is opened on /dev/null for reading only, so
// that writing to it fails as writing to a closed stream does.
void reserveStandardStreams();

}  // namespace arbex::batch
