// The Qt side of one document: it owns the stand document, knows its file and
// title, and lists the document windows that show it. The first of them is the
// document's first view, the one the model reads its options from.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "core/document/prompt_port.h"
#include "core/document/stand_document.h"
#include "core/files/session_file.h"
#include "core/steps/thinning_comparison.h"

namespace arbex::gui {

class ComparisonWindow;
class DocumentWindow;
struct AppServices;

class SessionDocument : public QObject {
    Q_OBJECT
public:
    // prompts answers the model's questions (the Qt dialogs in the program).
    SessionDocument(std::unique_ptr<arbex::PromptPort> prompts, const AppServices& services,
                    const QString& defaultTitle, QObject* parent = nullptr);
    ~SessionDocument() override;

    arbex::StandDocument& document() { return *document_; }
    const arbex::StandDocument& document() const { return *document_; }

    // A port that answers in place of the owned one (a test's script); nullptr
    // goes back to the owned port.
    void usePrompts(arbex::PromptPort* port);
    arbex::PromptPort& prompts() { return document_->prompts(); }

    const QString& filePath() const { return filePath_; }
    // The file name of a saved session, the default title ("ARBEX1") otherwise.
    QString title() const;
    bool isModified() const { return document_->modified; }
    bool hasTables() const { return document_->history.lastTable >= 0; }

    const QList<DocumentWindow*>& views() const { return views_; }
    void addView(DocumentWindow* window);
    void removeView(DocumentWindow* window);

    // Session files; the file becomes the document's on success.
    arbex::SessionReadResult load(const QString& path);
    bool saveAs(const QString& path, QString* error);

    // The stand's name: the title without its extension.
    QString standName() const;

    // The comparison of the stand in its own window, in place of an earlier
    // one. It is never saved; it goes with the document or a new Initialize.
    void showComparison(arbex::ThinningComparison comparison, QWidget* parentWindow);
    void dropComparison();
    ComparisonWindow* comparisonWindow() const;

    // Tells the windows that the title, the modified flag or the tables changed.
    void notifyChanged() { emit changed(); }

signals:
    void changed();

private:
    void attachFirstView();

    std::unique_ptr<arbex::PromptPort> ownPrompts_;
    std::unique_ptr<arbex::StandDocument> document_;
    QList<DocumentWindow*> views_;
    QPointer<ComparisonWindow> comparison_;
    QString filePath_;
    QString defaultTitle_;
};

}  // namespace arbex::gui
