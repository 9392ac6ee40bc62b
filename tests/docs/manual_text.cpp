/*
 * Finds and reads the manual's chapters and strips the parts that the documentation tests must not
 * take for prose. The link test passes each chapter through readWholeFile, withoutComments and
 * withoutCode, in that order. The message test leaves out withoutCode, so a message quoted as code
 * in its chapter still counts.
 */
#include "docs/manual_text.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace arbex::docs {

std::filesystem::path sourceFolder() { return ARBEX_SOURCE_DIR; }

// A file that cannot be opened gives an empty string and no error. Binary mode leaves the line
// endings as they are on disk.
std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> manualChapters() {
    std::vector<std::filesystem::path> chapters;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder() / "docs" / "manual")) {
        if (entry.path().extension() == ".md") chapters.push_back(entry.path());
    }
    std::sort(chapters.begin(), chapters.end(), [](const auto& a, const auto& b) {
        const bool aIndex = a.filename() == "index.md";
        const bool bIndex = b.filename() == "index.md";
        return aIndex != bIndex ? aIndex : a < b;
    });
    return chapters;
}

std::string withoutComments(std::string_view markdown) {
    std::string text;
    std::size_t from = 0;
    while (true) {
        const std::size_t open = markdown.find("<!--", from);
        // When no comment is left, open is npos and substr cuts the oversized count down to the
        // rest of the text.
        text += markdown.substr(from, open - from);
        if (open == std::string_view::npos) return text;
        const std::size_t close = markdown.find("-->", open + 4);
        // A comment that is never closed hides everything after it.
        if (close == std::string_view::npos) return text;
        from = close + 3;
    }
}

// Fence markers and fenced lines become empty lines. The span state starts afresh on each line, so
// a backtick without a partner hides only the rest of its own line.
std::string withoutCode(std::string_view markdown) {
    std::string text;
    bool fenced = false;
    std::istringstream lines{std::string(markdown)};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent != std::string::npos && line.compare(indent, 3, "```") == 0) {
            fenced = !fenced;
            text += '\n';
            continue;
        }
        if (fenced) {
            text += '\n';
            continue;
        }
        // A code span runs from a backtick to the next one on the line.
        bool inSpan = false;
        for (const char c : line) {
            if (c == '`') {
                inSpan = !inSpan;
            } else if (!inSpan) {
                text += c;
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace arbex::docs
