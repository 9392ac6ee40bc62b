#include "gui/shell/print_bridge.h"

#include <QWidget>

#include "gui/shell/vavezu_doc.h"
#include "gui/view/output_printer.h"
#include "gui/view/vavezu_view.h"

namespace arbex::app {

void printView(QWidget* view, VAVEZUDoc& doc) {
    if (auto* output = qobject_cast<arbex::VAVEZUView*>(view)) arbex::printOutput(*output, view->window(), doc.title());
}

void previewView(QWidget* view, VAVEZUDoc& doc) {
    if (auto* output = qobject_cast<arbex::VAVEZUView*>(view))
        arbex::previewOutput(*output, view->window(), doc.title());
}

void printSetup(QWidget* parent) { arbex::printSetup(parent); }

}  // namespace arbex::app
