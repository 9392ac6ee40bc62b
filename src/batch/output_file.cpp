/*
 * Sends bytes either to a temporary file or to a borrowed stream; open makes the choice once, and
 * write, failed and commit read it back from standardOutput_. A temporary file's path stays
 * registered with InterruptCleanup from open until commit or discard ends it.
 */
#include "batch/output_file.h"

#include "batch/interrupt_cleanup.h"
#include "batch/standard_output.h"

namespace arbex::batch {

bool OutputFile::open(const std::string& path, std::ostream& standardOutput, std::string& error) {
    if (path == "-") {
        standardOutput_ = &standardOutput;
        return true;
    }
    if (!file_.open(path, error)) return false;
    cleanupSlot_ = InterruptCleanup::add(file_.temporaryPath());
    return true;
}

void OutputFile::write(std::string_view bytes) {
    if (standardOutput_ == nullptr) {
        file_.write(bytes);
    } else if (*standardOutput_) {
        standardOutput_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

bool OutputFile::failed() const { return standardOutput_ != nullptr ? !*standardOutput_ : file_.failed(); }

bool OutputFile::commit(std::string& error) {
    if (standardOutput_ != nullptr) {
        standardOutput_->flush();
        if (*standardOutput_) return true;
        error = kCannotWriteStandardOutput;
        return false;
    }
    // The name is the handler's until the file is renamed or removed.
    const bool committed = file_.commit(error);
    InterruptCleanup::remove(cleanupSlot_);
    // The destructor still calls discard after a commit; -1 keeps that second remove from passing
    // the old slot again.
    cleanupSlot_ = -1;
    return committed;
}

void OutputFile::discard() {
    file_.discard();
    InterruptCleanup::remove(cleanupSlot_);
    cleanupSlot_ = -1;
}

}  // namespace arbex::batch
