// arbex-man-page: writes a program's manual page from its --help, followed
// by sections written by hand (examples, files, see also). The build runs
// it; it is not installed.
//
//   arbex-man-page PROGRAM SUMMARY SOURCE MORE-SECTIONS.roff OUTPUT.1
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/man_page/help_to_roff.h"

namespace {

// PROGRAM --help as it prints it; throws when it cannot run or fails.
std::string helpOf(const std::string& program) {
    std::string quoted = "'";
    for (const char c : program) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    FILE* pipe = ::popen((quoted + " --help").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + program);
    std::string help;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) help.append(buffer, read);
    if (::pclose(pipe) != 0) throw std::runtime_error(program + " --help failed");
    return help;
}

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: arbex-man-page PROGRAM SUMMARY SOURCE MORE-SECTIONS.roff OUTPUT.1\n";
        return 2;
    }
    try {
        const std::string program = argv[1];
        const arbex::manpage::PageHeading heading{std::filesystem::path(program).filename().string(), "1",
                                                  argv[2], argv[3], "ARBEX Manual"};
        const std::string page = arbex::manpage::helpToRoff(helpOf(program), heading) + contentsOf(argv[4]);
        std::ofstream out(argv[5], std::ios::binary | std::ios::trunc);
        out << page;
        out.close();
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[5]);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "arbex-man-page: " << failure.what() << '\n';
        return 1;
    }
}
