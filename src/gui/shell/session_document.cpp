#include "gui/shell/session_document.h"

#include <QFileInfo>
#include <QScreen>

#include "core/files/csv_export.h"
#include "core/steps/comparison_csv.h"
#include "gui/shell/app_services.h"
#include "gui/shell/comparison_window.h"
#include "gui/shell/document_window.h"
#include "gui/shell/window_placement.h"

namespace arbex::gui {

namespace {

// A window of the program's own opens in front of the main window, centred
// on it and wholly on the screen that shows most of it.
void placeOver(QWidget& window, const QWidget* mainWindow) {
    QRect frame(QPoint(0, 0), window.size());
    if (mainWindow != nullptr) {
        frame.moveCenter(mainWindow->frameGeometry().center());
    } else if (const QScreen* screen = window.screen()) {
        frame.moveCenter(screen->availableGeometry().center());
    }
    window.move(fitToScreens(frame).topLeft());
}

}  // namespace

SessionDocument::SessionDocument(std::unique_ptr<arbex::PromptPort> prompts, const AppServices& services,
                                 const QString& defaultTitle, QObject* parent)
    : QObject(parent),
      ownPrompts_(std::move(prompts)),
      document_(std::make_unique<arbex::StandDocument>(*ownPrompts_)),
      defaultTitle_(defaultTitle) {
    document_->setAppDataFolder(&services.appData);
    document_->lastFolder = services.lastFolder;
}

SessionDocument::~SessionDocument() {
    dropComparison();
    document_->setFirstView(nullptr);
}

void SessionDocument::usePrompts(arbex::PromptPort* port) {
    document_->setPrompts(port ? *port : *ownPrompts_);
}

QString SessionDocument::title() const {
    return filePath_.isEmpty() ? defaultTitle_ : QFileInfo(filePath_).fileName();
}

QString SessionDocument::standName() const { return QFileInfo(title()).completeBaseName(); }

void SessionDocument::showComparison(arbex::ThinningComparison comparison, QWidget* parentWindow) {
    dropComparison();
    comparison_ = new ComparisonWindow(std::move(comparison), standName(), parentWindow);
    connect(comparison_, &ComparisonWindow::exportCsvRequested, this, [this] {
        const std::string stand = standName().toStdString();
        arbex::saveCsvText(*document_, stand + "_comparison.csv",
                           arbex::comparisonCsvText(stand, comparison_->comparison()));
    });
    placeOver(*comparison_, parentWindow);
    comparison_->show();
    keepFrameOnScreen(*comparison_);
    comparison_->raise();
    comparison_->activateWindow();
}

void SessionDocument::dropComparison() { delete comparison_.data(); }

ComparisonWindow* SessionDocument::comparisonWindow() const { return comparison_.data(); }

void SessionDocument::addView(DocumentWindow* window) {
    views_.append(window);
    attachFirstView();
    emit changed();
}

void SessionDocument::removeView(DocumentWindow* window) {
    views_.removeAll(window);
    attachFirstView();
    emit changed();
}

void SessionDocument::attachFirstView() {
    document_->setFirstView(views_.isEmpty() ? nullptr : views_.first()->documentView());
}

arbex::SessionReadResult SessionDocument::load(const QString& path) {
    const arbex::SessionReadResult result = arbex::readSessionFile(path.toStdString(), *document_);
    if (result.status == arbex::SessionReadStatus::Ok) {
        filePath_ = QFileInfo(path).absoluteFilePath();
        document_->modified = false;
        document_->refreshView();
        emit changed();
    }
    return result;
}

bool SessionDocument::saveAs(const QString& path, QString* error) {
    std::string reason;
    if (!arbex::writeSessionFile(path.toStdString(), *document_, false, &reason)) {
        if (error) *error = QString::fromStdString(reason);
        return false;
    }
    filePath_ = QFileInfo(path).absoluteFilePath();
    emit changed();
    return true;
}

}  // namespace arbex::gui
