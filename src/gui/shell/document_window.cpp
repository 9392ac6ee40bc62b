#include "gui/shell/document_window.h"

#include <QCloseEvent>

#include "gui/shell/session_document.h"
#include "gui/shell/settings.h"
#include "gui/shell/window_placement.h"
#include "gui/view/output_view.h"

namespace arbex::gui {

DocumentWindow::DocumentWindow(SessionDocument& doc, QWidget* parent)
    : QMdiSubWindow(parent), doc_(&doc), view_(new OutputView(doc.document(), settings::viewOptions(), this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kReadableWindowSize);
    setWidget(view_);
    setWindowIcon(QIcon(QStringLiteral(":/icons/document.xpm")));
    doc.addView(this);
    connect(&doc, &SessionDocument::changed, this, &DocumentWindow::updateTitle);
    updateTitle();
}

DocumentWindow::~DocumentWindow() { detach(); }

arbex::DocumentView* DocumentWindow::documentView() const { return view_; }

void DocumentWindow::updateTitle() {
    QString title = doc_->title();
    const auto& views = doc_->views();
    if (views.size() > 1) title += QStringLiteral(":%1").arg(views.indexOf(this) + 1);
    setWindowTitle(title);
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // Leaves the document at once: the window itself is deleted later, and
    // a second close before then must see the document's true window count.
    if (event->isAccepted()) detach();
}

void DocumentWindow::detach() {
    if (detached_) return;
    detached_ = true;
    doc_->removeView(this);
}

}  // namespace arbex::gui
