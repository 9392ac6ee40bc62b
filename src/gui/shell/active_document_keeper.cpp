#include "gui/shell/active_document_keeper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace arbex::gui {

ActiveDocumentKeeper::ActiveDocumentKeeper(QMdiArea& area) : QObject(&area), area_(area) {
    // Only a window: the work area reports none while the program is inactive.
    connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window != nullptr) lastActive_ = window;
    });
    qApp->installEventFilter(this);
}

ActiveDocumentKeeper::~ActiveDocumentKeeper() { qApp->removeEventFilter(this); }

bool ActiveDocumentKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn ||
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    QMdiSubWindow* keep = lastActive_.data();
    if (widget == nullptr || keep == nullptr || !area_.isAncestorOf(widget) || keep->isAncestorOf(widget) ||
        !keep->isVisible() || keep->isMinimized()) {
        return false;
    }
    // The keys go to the window that was active, which stays active.
    area_.setActiveSubWindow(keep);
    if (QWidget* inside = keep->widget()) inside->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

}  // namespace arbex::gui
