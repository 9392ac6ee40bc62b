/*
 * Reads the lock indicators through Xkb, but only in a build with X11 support and while Qt runs on
 * its xcb platform. Otherwise readLockKeys gives no value, which callers must tell apart from a
 * reading with both locks off.
 */
#include "gui/shell/lock_keys.h"

#include <QGuiApplication>

#ifdef ARBEX_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace arbex::gui {

namespace {

#ifdef ARBEX_HAVE_X11
// The keyboard's named indicators, as the X server lights them.
std::optional<LockKeys> readX11LockKeys() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr) return std::nullopt;
    const auto indicator = [display](const char* name) {
        Bool on = False;
        const Atom atom = XInternAtom(display, name, False);
        // Fails for an indicator the keyboard does not have, which then reads as off.
        if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
        return on == True;
    };
    return LockKeys{indicator("Caps Lock"), indicator("Num Lock")};
}
#endif

}  // namespace

std::optional<LockKeys> readLockKeys() {
#ifdef ARBEX_HAVE_X11
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return readX11LockKeys();
#endif
    return std::nullopt;
}

}  // namespace arbex::gui
