/*
 * Packs the status bar's visibility and QMainWindow's saved state into one byte array and unpacks
 * it again.
 */
#include "gui/shell/bar_state.h"

#include <QMainWindow>
#include <QStatusBar>

namespace arbex::gui {

namespace {

// QMainWindow's own state starts with its version marker, never with this.
constexpr char kTag[] = "ARBEXBars1";
// Leaves out the terminating null, so the tag is 10 bytes: the flag is at index 10 and the window
// state starts at 11.
constexpr qsizetype kTagSize = sizeof kTag - 1;
constexpr char kStatusBarShown = '1';
constexpr char kStatusBarHidden = '0';

}  // namespace

QByteArray saveBarState(const QMainWindow& window) {
    QByteArray state(kTag, kTagSize);
    const QStatusBar* bar = window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    // isHidden() is true only for an explicit hide, so a bar in a window not yet shown counts as
    // shown.
    state.append(bar != nullptr && bar->isHidden() ? kStatusBarHidden : kStatusBarShown);
    state.append(window.saveState());
    return state;
}

void restoreBarState(QMainWindow& window, const QByteArray& state) {
    if (!state.startsWith(QByteArray(kTag, kTagSize)) || state.size() <= kTagSize) {
        window.restoreState(state);
        return;
    }
    window.statusBar()->setHidden(state.at(kTagSize) == kStatusBarHidden);
    window.restoreState(state.mid(kTagSize + 1));
}

}  // namespace arbex::gui
