#include "gui/shell/status_panes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include "gui/shell/lock_keys.h"

namespace arbex::gui {

namespace {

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
    caps_->setObjectName(QStringLiteral("capsLockPane"));
    num_->setObjectName(QStringLiteral("numLockPane"));
    modified_->setObjectName(QStringLiteral("modifiedPane"));
    setModified(false);
    refreshLocks();
    qApp->installEventFilter(this);
}

void StatusPanes::setModified(bool modified) {
    modified_->setText(modified ? QStringLiteral("Modified") : QString(8, ' '));
}

QString StatusPanes::modifiedText() const { return modified_->text(); }

QString StatusPanes::capsText() const { return caps_->text(); }

QString StatusPanes::numText() const { return num_->text(); }

void StatusPanes::refreshLocks() {
    // Where the states cannot be read, the panes stay empty rather than guess.
    showLocks(readLockKeys().value_or(LockKeys{}));
}

void StatusPanes::showLocks(const LockKeys& locks) {
    caps_->setText(locks.capsLock ? QStringLiteral("CAP") : QString());
    num_->setText(locks.numLock ? QStringLiteral("NUM") : QString());
}

bool StatusPanes::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock) refreshLocks();
    } else if (type == QEvent::ApplicationStateChange && watched == qApp) {
        refreshLocks();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace arbex::gui
