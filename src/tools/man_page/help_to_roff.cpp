/*
 * Turns a program's help text into roff in one forward pass. helpToRoff splits the text into lines
 * and hands them to a PageWriter, whose write() runs header, synopsis, description and options in
 * that order. The last three share the cursor next_: synopsis leaves it after the usage lines,
 * description moves it to the next blank line, and options takes the rest. The lines are views
 * into the caller's text, which must outlive the writer.
 */
#include "tools/man_page/help_to_roff.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace arbex::manpage {

namespace {

constexpr std::string_view kUsage = "Usage: ";
// Option lines start at this indent; their descriptions, and the lines
// that go on with one, at a deeper one.
constexpr std::size_t kOptionIndent = 2;

// Splits without copying. A final newline adds no empty last line: "a\n" gives one line, while
// "a\n\nb" gives three with an empty one in the middle.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A line of nothing but spaces counts as indented by its full length, so callers that look for
// indented text also test isBlank.
std::size_t indentOf(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? line.size() : first;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isBlank(std::string_view line) { return trimmed(line).empty(); }

// The indent must match exactly: "  --stand" is an option line, "    --stand" is not. The size
// test guards the index after it.
bool isOptionLine(std::string_view line) {
    return indentOf(line) == kOptionIndent && line.size() > kOptionIndent && line[kOptionIndent] == '-';
}

// "--top-diameter X | --top-height X": options bold, their values italic.
std::string optionSynopsis(std::string_view synopsis) {
    std::string out;
    std::istringstream words{std::string(synopsis)};
    std::string word;
    while (words >> word) {
        if (!out.empty()) out += ' ';
        // Brackets are peeled off so that they stay in plain type: "[--stand" becomes
        // "[\fB\-\-stand\fR". A word of brackets alone, such as "[]", has no core and is copied as
        // it is.
        const std::size_t open = word.find_first_not_of('[');
        const std::size_t close = word.find_last_not_of(']');
        if (open == std::string::npos || close == std::string::npos || close < open) {
            out += word;
            continue;
        }
        const std::string core = word.substr(open, close - open + 1);
        out += word.substr(0, open);
        if (core == "|") {
            out += core;
        } else {
            out += (core[0] == '-' ? "\\fB" : "\\fI") + roffText(core) + "\\fR";
        }
        out += word.substr(close + 1);
    }
    return out;
}

class PageWriter {
public:
    PageWriter(std::vector<std::string_view> lines, const PageHeading& heading)
        : lines_(std::move(lines)), heading_(heading) {}

    std::string write() {
        header();
        synopsis();
        description();
        options();
        return out_.str();
    }

private:
    void header() {
        std::string title;
        for (const char c : heading_.name)
            title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The empty quoted argument holds the date's place in .TH, so that source and manual land
        // in the fields after it.
        out_ << ".TH " << roffText(title) << ' ' << heading_.section << " \"\" \"" << heading_.source
             << "\" \"" << heading_.manual
             << "\"\n"
             // Column lists such as "stand,table,kind" read badly hyphenated
             // and stretched.
             << ".nh\n.ad l\n"
             << ".SH NAME\n"
             << roffText(heading_.name) << " \\- " << roffText(heading_.summary) << '\n';
    }

    // "Usage: NAME ARGS" and the indented lines under it; a line that names
    // the program again is another form, any other goes on with the last.
    void synopsis() {
        if (lines_.empty() || lines_[0].substr(0, kUsage.size()) != kUsage) {
            throw std::invalid_argument("the help text does not start with \"Usage: \"");
        }
        std::vector<std::string> forms{std::string(trimmed(lines_[0].substr(kUsage.size())))};
        for (next_ = 1; next_ < lines_.size() && indentOf(lines_[next_]) > 0 && !isBlank(lines_[next_]);
             ++next_) {
            const std::string_view line = trimmed(lines_[next_]);
            // The trailing space makes the whole name match, so a line that starts with a longer
            // word, such as "arbex-batch-x", goes on with the last form.
            if (line.substr(0, heading_.name.size() + 1) == heading_.name + " ") {
                forms.emplace_back(line);
            } else {
                forms.back() += ' ';
                forms.back() += line;
            }
        }
        out_ << ".SH SYNOPSIS\n";
        for (std::size_t i = 0; i < forms.size(); ++i) {
            if (i > 0) out_ << ".br\n";
            std::string_view form = forms[i];
            // The .B line prints the name, so it is cut here; optionSynopsis reads word by word
            // and drops the space left in front.
            if (form.substr(0, heading_.name.size()) == heading_.name)
                form.remove_prefix(heading_.name.size());
            out_ << ".B " << roffText(heading_.name) << '\n' << optionSynopsis(form) << '\n';
        }
    }

    void description() {
        out_ << ".SH DESCRIPTION\n";
        for (; next_ < lines_.size() && !isBlank(lines_[next_]); ++next_)
            out_ << roffText(trimmed(lines_[next_])) << '\n';
    }

    void options() {
        out_ << ".SH OPTIONS\n";
        bool inEntry = false;
        // Each round moves next_ forward: paragraph() is called only on a line that is neither
        // blank nor an option line, so it takes at least that one. After a blank line or a
        // paragraph inEntry is false, so indented text there starts a paragraph instead of
        // extending an option.
        while (next_ < lines_.size()) {
            const std::string_view line = lines_[next_];
            if (isBlank(line)) {
                inEntry = false;
                ++next_;
            } else if (isOptionLine(line)) {
                entry(line);
                inEntry = true;
                ++next_;
            } else if (inEntry && indentOf(line) > kOptionIndent) {
                out_ << roffText(trimmed(line)) << '\n';
                ++next_;
            } else {
                paragraph();
                inEntry = false;
            }
        }
    }

    // "  --stand FILE.stb           load a stand table file"
    void entry(std::string_view line) {
        const std::string_view text = line.substr(kOptionIndent);
        // Two spaces in a row end the synopsis, single ones belong to it: in "--stand FILE.stb
        // load" the gap is at 16. Without a gap the whole text is the tag, and options() adds the
        // description from the deeper lines that follow.
        const std::size_t gap = text.find("  ");
        out_ << ".TP\n" << optionSynopsis(text.substr(0, gap)) << '\n';
        if (gap != std::string_view::npos && !isBlank(text.substr(gap)))
            out_ << roffText(trimmed(text.substr(gap))) << '\n';
    }

    // Lines up to a blank one or an option line.
    void paragraph() {
        std::vector<std::string_view> text;
        for (; next_ < lines_.size() && !isBlank(lines_[next_]) && !isOptionLine(lines_[next_]); ++next_) {
            text.push_back(trimmed(lines_[next_]));
        }
        // The loop lets no blank line in, so back() has a character to read.
        if (text.size() == 1 && text[0].back() == ':') {
            out_ << ".SS " << roffText(text[0].substr(0, text[0].size() - 1)) << '\n';
            return;
        }
        out_ << ".PP\n";
        for (const std::string_view line : text) out_ << roffText(line) << '\n';
    }

    std::vector<std::string_view> lines_;
    const PageHeading& heading_;
    std::size_t next_ = 0;
    std::ostringstream out_;
};

}  // namespace

std::string roffText(std::string_view text) {
    std::string out;
    if (!text.empty() && (text[0] == '.' || text[0] == '\'')) out += "\\&";
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    return out;
}

std::string helpToRoff(std::string_view help, const PageHeading& heading) {
    return PageWriter(linesOf(help), heading).write();
}

}  // namespace arbex::manpage
