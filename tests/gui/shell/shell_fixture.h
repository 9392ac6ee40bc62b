// Shared pieces of the main-window tests: a scripted stand-in for the main
// window's message boxes and file choosers, a clean settings store, and a
// main window started the way the program starts it.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <ostream>

#include "gui/shell/action.h"
#include "gui/shell/app_services.h"
#include "gui/shell/main_window.h"
#include "gui/shell/start_up.h"
#include "gui/shell/window_prompts.h"

namespace arbex::gui {

// A failed check names the action it was about.
inline std::ostream& operator<<(std::ostream& out, Action action) {
    return out << actionName(action).toStdString();
}

}  // namespace arbex::gui

namespace arbex::gui::testing {

class ScriptedWindowPrompts : public WindowPrompts {
public:
    void showMessage(const QString& text) override { messages.append(text); }
    SaveChangesAnswer askSaveChanges(const QString& title) override {
        saveQuestions.append(title);
        if (saveAnswers.empty()) return SaveChangesAnswer::No;
        const SaveChangesAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    QString chooseSessionToOpen(const QString& startFolder) override {
        openStarts.append(startFolder);
        return next();
    }
    QString chooseSessionToSave(const QString& suggested) override {
        saveSuggestions.append(suggested);
        return next();
    }
    QString chooseChartFile(const QString& suggested) override {
        saveSuggestions.append(suggested);
        return next();
    }
    std::optional<int> choosePngResolution(QSize screenSize) override {
        resolutionSizes.append(screenSize);
        return pngResolution;
    }

    QStringList messages;
    QStringList saveQuestions;
    std::deque<SaveChangesAnswer> saveAnswers;
    std::deque<QString> files;  // chooser answers; an empty text cancels
    QStringList openStarts;
    QStringList saveSuggestions;
    std::optional<int> pngResolution = 96;  // dots per inch, none to cancel
    QList<QSize> resolutionSizes;

private:
    QString next() {
        if (files.empty()) return {};
        QString file = files.front();
        files.pop_front();
        return file;
    }
};

// Empties the test settings store and returns to the folder the test started in.
inline void clearSettings() {
    QSettings settings;
    settings.clear();
    settings.sync();
}

// Services with the scratch folder in dir, which also stands for the
// documentation folder (without a manual).
inline AppServices servicesIn(const QTemporaryDir& dir) {
    AppServices services;
    services.applicationFolder = dir.path() + '/';
    services.documentationFolder = dir.path() + '/';
    services.appData = arbex::AppDataFolder(dir.path().toStdString());
    return services;
}

// Restores the current folder after a test that moves it.
class CurrentFolderGuard {
public:
    CurrentFolderGuard() : saved_(QDir::currentPath()) {}
    ~CurrentFolderGuard() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};

}  // namespace arbex::gui::testing
