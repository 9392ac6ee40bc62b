// The view's keys and mouse: scrolling by keys, the keyboard cursor and
// block, and selecting with the left button.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "gui/view/output_view.h"

namespace arbex::gui {

namespace {

constexpr int kSideStep = 5;      // px per Right or Left
constexpr int kPageOverlap = 20;  // px kept in view by Page Up and Down

std::optional<Direction> arrowDirection(int key) {
    switch (key) {
    case Qt::Key_Down: return Direction::Down;
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Right: return Direction::Right;
    case Qt::Key_Left: return Direction::Left;
    default: return std::nullopt;
    }
}

}  // namespace

void OutputView::scrollBy(int dx, int dy) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    viewport()->update();
}

void OutputView::scrollLineDown() { scrollBy(0, layout_.lineHeight); }
void OutputView::scrollLineUp() { scrollBy(0, -layout_.lineHeight); }
void OutputView::scrollPageDown() { scrollBy(0, viewport()->height() - kPageOverlap); }
void OutputView::scrollPageUp() { scrollBy(0, -(viewport()->height() - kPageOverlap)); }
void OutputView::scrollRightReversed() { scrollBy(-kSideStep, 0); }
void OutputView::scrollLeftReversed() { scrollBy(kSideStep, 0); }

void OutputView::scrollRight() {
    scrollBy(kSideStep, 0);
    viewport()->repaint();
}

void OutputView::scrollLeft() {
    scrollBy(-kSideStep, 0);
    viewport()->repaint();
}

void OutputView::moveCursor(Direction direction) {
    if (arbex::moveCursor(selection_, document_.history, range_.firstShownTable, direction))
        selectionChanged();
}

void OutputView::extendBlock(Direction direction) {
    if (arbex::extendBlock(selection_, document_.history, range_.firstShownTable, direction))
        selectionChanged();
}

void OutputView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const std::optional<Direction> arrow = arrowDirection(event->key());
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Down: scrollLineDown(); return;
        case Qt::Key_Up: scrollLineUp(); return;
        case Qt::Key_PageDown: scrollPageDown(); return;
        case Qt::Key_PageUp: scrollPageUp(); return;
        case Qt::Key_Right: scrollRight(); return;
        case Qt::Key_Left: scrollLeft(); return;
        default: break;
        }
    } else if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_Right) {
        scrollRightReversed();
        return;
    } else if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_Left) {
        scrollLeftReversed();
        return;
    } else if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && arrow) {
        moveCursor(*arrow);
        return;
    } else if (modifiers == Qt::ShiftModifier && arrow) {
        extendBlock(*arrow);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

std::optional<CellHit> OutputView::hitTest(const QPoint& p) const {
    // The client rectangle counts its right and bottom edges as inside.
    const QSize client = viewport()->size();
    if (p.x() < 0 || p.y() < 0 || p.x() > client.width() || p.y() > client.height()) return std::nullopt;
    const QPoint content = p + scrollPosition();
    return HitTest(document_.history, range_.firstShownTable, layout_.lineHeight, content.x(), content.y());
}

void OutputView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    // Accepting the press keeps the mouse grabbed by the view until release.
    pressAt(selection_, hitTest(event->position().toPoint()));
    selectionChanged();
    event->accept();
}

void OutputView::mouseMoveEvent(QMouseEvent* event) {
    if (!selection_.dragging) return QAbstractScrollArea::mouseMoveEvent(event);
    if (dragTo(selection_, hitTest(event->position().toPoint()))) selectionChanged();
    event->accept();
}

void OutputView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
    if (selection_.dragging) release(selection_);
    event->accept();
}

}  // namespace arbex::gui
