#include "app/model_bridge.h"

#include <QWidget>

#include "app/command_ids.h"
#include "model/prompt_port.h"
#include "model/stand_document.h"

namespace arbex::app {

bool isModelCommand(int id) {
    return id == kInitialize || id == kThin || id == kProject || id == kNextStep ||
           id == kSaveStandTable;
}

// Until the model commands are part of the program they stay disabled.
void runModelCommand(arbex::StandDocument&, int) {}
bool modelCommandEnabled(const arbex::StandDocument&, int) { return false; }

namespace {
class RefusingPrompts : public arbex::PromptPort {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    bool askOkCancel(const std::string&) override { return false; }
    bool runInitialDialog(arbex::InitialDialogData&) override { return false; }
    bool runThinDialog(arbex::ThinDialogData&) override { return false; }
    bool runProjectDialog(arbex::ProjectDialogData&) override { return false; }
    std::optional<std::string> chooseSaveFile(const arbex::FileChooserRequest&) override { return {}; }
    std::optional<std::string> chooseOpenFile(const arbex::FileChooserRequest&) override { return {}; }
};
}  // namespace

std::unique_ptr<arbex::PromptPort> makeQtPrompts(QWidget*) { return std::make_unique<RefusingPrompts>(); }

}  // namespace arbex::app
