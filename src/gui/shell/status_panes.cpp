#include "gui/shell/status_panes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace arbex::gui {

namespace {

// X11 modifier bits that carry the lock states in a key event.
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11NumLockMask = 0x10;

QLabel* makePane(QStatusBar& bar, const QString& widest) {
    auto* pane = new QLabel(&bar);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(widest) + 8);
    bar.addPermanentWidget(pane);
    return pane;
}

}  // namespace

StatusPanes::StatusPanes(QStatusBar& bar) : QObject(&bar) {
    caps_ = makePane(bar, QStringLiteral(" CAP "));
    num_ = makePane(bar, QStringLiteral(" NUM "));
    modified_ = makePane(bar, QString(19, ' '));
    modified_->setObjectName(QStringLiteral("modifiedPane"));
    caps_->setText(QStringLiteral("CAP"));
    num_->setText(QStringLiteral("NUM"));
    setLock(caps_, false);
    setLock(num_, false);
    setModified(false);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) qApp->installEventFilter(this);
}

void StatusPanes::setModified(bool modified) {
    modified_->setText(modified ? QStringLiteral("Modified") : QString(8, ' '));
}

QString StatusPanes::modifiedText() const { return modified_->text(); }

void StatusPanes::setLock(QLabel* pane, bool on) { pane->setEnabled(on); }

bool StatusPanes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const quint32 native = static_cast<QKeyEvent*>(event)->nativeModifiers();
        setLock(caps_, (native & kX11LockMask) != 0);
        setLock(num_, (native & kX11NumLockMask) != 0);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace arbex::gui
