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

inline std::string shellQuoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct BatchRun {
    int status = -1;
    std::string out, err;
};

// A run started and not yet waited for.
struct StartedRun {
    FILE* pipe = nullptr;
    std::string errFile;
};

struct BatchFixture : ::testing::Test {
    operation_testing::TempFolder folder;

    // Every run shares one per-user data folder, as a person's runs do.
    // `redirection` sends standard output elsewhere (">/dev/full", ">&-").
    StartedRun start(const std::vector<std::string>& arguments, const std::string& errName = "stderr.txt",
                     const std::string& redirection = "") {
        std::string command =
            "XDG_DATA_HOME=" + shellQuoted(folder.file("data")) + " " + shellQuoted(ARBEX_BATCH);
        for (const auto& a : arguments) command += " " + shellQuoted(a);
        StartedRun started{nullptr, folder.file(errName)};
        if (!redirection.empty()) command += " " + redirection;
        command += " 2>" + shellQuoted(started.errFile);
        started.pipe = popen(command.c_str(), "r");
        return started;
    }

    BatchRun finish(const StartedRun& started) {
        BatchRun result;
        char buffer[4096];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, started.pipe)) > 0) result.out.append(buffer, n);
        const int status = pclose(started.pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = readFile(started.errFile);
        return result;
    }

    BatchRun run(const std::vector<std::string>& arguments) { return finish(start(arguments)); }
    BatchRun runRedirected(const std::vector<std::string>& arguments, const std::string& redirection) {
        return finish(start(arguments, "stderr.txt", redirection));
    }
};

inline std::string example(const std::string& name) { return std::string(ARBEX_EXAMPLES) + "/" + name; }

// A stand of four species given by its entries, with its volume settings.
inline const std::vector<std::string> kMixedEntries = {
    "--entry",     "40:black cherry:10", "--entry", "60:white oak:12", "--entry", "30:rm:8", "--entry",
    "20:other:14", "--volume",           "ob",      "--top-diameter",  "4",       "--stump", "1"};

// The arguments with more after them.
inline std::vector<std::string> with(std::vector<std::string> arguments,
                                     const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

}  // namespace arbex::batch_testing
