// One window on a document: a sub-window of the main window's work area that
// holds an output view. A document may have several (Window > New Window).
#pragma once

#include <QMdiSubWindow>
#include <functional>

namespace arbex {
class DocumentView;
}

namespace arbex::gui {

class OutputView;
class SessionDocument;

class DocumentWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    DocumentWindow(SessionDocument& doc, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    SessionDocument& doc() const { return *doc_; }
    OutputView* view() const { return view_; }
    // The view as the model sees it.
    arbex::DocumentView* documentView() const;

    // Asked before the window closes; false keeps it open.
    void setCloseGuard(std::function<bool(DocumentWindow&)> guard) { closeGuard_ = std::move(guard); }
    void updateTitle();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void detach();

    SessionDocument* doc_;
    OutputView* view_;
    bool detached_ = false;
    std::function<bool(DocumentWindow&)> closeGuard_;
};

}  // namespace arbex::gui
