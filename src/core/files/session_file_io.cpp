// Session files on disk: an atomic write and a whole-file read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/document/stand_document.h"
#include "core/files/archive.h"
#include "core/files/atomic_file.h"
#include "core/files/session_file.h"

namespace arbex {

namespace {

// Far above the largest session (100 full tables are about 6.5 MB): a file
// this large is not one, and reading it would only use up memory.
constexpr off_t kMaxSessionFileBytes = 256 * 1024 * 1024;

bool readAll(int fd, std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;  // the file shrank while being read: take what is there
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = fileErrorText("Cannot open", path);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "\"" + path + "\" is not a file that can be read.";
    } else if (info.st_size > kMaxSessionFileBytes) {
        error = "\"" + path + "\" is too large to be an ARBEX session file.";
    } else {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        if (!readAll(fd, bytes)) error = fileErrorText("Cannot read", path);
    }
    ::close(fd);
    return error.empty();
}

}  // namespace

bool writeSessionFile(const std::string& path, StandDocument& document, bool keepModifiedFlag,
                      std::string* error) {
    const bool wasModified = document.modified;
    std::string reason;
    try {
        ArchiveWriter out;
        writeSession(out, document, keepModifiedFlag);
        const std::vector<uint8_t>& bytes = out.bytes();
        const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (replaceFileAtomically(path, view, reason)) return true;
    } catch (const std::exception& e) {
        reason = e.what();
    }
    // A save that did not happen must not make the document look saved.
    document.modified = wasModified;
    if (error != nullptr) *error = reason;
    return false;
}

SessionReadResult readSessionFile(const std::string& path, StandDocument& document) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readWholeFile(path, bytes, error)) return {SessionReadStatus::Damaged, error};
    ArchiveReader in(bytes);
    return readSession(in, document);
}

}  // namespace arbex
