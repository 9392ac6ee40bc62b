// F1 in an input dialog asks for the manual's section on that dialog. The
// dialog only names its section; whoever shows the dialog decides how the
// manual is shown.
#pragma once

#include <QString>
#include <functional>

class QDialog;

namespace arbex::gui {

// Receives a page of the manual: a chapter file with the anchor of a section.
using HelpRequest = std::function<void(const QString& topic)>;

// The dialogs' sections in the manual's chapter on the dialogs.
inline constexpr const char* kInitializeHelpTopic = "04-dialogs.md#initialize-dialog";
inline constexpr const char* kThinningHelpTopic = "04-dialogs.md#thinning-dialog";
inline constexpr const char* kProjectHelpTopic = "04-dialogs.md#project-dialog";
inline constexpr const char* kCompareThinningsHelpTopic = "04-dialogs.md#compare-thinnings-dialog";
inline constexpr const char* kImportStandHelpTopic = "04-dialogs.md#import-stand-dialog";

// F1 pressed anywhere in the dialog calls request with topic; an empty
// request leaves the dialog without help.
void addHelpKey(QDialog& dialog, const QString& topic, const HelpRequest& request);

}  // namespace arbex::gui
