// An output file written as a stream and put in place only when complete:
// the bytes go to a temporary file beside it, which is flushed to the disk
// and renamed over the file at the end. Until then an interrupted or failed
// run removes it, so no reader ever sees part of a file.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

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
    bool failed() const { return !error_.empty(); }

    // Puts the complete file in place. False, with the reason in error and
    // nothing left behind, when it cannot be written.
    bool commit(std::string& error);

    // Removes the temporary file, if any.
    void discard();

private:
    void startWritingBack();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
    int cleanupSlot_ = -1;
    std::ostream* standardOutput_ = nullptr;
    std::string error_;
    std::uint64_t written_ = 0;      // bytes
    std::uint64_t writtenBack_ = 0;  // bytes sent on to the disk so far
};

}  // namespace arbex::batch
