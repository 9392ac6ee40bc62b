// A program that loads the core into its own process (a Python interpreter,
// say) may have set a decimal-comma locale. The batch runs below go through
// the same code as arbex-batch, in this process, once in the "C" locale and
// once under a decimal comma, and must write the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_fixture.h"
#include "batch/batch_run.h"
#include "core/steps/operation_fixture.h"
#include "support/decimal_comma_locale.h"

namespace arbex {
namespace {

using batch_testing::example;
using batch_testing::readFile;

// Standard output, standard error, the exit status and every file a run
// wrote, by name.
struct RunBytes {
    int status = -1;
    std::string out, err;
    std::vector<std::pair<std::string, std::string>> files;

    bool operator==(const RunBytes&) const = default;
};

// The runs: every step, the biomass tables, manual thinning, a comparison
// of thinnings and an inventory, with the files they can write.
std::vector<std::vector<std::string>> runs(const operation_testing::TempFolder& folder) {
    return {
        {"--stand", example("cove_hardwood_before_thinning.stb"), "--thin-to", "75", "--project", "5",
         "--biomass", "--csv", folder.file("tables.csv"), "--summary-csv", folder.file("summary.csv"),
         "--save-stand", folder.file("saved.stb")},
        {"--entry",      "40.25:black cherry:10",
         "--entry",      "60.125:white oak:12",
         "--entry",      "30:rm:8",
         "--volume",     "ib",
         "--top-height", "32.5",
         "--stump",      "0.75",
         "--age",        "42",
         "--site-index", "71.5",
         "--thin",       "10:black cherry:12.5",
         "--project",    "7"},
        {"--stand", example("mixed_oak_before_thinning.stb"), "--compare-thin-to", "60,72.5,85", "--project",
         "10", "--compare-csv", folder.file("compare.csv")},
        {"--inventory", example("small_inventory.csv"), "--top-diameter", "4.5", "--jobs", "2", "--csv",
         folder.file("inventory.csv"), "--summary-csv", folder.file("inventory_summary.csv")},
    };
}

std::vector<RunBytes> runAll() {
    const operation_testing::TempFolder folder;
    std::vector<RunBytes> results;
    for (const auto& arguments : runs(folder)) {
        std::ostringstream out, err;
        RunBytes r;
        r.status = batch::runBatch(arguments, out, err);
        r.out = out.str();
        r.err = err.str();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            r.files.emplace_back(entry.path().filename().string(), readFile(entry.path().string()));
            std::filesystem::remove(entry.path());
        }
        std::sort(r.files.begin(), r.files.end());
        results.push_back(std::move(r));
    }
    return results;
}

TEST(BatchLocale, ADecimalCommaLocaleInTheProcessChangesNoByteOfARun) {
    const std::vector<RunBytes> inC = runAll();
    for (const auto& r : inC) {
        ASSERT_LE(r.status, 1) << r.err;
        std::string written = r.out;
        for (const auto& file : r.files) written += file.second;
        ASSERT_NE(written.find('.'), std::string::npos)
            << "a run that writes no decimal number shows nothing";
    }
    testing::DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << locale.failure();
    const std::vector<RunBytes> inComma = runAll();
    ASSERT_EQ(inComma.size(), inC.size());
    for (std::size_t i = 0; i < inC.size(); ++i) {
        EXPECT_EQ(inComma[i].status, inC[i].status) << "run " << i;
        EXPECT_EQ(inComma[i].out, inC[i].out) << "run " << i;
        EXPECT_EQ(inComma[i].err, inC[i].err) << "run " << i;
        EXPECT_EQ(inComma[i].files, inC[i].files) << "run " << i;
    }
}

}  // namespace
}  // namespace arbex
