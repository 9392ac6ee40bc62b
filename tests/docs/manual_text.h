// The manual's Markdown as the documentation tests read it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace arbex::docs {

// The folder of the project's sources (the tests read the files themselves).
std::filesystem::path sourceFolder();

std::string readWholeFile(const std::filesystem::path& path);

// The chapters of docs/manual, index.md first.
std::vector<std::filesystem::path> manualChapters();

// The text without its <!-- comments -->: notes for the writers, which no
// reader sees.
std::string withoutComments(std::string_view markdown);

// The text without fenced code blocks and `code spans`, whose brackets and
// parentheses are shown as they are and make no link.
std::string withoutCode(std::string_view markdown);

}  // namespace arbex::docs
