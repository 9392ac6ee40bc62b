// Where the main window was left: its normal (restored) rectangle in screen
// pixels and whether it was minimized or maximized, kept in "Window size".
#pragma once

#include <QRect>
#include <QString>

class QMainWindow;

namespace arbex::gui {

struct WindowPlacement {
    int left = 10, top = 10, right = 500, bottom = 400;  // screen pixels; right and bottom exclusive
    bool icon = false;  // minimized
    bool max = false;   // maximized, or restores to maximized when minimized

    QRect rect() const { return QRect(left, top, right - left, bottom - top); }
};

// "%04d %04d %04d %04d" of left, top, right and bottom.
QString formatPlacementRect(const WindowPlacement& placement);
// Reads the integers that start at characters 0, 5, 10 and 15 of a saved text
// into placement; an empty text keeps what placement holds.
void parsePlacementRect(const QString& text, WindowPlacement& placement);

// A saved rectangle of no width or height reads as the defaults.
WindowPlacement readWindowPlacement();
void writeWindowPlacement(const WindowPlacement& placement);

// The placement of a window as it stands, and a window shown at a placement.
WindowPlacement capturePlacement(const QMainWindow& window);
void showAtPlacement(QMainWindow& window, const WindowPlacement& placement);

}  // namespace arbex::gui
