// Session files kept from earlier versions of the program, in
// tests/data/sessions: the same steps must write them byte for byte, and
// each must open, be written again unchanged and continue with the next
// step of its chain to the next file.
//
// With ARBEX_WRITE_SESSION_FIXTURES set to a folder, the first test writes
// the files there instead of comparing (cmake --build build-tests --target
// session_fixtures writes them into tests/data/sessions).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/files/session_chains.h"
#include "core/files/session_file.h"

namespace arbex::testing {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> writeFolder() {
    const char* folder = std::getenv("ARBEX_WRITE_SESSION_FIXTURES");
    if (folder == nullptr || *folder == '\0') return std::nullopt;
    return fs::path(folder);
}

fs::path fixtureFolder() { return writeFolder().value_or(fs::path(ARBEX_TEST_DATA) / "sessions"); }

std::optional<std::vector<uint8_t>> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The session as File > Save writes it.
std::vector<uint8_t> savedBytes(ChainDocument& chain) {
    const std::string path = chain.file("saved.abx");
    std::string error;
    EXPECT_TRUE(writeSessionFile(path, chain.document(), false, &error)) << error;
    return fileBytes(path).value_or(std::vector<uint8_t>{});
}

std::string hexByte(const std::vector<uint8_t>& bytes, std::size_t at) {
    if (at >= bytes.size()) return "end of file";
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", bytes[at]);
    return text;
}

// Equal bytes, or where they first differ.
::testing::AssertionResult matchesFixture(const std::vector<uint8_t>& written, const std::string& file) {
    const auto fixture = fileBytes(fixtureFolder() / file);
    if (!fixture) return ::testing::AssertionFailure() << "cannot read " << (fixtureFolder() / file).string();
    if (written == *fixture) return ::testing::AssertionSuccess();
    const auto at = static_cast<std::size_t>(
        std::mismatch(written.begin(), written.end(), fixture->begin(), fixture->end()).first -
        written.begin());
    return ::testing::AssertionFailure()
           << "the session written differs from " << file << " first at byte offset " << at << " (written "
           << hexByte(written, at) << ", file " << hexByte(*fixture, at) << "; written " << written.size()
           << " bytes, file " << fixture->size() << " bytes)";
}

::testing::AssertionResult opens(ChainDocument& chain, const std::string& file) {
    const SessionReadResult read = readSessionFile((fixtureFolder() / file).string(), chain.document());
    if (read.status == SessionReadStatus::Ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << file << " does not open: " << read.message;
}

TEST(SessionFixtures, EveryChainWritesItsFilesByteForByte) {
    const auto folder = writeFolder();
    if (folder) fs::create_directories(*folder);
    for (const SessionChain& chain : sessionChains()) {
        SCOPED_TRACE(chain.name);
        ChainDocument run(chain);
        for (const ChainStep& step : chain.steps) {
            ASSERT_TRUE(run.run(step));
            const std::vector<uint8_t> written = savedBytes(run);
            if (folder) {
                std::ofstream out(*folder / step.file, std::ios::binary | std::ios::trunc);
                out.write(reinterpret_cast<const char*>(written.data()),
                          static_cast<std::streamsize>(written.size()));
                ASSERT_TRUE(out.good()) << "cannot write " << (*folder / step.file).string();
            } else {
                EXPECT_TRUE(matchesFixture(written, step.file));
            }
        }
    }
}

TEST(SessionFixtures, EveryFileOpensAndContinuesToTheNextOfItsChain) {
    for (const SessionChain& chain : sessionChains()) {
        SCOPED_TRACE(chain.name);
        for (std::size_t i = 0; i + 1 < chain.steps.size(); ++i) {
            const ChainStep& next = chain.steps[i + 1];
            SCOPED_TRACE(chain.steps[i].file + " then " + next.file);
            ChainDocument run(chain);
            ASSERT_TRUE(opens(run, chain.steps[i].file));
            ASSERT_TRUE(run.run(next));
            EXPECT_TRUE(matchesFixture(savedBytes(run), next.file));
        }
    }
}

TEST(SessionFixtures, EveryFileOpensAndIsWrittenAgainUnchanged) {
    for (const SessionChain& chain : sessionChains()) {
        for (const ChainStep& step : chain.steps) {
            SCOPED_TRACE(step.file);
            ChainDocument run(chain);
            ASSERT_TRUE(opens(run, step.file));
            EXPECT_TRUE(matchesFixture(savedBytes(run), step.file));
        }
    }
}

// A file no chain writes would be kept without being checked.
TEST(SessionFixtures, TheFolderHoldsTheFilesOfTheChainsAndNoOther) {
    std::set<std::string> chainFiles;
    for (const SessionChain& chain : sessionChains())
        for (const ChainStep& step : chain.steps) chainFiles.insert(step.file);
    std::set<std::string> folderFiles;
    for (const auto& entry : fs::directory_iterator(fixtureFolder()))
        if (entry.path().extension() == ".abx") folderFiles.insert(entry.path().filename().string());
    EXPECT_EQ(folderFiles, chainFiles);
}

}  // namespace
}  // namespace arbex::testing
