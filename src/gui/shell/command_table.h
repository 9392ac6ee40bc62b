// The main window's command table: every command of the menus, the toolbar
// and the accelerator keys, with the handler and the enabling rule of each.
#pragma once

namespace arbex::gui {

class MainWindow;
class CommandSet;

void addMainCommands(MainWindow& mainWindow, CommandSet& commands);

}  // namespace arbex::gui
