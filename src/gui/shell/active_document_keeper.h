// Keeps the active document window active when the main window is activated
// again, after a dialog or another program had the keys. Qt gives the keys
// back to the widget of the main window that had them last or, when that one
// is gone or hidden, to the first widget that takes them, the first document
// window's tables; and the work area activates the window that holds the
// keys. The next command would then go to that document.
#pragma once

#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace arbex::gui {

class ActiveDocumentKeeper : public QObject {
public:
    explicit ActiveDocumentKeeper(QMdiArea& area);
    ~ActiveDocumentKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiArea& area_;
    QPointer<QMdiSubWindow> lastActive_;
};

}  // namespace arbex::gui
