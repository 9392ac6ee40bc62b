#include "app/print_bridge.h"

namespace arbex::app {

// Until printing is part of the program its three commands stay disabled.
bool printingAvailable() { return false; }
void printView(QWidget*, VAVEZUDoc&) {}
void previewView(QWidget*, VAVEZUDoc&) {}
void printSetup(QWidget*) {}

}  // namespace arbex::app
