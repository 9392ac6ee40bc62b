// --out-db through the built arbex-batch: every run adds its cases and
// records to the database, as numbers equal to the CSV files' of the same
// run; a run stopped part way leaves whole stands; a database that cannot
// be used is refused before anything is written.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "batch/batch_fixture.h"
#include "batch/result_tables.h"
#include "support/csv_reader.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child runs
// with the test's own environment.
extern char** environ;

namespace arbex {
namespace {

using batch::ResultTableId;
using batch_testing::BatchFixture;
using batch_testing::BatchRun;
using batch_testing::example;
using batch_testing::readFile;

// Stands of 5 to 24 classes, each thinned to 60 sq ft and, with --project, projected.
std::string generatedInventory(int stands) {
    // Twelve codes, matching the "% 12" below; a change in their number has to be made in both
    // places.
    static const char* const codes[] = {"bc", "no", "wo", "yp", "bo", "ma",
                                        "lo", "bw", "bi", "co", "so", "rm"};
    std::string text = "stand,species,dbh,tpa,thin_to\n";
    for (int s = 0; s < stands; ++s) {
        // 7 and 20 share no factor, so 20 stands in a row take 20 different sizes: stand 0 has 5
        // classes, stand 1 has 12, stand 3 has 6. The largest, 24 classes from 5 up, ends at class
        // 28, inside the limit of 30 that the batch program accepts.
        const int classes = s * 7 % 20 + 5;
        double squaredDiameters = 0.0;
        for (int d = 5; d < 5 + classes; ++d) squaredDiameters += d * d;
        // The same trees per acre go to each class, chosen so that the stand's basal area comes to
        // 100 sq ft: 0.005454154 times the squared diameter is one tree's share. Stand 0 has
        // classes 5 to 9, whose squares add up to 255, giving about 71.9 trees a class. That is
        // above the 60 sq ft target, so the thinning has something to cut.
        const std::string trees = std::to_string(100.0 / (0.005454154 * squaredDiameters));
        for (int d = 5; d < 5 + classes; ++d) {
            // The species depends on stand and class together, so neighbouring classes differ and
            // stands start at different codes: stand 0 begins with "ma" in class 5, stand 1 with
            // "lo".
            text += "s" + std::to_string(s) + "," + codes[(s + d) % 12] + "," + std::to_string(d) + "," +
                    trees + ",60\n";
        }
    }
    return text;
}

// Reads the first column of the first row, so the query has to give a row; count and max without
// GROUP BY do so even on an empty table.
long long count(SQLite::Database& db, const std::string& sql) { return db.execAndGet(sql).getInt64(); }

// The CSV file's records after its header.
std::vector<testing::CsvRecord> csvRecords(const std::string& path) {
    auto read = testing::readCsv(readFile(path));
    EXPECT_EQ(read.fault, "");
    read.records.erase(read.records.begin());
    return read.records;
}

// Each record equals the table's row of the same order: numbers as the
// number the CSV text reads as, an empty field (and a class "all") as NULL,
// texts as they are.
void expectRowsEqualCsv(SQLite::Database& db, ResultTableId id,
                        const std::vector<testing::CsvRecord>& records, const std::string& where) {
    // The column names and types come from the program's own definition of the table, so the
    // comparison follows a change made there. The caller's condition is pasted in as SQL text; "1"
    // selects the whole table.
    const batch::ResultTable& table = batch::resultTable(id);
    SQLite::Statement rows(
        db, "SELECT * FROM " + std::string(table.name) + " WHERE " + where + " ORDER BY rowid");
    std::size_t r = 0;
    while (rows.executeStep()) {
        // Stops at a surplus database row before it would index past the records. ASSERT leaves
        // just this helper, so the calling test goes on to its next check.
        ASSERT_LT(r, records.size());
        const testing::CsvRecord& record = records[r];
        for (std::size_t f = 0; f < record.size(); ++f) {
            // The table's column 0 is the case id, which the CSV files lack, so CSV field f stands
            // beside column f + 1. The loop runs over the record's fields, which means that table
            // columns beyond the record's end are not compared.
            const SQLite::Column cell = rows.getColumn(static_cast<int>(f + 1));
            const std::string& field = record[f];
            const std::string at = std::string(table.name) + " row " + std::to_string(r) + " column " +
                                   std::string(table.columns[f + 1].name) + " \"" + field + "\"";
            // The word "all" stands for NULL in a numeric column alone; in a text column it is
            // compared as ordinary text by the next branch.
            if (field.empty() || (field == "all" && table.columns[f + 1].type != ColumnType::Text)) {
                EXPECT_TRUE(cell.isNull()) << at;
            } else if (table.columns[f + 1].type == ColumnType::Text) {
                EXPECT_EQ(cell.getString(), field) << at;
            } else {
                double number = 0.0;
                // from_chars ignores the locale and gives the double nearest to the written
                // digits. The comparison below is exact, so a database value that carried more
                // digits than the CSV text, such as 18.3349 beside "18.33", would fail.
                std::from_chars(field.data(), field.data() + field.size(), number);
                EXPECT_TRUE(cell.isInteger() || cell.isFloat()) << at;
                EXPECT_EQ(cell.getDouble(), number) << at;
            }
        }
        ++r;
    }
    // The other half of the length check: the assertion in the loop catches surplus rows, this one
    // catches missing rows.
    EXPECT_EQ(r, records.size()) << table.name;
}

// Holds the paths that the tests share, inside the fixture's folder. They are names at first: the
// files come into being when a run or a test writes them, which lets tests check that a refused
// run created none.
struct ResultDatabaseFixture : BatchFixture {
    std::string db = folder.file("results.db");
    std::string tables = folder.file("tables.csv");
    std::string summary = folder.file("summary.csv");

    // Binary mode keeps the line ends as given. The unnamed stream closes at the end of its
    // statement, so the file is complete before a child process is given the path.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Supplies the options that the inventory tests have in common; the extra ones go at the end,
    // so a test can continue the schedule after "--project 10" with another thinning and
    // projection.
    BatchRun runInventory(const std::string& inventory, const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments = {"--inventory",    inventory, "--volume",  "ob",
                                              "--top-diameter", "4",       "--project", "10",
                                              "--biomass"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return run(arguments);
    }
};

TEST_F(ResultDatabaseFixture, EveryRunAddsItsCasesBesideWhatTheFileHolds) {
    {
        // The table of another program is put into the file first, and the scope closes this
        // connection before the batch runs need the file.
        SQLite::Database before(db, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        before.exec("CREATE TABLE plots (id INTEGER, note TEXT); INSERT INTO plots VALUES (1, 'kept')");
    }
    const std::string inventory = example("small_inventory.csv");
    // Both runs write to the same CSV paths, so the records are read into memory after each run,
    // before the next one replaces the files. The database, in contrast, collects both.
    std::vector<std::vector<testing::CsvRecord>> summaries, tableFiles;
    // One worker and then two: the rows are compared in insertion order below, so the second run
    // also shows that two workers do not disturb the order.
    for (const char* jobs : {"1", "2"}) {
        const BatchRun r = runInventory(inventory, {"--jobs", jobs, "--csv", tables, "--summary-csv", summary,
                                                    "--out-db", db, "--out-db-tables"});
        ASSERT_EQ(r.status, 0) << r.err;
        summaries.push_back(csvRecords(summary));
        tableFiles.push_back(csvRecords(tables));
    }
    SQLite::Database out(db, SQLite::OPEN_READONLY);
    EXPECT_EQ(out.execAndGet("SELECT note FROM plots WHERE id = 1").getString(), "kept");
    EXPECT_EQ(count(out, "SELECT count(*) FROM plots"), 1);
    // Four stands a run, each a case of its own.
    EXPECT_EQ(count(out, "SELECT count(*) FROM ARBEX_Cases"), 8);
    EXPECT_EQ(count(out, "SELECT count(DISTINCT case_id) FROM ARBEX_Cases"), 8);
    EXPECT_EQ(count(out, "SELECT count(DISTINCT run_id) FROM ARBEX_Cases"), 2);
    EXPECT_EQ(count(out, "SELECT count(*) FROM ARBEX_Cases WHERE status = 'ok' AND message IS NULL"), 8);
    EXPECT_EQ(count(out, "SELECT count(*) FROM ARBEX_Cases WHERE arbex_version = '" ARBEX_VERSION "'"), 8);
    // The stand's own settings, and the command line's where it gives none.
    EXPECT_EQ(
        out.execAndGet("SELECT thin_to FROM ARBEX_Cases WHERE stand_id = 'Ridge 12' LIMIT 1").getDouble(),
        70.0);
    // The command line says ob and 10 years, so "ib" and "5" can come only from the stand's own
    // rows. Joining the values also shows how they are stored: SQLite writes a REAL as 40.0 and an
    // INTEGER as 5.
    EXPECT_EQ(out.execAndGet("SELECT volume || ' ' || top_height || ' ' || project_years FROM ARBEX_Cases "
                             "WHERE stand_id = 'Lot 7, north' LIMIT 1")
                  .getString(),
              "ib 40.0 5");
    EXPECT_EQ(
        count(out, "SELECT count(*) FROM ARBEX_Cases WHERE inventory_year IS NULL AND latitude IS NULL"), 8);
    // Every record of both runs, the numbers equal to the CSV files'.
    SQLite::Statement runs(out, "SELECT DISTINCT run_id FROM ARBEX_Cases ORDER BY rowid");
    // Ordered by rowid, the first run id found belongs to the first run, and the loop counter
    // therefore picks the CSV records of the same run. The loop steps the query to its end, which
    // releases its read lock before the third run writes.
    for (std::size_t run = 0; runs.executeStep(); ++run) {
        const std::string where = "case_id IN (SELECT case_id FROM ARBEX_Cases WHERE run_id = '" +
                                  runs.getColumn(0).getString() + "')";
        expectRowsEqualCsv(out, ResultTableId::Summary, summaries[run], where);
        expectRowsEqualCsv(out, ResultTableId::Tables, tableFiles[run], where);
    }
    // A third run without CSV files adds as many summary records again, and
    // without --out-db-tables no table records.
    ASSERT_EQ(runInventory(inventory, {"--out-db", db}).status, 0);
    // Four more cases on top of eight. The connection opened before this run sees the new rows,
    // since no read transaction is held between queries.
    EXPECT_EQ(count(out, "SELECT count(*) FROM ARBEX_Cases"), 12);
    EXPECT_EQ(count(out, "SELECT count(*) FROM ARBEX_Summary"),
              3 * static_cast<long long>(summaries[0].size()));
    EXPECT_EQ(count(out, "SELECT count(*) FROM ARBEX_Tables"),
              2 * static_cast<long long>(tableFiles[0].size()));
}

TEST_F(ResultDatabaseFixture, ARefusedStandIsACaseWithItsMessage) {
    const std::string inventory =
        write("inventory.csv",
              "stand,species,dbh,tpa,thin_to\nfine,wo,10,80,60\nfine,rm,6,150,60\nbad,wo,31,50,60\n");
    const BatchRun r = runInventory(inventory, {"--out-db", db, "--summary-csv", summary});
    EXPECT_EQ(r.status, 1) << r.err;
    SQLite::Database out(db, SQLite::OPEN_READONLY);
    EXPECT_EQ(out.execAndGet("SELECT status || ': ' || message FROM ARBEX_Cases WHERE stand_id = 'bad'")
                  .getString(),
              "refused: line 4, column dbh: a DBH class is a whole number from 1 to 30, not \"31\"");
    // The inventory summary carries status and message columns of its own, so its records match
    // the table without being adjusted.
    expectRowsEqualCsv(out, ResultTableId::Summary, csvRecords(summary), "1");
}

TEST_F(ResultDatabaseFixture, OneStandAndAComparisonAreACaseEach) {
    const std::string compare = folder.file("compare.csv");
    const BatchRun stand = run({"--stand", example("mixed_oak_before_thinning.stb"), "--volume", "ob",
                                "--top-diameter", "4", "--thin-to", "70", "--project", "5", "--csv", tables,
                                "--summary-csv", summary, "--out-db", db, "--out-db-tables"});
    ASSERT_EQ(stand.status, 0) << stand.err;
    const BatchRun comparison = run({"--stand", example("mixed_oak_before_thinning.stb"), "--volume", "ob",
                                     "--top-diameter", "4", "--compare-stocking", "50,60,b-line", "--project",
                                     "10", "--compare-csv", compare, "--out-db", db});
    ASSERT_EQ(comparison.status, 0) << comparison.err;

    SQLite::Database out(db, SQLite::OPEN_READONLY);
    EXPECT_EQ(count(out, "SELECT count(*) FROM ARBEX_Cases WHERE stand_id = 'mixed_oak_before_thinning'"), 2);
    // Both cases share the stand id, so the thinning target is what tells the stand run from the
    // comparison.
    const std::string first = "case_id = (SELECT min(case_id) FROM ARBEX_Cases WHERE thin_to = 70)";
    // A one-stand summary has no status columns; the database's records do.
    auto summaryRecords = csvRecords(summary);
    // The empty message is expected as NULL, by the empty-field rule of expectRowsEqualCsv.
    for (auto& record : summaryRecords) record.insert(record.end(), {"ok", ""});
    expectRowsEqualCsv(out, ResultTableId::Summary, summaryRecords, first);
    expectRowsEqualCsv(out, ResultTableId::Tables, csvRecords(tables), first);
    expectRowsEqualCsv(out, ResultTableId::Compare, csvRecords(compare), "1");
    // One row for each stocking asked for: 50, 60 and b-line, the last also resolved to a target
    // above 0.
    EXPECT_EQ(count(out, "SELECT count(*) FROM ARBEX_Compare WHERE residual_basal_area_target > 0"), 3);
}

// A run killed, or stopped with Ctrl+C, part way leaves a database that
// opens and holds whole stands only, each with its case.
// A schedule's steps carry the stand's age and the years since the start
// into the database as into the summary file; a one-entry run leaves them NULL.
TEST_F(ResultDatabaseFixture, AScheduleStepsAgeIsInTheDatabaseAsInTheSummaryFile) {
    const BatchRun stand =
        run({"--stand", example("mixed_oak_before_thinning.stb"), "--thin-to", "70", "--project", "10",
             "--thin-to", "70", "--project", "5", "--summary-csv", summary, "--out-db", db});
    ASSERT_EQ(stand.status, 0) << stand.err;
    auto standRecords = csvRecords(summary);
    // One entry gives three records: the stand at the start, after thinning and after projection.
    // The second entry adds a thinning and a projection, which makes 3 + 2 = 5.
    ASSERT_EQ(standRecords.size(), 5u);
    // The database's status columns come before the schedule's.
    for (auto& record : standRecords) record.insert(record.end() - 2, {"ok", ""});
    const BatchRun inventory = runInventory(write("inventory.csv", generatedInventory(3)),
                                            {"--thin-to", "60", "--project", "5", "--summary-csv",
                                             folder.file("inventory_summary.csv"), "--out-db", db});
    ASSERT_EQ(inventory.status, 0) << inventory.err;
    const BatchRun oneEntry = run({"--stand", example("mixed_oak_before_thinning.stb"), "--thin-to", "70",
                                   "--project", "10", "--out-db", db});
    ASSERT_EQ(oneEntry.status, 0) << oneEntry.err;

    SQLite::Database out(db, SQLite::OPEN_READONLY);
    expectRowsEqualCsv(out, ResultTableId::Summary, standRecords,
                       "case_id = (SELECT case_id FROM ARBEX_Cases ORDER BY rowid LIMIT 1)");
    // The stand run stored the first case and the inventory the next three, hence LIMIT 3 OFFSET
    // 1. This depends on the order of the runs above.
    expectRowsEqualCsv(out, ResultTableId::Summary, csvRecords(folder.file("inventory_summary.csv")),
                       "case_id IN (SELECT case_id FROM ARBEX_Cases ORDER BY rowid LIMIT 3 OFFSET 1)");
    // Entered at age 30 and projected 10 and then 5 years, the stand ends at 45.
    EXPECT_EQ(count(out,
                    "SELECT max(age) FROM ARBEX_Summary WHERE case_id = (SELECT case_id FROM ARBEX_Cases "
                    "ORDER BY rowid LIMIT 1)"),
              45);
    // The three records are those of the one-entry run; the scheduled runs stored a value in at
    // least one of the two columns.
    EXPECT_EQ(
        count(out, "SELECT count(*) FROM ARBEX_Summary WHERE age IS NULL AND years_since_start IS NULL"), 3);
    // A case's age is the age the stand was entered at, not the age its
    // projections left it at.
    EXPECT_EQ(
        count(out,
              "SELECT count(*) FROM ARBEX_Cases WHERE stand_id = 'mixed_oak_before_thinning' AND age = 30"),
        2);
}

TEST_F(ResultDatabaseFixture, AStoppedRunLeavesWholeStands) {
    // 3000 stands have to keep the child busy until the signal arrives; a run that finished first
    // would fail the signal check below.
    const std::string inventory = write("inventory.csv", generatedInventory(3000));
    for (const int signal : {SIGINT, SIGKILL}) {
        // Starts the second signal on a fresh file, as the counts below assume that one run wrote
        // the whole database.
        std::filesystem::remove(db);
        std::vector<std::string> arguments = {
            ARBEX_BATCH, "--inventory", inventory, "--volume", "ob", "--top-diameter", "4", "--project",
            "10",        "--jobs",      "2",       "--out-db", db,   "--out-db-tables"};
        std::vector<char*> argv;
        // The pointers refer into the strings of arguments, which therefore must not change or go
        // away before the spawn. The null pointer added afterwards marks the end of the list.
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        // Spawned directly rather than through the fixture's run, because the test needs the
        // process id to send the signal while the child is still working. posix_spawn returns its
        // error number, so 0 means that it started.
        ASSERT_EQ(posix_spawn(&child, ARBEX_BATCH, nullptr, nullptr, argv.data(), environ), 0);
        // Opens a new connection for each look, so no lock is held between looks to hinder the
        // child. Before the file or its table exists, and when the database is locked, the query
        // throws and counts as 0 cases so far.
        const auto casesSoFar = [&]() -> long long {
            try {
                SQLite::Database peek(db, SQLite::OPEN_READONLY);
                return count(peek, "SELECT count(*) FROM ARBEX_Cases");
            } catch (const std::exception&) {
                return 0;
            }
        };
        // Waits for 40 stored cases, looking up to 4000 times at 5 ms intervals, about 20 s; after
        // that the signal is sent regardless and the lower bound on the cases decides.
        for (int wait = 0; wait < 4000 && casesSoFar() < 40; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child has to end by the signal itself, for SIGINT too, and not by exiting with a
        // status. A run that was already finished also fails here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;

        // Opened for writing because SQLite may have to roll back or recover what the stopped
        // process left behind, which a read-only connection may be unable to do.
        SQLite::Database out(db, SQLite::OPEN_READWRITE);
        EXPECT_EQ(out.execAndGet("PRAGMA integrity_check").getString(), "ok");
        // The remaining checks are measured against this count: three summary records a case, and
        // a highest number, read from character 18 of the case ids, equal to it. A gap in the
        // numbers would push that highest number above the count.
        const long long cases = count(out, "SELECT count(*) FROM ARBEX_Cases");
        // The 40 cases seen before the signal were committed, so they must survive it; the upper
        // bound shows that the run really was cut short.
        EXPECT_GE(cases, 40) << signal;
        EXPECT_LT(cases, 3000) << signal;
        // Three steps a stand, and no record without its case.
        EXPECT_EQ(count(out, "SELECT count(*) FROM ARBEX_Summary"), 3 * cases) << signal;
        EXPECT_EQ(count(out,
                        "SELECT count(*) FROM ARBEX_Summary WHERE case_id NOT IN (SELECT case_id FROM "
                        "ARBEX_Cases)"),
                  0);
        EXPECT_EQ(count(out,
                        "SELECT count(*) FROM ARBEX_Cases WHERE case_id NOT IN (SELECT case_id FROM "
                        "ARBEX_Tables)"),
                  0);
        // The stands of the run's first stands, in order.
        EXPECT_EQ(count(out, "SELECT max(CAST(substr(case_id, 18) AS INTEGER)) FROM ARBEX_Cases"), cases);
    }
}

// A database that cannot be used ends the run with exit status 2 before
// any stand runs, and leaves the file as it was.
TEST_F(ResultDatabaseFixture, ADatabaseThatCannotBeUsedIsLeftAsItWas) {
    const std::string inventory = example("small_inventory.csv");
    struct Case {
        const char* what;
        const char* setUp;  // SQL run on the file first; empty for a text file
        // A std::string, unlike its neighbours, because the text contains the database's path,
        // known only when the test runs.
        std::string message;
    };
    const std::string file = "arbex-batch: the results database \"" + db + "\"";
    const Case cases[] = {
        {"not a database", "", file + " is not an SQLite database; name another file\n"},
        {"wrong columns", "CREATE TABLE ARBEX_Summary (case_id TEXT, stand TEXT, step TEXT)",
         file +
             " has a table ARBEX_Summary that ARBEX does not write that way: its column 3 is \"step\" (TEXT) "
             "where ARBEX writes \"step\" (INTEGER); name another file\n"},
        {"fewer columns", "CREATE TABLE ARBEX_Cases (case_id TEXT)",
         file + " has a table ARBEX_Cases that ARBEX does not write that way: it has 1 column where ARBEX "
                "writes 22; name another file\n"},
        {"locked", "CREATE TABLE plots (id INTEGER)",
         file + " is locked by another program; try again when it is done\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(db);
        // The empty set-up text selects the case that is no database: a CSV text is written under
        // the very path that db names.
        if (*c.setUp == '\0') {
            write("results.db", "stand,notes\nRidge 12,steep\n");
        } else {
            SQLite::Database setUp(db, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            setUp.exec(c.setUp);
        }
        // Both reads of the bytes lie outside the time the lock is held. On POSIX, closing a
        // descriptor of a file drops the process's record locks on it, so reading the file while
        // holder is open would release the lock under test.
        const std::string before = readFile(db);
        std::optional<SQLite::Database> holder;
        if (c.message.find("locked") != std::string::npos) {
            holder.emplace(db, SQLite::OPEN_READWRITE);
            // An exclusive transaction keeps the child out for the whole run; without it the plots
            // table alone would be no reason to refuse the file.
            holder->exec("BEGIN EXCLUSIVE");
        }
        const BatchRun r = runInventory(inventory, {"--summary-csv", summary, "--out-db", db});
        // Closing the connection rolls the empty transaction back, so the bytes compared below are
        // again those from before.
        holder.reset();
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_EQ(r.err, c.message) << c.what;
        EXPECT_EQ(readFile(db), before) << c.what;
        // The summary file was asked for in the same run, so its absence shows that the database
        // is checked before other output is put in place.
        EXPECT_FALSE(std::filesystem::exists(summary)) << c.what;
    }
}

TEST_F(ResultDatabaseFixture, OptionsThatCannotGoTogetherAreRefused) {
    const std::string stand = example("mixed_oak_before_thinning.stb");
    const std::string inventory = example("small_inventory.csv");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--stand", stand, "--out-db", "-"}, "--out-db writes a file, not standard output (\"-\")"},
        {{"--stand", stand, "--out-db", ""}, "--out-db needs a file name"},
        {{"--stand", stand, "--out-db-tables"}, "--out-db-tables needs --out-db"},
        {{"--stand", stand, "--csv", db, "--out-db", db}, "--out-db names the same file as a CSV file"},
        {{"--inventory", inventory}, "--inventory needs --csv, --summary-csv or --out-db"},
    };
    for (const auto& [arguments, why] : cases) {
        const BatchRun r = run(arguments);
        EXPECT_EQ(r.status, 2) << why;
        // Compares the first line of the error text and leaves open what follows it.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "arbex-batch: " + why);
        // Also covers the case that names one path twice: the CSV output must not have created it
        // either.
        EXPECT_FALSE(std::filesystem::exists(db)) << why;
    }
}

// The manual's table of each database table's columns is the definition's.
TEST(ResultTablesTest, TheManualShowsEveryTablesColumns) {
    const std::string manual = readFile(std::string(ARBEX_EXAMPLES) + "/../docs/manual/08-batch.md");
    for (const ResultTableId id : batch::resultTableIds()) {
        const batch::ResultTable& table = batch::resultTable(id);
        const std::string expected = columnsMarkdownTable(table.columns);
        // Looks for the table's name in backticks followed by a colon, then for the first column
        // header after that place. Searching from the heading keeps an earlier table's columns
        // from being taken for this one's.
        const std::size_t heading = manual.find("`" + std::string(table.name) + "`:");
        ASSERT_NE(heading, std::string::npos) << table.name;
        const std::size_t columns = manual.find("| Column", heading);
        ASSERT_NE(columns, std::string::npos) << table.name << ", expected:\n" << expected;
        // Compares exactly as many characters as the definition produces, so a changed column
        // fails until the manual holds the same Markdown text. The failure message prints that
        // text, ready to be copied.
        EXPECT_EQ(manual.substr(columns, expected.size()), expected) << table.name << ", expected:\n"
                                                                     << expected;
    }
}

}  // namespace
}  // namespace arbex
