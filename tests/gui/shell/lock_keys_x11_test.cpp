// The CAP and NUM panes against a real X server (run under xvfb-run): the
// lock states are those the server keeps, from the start.
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "gui/shell/lock_keys.h"
#include "gui/shell/status_panes.h"

namespace arbex::gui {
namespace {

Display* display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Locks or unlocks the modifiers of Caps Lock and Num Lock on the server, as
// pressing the keys in any program would.
void setLocks(bool caps, bool num) {
    Display* d = display();
    const unsigned numMask = XkbKeysymToModifiers(d, XK_Num_Lock);
    const unsigned affected = LockMask | numMask;
    const unsigned values = (caps ? LockMask : 0) | (num ? numMask : 0);
    XkbLockModifiers(d, XkbUseCoreKbd, affected, values);
    XSync(d, False);
}

class LockKeysX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (display() == nullptr) GTEST_SKIP() << "not on an X server";
    }
    void TearDown() override {
        if (display() != nullptr) setLocks(false, false);
    }
};

TEST_F(LockKeysX11, ReadsTheStatesTheServerKeeps) {
    for (const auto& [caps, num] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        setLocks(caps, num);
        const std::optional<LockKeys> locks = readLockKeys();
        ASSERT_TRUE(locks.has_value());
        EXPECT_EQ(locks->capsLock, caps) << caps << num;
        EXPECT_EQ(locks->numLock, num) << caps << num;
    }
}

TEST_F(LockKeysX11, PanesShowTheStateFromStartUpAndFollowTheKeys) {
    setLocks(true, false);
    QMainWindow window;
    StatusPanes panes(*window.statusBar());
    window.show();
    EXPECT_EQ(panes.capsText(), "CAP");
    EXPECT_EQ(panes.numText(), "");

    // Another program turned Num Lock on; pressing it here reads the server again.
    setLocks(false, true);
    QTest::keyClick(&window, Qt::Key_NumLock);
    EXPECT_EQ(panes.capsText(), "");
    EXPECT_EQ(panes.numText(), "NUM");
}

}  // namespace
}  // namespace arbex::gui

int main(int argc, char** argv) {
    // Run under xvfb-run; without an X display there is nothing to test.
    constexpr int kSkipped = 77;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return kSkipped;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
