// The permanent panes of the status bar: the stocking of the active
// document's stand, the Caps Lock and Num Lock indicators and the "Modified"
// pane. The message pane is the status bar's own.
#pragma once

#include <QObject>
#include <vector>

#include "core/model/step_result.h"

class QLabel;
class QStatusBar;

namespace arbex::gui {

struct LockKeys;

// "Stocking 81% (B-line 65.0)": the percent stocking of the stand the latest
// step left and the basal area (sq ft per acre) of the B-line at its
// quadratic mean diameter; empty when there is no such stand.
QString stockingPaneText(const std::vector<arbex::StepResult>& results);

class StatusPanes : public QObject {
    Q_OBJECT
public:
    explicit StatusPanes(QStatusBar& bar);

    // The stocking of the stand the latest step left, or nothing before
    // Initialize (or when that step left no stand to place on the chart).
    void setStocking(const std::vector<arbex::StepResult>& results);
    QString stockingText() const;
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

    QLabel* stocking_;
    QLabel* caps_;
    QLabel* num_;
    QLabel* modified_;
};

}  // namespace arbex::gui
