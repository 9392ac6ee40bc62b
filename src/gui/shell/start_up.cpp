#include "gui/shell/start_up.h"


#include "gui/shell/app_services.h"
#include "gui/shell/bar_state.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/main_window.h"
#include "gui/shell/settings.h"
#include "gui/shell/window_placement.h"

namespace arbex::gui {

std::unique_ptr<MainWindow> startUp(const AppServices& services, const QStringList& files,
                                    WindowPrompts* prompts) {
    auto mainWindow = std::make_unique<MainWindow>(services);
    if (prompts) mainWindow->setWindowPrompts(prompts);
    WindowPlacement placement = readWindowPlacement();
    // Saved on another monitor or at another scale, it may not fit this screen.
    const QRect fitted = fitToScreens(placement.rect());
    placement.left = fitted.left();
    placement.top = fitted.top();
    placement.right = fitted.left() + fitted.width();
    placement.bottom = fitted.top() + fitted.height();
    mainWindow->setGeometry(placement.rect());
    if (files.isEmpty()) {
        mainWindow->docs().newDocument();
    } else {
        for (const QString& file : files)
            if (!mainWindow->docs().openDocument(file)) return nullptr;
    }
    restoreBarState(*mainWindow, settings::barState());
    showAtPlacement(*mainWindow, placement);
    keepFrameOnScreen(*mainWindow);
    // The work area has its size only now that the window is shown.
    mainWindow->docs().fitWindowsToWorkspace();
    mainWindow->refreshCommands();
    enterLastFolder(services);
    return mainWindow;
}

}  // namespace arbex::gui
