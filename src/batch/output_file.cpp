#include "batch/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "batch/interrupt_cleanup.h"

namespace arbex::batch {

namespace {

std::string fileError(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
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

// mkstemp creates the file for its owner only. A file being replaced keeps
// its permissions; a new one gets what the umask allows.
mode_t modeForNewFile(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to call the file failed.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool OutputFile::open(const std::string& path, std::ostream& standardOutput, std::string& error) {
    path_ = path;
    if (path == "-") {
        standardOutput_ = &standardOutput;
        return true;
    }
    temporary_ = path + ".XXXXXX";
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
        error = fileError("Cannot create a file beside", path);
        temporary_.clear();
        return false;
    }
    cleanupSlot_ = InterruptCleanup::add(temporary_);
    return true;
}

void OutputFile::write(std::string_view bytes) {
    if (standardOutput_ != nullptr) {
        standardOutput_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!*standardOutput_ && error_.empty()) error_ = "Cannot write to standard output";
        return;
    }
    if (fd_ < 0 || !error_.empty()) return;
    if (!writeAll(fd_, bytes)) {
        error_ = fileError("Cannot write", temporary_);
        return;
    }
    written_ += bytes.size();
    startWritingBack();
}

// A file of many stands runs to hundreds of megabytes. Its pages are sent
// to the disk while the stands run, so that the flush at the end does not
// wait for all of them at once.
void OutputFile::startWritingBack() {
#ifdef __linux__
    constexpr std::uint64_t kWriteBackEvery = 8u << 20;  // bytes
    if (written_ - writtenBack_ < kWriteBackEvery) return;
    ::sync_file_range(fd_, static_cast<off64_t>(writtenBack_), static_cast<off64_t>(written_ - writtenBack_),
                      SYNC_FILE_RANGE_WRITE);
    writtenBack_ = written_;
#endif
}

bool OutputFile::commit(std::string& error) {
    if (standardOutput_ != nullptr) {
        standardOutput_->flush();
        if (!*standardOutput_ && error_.empty()) error_ = "Cannot write to standard output";
    } else {
        if (error_.empty() && ::fsync(fd_) != 0) error_ = fileError("Cannot write", temporary_);
        if (::close(fd_) != 0 && error_.empty()) error_ = fileError("Cannot write", temporary_);
        fd_ = -1;
        ::chmod(temporary_.c_str(), modeForNewFile(path_));
        if (error_.empty() && ::rename(temporary_.c_str(), path_.c_str()) != 0) {
            error_ = fileError("Cannot replace", path_);
        }
    }
    if (!error_.empty()) {
        error = error_;
        discard();
        return false;
    }
    InterruptCleanup::remove(cleanupSlot_);
    if (!temporary_.empty()) syncFolder(folderOf(path_));
    temporary_.clear();
    return true;
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    InterruptCleanup::remove(cleanupSlot_);
    temporary_.clear();
}

}  // namespace arbex::batch
