// The chart commands of the command table: View > Charts, and Copy, Save,
// Print and Print Preview of the active window's charts in the Stand menu.
#pragma once

namespace arbex::gui {

class MainWindow;
class CommandSet;

void addChartCommands(MainWindow& mainWindow, CommandSet& commands);

}  // namespace arbex::gui
