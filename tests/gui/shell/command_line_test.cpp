// The windowed program's command line, read as a function of its arguments,
// and the built programs asked for their help and version.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include "gui/shell/command_line.h"
#include "gui/shell/documentation_folder.h"

namespace arbex::gui {
namespace {

using Action = CommandLine::Action;

// Resolves against the directory the test runs in, so the expected paths hold wherever it is
// started. A path that is already absolute comes back unchanged, and the file need not exist.
QString absolute(const QString& file) { return QDir::current().absoluteFilePath(file); }

TEST(CommandLineTest, OptionsPrintOrRefuseAndEverythingElseIsASession) {
    // One command line and what reading it must give. The files are compared only for cases that
    // aren't refused, so the empty list beside "stand.abx -x" makes no claim about what the reader
    // keeps there.
    struct Case {
        QStringList arguments;  // after the program's name
        Action action;
        QStringList files;
    };
    const Case cases[] = {
        {{}, Action::Start, {}},
        {{"stand.abx"}, Action::Start, {absolute("stand.abx")}},
        {{"/data/a.abx", "b.abx"}, Action::Start, {"/data/a.abx", absolute("b.abx")}},
        {{"--help"}, Action::PrintHelp, {}},
        {{"-h"}, Action::PrintHelp, {}},
        {{"--version"}, Action::PrintVersion, {}},
        {{"-v"}, Action::PrintVersion, {}},
        {{"stand.abx", "--help"}, Action::PrintHelp, {absolute("stand.abx")}},
        {{"--bogus"}, Action::Refuse, {}},
        {{"stand.abx", "-x"}, Action::Refuse, {}},
        {{"--help", "--bogus"}, Action::Refuse, {}},
        // After "--" a name that looks like an option is a session.
        {{"--", "--help.abx", "-v"}, Action::Start, {absolute("--help.abx"), absolute("-v")}},
        // Qt's own options, with their values, are the application's business.
        {{"-style", "fusion", "-platform", "offscreen", "-reverse", "a.abx"},
         Action::Start,
         {absolute("a.abx")}},
        {{"--style=fusion", "-qmljsdebugger=port:5555", "a.abx"}, Action::Start, {absolute("a.abx")}},
    };
    for (const Case& c : cases) {
        // The program's name goes first, as in a real argument list. The case with no arguments
        // expects no files, so the reader has to skip that name.
        const CommandLine line = readCommandLine(QStringList{"arbex"} + c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.action, c.action) << shown;
        if (c.action == Action::Refuse) {
            EXPECT_FALSE(line.error.isEmpty()) << shown;
        } else {
            EXPECT_EQ(line.files, c.files) << shown;
        }
    }
    // The message gives the option without its leading dashes.
    EXPECT_EQ(readCommandLine({"arbex", "--bogus"}).error, "Unknown option 'bogus'.");
}

// What a run leaves behind, whether answered inside the test by answer() or by a separate process
// in runProgram().
struct Answer {
    int status;
    QString out;
    QString errors;
};

// Reads and answers the arguments in this process, with strings in place of the two output streams
// and a documentation folder of the test's choosing.
Answer answer(const QStringList& arguments, const QString& documentationFolder) {
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errorStream(&errors);
    const int status = answerCommandLine(readCommandLine(QStringList{"arbex"} + arguments),
                                         documentationFolder, outStream, errorStream);
    // The result copies both strings while the streams are still alive, so whatever they hold has
    // to be written out first.
    outStream.flush();
    errorStream.flush();
    return {status, out, errors};
}

// Trimming drops the final newline, which would otherwise leave an empty last piece: "a\nb\n"
// gives "b". Empty text gives an empty string.
QString lastLine(const QString& text) { return text.trimmed().split('\n').last(); }

TEST(CommandLineTest, HelpEndsWithWhereTheManualIsOrWhereItWasLookedFor) {
    QTemporaryDir folder;
    // The slash matters: the manual's path is made by joining strings, and the "looked in" message
    // is expected to show the folder with it.
    const QString documentation = folder.path() + '/';
    const Answer without = answer({"--help"}, documentation);
    EXPECT_EQ(without.status, 0);
    EXPECT_TRUE(without.out.startsWith("Usage: ")) << without.out.toStdString();
    EXPECT_TRUE(without.out.contains("--version"));
    EXPECT_FALSE(without.out.contains("-style"));  // Qt's options stay out of the usage
    EXPECT_EQ(lastLine(without.out), "Manual: not found (looked in " + documentation + ")");
    EXPECT_TRUE(without.errors.isEmpty());

    // The missing manual had to be asked for first, since the folder is shared by the whole test.
    // From here on an empty index.md is enough for the manual to count as found.
    ASSERT_TRUE(QDir(documentation).mkpath("manual"));
    QFile contents(documentation + "manual/index.md");
    ASSERT_TRUE(contents.open(QIODevice::WriteOnly));
    contents.close();
    EXPECT_EQ(lastLine(answer({"--help"}, documentation).out),
              "Manual: " + documentation + "manual/index.md");

    const Answer version = answer({"--version"}, documentation);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("arbex " ARBEX_VERSION "\n"));

    // An unknown option: why, then the usage, on standard error only.
    const Answer refused = answer({"stand.abx", "--bogus"}, documentation);
    // Naming a session as well doesn't soften the refusal: the status is 2 and standard output
    // stays empty.
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(refused.errors.startsWith("arbex: Unknown option 'bogus'.\n\nUsage: "))
        << refused.errors.toStdString();
    // The closing manual line belongs to the help alone, even though the manual exists in this
    // folder by now.
    EXPECT_FALSE(refused.errors.contains("Manual:"));
}

// The folder is share/arbex/ next to the program's own folder. The result ends in a slash whether
// or not the argument does.
TEST(CommandLineTest, TheManualLiesBesideTheProgramsFolder) {
    EXPECT_EQ(documentationFolder("/usr/bin"), "/usr/share/arbex/");
    EXPECT_EQ(documentationFolder("/home/forester/arbex/build/bin/"),
              "/home/forester/arbex/build/share/arbex/");
}

// The program with no window system at all: printing must not need one.
Answer runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Starts from the test's own environment so that everything but the display settings reaches
    // the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, because a test run set to "offscreen" would hand that on and hide
    // a program that needs a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Also taken when the program can't be started. No test expects -1, so the status check fails
    // rather than the test hanging.
    if (!process.waitForFinished(30000)) return {-1, {}, {}};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CommandLineTest, TheBuiltProgramsPrintTheirHelpAndOneVersion) {
    const Answer help = runProgram(ARBEX_PROGRAM, {"--help"});
    EXPECT_EQ(help.status, 0) << help.errors.toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: ")) << help.out.toStdString();
    // The build stages the manual beside its programs, as an install does.
    const QString staged =
        QDir::cleanPath(QFileInfo(ARBEX_PROGRAM).absolutePath() + "/../share/arbex/manual/index.md");
    // The expected path is cleaned, so the program must print build/share/... and not
    // build/bin/../share/...
    EXPECT_EQ(lastLine(help.out), "Manual: " + staged);
    EXPECT_TRUE(QFileInfo(staged).isFile());

    const Answer version = runProgram(ARBEX_PROGRAM, {"--version"});
    EXPECT_EQ(version.status, 0);
    // Needs at least two numbers joined by dots: "1.2" matches, "1" doesn't. The brackets capture
    // the number without the program's name.
    const QRegularExpression versionLine("^arbex (\\d+(\\.\\d+)+)\n$");
    const QRegularExpressionMatch match = versionLine.match(version.out);
    // Stops here on a mismatch, as the captured number is what the batch program is compared with
    // below.
    ASSERT_TRUE(match.hasMatch()) << version.out.toStdString();
    const Answer batchVersion = runProgram(ARBEX_BATCH, {"--version"});
    EXPECT_EQ(batchVersion.status, 0);
    EXPECT_EQ(batchVersion.out, "arbex-batch " + match.captured(1) + "\n");

    const Answer refused = runProgram(ARBEX_PROGRAM, {"--bogus", "stand.abx"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(refused.errors.startsWith("arbex: Unknown option 'bogus'.")) << refused.errors.toStdString();
}

}  // namespace
}  // namespace arbex::gui
