/*
 * Ties command ids to the model's functions and to the checks that enable them. The id lists must
 * be kept in step: an id that only isModelCommand knows runs as NotRun and stays disabled.
 */
#include "gui/shell/model_bridge.h"

#include "gui/shell/command_ids.h"
#include "gui/dialogs/qt_prompt_port.h"
#include "core/document/stand_document.h"

namespace arbex::gui {

bool isModelCommand(int id) {
    return id == kInitialize || id == kThin || id == kProject || id == kNextStep ||
           id == kSaveStandTable;
}

arbex::CommandOutcome runModelCommand(arbex::StandDocument& document, int id) {
    switch (id) {
    case kInitialize: return arbex::initializeCommand(document);
    case kThin: return arbex::thinCommand(document);
    case kProject: return arbex::projectCommand(document);
    case kNextStep: return arbex::nextStepCommand(document);
    // Succeeded is returned whatever came of the save, so it does not tell that a table was
    // written.
    case kSaveStandTable: arbex::saveStandTableCommand(document); return arbex::CommandOutcome::Succeeded;
    default: return arbex::CommandOutcome::NotRun;
    }
}

bool modelCommandEnabled(const arbex::StandDocument& document, int id) {
    switch (id) {
    // These two do not look at the document, so they are enabled in any state of it.
    case kInitialize:
    case kNextStep: return true;
    case kThin: return arbex::canThin(document);
    case kProject: return arbex::canProject(document);
    case kSaveStandTable: return arbex::canSaveStandTable(document);
    default: return false;
    }
}

std::unique_ptr<arbex::PromptPort> makeQtPrompts(QWidget* parent) {
    return std::make_unique<QtPromptPort>(parent);
}

}  // namespace arbex::gui
