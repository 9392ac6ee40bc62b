#include "gui/shell/start_up.h"

#include <QFileInfo>

#include "gui/shell/app_services.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/main_window.h"
#include "gui/shell/settings.h"
#include "gui/shell/window_placement.h"

namespace arbex::gui {

QStringList commandLineFiles(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments)
        if (!argument.startsWith('-')) files.append(QFileInfo(argument).absoluteFilePath());
    return files;
}

std::unique_ptr<MainWindow> startUp(const AppServices& services, const QStringList& files,
                                    WindowPrompts* prompts) {
    auto mainWindow = std::make_unique<MainWindow>(services);
    if (prompts) mainWindow->setWindowPrompts(prompts);
    const WindowPlacement placement = readWindowPlacement();
    mainWindow->setGeometry(placement.rect());  // document windows are sized to it
    if (files.isEmpty()) {
        mainWindow->docs().newDocument();
    } else {
        for (const QString& file : files)
            if (!mainWindow->docs().openDocument(file)) return nullptr;
    }
    mainWindow->restoreState(settings::barState());
    showAtPlacement(*mainWindow, placement);
    mainWindow->refreshCommands();
    enterLastFolder(services);
    return mainWindow;
}

}  // namespace arbex::gui
