#include "gui/shell/start_up.h"

#include "gui/shell/app_services.h"
#include "gui/shell/bar_state.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/settings.h"
#include "gui/shell/window_placement.h"

namespace arbex::gui {

std::unique_ptr<MainWindow> startUp(const AppServices& services, const QStringList& files,
                                    WindowPrompts* prompts) {
    auto mainWindow = std::make_unique<MainWindow>(services);
    if (prompts) mainWindow->setWindowPrompts(prompts);
    const bool firstStart = settings::placement().rect.isEmpty();
    WindowPlacement placement = readWindowPlacement();
    if (firstStart) {
        const WindowPlacement share = firstStartPlacement();
        placement.left = share.left;
        placement.top = share.top;
        placement.right = share.right;
        placement.bottom = share.bottom;
    }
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
    // A first start's introduction, and the sessions asked for, are shown
    // whole when the screen has the room.
    if (DocumentWindow* window = mainWindow->activeDocumentWindow();
        window && (firstStart || !files.isEmpty())) {
        mainWindow->docs().widenForContent(*window);
    }
    mainWindow->refreshCommands();
    enterLastFolder(services);
    return mainWindow;
}

}  // namespace arbex::gui
