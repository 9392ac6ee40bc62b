// Where the main window was left: its normal (restored) rectangle in screen
// pixels and whether it was minimized or maximized, kept in "Window size".
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QMainWindow;
class QWidget;

namespace arbex::gui {

struct WindowPlacement {
    int left = 10, top = 10, right = 500, bottom = 400;  // screen pixels; right and bottom exclusive
    bool icon = false;                                   // minimized
    bool max = false;                                    // maximized, or restores to maximized when minimized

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

// A first start's window: kFirstStartShare of the available area each way,
// centred in it.
inline constexpr double kFirstStartShare = 0.8;
WindowPlacement firstStartPlacement(const QRect& availableArea);
// The same on the primary screen of this session.
WindowPlacement firstStartPlacement();

// The placement of a window as it stands, and a window shown at a placement.
WindowPlacement capturePlacement(const QMainWindow& window);
void showAtPlacement(QMainWindow& window, const WindowPlacement& placement);

// The smallest document window (px, frame included) in which a table's
// label column and a few species columns can be read; Cascade and Tile
// overlap windows rather than shrink them below it.
inline constexpr QSize kReadableWindowSize{420, 260};
// Steps between cascaded new windows (px), about a title bar's height.
inline constexpr int kCascadeStep = 24;

// Where the index-th document window of the work area opens: at its step of
// a four-window cascade, filling the rest of the visible work area but for
// the room the later steps need, and never below the readable size.
QRect documentWindowGeometry(const QSize& workArea, int index);

// A saved rectangle fitted to the screens' available areas (the first is
// the primary screen): on the screen it overlaps most, or the primary one
// when it is on none (a monitor since removed), no larger than that
// screen's area and moved inside it. A rectangle that fits stays as it is.
QRect fitToScreens(const QRect& saved, const QList<QRect>& availableAreas);
// The same with the screens of this session.
QRect fitToScreens(const QRect& saved);
// Once a shown window has its frame: the frame too is brought inside the
// screen (a window in the normal state only).
void keepFrameOnScreen(QWidget& window);

}  // namespace arbex::gui
