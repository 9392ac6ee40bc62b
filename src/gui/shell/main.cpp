// ARBEX, the windowed program.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "gui/shell/application.h"
#include "gui/shell/command_line.h"
#include "gui/shell/documentation_folder.h"
#include "gui/shell/main_window.h"

#ifndef ARBEX_DATA_DIR
#define ARBEX_DATA_DIR "/usr/local/share/arbex"
#endif

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    const arbex::gui::CommandLine commandLine = arbex::gui::readCommandLine(argumentsOf(argc, argv));
    if (commandLine.action != arbex::gui::CommandLine::Action::Start) {
        // Printing needs no window system; a plain application object knows
        // the program's folder, beside which the manual lies.
        QCoreApplication core(argc, argv);
        QTextStream out(stdout);
        QTextStream errors(stderr);
        return arbex::gui::answerCommandLine(commandLine, arbex::gui::documentationFolder(), out, errors);
    }
    arbex::gui::Application app(argc, argv);
    if (!app.startUp(QStringLiteral(ARBEX_DATA_DIR), commandLine.files)) return app.handedOver() ? 0 : 1;
    // ARBEX_QUIT_AFTER_SHOW=1 measures the start-up: the program reports the
    // time to a shown main window and ends.
    if (std::getenv("ARBEX_QUIT_AFTER_SHOW")) {
        QTimer::singleShot(0, &app, [&clock] {
            std::fprintf(stderr, "main window shown after %lld ms\n",
                         static_cast<long long>(clock.elapsed()));
            QApplication::exit(0);
        });
    }
    return app.exec();
}
