// An output file of arbex-batch: written as a stream and put in place only
// when complete (see AtomicFileWriter), removed when the run is interrupted,
// or standard output for "-".
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/files/atomic_file.h"

namespace arbex::batch {

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile() { discard(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary file; "-" writes to standardOutput as it goes.
    // False, with the reason naming the file in error, when it cannot.
    bool open(const std::string& path, std::ostream& standardOutput, std::string& error);

    // Appends bytes; a failure is kept and reported by commit.
    void write(std::string_view bytes);
    bool failed() const;

    // Puts the complete file in place. False, with the reason in error and
    // nothing left behind, when it cannot be written.
    bool commit(std::string& error);

    // Removes the temporary file, if any.
    void discard();

private:
    AtomicFileWriter file_;
    int cleanupSlot_ = -1;
    std::ostream* standardOutput_ = nullptr;
};

}  // namespace arbex::batch
