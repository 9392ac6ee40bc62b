// Every message the program can show is in the messages chapter. The texts
// come from the sources themselves: every string literal of src/ (but the
// build's own tools) that reads as text (two words or more) is a message,
// unless it lives in a file that builds tables, menus or charts, names a
// window or control (a title, a label, a button), or is named below as no
// message. A literal handed
// straight to a prompt call always counts.
// A message built from pieces is looked up by its fixed parts, so
// "Please enter a real number from 31 to %.2f" needs "Please enter a real
// number from 31 to" in the chapter. A new message fails here until the
// chapter explains it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "docs/manual_text.h"
#include "docs/source_literals.h"

namespace arbex::docs {
namespace {

namespace fs = std::filesystem;

// Files that put text on the screen or in files, but no message: the
// tables, their titles and footnotes, the command table's menus and
// status-bar prompts, charts, the introduction, settings keys, the CSV
// summary and the step results read back from the tables.
const std::set<std::string> kFilesWithoutMessages = {
    "src/core/files/inventory_sql.cpp",  // the SQL an inventory database is read with
    "src/batch/progress_bar.cpp",        // the progress line, described with --inventory
    // The columns of the result files and tables, described with them.
    "src/batch/inventory_records.h",
    "src/batch/result_cases.h",
    "src/batch/result_tables.h",
    "src/core/files/csv_table_file.h",
    "src/core/files/output_column.cpp",
    "src/core/steps/comparison_csv.h",
    "src/core/charts/stand_charts.cpp",
    "src/core/charts/stand_history.cpp",
    "src/core/charts/stocking_chart.cpp",
    "src/core/files/csv_summary_file.cpp",
    "src/core/files/csv_summary_file.h",
    "src/core/files/session_results.cpp",
    "src/core/forestry/species_table.h",
    "src/core/model/carry_on.cpp",                 // the projection's footnote when the stand goes on
    "src/core/rules/initialize_dialog_rules.cpp",  // the species buttons
    "src/core/steps/biomass_tables.cpp",
    "src/core/steps/carry_on_stand.cpp",
    "src/core/steps/comparison_report.cpp",
    "src/core/steps/grid_fill.cpp",
    "src/core/steps/project_stand.cpp",
    "src/core/steps/stand_tables.cpp",
    "src/core/steps/trees_removed_table.cpp",
    "src/core/view/font_description.h",
    "src/gui/charts/chart_panel.cpp",
    "src/gui/charts/comparison_stocking.cpp",
    "src/gui/shell/chart_commands.cpp",
    "src/gui/shell/command_table.cpp",
    "src/gui/shell/lock_keys.cpp",
    "src/gui/shell/main.cpp",  // the start-up time asked for by ARBEX_QUIT_AFTER_SHOW
    "src/gui/shell/settings.cpp",
    "src/gui/view/comparison_charts.cpp",
    "src/gui/view/introduction_painter.cpp",
};

// The calls whose text a person reads as it is given.
const std::set<std::string> kPromptCalls = {"showMessage", "showNotice",  "askYesNo", "askOkCancel",
                                            "warning",     "information", "question", "critical",
                                            "refuse",      "UsageError"};

// The calls that name a window or a control: titles, labels, buttons, list
// items, tips, the options of a command line.
const std::set<std::string> kLabelCalls = {"setWindowTitle",
                                           "setHorizontalHeaderLabels",
                                           "setTitle",
                                           "setText",
                                           "setPlaceholderText",
                                           "setStatusTip",
                                           "setToolTip",
                                           "addItem",
                                           "QLabel",
                                           "QPushButton",
                                           "QCheckBox",
                                           "QRadioButton",
                                           "QAction",
                                           "QMenu",
                                           "addAction",
                                           "addToolBar",
                                           "label",
                                           "button",
                                           "radio",
                                           "checkBox",
                                           "group",
                                           "QCommandLineOption",
                                           "addPositionalArgument",
                                           "setApplicationDescription"};

struct NotAMessage {
    const char* file;
    const char* text;
    const char* why;
};

const NotAMessage kNotMessages[] = {
    {"src/core/steps/model_commands.cpp", "Stand volume (cubic feet per acre): %.2f\r\n\r\n",
     "a footnote of a table"},
    {"src/core/steps/thin_stand.cpp", "Stand volume (cubic feet per acre): %.2f\r\n\r\n",
     "a footnote of a table"},
    {"src/gui/shell/main_window.cpp", "ARBEX - %1", "the window title"},
    {"src/gui/shell/status_panes.cpp", "Stocking %1% (B-line %2)", "the stocking pane of the status bar"},
    {"src/gui/shell/status_panes.cpp", " Stocking 999% (B-line 999.9) ", "the stocking pane's widest text"},
    {"src/gui/shell/window_prompts.cpp", "Save As", "a file chooser's title"},
    {"src/gui/shell/command_line.cpp", "Print this text and exit.", "an option's line in arbex --help"},
    {"src/gui/shell/command_line.cpp", "Print the version and exit.", "an option's line in arbex --help"},
    {"src/gui/shell/window_prompts.cpp", "Save Chart As", "a file chooser's title"},
    // Faults of a session being read: the reader catches them and shows
    // "The file is damaged or is not an ARBEX session file." instead.
    {"src/core/files/archive.cpp", "the file ends early", "caught by the session reader"},
    {"src/core/files/archive.cpp", "a string length is out of range", "caught by the session reader"},
    {"src/core/files/archive.cpp", "a string runs past the end of the file", "caught by the session reader"},
    {"src/core/files/session_checks.cpp", "a tree count", "caught by the session reader"},
    {"src/core/files/session_checks.cpp", "a real number that is not finite", "caught by the session reader"},
    // Errors of a model step: the step's command catches them and shows
    // "There was an error, unable to ..." instead.
    {"src/core/forestry/biomass.cpp", "biomass asked for a species number outside 1 to 13",
     "caught by the step"},
    {"src/core/forestry/volume.cpp", "tree volume asked for a species number outside 1 to 13",
     "caught by the step"},
    // A format with a conversion the formatter does not write: a fault of
    // the program, which its tests catch.
    {"src/core/text/printf_string.cpp", "printfString cannot write the conversion at character ",
     "a fault of the program"},
    // Committing a file that was never opened; every caller opens first.
    {"src/core/files/atomic_file.cpp", "No file was opened.", "no caller commits an unopened file"},
    // A step of arbex-batch that asked for a person: a fault of the program;
    // the step catches it and shows "There was an error, unable to ..." instead.
    {"src/core/document/stand_document.h", "a document without a person was asked to prompt one",
     "a fault of the program, caught by the step"},
};

bool readsAsText(const SourceLiteral& literal) {
    if (literal.raw) return false;                                    // the usage text of arbex-batch --help
    if (literal.text.find("(*.") != std::string::npos) return false;  // a file chooser's filter
    const auto first = literal.text.find_first_not_of(" \r\n\t");
    const auto last = literal.text.find_last_not_of(" \r\n\t");
    if (first == std::string::npos) return false;
    const std::string inner = literal.text.substr(first, last - first + 1);
    return inner.find_first_of(" \r\n\t") != std::string::npos && !fixedParts(inner).empty();
}

bool isArgumentOf(const SourceLiteral& literal, const std::set<std::string>& calls) {
    for (const std::string& call : literal.calls) {
        if (calls.contains(call)) return true;
    }
    return false;
}

bool isNamedNotAMessage(const std::string& file, const std::string& text) {
    for (const NotAMessage& n : kNotMessages) {
        if (file == n.file && text == n.text) return true;
    }
    return false;
}

struct Message {
    std::string where;  // file:line
    std::string text;
};

// src/tools holds programs of the build (the PDF manual, the man pages),
// which users never run: their texts are no messages of ARBEX.
bool isBuildTool(const std::string& file) { return file.starts_with("src/tools/"); }

// Every message of src/, with where it is written.
std::vector<Message> programMessages() {
    std::vector<Message> messages;
    const fs::path source = sourceFolder();
    for (const auto& entry : fs::recursive_directory_iterator(source / "src")) {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        const std::string file = fs::relative(path, source).generic_string();
        if (isBuildTool(file)) continue;
        const bool textFile = kFilesWithoutMessages.contains(file);
        for (const SourceLiteral& literal : sourceLiterals(readWholeFile(path))) {
            if (!readsAsText(literal) || isNamedNotAMessage(file, literal.text)) continue;
            const bool prompt = isArgumentOf(literal, kPromptCalls);
            if (!prompt && (textFile || isArgumentOf(literal, kLabelCalls))) continue;
            messages.push_back({file + ":" + std::to_string(literal.line), literal.text});
        }
    }
    return messages;
}

std::string messagesChapter() {
    return withoutComments(readWholeFile(sourceFolder() / "docs" / "manual" / "09-messages.md"));
}

TEST(ManualMessages, EveryMessageOfTheProgramIsInTheMessagesChapter) {
    const std::string chapter = messagesChapter();
    const std::vector<Message> messages = programMessages();
    for (const Message& message : messages) {
        for (const std::string& part : fixedParts(message.text)) {
            if (chapter.find(part) == std::string::npos) {
                ADD_FAILURE() << message.where << ": \"" << part << "\" is not in docs/manual/09-messages.md";
            }
        }
    }
}

// The scan sees the messages of the three front ends: the dialogs' rules,
// the windowed program's own boxes and arbex-batch's refusals. Were the
// reader of the sources to lose its way, the test above would find nothing
// to look up and pass.
TEST(ManualMessages, TheScanFindsTheMessagesOfEveryFrontEnd) {
    std::set<std::string> texts;
    for (const Message& message : programMessages()) texts.insert(message.text);
    for (const char* known :
         {"Remove the selected entries?", "Save changes to %1?", "--thin-to and --thin cannot be combined",
          "Please enter a real number from 31 to %.2f",
          "a quote inside a field that does not start with one"}) {
        EXPECT_TRUE(texts.contains(known)) << known;
    }
    EXPECT_FALSE(texts.contains("Stand volume (cubic feet per acre): %.2f\r\n\r\n"));
    EXPECT_FALSE(texts.contains("Trees Per Acre By Species"));
}

// The lists above name files and texts that exist, so that none outlives
// the code it was written for and hides a message added later.
TEST(ManualMessages, TheFilesAndTextsNamedAsNoMessagesExist) {
    const fs::path source = sourceFolder();
    for (const std::string& file : kFilesWithoutMessages)
        EXPECT_TRUE(fs::is_regular_file(source / file)) << file;
    for (const NotAMessage& n : kNotMessages) {
        bool found = false;
        for (const SourceLiteral& literal : sourceLiterals(readWholeFile(source / n.file)))
            found = found || literal.text == n.text;
        EXPECT_TRUE(found) << n.file << " no longer holds \"" << n.text << "\" (" << n.why << ")";
    }
}

// The reader of the sources: adjacent literals join, escapes resolve, raw
// strings and character literals holding quotes do not derail it, and each
// literal knows the calls around it.
TEST(ManualMessages, SourceLiteralsAreReadAsTheCompilerReadsThem) {
    const auto literals = sourceLiterals(
        "#include \"core/a b.h\"\n"
        "// \"not this\"\n"
        "char q = '\"'; int n = 1'000;\n"
        "/* \"nor this\" */ prompts.showMessage(printfString(\"first %d \" \"and \\\"second\\\"\\n\", n));\n"
        "auto usage = R\"(a \"raw\" text)\";\n");
    ASSERT_EQ(literals.size(), 2u);
    EXPECT_EQ(literals[0].text, "first %d and \"second\"\n");
    EXPECT_EQ(literals[0].line, 4);
    EXPECT_EQ(literals[0].calls, (std::vector<std::string>{"showMessage", "printfString"}));
    EXPECT_FALSE(literals[0].raw);
    EXPECT_EQ(literals[1].text, "a \"raw\" text");
    EXPECT_TRUE(literals[1].raw);

    EXPECT_EQ(
        fixedParts(
            "Basal area before thinning =%.2f\nbasal area after thinning =%.2f.\n\n Canceling operation"),
        (std::vector<std::string>{
            "Basal area before thinning =", "basal area after thinning =", "Canceling operation"}));
    EXPECT_EQ(fixedParts("Unable to open %1.\n%2"), (std::vector<std::string>{"Unable to open"}));
}

}  // namespace
}  // namespace arbex::docs
