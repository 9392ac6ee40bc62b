#include "app/start_up.h"

#include <QFileInfo>
#include <QSettings>

#include "app/app_services.h"
#include "app/bar_state.h"
#include "app/doc_manager.h"
#include "app/main_frame.h"
#include "app/window_placement.h"

namespace arbex::app {

QStringList commandLineFiles(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments)
        if (!argument.startsWith('-')) files.append(QFileInfo(argument).absoluteFilePath());
    return files;
}

std::unique_ptr<CMainFrame> startUp(const AppServices& services, const QStringList& files,
                                    FramePrompts* prompts) {
    auto frame = std::make_unique<CMainFrame>(services);
    if (prompts) frame->setFramePrompts(prompts);
    WindowPlacement placement = readWindowPlacement();
    // Saved on another monitor or at another scale, it may not fit this screen.
    const QRect fitted = fitToScreens(placement.rect());
    placement.left = fitted.left();
    placement.top = fitted.top();
    placement.right = fitted.left() + fitted.width();
    placement.bottom = fitted.top() + fitted.height();
    frame->setGeometry(placement.rect());
    if (files.isEmpty()) {
        frame->docs().newDocument();
    } else {
        for (const QString& file : files)
            if (!frame->docs().openDocument(file)) return nullptr;
    }
    restoreBarState(*frame, QSettings().value(QStringLiteral("ARBEXBarState")).toByteArray());
    showAtPlacement(*frame, placement);
    keepFrameOnScreen(*frame);
    // The work area has its size only now that the window is shown.
    frame->docs().fitWindowsToWorkspace();
    frame->refreshCommands();
    enterLastFolder(services);
    return frame;
}

}  // namespace arbex::app
