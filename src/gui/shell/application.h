// The application object: the settings under "Kestran"/"ARBEX", the C number
// format, the services every document shares, and the main window.
#pragma once

#include <QApplication>
#include <memory>

#include "gui/shell/app_services.h"

namespace arbex::gui {

class MainWindow;

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // files are the sessions named on the command line (CommandLine::files).
    // false when the program should end at once: a session on the command
    // line could not be opened, or the sessions went to the ARBEX already
    // running (handedOver()).
    bool startUp(const QString& defaultApplicationFolder, const QStringList& files);
    bool handedOver() const { return handedOver_; }

    const AppServices& services() const { return services_; }
    // The scratch folder, or "#AppDataFolderError".
    std::string appDataFolderPath() const { return services_.appData.path(); }
    MainWindow* mainWindow() const { return mainWindow_.get(); }

private:
    AppServices services_;
    std::unique_ptr<MainWindow> mainWindow_;
    bool handedOver_ = false;
};

}  // namespace arbex::gui
