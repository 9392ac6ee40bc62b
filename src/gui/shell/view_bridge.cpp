/*
 * Lets callers drive the output view while holding it only as a QWidget and a command number.
 * Functions that take a widget first cast it back with qobject_cast, so null or another class of
 * widget yields null, false or no action. Running a command, asking whether it is enabled and
 * asking whether it is checked all use the same numbers.
 */
#include "gui/shell/view_bridge.h"

#include <QWidget>

#include "gui/shell/command_ids.h"
#include "gui/view/output_view.h"

namespace arbex::gui {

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

QWidget* createOutputView(arbex::StandDocument& document, QWidget* parent) {
    return new OutputView(document, parent);
}

arbex::DocumentView* asDocumentView(QWidget* view) { return qobject_cast<OutputView*>(view); }

void runViewCommand(QWidget* widget, int id) {
    auto* view = qobject_cast<OutputView*>(widget);
    if (!view) return;
    switch (id) {
    case kEditCopy: view->copy(); break;
    case kEditSelectAll: view->selectAll(); break;
    case kClearOutput: view->clearOutputView(); break;
    case kIncreaseFont: view->increaseFontSize(); break;
    case kDecreaseFont: view->decreaseFontSize(); break;
    // These two flip an option in the view; viewCommandChecked reads the same options back for the
    // check marks.
    case kViewAllTables: view->toggleViewAllTables(); break;
    case kShowBiomass: view->toggleShowBiomass(); break;
    default: break;
    }
}

bool viewCommandEnabled(QWidget* widget, int id) {
    auto* view = qobject_cast<OutputView*>(widget);
    if (!view) return false;
    switch (id) {
    case kEditCopy: return view->canCopy();
    case kEditSelectAll: return view->canSelectAll();
    // The remaining view commands are enabled as long as there is a view; a number outside
    // isViewCommand's list gives false.
    default: return isViewCommand(id);
    }
}

bool viewCommandChecked(QWidget* widget, int id) {
    auto* view = qobject_cast<OutputView*>(widget);
    if (!view) return false;
    if (id == kViewAllTables) return view->viewAllTablesChecked();
    if (id == kShowBiomass) return view->showBiomassChecked();
    return false;
}

void watchView(QWidget* widget, QObject* receiver, std::function<void()> onChange) {
    auto* view = qobject_cast<OutputView*>(widget);
    // One connection per view, however often the view is activated.
    if (!view || view->property("arbexWatched").toBool()) return;
    // The mark is stored on the view itself, so a later call returns early even with a different
    // receiver.
    view->setProperty("arbexWatched", true);
    // The receiver is the connection's context: once it is destroyed, Qt drops the connection and
    // onChange is not called again.
    QObject::connect(view, &OutputView::commandStateChanged, receiver, std::move(onChange));
}

}  // namespace arbex::gui
