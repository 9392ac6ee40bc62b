// The main window's only contact with the output view's class: creating one,
// and running and querying the view's own commands by command number.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace arbex {
class DocumentView;
class StandDocument;
}  // namespace arbex

namespace arbex::gui {

QWidget* createOutputView(arbex::StandDocument& document, QWidget* parent);
arbex::DocumentView* asDocumentView(QWidget* view);

// The view's commands: Copy, Select All, Clear the Output View, the font
// sizes, View All Tables and Show Biomass.
bool isViewCommand(int id);
void runViewCommand(QWidget* view, int id);
bool viewCommandEnabled(QWidget* view, int id);
bool viewCommandChecked(QWidget* view, int id);

// Calls onChange whenever the view's selection, options or tables change;
// a view is watched once, by the first receiver.
void watchView(QWidget* view, QObject* receiver, std::function<void()> onChange);

}  // namespace arbex::gui
