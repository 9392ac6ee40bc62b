#include "app/child_frame.h"

#include <QCloseEvent>

#include "app/vavezu_doc.h"
#include "app/view_bridge.h"
#include "app/window_placement.h"

namespace arbex::app {

CChildFrame::CChildFrame(VAVEZUDoc& doc, QWidget* parent) : QMdiSubWindow(parent), doc_(&doc) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kReadableWindowSize);
    setWidget(createOutputView(doc.document(), this));
    setWindowIcon(QIcon(QStringLiteral(":/icons/document.xpm")));
    doc.addView(this);
    connect(&doc, &VAVEZUDoc::changed, this, &CChildFrame::updateTitle);
    updateTitle();
}

CChildFrame::~CChildFrame() { detach(); }

arbex::DocumentView* CChildFrame::documentView() const { return asDocumentView(widget()); }

void CChildFrame::updateTitle() {
    QString title = doc_->title();
    const auto& views = doc_->views();
    if (views.size() > 1) title += QStringLiteral(":%1").arg(views.indexOf(this) + 1);
    setWindowTitle(title);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // Leaves the document at once: the window itself is deleted later, and
    // a second close before then must see the document's true window count.
    if (event->isAccepted()) detach();
}

void CChildFrame::detach() {
    if (detached_) return;
    detached_ = true;
    doc_->removeView(this);
}

}  // namespace arbex::app
