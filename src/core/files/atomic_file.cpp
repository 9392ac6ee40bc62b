#include "core/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace arbex {

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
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

// mkstemp creates the file for its owner only. A file being replaced
// keeps that file's permissions; a new one gets what the umask allows.
mode_t modeForNewFile(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string fileErrorText(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

bool AtomicFileWriter::open(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "No file name was given.";
        return false;
    }
    path_ = path;
    temporary_ = path + ".XXXXXX";
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
        error = fileErrorText("Cannot create a file beside", path);
        temporary_.clear();
        return false;
    }
    return true;
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ < 0 || !error_.empty()) return;
    if (!writeAll(fd_, bytes)) {
        error_ = fileErrorText("Cannot write", temporary_);
        return;
    }
    written_ += bytes.size();
    startWritingBack();
}

// A file of many stands runs to hundreds of megabytes. Its pages are sent
// to the disk while it is written, so that the flush at the end does not
// wait for all of them at once.
void AtomicFileWriter::startWritingBack() {
#ifdef __linux__
    constexpr std::uint64_t kWriteBackEvery = 8u << 20;  // bytes
    if (written_ - writtenBack_ < kWriteBackEvery) return;
    ::sync_file_range(fd_, static_cast<off64_t>(writtenBack_), static_cast<off64_t>(written_ - writtenBack_),
                      SYNC_FILE_RANGE_WRITE);
    writtenBack_ = written_;
#endif
}

bool AtomicFileWriter::commit(std::string& error) {
    if (fd_ < 0) {
        error = error_.empty() ? "No file was opened." : error_;
        return false;
    }
    if (error_.empty() && ::fsync(fd_) != 0) error_ = fileErrorText("Cannot write", temporary_);
    if (::close(fd_) != 0 && error_.empty()) error_ = fileErrorText("Cannot write", temporary_);
    fd_ = -1;
    ::chmod(temporary_.c_str(), modeForNewFile(path_));
    if (error_.empty() && ::rename(temporary_.c_str(), path_.c_str()) != 0) {
        error_ = fileErrorText("Cannot replace", path_);
    }
    if (!error_.empty()) {
        error = error_;
        discard();
        return false;
    }
    temporary_.clear();
    syncFolder(folderOf(path_));
    return true;
}

void AtomicFileWriter::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    AtomicFileWriter file;
    if (!file.open(path, error)) return false;
    file.write(bytes);
    return file.commit(error);
}

}  // namespace arbex
