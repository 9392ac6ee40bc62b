/*
 * Carries window rectangles between saved text, WindowPlacement and Qt's QRect, and works out
 * where windows fit on the screens. A saved placement is parsed, replaced by defaults if it has no
 * size, then applied by showAtPlacement; capturePlacement and writeWindowPlacement go the other
 * way. WindowPlacement's right and bottom are exclusive while QRect's are the last pixel inside,
 * so conversions go through width and height. keepFrameOnScreen comes after showing, because it
 * compares the frame with the client area.
 */
#include "gui/shell/window_placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "gui/shell/settings.h"

namespace arbex::gui {

QString formatPlacementRect(const WindowPlacement& p) {
    char text[64];
    // Padding to four characters puts the numbers at the columns parsePlacementRect reads: 10, 10,
    // 500, 400 becomes "0010 0010 0500 0400".
    std::snprintf(text, sizeof text, "%04d %04d %04d %04d", p.left, p.top, p.right, p.bottom);
    return QString::fromLatin1(text);
}

void parsePlacementRect(const QString& text, WindowPlacement& placement) {
    if (text.isEmpty()) return;
    const QByteArray bytes = text.toLatin1();
    // Each number starts at a fixed column; a short text reads as 0 past its end.
    auto numberAt = [&bytes](int column) {
        // atoi reads decimal despite leading zeros and stops at the space, so "0500 0400" gives
        // 500.
        return column < bytes.size() ? std::atoi(bytes.constData() + column) : 0;
    };
    placement.left = numberAt(0);
    placement.top = numberAt(5);
    placement.right = numberAt(10);
    placement.bottom = numberAt(15);
}

WindowPlacement readWindowPlacement() {
    const settings::PlacementValues saved = settings::placement();
    WindowPlacement placement;
    parsePlacementRect(saved.rect, placement);
    // A damaged value would give a window of no size: the defaults instead.
    if (placement.right <= placement.left || placement.bottom <= placement.top) {
        const WindowPlacement defaults;
        placement.left = defaults.left;
        placement.top = defaults.top;
        placement.right = defaults.right;
        placement.bottom = defaults.bottom;
    }
    // The two flags are taken over even when the rectangle fell back to the defaults.
    placement.icon = saved.icon;
    placement.max = saved.max;
    return placement;
}

void writeWindowPlacement(const WindowPlacement& placement) {
    settings::setPlacement({formatPlacementRect(placement), placement.icon, placement.max});
}

WindowPlacement firstStartPlacement(const QRect& availableArea) {
    WindowPlacement placement;
    if (!availableArea.isValid()) return placement;
    // An available area of 1920 by 1040 at (0, 0) gives a window of 1536 by 832, centred with its
    // corner at (192, 104), so right becomes 1728 and bottom 936.
    QRect window(QPoint(0, 0), availableArea.size() * kFirstStartShare);
    window.moveCenter(availableArea.center());
    placement.left = window.left();
    placement.top = window.top();
    placement.right = window.left() + window.width();
    placement.bottom = window.top() + window.height();
    return placement;
}

WindowPlacement firstStartPlacement() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return firstStartPlacement(primary ? primary->availableGeometry() : QRect());
}

WindowPlacement capturePlacement(const QMainWindow& window) {
    WindowPlacement placement;
    const Qt::WindowStates state = window.windowState();
    const bool restored = !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // In the other states geometry() describes the enlarged or minimized window, so the rectangle
    // to return to comes from normalGeometry().
    const QRect normal = restored ? window.geometry() : window.normalGeometry();
    placement.left = normal.left();
    placement.top = normal.top();
    placement.right = normal.left() + normal.width();
    placement.bottom = normal.top() + normal.height();
    placement.icon = (state & Qt::WindowMinimized) != 0;
    placement.max = (state & Qt::WindowMaximized) != 0;
    return placement;
}

void showAtPlacement(QMainWindow& window, const WindowPlacement& placement) {
    const QRect normal = placement.rect();
    // The normal rectangle is set before the state, so a maximized window has it to restore to. An
    // invalid one leaves the window's own geometry.
    if (normal.isValid()) window.setGeometry(normal);
    Qt::WindowStates state = Qt::WindowNoState;
    // Both flags may be set together: the window starts minimized and restores to maximized.
    if (placement.icon) state |= Qt::WindowMinimized;
    if (placement.max) state |= Qt::WindowMaximized;
    window.setWindowState(state);
    window.show();
}

QRect documentWindowGeometry(const QSize& workArea, int index) {
    constexpr int kCascadeWindows = 4;
    const int step = (index < 0 ? 0 : index % kCascadeWindows) * kCascadeStep;
    const int spare = (kCascadeWindows - 1) * kCascadeStep;
    // For a work area of 1000 by 700, spare is 72 and the size 928 by 628. Index 3 starts at (72,
    // 72) and ends exactly at the area's edge; index 4 starts at the corner again.
    const QSize size = (workArea - QSize(spare, spare)).expandedTo(kReadableWindowSize);
    QRect window(QPoint(step, step), size);
    // A work area too small for the steps: the window starts at its corner.
    if (window.right() >= workArea.width() || window.bottom() >= workArea.height())
        window.moveTopLeft({0, 0});
    return window;
}

QRect fitToScreens(const QRect& saved, const QList<QRect>& availableAreas) {
    if (availableAreas.isEmpty() || !saved.isValid()) return saved;
    // Starting from the first area makes it the answer when nothing overlaps; the strict
    // comparison below keeps the earlier area on a tie.
    QRect screen = availableAreas.first();
    qint64 largestOverlap = 0;
    for (const QRect& area : availableAreas) {
        const QRect overlap = area.intersected(saved);
        // Widened before multiplying, so a large area cannot overflow int.
        const qint64 size = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (size > largestOverlap) {
            largestOverlap = size;
            screen = area;
        }
    }
    QRect fitted(saved.topLeft(), saved.size().boundedTo(screen.size()));
    // The size was bounded first, so the upper limit is not below the lower one, as std::clamp
    // requires. On a screen from 0 to 1920, a window 800 wide at 1500 moves to 1120.
    fitted.moveLeft(std::clamp(fitted.left(), screen.left(), screen.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), screen.top(), screen.bottom() + 1 - fitted.height()));
    return fitted;
}

QRect fitToScreens(const QRect& saved) {
    QList<QRect> areas;
    // The primary screen goes in first because the overload falls back on the first area, and the
    // loop then skips it to avoid a duplicate.
    if (QScreen* primary = QGuiApplication::primaryScreen()) areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) areas.append(screen->availableGeometry());
    return fitToScreens(saved, areas);
}

void keepFrameOnScreen(QWidget& window) {
    if (window.windowState() != Qt::WindowNoState) return;
    const QRect frame = window.frameGeometry();
    const QRect fitted = fitToScreens(frame);
    if (fitted == frame) return;
    const QRect client = window.geometry();
    // setGeometry takes the client area without the frame, so the frame's thickness on each side
    // is measured here and taken off the fitted rectangle.
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    window.setGeometry(fitted.marginsRemoved(margins));
}

}  // namespace arbex::gui
