// Pictures of the help window for the documentation: the contents, and a
// chapter page with a picture (support/screenshot_file.h says where they go).
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <cstdlib>

#include <gtest/gtest.h>

#include "gui/shell/help_window.h"
#include "support/screenshot_file.h"

namespace arbex::gui {
namespace {

void savePicture(HelpWindow& help, const QString& name) {
    QCoreApplication::processEvents();
    const QPixmap picture = help.grab();
    ASSERT_EQ(picture.size(), QSize(1000, 680));
    EXPECT_TRUE(picture.save(arbex::testing::screenshotFile(name), "PNG"));
}

TEST(HelpScreenshots, GrabTheContentsAndAPageWithAPicture) {
    HelpWindow help(QStringLiteral(ARBEX_DOCS "/manual/"));
    help.resize(1000, 680);
    help.showTopic(QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    savePicture(help, "help_window.png");

    // The first simulation, from its first picture on.
    help.showTopic("03-first-simulation.md");
    QTextBrowser& browser = help.browser();
    const QTextCursor picture = browser.document()->find(QString(QChar::ObjectReplacementCharacter));
    ASSERT_FALSE(picture.isNull());
    browser.setTextCursor(picture);
    QCoreApplication::processEvents();
    browser.verticalScrollBar()->setValue(browser.cursorRect().top() + browser.verticalScrollBar()->value() -
                                          100);
    savePicture(help, "manual_page.png");
}

}  // namespace
}  // namespace arbex::gui
