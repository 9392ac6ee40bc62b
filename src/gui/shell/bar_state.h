// The toolbar's and the status bar's shown or hidden state, kept together
// under "ARBEXBarState". The value is the main window's own saved state
// (toolbar and docking) behind a short tag that carries the status bar;
// a value without the tag, as earlier versions wrote it, still restores the
// toolbar and leaves the status bar shown.
#pragma once

#include <QByteArray>

class QMainWindow;

namespace arbex::gui {

QByteArray saveBarState(const QMainWindow& window);
void restoreBarState(QMainWindow& window, const QByteArray& state);

}  // namespace arbex::gui
