// The application object: the settings under "Kestran"/"ARBEX", the C number
// format, the services every document shares, and the main window.
#pragma once

#include <QApplication>
#include <memory>

#include "app/app_services.h"

namespace arbex::app {

class CMainFrame;

class VAVEZUApp : public QApplication {
    Q_OBJECT
public:
    VAVEZUApp(int& argc, char** argv);
    ~VAVEZUApp() override;

    // false when the program should end at once: a session on the command
    // line could not be opened, or the sessions went to the ARBEX already
    // running (handedOver()).
    bool startUp(const QString& defaultApplicationFolder);
    bool handedOver() const { return handedOver_; }

    const AppServices& services() const { return services_; }
    // The scratch folder, or "#AppDataFolderError".
    std::string appDataFolderPath() const { return services_.appData.path(); }
    CMainFrame* mainFrame() const { return frame_.get(); }

private:
    AppServices services_;
    std::unique_ptr<CMainFrame> frame_;
    bool handedOver_ = false;
};

}  // namespace arbex::app
