// The permanent panes of the status bar: the Caps Lock and Num Lock
// indicators and the "Modified" pane. The message pane is the status bar's own.
#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace arbex::gui {

class StatusPanes : public QObject {
    Q_OBJECT
public:
    explicit StatusPanes(QStatusBar& bar);

    void setModified(bool modified);
    QString modifiedText() const;

protected:
    // Follows the lock keys from the modifier state of every key event.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLock(QLabel* pane, bool on);

    QLabel* caps_;
    QLabel* num_;
    QLabel* modified_;
};

}  // namespace arbex::gui
