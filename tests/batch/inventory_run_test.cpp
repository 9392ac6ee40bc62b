// Inventories through the built arbex-batch: each stand as its one-stand
// run, the stands in input order whatever the threads, refusals stand by
// stand, and nothing written when the file cannot be used.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "batch/batch_fixture.h"

extern char** environ;

namespace arbex {
namespace {

using batch_testing::BatchFixture;
using batch_testing::BatchRun;
using batch_testing::example;
using batch_testing::readFile;
using batch_testing::with;

constexpr const char* kTableHeader = "stand,table,kind,title,dbh_class,species,quantity,value\r\n";
constexpr const char* kSummaryHeader =
    "stand,step,operation,years,basal_area,trees_per_acre,volume,trees_removed,volume_removed,volume_growth,"
    "qmd,stocking,a_line_basal_area,b_line_basal_area,c_line_basal_area,status,message\r\n";

std::string withoutHeader(const std::string& text) { return text.substr(text.find("\r\n") + 2); }

// Summary records of a one-stand run as an inventory writes them.
std::string withStatus(std::string records, const std::string& fields) {
    for (auto end = records.find("\r\n"); end != std::string::npos;
         end = records.find("\r\n", end + fields.size() + 2)) {
        records.insert(end, fields);
    }
    return records;
}

std::string doubledQuotes(const std::string& text) {
    std::string doubled;
    for (char c : text) doubled += c == '"' ? "\"\"" : std::string(1, c);
    return doubled;
}

std::vector<std::string> entries(const std::vector<std::string>& texts) {
    std::vector<std::string> arguments;
    for (const auto& text : texts) arguments.insert(arguments.end(), {"--entry", text});
    return arguments;
}

std::size_t filesIn(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

struct InventoryFixture : BatchFixture {
    std::string tables = folder.file("tables.csv");
    std::string summary = folder.file("summary.csv");

    std::string write(const std::string& name, const std::string& text) {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The files of a one-stand run, as records.
    struct StandRecords {
        std::string tables, summary;
        BatchRun run;
    };
    StandRecords runOneStand(const std::vector<std::string>& arguments) {
        const std::string oneTables = folder.file("one-tables.csv"),
                          oneSummary = folder.file("one-summary.csv");
        StandRecords records;
        records.run = run(with(arguments, {"--csv", oneTables, "--summary-csv", oneSummary}));
        records.tables = withoutHeader(readFile(oneTables));
        records.summary = withoutHeader(readFile(oneSummary));
        return records;
    }
};

TEST_F(InventoryFixture, FilesEqualTheOneStandRunsOfItsStandsInInputOrder) {
    const std::vector<std::string> commandLine = {"--volume", "ob", "--top-diameter", "4", "--project", "10"};
    const BatchRun inventory =
        run(with({"--inventory", example("small_inventory.csv"), "--csv", tables, "--summary-csv", summary},
                 commandLine));
    ASSERT_EQ(inventory.status, 0) << inventory.err;
    EXPECT_EQ(inventory.err, "");
    EXPECT_EQ(inventory.out, "");

    // Each stand as `--entry ...` with the command line and its own columns,
    // which override the command line's (Lot 7: inside bark, a top height
    // in place of the top diameter, a 5-year projection).
    const std::vector<std::vector<std::string>> stands = {
        with(entries({"45:white oak:6", "30:white oak:10", "18:white oak:14", "40:n.red oak:8",
                      "22:n.red oak:12", "25:chestnut oak:10", "60:red maple:4", "30:red maple:8",
                      "8:black oak:16"}),
             {"--name", "Ridge 12", "--thin-to", "70"}),
        with(entries({"35:yellow poplar:12", "12:yp:18", "20:basswood:10", "40:rm:6", "30:other:8"}),
             {"--name", "Lot 7, north", "--thin-to", "60", "--project", "5", "--volume", "ib", "--top-height",
              "40"}),
        with(entries({"50:black cherry:8", "28:black cherry:12", "20:northern red oak:14",
                      "24:yellow poplar:16", "40:magnolia:6", "6:basswood:20"}),
             {"--name", "Cove 3", "--thin-to", "80"}),
        with(entries({"30:white oak:10", "24:chestnut oak:12", "12:sc.oak:14", "20:red maple:8"}),
             {"--name", "Bench 2", "--thinned", "--prior-ba", "95"}),
    };
    std::string expectedTables = kTableHeader, expectedSummary = kSummaryHeader;
    for (const auto& stand : stands) {
        // The stand's own options come last, so they win over the command line's.
        std::vector<std::string> arguments = stand;
        for (std::size_t i = 0; i < commandLine.size(); i += 2) {
            const bool overridden = std::find(stand.begin(), stand.end(), commandLine[i]) != stand.end() ||
                                    (commandLine[i] == "--top-diameter" &&
                                     std::find(stand.begin(), stand.end(), "--top-height") != stand.end());
            if (!overridden) arguments.insert(arguments.end(), {commandLine[i], commandLine[i + 1]});
        }
        const StandRecords one = runOneStand(arguments);
        ASSERT_EQ(one.run.status, 0) << one.run.err;
        expectedTables += one.tables;
        expectedSummary += withStatus(one.summary, ",ok,");
    }
    EXPECT_EQ(readFile(tables), expectedTables);
    EXPECT_EQ(readFile(summary), expectedSummary);
    EXPECT_NE(readFile(summary).find("\"Lot 7, north\",3,project,5,"), std::string::npos);

    // "-" writes the file to standard output instead.
    const BatchRun toOutput =
        run(with({"--inventory", example("small_inventory.csv"), "--summary-csv", "-"}, commandLine));
    EXPECT_EQ(toOutput.status, 0);
    EXPECT_EQ(toOutput.out, expectedSummary);
}

// A stand's thin_to_stocking column thins it as --thin-to-stocking or
// --thin-to-b-line would, in place of the command line's --thin-to; a
// thin_to column in place of the command line's stocking target.
TEST_F(InventoryFixture, AStockingTargetColumnThinsAsItsOption) {
    const std::string inventory = write("stocking.csv",
                                        "stand,species,dbh,tpa,thin_to_stocking,thin_to\r\n"
                                        "A,white oak,6,90,60,\r\n"
                                        "A,white oak,10,60,,\r\n"
                                        "A,red maple,8,80,,\r\n"
                                        "B,white oak,6,90,B-Line,\r\n"
                                        "B,white oak,10,60,,\r\n"
                                        "B,red maple,8,80,,\r\n"
                                        "C,white oak,6,90,,70\r\n"
                                        "C,white oak,10,60,,\r\n"
                                        "C,red maple,8,80,,\r\n");
    const std::vector<std::string> commandLine = {"--volume", "ob", "--top-diameter", "4",
                                                  "--stump",  "1",  "--project",      "5"};
    const BatchRun byTarget =
        run(with({"--inventory", inventory, "--summary-csv", summary, "--thin-to", "50"}, commandLine));
    ASSERT_EQ(byTarget.status, 0) << byTarget.err;
    const BatchRun byStocking = run(
        with({"--inventory", inventory, "--summary-csv", folder.file("s2.csv"), "--thin-to-stocking", "55"},
             commandLine));
    ASSERT_EQ(byStocking.status, 0) << byStocking.err;

    const std::vector<std::string> cells = {"90:white oak:6", "60:white oak:10", "80:red maple:8"};
    const std::vector<std::vector<std::string>> stands = {
        {"--name", "A", "--thin-to-stocking", "60"},
        {"--name", "B", "--thin-to-b-line"},
        {"--name", "C", "--thin-to", "70"},
    };
    std::string expected = kSummaryHeader;
    for (const auto& stand : stands) {
        const StandRecords one = runOneStand(with(with(entries(cells), stand), commandLine));
        ASSERT_EQ(one.run.status, 0) << one.run.err;
        expected += withStatus(one.summary, ",ok,");
    }
    EXPECT_EQ(readFile(summary), expected);
    EXPECT_EQ(readFile(folder.file("s2.csv")), expected);

    const BatchRun wrong =
        run(with({"--inventory",
                  write("bad.csv", "stand,species,dbh,tpa,thin_to_stocking\r\nA,white oak,6,90,lots\r\n"),
                  "--summary-csv", folder.file("s3.csv"), "--thin-to", "50"},
                 commandLine));
    EXPECT_NE(wrong.err.find("\"lots\" is neither a percent stocking nor \"b-line\""), std::string::npos)
        << wrong.err;
}

TEST_F(InventoryFixture, RefusesAStandAndCompletesTheOthers) {
    const std::string file = write("inventory.csv",
                                   "stand,species,dbh,tpa,thin_to\n"
                                   "A,wo,12,60,\n"
                                   "High,wo,12,60,200\n"
                                   "A,rm,8,40,\n"
                                   "Typo,white ash,10,40,\n"
                                   "High,rm,8,40,\n"
                                   "B,bc,10,80,\n"
                                   "Crowded,wo,10,1000,\n"
                                   "Crowded,rm,8,900,\n"
                                   "B,wo,14,30,\n");
    const std::vector<std::string> commandLine = {"--volume", "ob", "--top-diameter", "4", "--thin-to", "40"};
    const BatchRun inventory =
        run(with({"--inventory", file, "--csv", tables, "--summary-csv", summary}, commandLine));
    EXPECT_EQ(inventory.status, 1);

    // The thinning of High is refused after its Initialize, whose tables it
    // keeps as the one-stand run does; Typo is refused before it has any,
    // and so is Crowded, whose second entry the dialog refuses.
    const StandRecords a =
        runOneStand(with(entries({"60:wo:12", "40:rm:8"}), with(commandLine, {"--name", "A"})));
    const StandRecords high =
        runOneStand(with(entries({"60:wo:12", "40:rm:8"}),
                         {"--name", "High", "--volume", "ob", "--top-diameter", "4", "--thin-to", "200"}));
    const StandRecords b =
        runOneStand(with(entries({"80:bc:10", "30:wo:14"}), with(commandLine, {"--name", "B"})));
    ASSERT_EQ(a.run.status, 0);
    ASSERT_EQ(high.run.status, 1);
    ASSERT_EQ(b.run.status, 0);
    // The dialog's message of the one-stand run, after the place of the
    // stand's target in the file.
    const std::string highMessage =
        "line 3, column thin_to: " + high.run.err.substr(0, high.run.err.size() - 1);
    ASSERT_EQ(highMessage.find('\n'), std::string::npos) << high.run.err;
    const std::string typoMessage =
        "line 5, column species: no species of the table is called \"white ash\"; give a name as the tables "
        "write it (\"n.red oak\"), a dialog label (\"northern red oak\") or a two-letter code (\"no\")";

    EXPECT_EQ(readFile(tables), kTableHeader + a.tables + high.tables + b.tables);
    EXPECT_EQ(readFile(summary),
              kSummaryHeader + withStatus(a.summary, ",ok,") +
                  withStatus(high.summary, ",refused,\"" + highMessage + "\"") +
                  "Typo,,,,,,,,,,,,,,,refused,\"" + doubledQuotes(typoMessage) + "\"\r\n" +
                  withStatus(b.summary, ",ok,") +
                  "Crowded,,,,,,,,,,,,,,,refused,\"line 9, column tpa: The total Trees/acre is "
                  "limited to 1800.\"\r\n");
    EXPECT_EQ(inventory.err, "arbex-batch: stand \"High\" refused: " + highMessage + "\n" +
                                 "arbex-batch: stand \"Typo\" refused: " + typoMessage + "\n" +
                                 "arbex-batch: stand \"Crowded\" refused: line 9, column tpa: The total "
                                 "Trees/acre is limited to 1800.\n");
}

// A value that the dialogs' rules refuse is named where it was given: the
// line and column that hold it, or the option of the command line.
TEST_F(InventoryFixture, ARuleRefusalNamesTheLineAndColumnOfTheValue) {
    const std::string file = write("inventory.csv",
                                   "stand,species,dbh,tpa,age,thin_to\n"
                                   "Young,wo,12,60,,\n"
                                   "Young,rm,8,40,0,\n"
                                   "Dense,wo,12,60,,500\n"
                                   "Dense,rm,8,40,,\n"
                                   "Long,wo,12,100,,\n"
                                   "Long,rm,8,100,,\n");
    const BatchRun r = run({"--inventory", file, "--volume", "ob", "--top-diameter", "4", "--thin-to", "60",
                            "--project", "11", "--summary-csv", summary});
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> refusals = {
        "arbex-batch: stand \"Young\" refused: line 3, column age: Please enter a real number from 19 to "
        "58\n",
        "arbex-batch: stand \"Dense\" refused: line 4, column thin_to: Please enter a real number from 31 "
        "to ",
        "arbex-batch: stand \"Long\" refused: --project \"11\": Enter an integer between 1 and 10.\n",
    };
    std::size_t at = 0;
    for (const auto& refusal : refusals) {
        const std::size_t found = r.err.find(refusal, at);
        EXPECT_NE(found, std::string::npos) << refusal << " in\n" << r.err;
        if (found != std::string::npos) at = found + refusal.size();
    }
    // The summary keeps the same reason in the stand's message.
    EXPECT_NE(
        readFile(summary).find(",refused,\"line 3, column age: Please enter a real number from 19 to 58\""),
        std::string::npos)
        << readFile(summary);

    // The one-stand run keeps the dialog's message alone.
    const BatchRun alone =
        run(with(entries({"60:wo:12", "40:rm:8"}), {"--volume", "ob", "--top-diameter", "4", "--age", "0"}));
    EXPECT_EQ(alone.status, 1);
    EXPECT_EQ(alone.err, "Please enter a real number from 19 to 58\n");
}

// An inventory of stands of 5 to 24 classes of 100 square feet per acre,
// so that threads finish them out of order.
std::string generatedInventory(int stands) {
    static const char* const codes[] = {"bc", "no", "wo", "yp", "bo", "ma", "lo",
                                        "bw", "bi", "co", "so", "rm", "xx"};
    std::string text = "stand,species,dbh,tpa,thin_to\n";
    for (int s = 0; s < stands; ++s) {
        const int classes = s * 7 % 20 + 5;
        double squaredDiameters = 0.0;  // sq in.
        for (int d = 5; d < 5 + classes; ++d) squaredDiameters += d * d;
        const std::string trees = std::to_string(100.0 / (0.005454154 * squaredDiameters));
        for (int d = 5; d < 5 + classes; ++d) {
            text += "s" + std::to_string(s) + "," + codes[(s + d) % 13] + "," + std::to_string(d) + "," +
                    trees + ",60\n";
        }
    }
    return text;
}

TEST_F(InventoryFixture, WritesTheSameFilesWithOneThreadOrMore) {
    const std::string file = write("inventory.csv", generatedInventory(120));
    std::vector<std::pair<std::string, std::string>> outputs;
    for (const char* jobs : {"1", "2", "3"}) {
        const BatchRun r =
            run({"--inventory", file, "--volume", "ob", "--top-diameter", "4", "--project", "10", "--biomass",
                 "--jobs", jobs, "--csv", tables, "--summary-csv", summary});
        EXPECT_EQ(r.status, 0) << r.err;
        outputs.emplace_back(readFile(tables), readFile(summary));
    }
    EXPECT_EQ(outputs[1], outputs[0]);
    EXPECT_EQ(outputs[2], outputs[0]);
}

TEST_F(InventoryFixture, AFileThatCannotBeUsedWritesNothing) {
    const std::vector<std::string> csv = {"--volume", "ob",   "--top-diameter", "4",
                                          "--csv",    tables, "--summary-csv",  summary};
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "line 1: the file is empty"},
        {"stand,species,tpa\nA,wo,4\n", "line 1: the header has no column \"dbh\""},
        {"stand,species,dbh,tpa\nA,wo,10,\"4\n", "line 2, character 9: a quoted field is not closed"},
        {"stand,species,dbh,tpa\n", "line 2: the file names no stand"},
    };
    for (const auto& c : cases) {
        const std::string file = write("inventory.csv", c.text);
        const BatchRun r = run(with({"--inventory", file}, csv));
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_EQ(r.err.rfind("arbex-batch: " + file + ": " + c.error, 0), 0u) << r.err;
        EXPECT_EQ(filesIn(folder.path.string()), 2u) << c.text;  // the inventory and the errors
    }
    const BatchRun missing = run(with({"--inventory", folder.file("none.csv")}, csv));
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "arbex-batch: Cannot read the inventory \"" + folder.file("none.csv") +
                               "\": No such file or directory\n");

    const std::string file = write("inventory.csv", "stand,species,dbh,tpa\nA,wo,10,40\n");
    const BatchRun overwrite = run({"--inventory", file, "--summary-csv", folder.file("./inventory.csv")});
    EXPECT_EQ(overwrite.status, 2);
    EXPECT_EQ(overwrite.err, "arbex-batch: the output \"" + folder.file("./inventory.csv") +
                                 "\" is the inventory itself; name another file\n");
    EXPECT_EQ(readFile(file), "stand,species,dbh,tpa\nA,wo,10,40\n");
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             with({"--inventory", file, "--thin", "10:wo:5"}, csv),
             with({"--inventory", file, "--jobs", "0"}, csv),
             {"--inventory", file, "--volume", "ob", "--top-diameter", "4"},
             with({"--inventory", file, "--entry", "40:wo:10"}, csv),
             with({"--inventory", file, "--name", "A"}, csv),
             with({"--inventory", file, "--compare-thin-to", "60,70", "--project", "10"}, csv),
         }) {
        const BatchRun r = run(arguments);
        EXPECT_EQ(r.status, 2) << arguments[2];
        EXPECT_NE(r.err.find("Usage: arbex-batch"), std::string::npos);
    }
    EXPECT_EQ(filesIn(folder.path.string()), 2u);
}

// A disk that fills up part way (here a limit on the size of a file)
// leaves neither the file nor its temporary behind.
TEST_F(InventoryFixture, AFileThatCannotBeWrittenLeavesNothing) {
    const std::string file = write("inventory.csv", generatedInventory(50));
    const std::string errors = folder.file("errors.txt");
    const std::string command =
        "trap '' XFSZ; ulimit -f 64; exec " + batch_testing::shellQuoted(ARBEX_BATCH) + " --inventory " +
        batch_testing::shellQuoted(file) + " --volume ob --top-diameter 4 --project 10 --csv " +
        batch_testing::shellQuoted(tables) + " 2>" + batch_testing::shellQuoted(errors);
    const int status = std::system(("sh -c " + batch_testing::shellQuoted(command)).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_EQ(readFile(errors).rfind("arbex-batch: Cannot write \"" + tables + ".", 0), 0u)
        << readFile(errors);
    EXPECT_NE(readFile(errors).find(": File too large\n"), std::string::npos) << readFile(errors);
    EXPECT_EQ(filesIn(folder.path.string()), 2u);  // the inventory and the errors
}

// Ctrl+C in the middle of a run removes the files being written.
TEST_F(InventoryFixture, AnInterruptedRunLeavesNoFile) {
    const std::string file = write("inventory.csv", generatedInventory(20000));
    const std::string errors = folder.file("errors.txt");
    std::vector<std::string> arguments = {
        ARBEX_BATCH, "--inventory", file,   "--volume",      "ob",   "--top-diameter", "4", "--project",
        "10",        "--csv",       tables, "--summary-csv", summary};
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, ARBEX_BATCH, &redirect, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&redirect);

    // Once both files are being written (a stand or more of output in them).
    const auto writing = [&] {
        std::size_t started = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            const std::string name = entry.path().filename().string();
            if ((name.rfind("tables.csv.", 0) == 0 || name.rfind("summary.csv.", 0) == 0) &&
                entry.file_size() > 1000) {
                ++started;
            }
        }
        return started == 2;
    };
    for (int wait = 0; wait < 2000 && !writing(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(writing());
    ::kill(child, SIGINT);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    // The inventory and the errors only.
    EXPECT_EQ(filesIn(folder.path.string()), 2u);
    EXPECT_EQ(readFile(errors), "");
}

}  // namespace
}  // namespace arbex
