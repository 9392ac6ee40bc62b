// Everything the model needs from a person goes through this port: message
// boxes, questions, the three input dialogs and the file choosers. The Qt
// program answers with real windows, tests with a script, the headless front
// end from its command line. Texts passed in are shown exactly as given.
#pragma once

#include <optional>
#include <string>

#include "core/document/dialog_data.h"

namespace arbex {

// A file chooser request. The filter uses the "Label|*.ext|Label|*.ext||"
// form; defaultExtension includes the dot (".stb").
struct FileChooserRequest {
    std::string filter;
    std::string defaultExtension;
    std::string startFolder;
    std::string defaultName{};  // the file name offered at first, if any
};

class PromptPort {
public:
    virtual ~PromptPort() = default;

    // A message box with an OK button: a refusal or a failure.
    virtual void showMessage(const std::string& text) = 0;
    // The same box for news of something done ("... has been loaded."); only
    // its icon differs where a port shows one.
    virtual void showNotice(const std::string& text) { showMessage(text); }
    // Yes and No buttons; true for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // OK and Cancel buttons; true for OK.
    virtual bool askOkCancel(const std::string& text) = 0;

    // The three modal input dialogs; true for OK, with the members filled in.
    virtual bool runInitializeDialog(InitializeDialogData& data) = 0;
    virtual bool runThinningDialog(ThinningDialogData& data) = 0;
    virtual bool runProjectionDialog(ProjectionDialogData& data) = 0;

    // File choosers; no value when the user cancelled.
    virtual std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) = 0;
    virtual std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) = 0;
};

}  // namespace arbex
