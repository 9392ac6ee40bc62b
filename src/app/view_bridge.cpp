#include "app/view_bridge.h"

#include <QWidget>

#include "app/command_ids.h"

namespace arbex::app {

bool isViewCommand(int id) {
    switch (id) {
    case kEditCopy:
    case kEditSelectAll:
    case kClearOutput:
    case kIncreaseFont:
    case kDecreaseFont:
    case kViewAllTables:
    case kShowBiomass: return true;
    default: return false;
    }
}

// Until the output view is part of the program the window stays blank and
// its commands stay disabled.
QWidget* createOutputView(arbex::StandDocument&, QWidget* parent) { return new QWidget(parent); }
arbex::DocumentView* asDocumentView(QWidget*) { return nullptr; }
void runViewCommand(QWidget*, int) {}
bool viewCommandEnabled(QWidget*, int) { return false; }
bool viewCommandChecked(QWidget*, int) { return false; }
void watchView(QWidget*, QObject*, std::function<void()>) {}

}  // namespace arbex::app
