// ARBEX, the windowed program.
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "gui/shell/main_window.h"
#include "gui/shell/application.h"

#ifndef ARBEX_DATA_DIR
#define ARBEX_DATA_DIR "/usr/local/share/arbex"
#endif

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    arbex::gui::Application app(argc, argv);
    if (!app.startUp(QStringLiteral(ARBEX_DATA_DIR))) return app.handedOver() ? 0 : 1;
    // ARBEX_QUIT_AFTER_SHOW=1 measures the start-up: the program reports the
    // time to a shown main window and ends.
    if (std::getenv("ARBEX_QUIT_AFTER_SHOW")) {
        QTimer::singleShot(0, &app, [&clock] {
            std::fprintf(stderr, "main window shown after %lld ms\n", static_cast<long long>(clock.elapsed()));
            QApplication::exit(0);
        });
    }
    return app.exec();
}
