// Start-up after the application object exists: the main window, the command
// line (a new document, or the sessions named on it) and the window where the
// user left it. The remembered folder becomes the current folder last.
#pragma once

#include <QStringList>
#include <memory>

namespace arbex::gui {

class MainWindow;
class WindowPrompts;
struct AppServices;

// The shown main window, or nullptr when a session on the command line could
// not be opened (its message has been shown; no window stays open).
// prompts, when given, answers in place of the message boxes (tests).
std::unique_ptr<MainWindow> startUp(const AppServices& services, const QStringList& files,
                                    WindowPrompts* prompts = nullptr);

}  // namespace arbex::gui
