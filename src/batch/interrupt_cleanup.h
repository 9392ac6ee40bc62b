// Temporary files that an interrupted run must not leave behind. While a
// guard lives, SIGINT, SIGTERM and SIGHUP (Ctrl+C, a cluster's job end, a
// closed terminal) first remove the files registered with it, then end the
// process as the signal would have.
#pragma once

#include <string>

namespace arbex::batch {

class InterruptCleanup {
public:
    static constexpr int kMaxFiles = 4;

    InterruptCleanup();   // installs the handlers
    ~InterruptCleanup();  // puts the earlier handlers back
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

    // The slot that keeps path, or -1 when every slot is taken or the path
    // is too long to keep.
    static int add(const std::string& path);
    // The file is the caller's again (renamed into place, or removed).
    static void remove(int slot);
};

}  // namespace arbex::batch
