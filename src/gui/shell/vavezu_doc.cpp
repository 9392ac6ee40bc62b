#include "gui/shell/vavezu_doc.h"

#include <QFileInfo>

#include "gui/shell/app_services.h"
#include "gui/shell/child_frame.h"

namespace arbex::app {

VAVEZUDoc::VAVEZUDoc(std::unique_ptr<arbex::PromptPort> prompts, const AppServices& services,
                     const QString& defaultTitle, QObject* parent)
    : QObject(parent),
      ownPrompts_(std::move(prompts)),
      document_(std::make_unique<arbex::StandDocument>(*ownPrompts_)),
      defaultTitle_(defaultTitle) {
    document_->setAppDataFolder(&services.appData);
    document_->lastFolder = services.lastFolder;
}

VAVEZUDoc::~VAVEZUDoc() { document_->setFirstView(nullptr); }

void VAVEZUDoc::usePrompts(arbex::PromptPort* port) {
    document_->setPrompts(port ? *port : *ownPrompts_);
}

QString VAVEZUDoc::title() const {
    return filePath_.isEmpty() ? defaultTitle_ : QFileInfo(filePath_).fileName();
}

void VAVEZUDoc::addView(CChildFrame* frame) {
    views_.append(frame);
    attachFirstView();
    emit changed();
}

void VAVEZUDoc::removeView(CChildFrame* frame) {
    views_.removeAll(frame);
    attachFirstView();
    emit changed();
}

void VAVEZUDoc::attachFirstView() {
    document_->setFirstView(views_.isEmpty() ? nullptr : views_.first()->documentView());
}

arbex::SessionReadResult VAVEZUDoc::load(const QString& path) {
    const arbex::SessionReadResult result = arbex::readSessionFile(path.toStdString(), *document_);
    if (result.status == arbex::SessionReadStatus::Ok) {
        filePath_ = QFileInfo(path).absoluteFilePath();
        document_->modified = false;
        document_->refreshView();
        emit changed();
    }
    return result;
}

bool VAVEZUDoc::saveAs(const QString& path, QString* error) {
    std::string reason;
    if (!arbex::writeSessionFile(path.toStdString(), *document_, false, &reason)) {
        if (error) *error = QString::fromStdString(reason);
        return false;
    }
    filePath_ = QFileInfo(path).absoluteFilePath();
    emit changed();
    return true;
}

}  // namespace arbex::app
