/*
 * Turns the program's arguments into a CommandLine value and, when that value is not a start,
 * prints the answer and gives the exit status. readCommandLine parses with a QCommandLineParser
 * and reports a failure in its result instead of ending the program; answerCommandLine then acts
 * on the action found. Both set their parser up through describe, so the usage text and the
 * accepted options cannot drift apart, except that Qt's own options are hidden from the text.
 */
#include "gui/shell/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include "gui/shell/documentation_folder.h"

namespace arbex::gui {

namespace {

constexpr int kPrinted = 0;
constexpr int kUsage = 2;

// The options QGuiApplication and QApplication read and remove from the
// command line themselves; known here only so that they are not refused.
void addQtOptions(QCommandLineParser& parser) {
    // These must be declared with a value, or the word after them would count as a session: in
    // "-style fusion a.abx" the option takes "fusion" and only a.abx is left to open.
    const char* withValue[] = {"platform",
                               "platformpluginpath",
                               "platformtheme",
                               "plugin",
                               "qwindowgeometry",
                               "qwindowicon",
                               "qwindowtitle",
                               "session",
                               "display",
                               "geometry",
                               "title",
                               "icon",
                               "name",
                               "style",
                               "stylesheet",
                               "qmljsdebugger"};
    const char* alone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : alone) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

const QCommandLineOption& helpOption() {
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Print this text and exit."));
    return option;
}

const QCommandLineOption& versionOption() {
    static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Print the version and exit."));
    return option;
}

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("ARBEX, the stand simulator for Appalachian mixed hardwoods.  Sessions named\n"
                       "on the command line open in the ARBEX already running, when there is one.\n"
                       "Put -- before a session whose name starts with -."));
    // Qt's own options are written with one dash, "-style fusion".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    addQtOptions(parser);
    parser.addPositionalArgument(QStringLiteral("sessions"), QStringLiteral("Session files (.abx) to open."),
                                 QStringLiteral("[session.abx ...]"));
}

QString usageText() {
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

QString manualLine(const QString& folder) {
    // The two strings are joined as they stand, so the separator has to be part of one of them. A
    // folder of that name does not count as the manual, since isFile is false for it.
    const QFileInfo contents(folder + kManualContents);
    if (contents.isFile()) return "Manual: " + contents.absoluteFilePath();
    return "Manual: not found (looked in " + folder + ")";
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    CommandLine line;
    // parse() only reports failure, where process() would print and exit by itself. A failure
    // comes before all else: "--help" beside an unknown option is refused, and files stays empty.
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Refuse;
        line.error = parser.errorText();
        return line;
    }
    // Help wins when both help and version are given.
    if (parser.isSet(helpOption())) {
        line.action = CommandLine::Action::PrintHelp;
    } else if (parser.isSet(versionOption())) {
        line.action = CommandLine::Action::PrintVersion;
    }
    // Made absolute here, against this process's working directory, because a session may open in
    // an ARBEX already running, whose working directory can differ.
    for (const QString& file : parser.positionalArguments())
        line.files.append(QFileInfo(file).absoluteFilePath());
    return line;
}

int answerCommandLine(const CommandLine& commandLine, const QString& documentationFolder, QTextStream& out,
                      QTextStream& errors) {
    switch (commandLine.action) {
    case CommandLine::Action::PrintHelp:
        out << usageText() << '\n' << manualLine(documentationFolder) << '\n';
        return kPrinted;
    case CommandLine::Action::PrintVersion: out << "arbex " << ARBEX_VERSION << '\n'; return kPrinted;
    case CommandLine::Action::Refuse:
        errors << "arbex: " << commandLine.error << "\n\n" << usageText();
        return kUsage;
    // Start prints nothing and still returns 0, so the caller must look at the action, not at this
    // result, to know whether to go on.
    case CommandLine::Action::Start: break;
    }
    return kPrinted;
}

}  // namespace arbex::gui
