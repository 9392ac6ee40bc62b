#include "gui/shell/start_up.h"

#include <QFontMetrics>

#include "gui/shell/app_services.h"
#include "gui/shell/bar_state.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/settings.h"
#include "gui/shell/window_placement.h"
#include "gui/view/introduction_painter.h"
#include "gui/view/output_view.h"

namespace arbex::gui {

namespace {

// The saved placement's default is a small window; on a first start it is
// widened, as far as the screen lets it, until the new document's view shows
// the introduction's whole frame.
void widenForIntroduction(MainWindow& mainWindow) {
    DocumentWindow* window = mainWindow.activeDocumentWindow();
    if (!window || mainWindow.windowState() != Qt::WindowNoState) return;
    OutputView& view = *window->view();
    const int shortfall = introductionWidth(QFontMetrics(view.screenFont(), view.viewport())) -
                          view.viewport()->width();  // pixels
    if (shortfall <= 0) return;
    QRect frame = mainWindow.frameGeometry();
    frame.setWidth(frame.width() + shortfall);
    const QRect fitted = fitToScreens(frame);
    mainWindow.resize(mainWindow.width() + (fitted.width() - mainWindow.frameGeometry().width()),
                      mainWindow.height());
    keepFrameOnScreen(mainWindow);
}

}  // namespace

std::unique_ptr<MainWindow> startUp(const AppServices& services, const QStringList& files,
                                    WindowPrompts* prompts) {
    auto mainWindow = std::make_unique<MainWindow>(services);
    if (prompts) mainWindow->setWindowPrompts(prompts);
    const bool firstStart = settings::placement().rect.isEmpty();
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
    if (firstStart && files.isEmpty()) {
        widenForIntroduction(*mainWindow);
        mainWindow->docs().fitWindowsToWorkspace();
    }
    mainWindow->refreshCommands();
    enterLastFolder(services);
    return mainWindow;
}

}  // namespace arbex::gui
