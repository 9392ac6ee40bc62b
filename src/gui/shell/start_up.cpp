#include "gui/shell/start_up.h"

#include <QFileInfo>
#include <QSettings>

#include "gui/shell/app_services.h"
#include "gui/shell/doc_manager.h"
#include "gui/shell/main_frame.h"
#include "gui/shell/window_placement.h"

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
    const WindowPlacement placement = readWindowPlacement();
    frame->setGeometry(placement.rect());  // document windows are sized to it
    if (files.isEmpty()) {
        frame->docs().newDocument();
    } else {
        for (const QString& file : files)
            if (!frame->docs().openDocument(file)) return nullptr;
    }
    frame->restoreState(QSettings().value(QStringLiteral("ARBEXBarState")).toByteArray());
    showAtPlacement(*frame, placement);
    frame->refreshCommands();
    enterLastFolder(services);
    return frame;
}

}  // namespace arbex::app
