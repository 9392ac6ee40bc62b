// Print, Print Preview and Print Setup as the main window reaches them.
#pragma once

class QWidget;

namespace arbex::app {

class VAVEZUDoc;

void printView(QWidget* view, VAVEZUDoc& doc);
void previewView(QWidget* view, VAVEZUDoc& doc);
void printSetup(QWidget* parent);

}  // namespace arbex::app
