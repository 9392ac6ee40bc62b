// File > Import Stand from Database... with the real main window and
// dialogs: a database built from SQL text lists its stands with their
// figures, a refused stand cannot be chosen, the chosen one opens the
// Initialize dialog as a stand table file of it does, and a file that is
// not a database gives its message and changes nothing.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "gui/shell/action.h"
#include "gui/shell/dialog_person.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"

namespace arbex::gui {
namespace {

// Stand A on 1/20-acre plots with a 1/100-acre small-tree plot: 3*20/2 +
// 1*20/2 = 40 red oak in class 10, 20 white oak in 14, 40 yellow-poplar in
// 12, the 3.4 in. maple 1*100/2 = 50 in class 3, a dead white oak left out.
// Stand C has a tree of negative diameter.
constexpr const char* kInventory = R"(
CREATE TABLE FVS_StandInit (STAND_ID TEXT, AGE INTEGER, SITE_INDEX REAL, BASAL_AREA_FACTOR REAL,
  INV_PLOT_SIZE REAL, BRK_DBH REAL, NUM_PLOTS INTEGER);
CREATE TABLE FVS_TreeInit (STAND_ID TEXT, PLOT_ID INTEGER, TREE_COUNT REAL, HISTORY INTEGER,
  SPECIES TEXT, DIAMETER REAL);
INSERT INTO FVS_StandInit VALUES ('C', 40, 60, -20, 100, 5, 1);
INSERT INTO FVS_StandInit VALUES ('A', 55, 72, -20, 100, 5, 2);
INSERT INTO FVS_TreeInit VALUES ('C', 1, 1, 1, 'WO', -3);
INSERT INTO FVS_TreeInit VALUES ('A', 1, 3, 1, '833', 10.0);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 1, NULL, 'RO', 9.6);
INSERT INTO FVS_TreeInit VALUES ('A', 1, 2, 2, 'QUAL', 14.4);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 4, 1, '621', 12);
INSERT INTO FVS_TreeInit VALUES ('A', 1, 1, 1, 'ACRU', 3.4);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 5, 7, '802', 11);
)";

// Stand A as a stand table file, with the volume settings of an import into a new document.
QByteArray standTableFileOfA() {
    QByteArray text = "0,0.000000,0.000000,55,72,3,14,2,12,ib,d,4.000000,-1.000000,1.000000\r\n";
    for (int dbh = 3; dbh <= 14; ++dbh) {
        for (int species = 2; species <= 12; ++species) {
            const char* trees = "0.00";
            if (dbh == 3 && species == 12) trees = "50.00";
            if (dbh == 10 && species == 2) trees = "40.00";
            if (dbh == 12 && species == 4) trees = "40.00";
            if (dbh == 14 && species == 3) trees = "20.00";
            text += QByteArray(trees) + "\r\n";
        }
    }
    return text;
}

// What the Initialize dialog showed when it opened on a stand.
struct Opened {
    QStringList entries;
    QString age, siteIndex, stump, topDiameter;
    bool unthinned = false, insideBark = false;

    friend bool operator==(const Opened&, const Opened&) = default;
};

// The person chooses a stand by clicking its row, and confirms the
// Initialize dialog as it opened on the stand; for a stand table file the
// base person first chooses "Existing stand table from disk".
class ImportingPerson : public testing::PersonAtTheDialogs {
public:
    QStringList standRows;     // the chooser's rows, cells separated by "|"
    QList<bool> okAfterClick;  // whether OK was enabled after each row clicked
    QList<int> rowsToClick;    // clicked in turn; OK is pressed after the last
    bool fromFile = false;
    QList<Opened> opened;

protected:
    int execDialog(QDialog& dialog) override {
        if (dialog.objectName() == "importStandDialog") return chooseStand(dialog);
        if (dialog.objectName() == "initializeDialog" && (!fromFile || initialDialogs == 1)) {
            opened.append(openedIn(dialog));
            if (!fromFile) {
                ++initialDialogs;
                dialog.show();
                QTest::mouseClick(dialog.findChild<QAbstractButton*>("okButton"), Qt::LeftButton);
                return dialog.result();
            }
        }
        return PersonAtTheDialogs::execDialog(dialog);
    }

private:
    int chooseStand(QDialog& dialog) {
        dialog.show();
        auto* table = dialog.findChild<QTableWidget*>("standTable");
        EXPECT_NE(table, nullptr);
        if (table == nullptr) return QDialog::Rejected;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
            standRows << cells.join('|');
        }
        auto* ok = dialog.findChild<QAbstractButton*>("okButton");
        for (int row : rowsToClick) {
            table->clearSelection();
            const QRect place = table->visualItemRect(table->item(row, 0));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, place.center());
            okAfterClick << ok->isEnabled();
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        if (dialog.isVisible()) dialog.reject();
        return dialog.result();
    }

    static Opened openedIn(QDialog& dialog) {
        Opened o;
        const auto* list = dialog.findChild<QListWidget*>("entryList");
        for (int i = 0; list != nullptr && i < list->count(); ++i) o.entries << list->item(i)->text();
        const auto text = [&dialog](const char* name) { return dialog.findChild<QLineEdit*>(name)->text(); };
        o.age = text("standAgeEdit");
        o.siteIndex = text("siteIndexEdit");
        o.stump = text("stumpHeightEdit");
        o.topDiameter = text("topDiameterEdit");
        o.unthinned = dialog.findChild<QRadioButton*>("unthinnedStandRadio")->isChecked();
        o.insideBark = dialog.findChild<QRadioButton*>("insideBarkRadio")->isChecked();
        return o;
    }
};

class ImportStandTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
        mainWindow = startUp(services, {}, &windowPrompts);
        ASSERT_NE(mainWindow, nullptr);
        usePerson(person);
        SQLite::Database(database.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
            .exec(kInventory);
    }
    void TearDown() override {
        if (mainWindow) mainWindow->docs().closeAll();
    }
    void usePerson(ImportingPerson& p) {
        mainWindow->activeDocument()->usePrompts(&p);
        mainWindow->docs().setModelPrompts(&p);
    }
    void run(Action action) {
        mainWindow->action(action)->trigger();
        QCoreApplication::processEvents();
    }
    arbex::StandDocument& document() { return mainWindow->activeDocument()->document(); }

    QTemporaryDir dir;
    QString database = dir.filePath("inventory.db");
    AppServices services;
    testing::ScriptedWindowPrompts windowPrompts;
    ImportingPerson person;
    std::unique_ptr<MainWindow> mainWindow;
};

TEST_F(ImportStandTest, TheChosenStandOpensInitializeAsItsStandTableFileDoes) {
    person.standTableFile = database;
    person.rowsToClick = {0, 1};  // the refused stand, then A
    run(Action::ImportStand);
    ASSERT_TRUE(person.dialogsRefused.isEmpty()) << person.dialogsRefused.join(',').toStdString();
    EXPECT_EQ(person.standRows,
              QStringList({"C||||FVS_TreeInit, row 1, column DIAMETER: a diameter is 0 or more, not \"-3.0\"",
                           "A|2|150.00|77.07|"}));
    EXPECT_EQ(person.okAfterClick, QList<bool>({false, true}));
    EXPECT_TRUE(person.messages.contains("Stand table (before thinning) has been loaded."));
    EXPECT_EQ(document().stand.step, 2);
    EXPECT_GE(document().history.lastTable, 1);
    ASSERT_EQ(person.opened.size(), 1);
    const Opened& imported = person.opened[0];
    EXPECT_EQ(imported.entries.size(), 4);
    EXPECT_EQ(imported.age, "55");
    EXPECT_EQ(imported.siteIndex, "72");

    // The same stand from a stand table file, in a new document.
    const QString file = dir.filePath("a.stb");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(standTableFileOfA());
    out.close();
    run(Action::NewFile);
    ImportingPerson loader;
    loader.fromFile = true;
    loader.standTableFile = file;
    usePerson(loader);
    run(Action::Initialize);
    ASSERT_TRUE(loader.dialogsRefused.isEmpty()) << loader.dialogsRefused.join(',').toStdString();
    ASSERT_EQ(loader.opened.size(), 1);
    EXPECT_EQ(loader.opened[0], imported);
    EXPECT_EQ(document().stand.step, 2);
}

TEST_F(ImportStandTest, AFileThatIsNoDatabaseGivesItsMessageAndChangesNothing) {
    const QString text = dir.filePath("stands.db");
    QFile out(text);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("stand,species,dbh,tpa\nA,wo,10,40\n");
    out.close();
    person.standTableFile = text;
    run(Action::ImportStand);
    EXPECT_EQ(person.messages, QStringList({"Cannot import from \"" + text +
                                            "\": the database cannot be read: file is not a database."}));
    EXPECT_TRUE(person.standRows.isEmpty());
    EXPECT_TRUE(person.opened.isEmpty());
    EXPECT_EQ(document().history.lastTable, -1);
    EXPECT_FALSE(document().modified);

    // Cancel in the stand chooser changes nothing either.
    person.messages.clear();
    person.standTableFile = database;
    person.rowsToClick = {0};  // only the refused stand: OK does nothing, the chooser is cancelled
    run(Action::ImportStand);
    EXPECT_EQ(person.standRows.size(), 2);
    EXPECT_TRUE(person.opened.isEmpty());
    EXPECT_EQ(document().history.lastTable, -1);
}

}  // namespace
}  // namespace arbex::gui
