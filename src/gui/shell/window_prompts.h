// The questions and notices of the main window itself (file choosers for
// sessions, "save changes?", the version notice, help failures). Tests put a
// scripted version in place of the message boxes and file dialogs.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace arbex::gui {

enum class SaveChangesAnswer { Yes, No, Cancel };

class WindowPrompts {
public:
    virtual ~WindowPrompts() = default;
    // A message box captioned "ARBEX" with an OK button.
    virtual void showMessage(const QString& text) = 0;
    virtual SaveChangesAnswer askSaveChanges(const QString& documentTitle) = 0;
    // Full file name, or empty when the user cancelled.
    virtual QString chooseSessionToOpen(const QString& startFolder) = 0;
    virtual QString chooseSessionToSave(const QString& suggestedPath) = 0;
    // A PNG or SVG file name for a chart picture.
    virtual QString chooseChartFile(const QString& suggestedPath) = 0;
    // Dots per inch of a PNG chart picture of `screenSize` screen pixels; none when cancelled.
    virtual std::optional<int> choosePngResolution(QSize screenSize) = 0;
};

class QtWindowPrompts : public WindowPrompts {
public:
    explicit QtWindowPrompts(QWidget* parent) : parent_(parent) {}
    void showMessage(const QString& text) override;
    SaveChangesAnswer askSaveChanges(const QString& documentTitle) override;
    QString chooseSessionToOpen(const QString& startFolder) override;
    QString chooseSessionToSave(const QString& suggestedPath) override;
    QString chooseChartFile(const QString& suggestedPath) override;
    std::optional<int> choosePngResolution(QSize screenSize) override;

private:
    QWidget* parent_;
};

// The session choosers' filter as label|pattern pairs closed by "||"; "*.*"
// lists every file, those without a dot included.
inline constexpr const char* kSessionFilter = "ARBEX Files (*.abx)|*.abx|All Files (*.*)|*.*||";

// kSessionFilter as the Qt file dialogs take it.
QString sessionNameFilters();
inline constexpr const char* kChartFilter = "PNG Image (*.png);;SVG Drawing (*.svg)";

}  // namespace arbex::gui
