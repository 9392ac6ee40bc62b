// The permanent panes of the status bar: the Caps Lock and Num Lock
// indicators and the "Modified" pane. The message pane is the status bar's own.
#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace arbex::gui {

struct LockKeys;

class StatusPanes : public QObject {
    Q_OBJECT
public:
    explicit StatusPanes(QStatusBar& bar);

    void setModified(bool modified);
    QString modifiedText() const;
    // "CAP" and "NUM" while the key is on, empty while it is off.
    QString capsText() const;
    QString numText() const;
    // Reads the lock states again and shows them.
    void refreshLocks();

protected:
    // A key press may toggle a lock; coming back to the program finds
    // whatever changed while another program had the keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLocks(const LockKeys& locks);

    QLabel* caps_;
    QLabel* num_;
    QLabel* modified_;
};

}  // namespace arbex::gui
