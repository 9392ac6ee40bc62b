#include "gui/shell/print_bridge.h"

#include <QWidget>

#include "gui/shell/session_document.h"
#include "gui/view/output_printer.h"
#include "gui/view/output_view.h"

namespace arbex::gui {

void printView(QWidget* view, SessionDocument& doc) {
    if (auto* output = qobject_cast<OutputView*>(view)) printOutput(*output, view->window(), doc.title());
}

void previewView(QWidget* view, SessionDocument& doc) {
    if (auto* output = qobject_cast<OutputView*>(view)) previewOutput(*output, view->window(), doc.title());
}

}  // namespace arbex::gui
