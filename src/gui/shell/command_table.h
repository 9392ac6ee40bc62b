// The main window's command table: every command of the menus, the toolbar
// and the accelerator keys, with the handler and the enabling rule of each.
#pragma once

namespace arbex::app {

class CMainFrame;
class CommandSet;

void addMainCommands(CMainFrame& frame, CommandSet& commands);

}  // namespace arbex::app
