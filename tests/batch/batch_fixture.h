// Runs the built arbex-batch as a person would from a shell, in a folder of
// its own that also holds the scratch data folder.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/steps/operation_fixture.h"

namespace arbex::batch_testing {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct BatchRun {
    int status = -1;
    std::string out, err;
};

struct BatchFixture : ::testing::Test {
    operation_testing::TempFolder folder;

    BatchRun run(const std::vector<std::string>& arguments) {
        std::string command = "XDG_DATA_HOME=" + quoted(folder.file("data")) + " " + quoted(ARBEX_BATCH);
        for (const auto& a : arguments) command += " " + quoted(a);
        command += " 2>" + quoted(folder.file("stderr.txt"));
        BatchRun result;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = readFile(folder.file("stderr.txt"));
        return result;
    }
};

inline std::string example(const std::string& name) { return std::string(ARBEX_EXAMPLES) + "/" + name; }

}  // namespace arbex::batch_testing
