// Print and Print Preview of a document window's view, titled by its document.
#pragma once

class QWidget;

namespace arbex::gui {

class SessionDocument;

void printView(QWidget* view, SessionDocument& doc);
void previewView(QWidget* view, SessionDocument& doc);

}  // namespace arbex::gui
