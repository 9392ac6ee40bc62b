// Saves that never leave a partial file: the bytes go to a temporary file
// beside the target, are flushed to the disk and only then renamed over it,
// so a failed save keeps the old file whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace arbex {

// A file written as a stream and put in place only when complete.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter() { discard(); }
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file beside path. False, with the reason (naming
    // the file) in error, when it cannot.
    bool open(const std::string& path, std::string& error);

    // Appends bytes; a failure is kept and reported by commit.
    void write(std::string_view bytes);
    bool failed() const { return !error_.empty(); }

    // Flushes the file to the disk and renames it over path. False, with
    // the reason in error and nothing left behind, when it cannot. A
    // replaced file keeps its permissions; a new one gets what the umask allows.
    bool commit(std::string& error);

    // Removes the temporary file, if any.
    void discard();

    // Empty once committed or discarded.
    const std::string& temporaryPath() const { return temporary_; }

private:
    void startWritingBack();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
    std::string error_;
    std::uint64_t written_ = 0;      // bytes
    std::uint64_t writtenBack_ = 0;  // bytes sent on to the disk so far
};

// Replaces the file at path with bytes. False, with the reason (naming the
// file) in error, when it cannot be written; then nothing is left behind.
bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// "<what> "<path>": <the system's reason for errno>".
std::string fileErrorText(const std::string& what, const std::string& path);

}  // namespace arbex
