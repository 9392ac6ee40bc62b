// The model commands of a document (Initialize, Thin, Project, Next Step,
// Save Stand Table) as the main window runs and enables them, and the prompt
// port through which they ask the user.
#pragma once

#include <memory>

#include "core/steps/model_commands.h"

class QWidget;

namespace arbex {
class PromptPort;
class StandDocument;
}  // namespace arbex

namespace arbex::gui {

bool isModelCommand(int id);
// Save Stand Table reports Succeeded whatever the user chose.
arbex::CommandOutcome runModelCommand(arbex::StandDocument& document, int id);
bool modelCommandEnabled(const arbex::StandDocument& document, int id);

// Message boxes and the three dialogs, owned by parent's window.
std::unique_ptr<arbex::PromptPort> makeQtPrompts(QWidget* parent);

}  // namespace arbex::gui
