#include "gui/shell/status_panes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include "core/model/stocking.h"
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

QString stockingPaneText(const std::vector<arbex::StepResult>& results) {
    if (results.empty()) return {};
    const std::optional<arbex::Stocking> stocking = arbex::stockingOf(results.back());
    if (!stocking) return {};
    return QStringLiteral("Stocking %1% (B-line %2)")
        .arg(qRound(stocking->percent))
        .arg(stocking->bLineBasalArea, 0, 'f', 1);
}

StatusPanes::StatusPanes(QStatusBar& bar) : QObject(&bar) {
    // The widest text a stand can give, so the pane does not jump with every step.
    stocking_ = makePane(bar, QStringLiteral(" Stocking 999% (B-line 999.9) "));
    stocking_->setObjectName(QStringLiteral("stockingPane"));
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

void StatusPanes::setStocking(const std::vector<arbex::StepResult>& results) {
    stocking_->setText(stockingPaneText(results));
}

QString StatusPanes::stockingText() const { return stocking_->text(); }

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
