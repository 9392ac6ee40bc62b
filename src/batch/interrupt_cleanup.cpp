#include "batch/interrupt_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace arbex::batch {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler may read only what is fixed in memory: plain arrays of file
// names, each armed by a flag that is set after its name is complete.
char paths[InterruptCleanup::kMaxFiles][PATH_MAX];
volatile sig_atomic_t armed[InterruptCleanup::kMaxFiles];
struct sigaction previous[std::size(kSignals)];

extern "C" void removeFilesAndEnd(int signal) {
    for (int i = 0; i < InterruptCleanup::kMaxFiles; ++i) {
        if (armed[i]) ::unlink(paths[i]);
    }
    // unlink, sigaction and raise are async-signal-safe.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

}  // namespace

InterruptCleanup::InterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = removeFilesAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal ignored when the program started (a run in the
        // background of a script, under nohup) stays ignored.
        if (previous[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
    }
}

InterruptCleanup::~InterruptCleanup() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
}

int InterruptCleanup::add(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < kMaxFiles; ++i) {
        if (armed[i]) continue;
        std::memcpy(paths[i], path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        armed[i] = 1;
        return i;
    }
    return -1;
}

void InterruptCleanup::remove(int slot) {
    if (slot >= 0 && slot < kMaxFiles) armed[slot] = 0;
}

}  // namespace arbex::batch
