// The windowed program's command line: --help and --version print and end
// the program, an option it does not know ends it with the usage; anything
// else names a session to open. Qt's own options (-style, -platform, ...)
// are left to the application object, which takes them off itself.
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace arbex::gui {

struct CommandLine {
    enum class Action { Start, PrintHelp, PrintVersion, Refuse };
    Action action = Action::Start;
    QStringList files;  // absolute paths, in the order given
    QString error;      // why the command line is refused
};

// arguments as the program received them, its own name first. Read before
// any application object exists, so that printing needs no window system.
CommandLine readCommandLine(const QStringList& arguments);

// What the program prints for a command line that does not start it, and
// its exit status: the usage with the manual's place (0), the version (0),
// or the reason and the usage on errors (2).
int answerCommandLine(const CommandLine& commandLine, const QString& documentationFolder, QTextStream& out,
                      QTextStream& errors);

}  // namespace arbex::gui
