#include "app/print_bridge.h"

#include <QWidget>

#include "app/vavezu_doc.h"
#include "view/qt/output_printer.h"
#include "view/qt/vavezu_view.h"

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
