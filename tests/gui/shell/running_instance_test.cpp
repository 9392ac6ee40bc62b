// A second start of the program hands its sessions to the running one.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "core/files/session_file.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/running_instance.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"
#include "support/scripted_prompts.h"

namespace arbex::gui {
namespace {

// Hands files over from another thread while this one runs the event loop,
// as a second program would.
bool handOverFromAnotherThread(const QString& name, const QStringList& files) {
    // The sender blocks while it waits for confirmation, and the receiver answers from this
    // thread's event loop. Were both on one thread, the answer could never come.
    std::atomic<bool> done = false;
    bool taken = false;
    std::thread starter([&] {
        // taken needs no atomic of its own: it is written before done and read only after join().
        taken = handToRunningInstance(name, files, 5000);
        done = true;
    });
    // The wait of 10 seconds is longer than the sender's own limit of 5, so a refused handover
    // ends by itself first.
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, 10000);
    // The thread uses this function's variables by reference, so it must end before they go.
    starter.join();
    return finished && taken;
}

TEST(RunningInstance, TakesTheFilesOfALaterStartAndConfirmsThem) {
    QTemporaryDir folder;
    // A name inside the temporary folder keeps the test away from a program the user may have
    // running.
    const QString name = folder.filePath("arbex-test");
    RunningInstance running;
    ASSERT_TRUE(running.listen(name));
    QSignalSpy received(&running, &RunningInstance::filesReceived);

    // A blank and letters outside ASCII show that names arrive unchanged. The second name is
    // spelled as UTF-8 bytes.
    const QStringList files = {"/stands/north slope.abx", QString::fromUtf8("/stands/\xC3\xA9t\xC3\xA9.abx")};
    EXPECT_TRUE(handOverFromAnotherThread(name, files));
    // Both files come in one signal, as a single list.
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toStringList(), files);

    // A second listener finds the name taken; a start with nobody listening keeps its files.
    RunningInstance second;
    // The first listener is still alive here, so its name must not be taken over, unlike the stale
    // one in the next test.
    EXPECT_FALSE(second.listen(name));
    EXPECT_FALSE(handToRunningInstance(folder.filePath("nobody"), files, 500));
}

TEST(RunningInstance, ASocketLeftByAProgramThatEndedIsReplaced) {
    QTemporaryDir folder;
    const QString name = folder.filePath("arbex-test");
    {
        // A plain file at the socket's path is enough to block the name. The inner block closes it
        // before listen() is tried.
        QFile stale(name);  // what a crashed program leaves behind
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    RunningInstance running;
    ASSERT_TRUE(running.listen(name));
    QSignalSpy received(&running, &RunningInstance::filesReceived);
    EXPECT_TRUE(handOverFromAnotherThread(name, {"/stands/a.abx"}));
    EXPECT_EQ(received.count(), 1);
}

// Sets an environment variable for the life of the object.
class Environment {
public:
    // The old value and whether there was one are read in the initialisers, before qputenv()
    // overwrites them.
    Environment(const char* name, const QByteArray& value)
        : name_(name), before_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~Environment() {
        // qgetenv() gives an empty value both for an empty variable and for a missing one, so had_
        // decides whether to restore or to remove.
        if (had_)
            qputenv(name_, before_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    QByteArray before_;
    bool had_;
};

TEST(RunningInstance, TheProgramStartedOnASessionHandsItToTheRunningOneAndEnds) {
    const QString program = QCoreApplication::applicationDirPath() + "/arbex";
    if (!QFileInfo::exists(program)) GTEST_SKIP() << "the program is not built beside the tests";
    QTemporaryDir runtime, config, data;
    // Set before runningInstanceName() is called; the second program gets the same folder in its
    // environment below, so that both meet at one name.
    const Environment runtimeFolder("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    testing::clearSettings();
    const AppServices services = testing::servicesIn(data);
    testing::ScriptedWindowPrompts prompts;
    auto frame = startUp(services, {}, &prompts);
    ASSERT_NE(frame, nullptr);
    RunningInstance running;
    QObject::connect(&running, &RunningInstance::filesReceived, frame.get(), &MainWindow::openHandedFiles);
    ASSERT_TRUE(running.listen(runningInstanceName()));

    const QString session = data.filePath("handed.abx");
    {
        // An untouched document is enough, as only the handover of the file matters here.
        arbex::testing::ScriptedPrompts none;
        arbex::StandDocument saved(none);
        ASSERT_TRUE(arbex::writeSessionFile(session.toStdString(), saved, false));
    }
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    // A settings folder of its own lets the test see whether the second program wrote any.
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(environment);
    second.start(program, {session});
    // A process that never started also counts as not running, so without this the wait below
    // could end at once.
    ASSERT_TRUE(second.waitForStarted(10000));
    // The event loop runs while the second program hands the file over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    // The document from the start-up and the one handed over.
    ASSERT_EQ(frame->docs().documents().size(), 2);
    EXPECT_EQ(frame->activeDocument()->filePath(), QFileInfo(session).absoluteFilePath());
    // The second program wrote no settings of its own.
    EXPECT_FALSE(QFileInfo::exists(config.filePath("Kestran/ARBEX.conf")));
    frame->docs().closeAll();
}

}  // namespace
}  // namespace arbex::gui
