#include "gui/dialogs/dialog_help.h"

#include <QDialog>
#include <QKeyEvent>

namespace arbex::gui {

namespace {

// Watches the dialog itself: a key its focused control does not use (the
// edits and lists leave F1 alone) travels up to the dialog.
class HelpKey : public QObject {
public:
    HelpKey(QDialog& dialog, QString topic, HelpRequest request)
        : QObject(&dialog), topic_(std::move(topic)), request_(std::move(request)) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            request_(topic_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString topic_;
    HelpRequest request_;
};

}  // namespace

void addHelpKey(QDialog& dialog, const QString& topic, const HelpRequest& request) {
    if (request) new HelpKey(dialog, topic, request);
}

}  // namespace arbex::gui
