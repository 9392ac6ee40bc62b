#include "gui/shell/window_placement.h"

#include <QMainWindow>
#include <cstdio>
#include <cstdlib>

#include "gui/shell/settings.h"

namespace arbex::gui {

QString formatPlacementRect(const WindowPlacement& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d %04d %04d %04d", p.left, p.top, p.right, p.bottom);
    return QString::fromLatin1(text);
}

void parsePlacementRect(const QString& text, WindowPlacement& placement) {
    if (text.isEmpty()) return;
    const QByteArray bytes = text.toLatin1();
    // Each number starts at a fixed column; a short text reads as 0 past its end.
    auto numberAt = [&bytes](int column) {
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
    placement.icon = saved.icon;
    placement.max = saved.max;
    return placement;
}

void writeWindowPlacement(const WindowPlacement& placement) {
    settings::setPlacement({formatPlacementRect(placement), placement.icon, placement.max});
}

WindowPlacement capturePlacement(const QMainWindow& window) {
    WindowPlacement placement;
    const Qt::WindowStates state = window.windowState();
    const bool restored = !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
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
    if (normal.isValid()) window.setGeometry(normal);
    Qt::WindowStates state = Qt::WindowNoState;
    if (placement.icon) state |= Qt::WindowMinimized;
    if (placement.max) state |= Qt::WindowMaximized;
    window.setWindowState(state);
    window.show();
}

}  // namespace arbex::gui
