// The manual in a window of its own: the chapters on the left, the page on
// the right under Back, Forward and Contents, and a find bar below that looks
// through the page, then through the chapters after it. One help window
// serves the whole program; it is raised when it is asked for again.
#pragma once

#include <QMainWindow>

#include "gui/shell/help_contents.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace arbex::gui {

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // manualFolder holds index.md and the chapters; it ends in "/".
    explicit HelpWindow(const QString& manualFolder, QWidget* parent = nullptr);

    // Opens a page (a topic of HelpContents: "04-dialogs.md#thinning-dialog",
    // or empty for the contents) and brings the window to the front.
    void showTopic(const QString& topic);

    // Looks for text after the cursor (before it, going backward), then in
    // the following chapters (the preceding ones), round to where it
    // started. false, and "Not found" beside the find field, when the manual
    // does not hold it.
    bool find(const QString& text, bool backward = false);

    QTextBrowser& browser() const { return *browser_; }
    const HelpContents& contents() const { return contents_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    QWidget* buildFindBar();
    void pageChanged(const QUrl& page);
    bool findInChapter(int chapter, const QString& text, bool backward);
    void present();
    // Makes the help one of the dialog's windows, or none's for nullptr.
    void lendTo(QWidget* dialog);

    HelpContents contents_;
    QTextBrowser* browser_ = nullptr;
    QListWidget* chapterList_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QLabel* findStatus_ = nullptr;
};

}  // namespace arbex::gui
