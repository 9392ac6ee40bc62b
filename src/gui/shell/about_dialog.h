// The About box: the program's name and version, a notice line, OK, and a
// button that opens the user manual.
#pragma once

#include <QDialog>

#include "gui/shell/shell_open.h"

namespace arbex::gui {

class WindowPrompts;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // documentationFolder holds the manual as a PDF.
    AboutDialog(const QString& documentationFolder, WindowPrompts& prompts, UrlLauncher launcher,
                QWidget* parent = nullptr);

    void openManual();  // the "ARBEX Manual" button; the box stays open

private:
    QString documentationFolder_;
    WindowPrompts& prompts_;
    UrlLauncher launcher_;
};

}  // namespace arbex::gui
