// The Caps Lock and Num Lock states as the display server keeps them, for
// the status bar's CAP and NUM panes.
#pragma once

#include <optional>

namespace arbex::gui {

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
};

// The states now; no value on a platform that gives a program no way to
// read them (the offscreen platform; Wayland keeps them per window and
// tells only the window with the keyboard focus).
std::optional<LockKeys> readLockKeys();

}  // namespace arbex::gui
