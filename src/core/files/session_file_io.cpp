// Session files on disk: an atomic write (temporary file in the same folder,
// flushed to the disk, then renamed over the old file) and a whole-file read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/document/stand_document.h"
#include "core/files/archive.h"
#include "core/files/session_file.h"

namespace arbex {

namespace {

// Far above the largest session (100 full tables are about 6.5 MB): a file
// this large is not one, and reading it would only use up memory.
constexpr off_t kMaxSessionFileBytes = 256 * 1024 * 1024;

std::string describeErrno(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to call the save failed.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// mkstemp creates the file for its owner only. A session replacing a file
// keeps that file's permissions; a new one gets what the umask allows.
mode_t modeForNewFile(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool replaceFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                           std::string& error) {
    if (path.empty()) {
        error = "No file name was given.";
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = describeErrno("Cannot create a file beside", path);
        return false;
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) error = describeErrno("Cannot write", temporary);
    if (::close(fd) != 0 && written) error = describeErrno("Cannot write", temporary);
    ::chmod(temporary.c_str(), modeForNewFile(path));
    if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = describeErrno("Cannot replace", path);
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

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
        error = describeErrno("Cannot open", path);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "\"" + path + "\" is not a file that can be read.";
    } else if (info.st_size > kMaxSessionFileBytes) {
        error = "\"" + path + "\" is too large to be an ARBEX session file.";
    } else {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        if (!readAll(fd, bytes)) error = describeErrno("Cannot read", path);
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
        if (replaceFileAtomically(path, out.bytes(), reason)) return true;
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
