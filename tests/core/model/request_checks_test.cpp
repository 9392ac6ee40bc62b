// The rules a request passes before its step runs: each error and range
// question with the program's exact text, in the order a person meets them.
#include "core/model/request_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace arbex {
namespace {

using F = RequestField;
using S = ProblemSeverity;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// A request every rule accepts: 40 trees of 10 in. black cherry and 60 of 8
// in. red maple, 4-inch top outside bark, 30 years, site index 70.
InitializeRequest goodRequest() {
    InitializeRequest r;
    r.entries = {{1, 10, 40.0}, {12, 8, 60.0}};
    r.bark = BarkType::OutsideBark;
    r.topDiameter = 4.0;
    r.stumpHeight = 1.0;
    r.entry = EntryType::BeforeThinning;
    r.age = 30.0;
    r.siteIndex = 70.0;
    return r;
}

struct Expected {
    S severity;
    F field;
    std::string message;
};

void expectProblems(const RequestProblems& problems, const std::vector<Expected>& expected) {
    ASSERT_EQ(problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(problems[i].severity, expected[i].severity);
        EXPECT_EQ(problems[i].field, expected[i].field);
        EXPECT_EQ(problems[i].message, expected[i].message);
        EXPECT_EQ(problems[i].warning.has_value(), expected[i].severity == S::Warning);
    }
}

TEST(RequestChecks, AGoodInitializeRequestHasNoProblem) {
    EXPECT_TRUE(checkInitialize(goodRequest()).empty());
    InitializeRequest thinned = goodRequest();
    thinned.entry = EntryType::AfterThinning;  // with an unknown basal area before the thinning
    EXPECT_TRUE(checkInitialize(thinned).empty());
    thinned.priorBasalArea = 120.0;
    EXPECT_TRUE(checkInitialize(thinned).empty());
}

TEST(RequestChecks, EachInitializeRuleRefusesWithItsText) {
    const std::string greaterThanZero = "Please enter a real number greater than or equal to 0";
    struct Case {
        const char* name;
        std::function<void(InitializeRequest&)> change;
        F field;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no entry", [](auto& r) { r.entries.clear(); }, F::Entries,
         "Please create at least one stand table entry."},
        {"species 14", [](auto& r) { r.entries[1].species = 14; }, F::Entries,
         "The stand table entry \"60.00 species 14 8 in.\" cannot be used.  An entry needs trees per acre "
         "above 0, one of the listed species and a DBH class from 1 to 30.  Please remove it."},
        {"class 31", [](auto& r) { r.entries[0].dbhClass = 31; }, F::Entries,
         "The stand table entry \"40.00 black cherry 31 in.\" cannot be used.  An entry needs trees per acre "
         "above 0, one of the listed species and a DBH class from 1 to 30.  Please remove it."},
        {"no trees", [](auto& r) { r.entries[0].treesPerAcre = 0.0; }, F::Entries,
         "The stand table entry \"0.00 black cherry 10 in.\" cannot be used.  An entry needs trees per acre "
         "above 0, one of the listed species and a DBH class from 1 to 30.  Please remove it."},
        {"too few trees",
         [](auto& r) {
             r.entries = {{1, 10, 29.99}};
         },
         F::TreesPerAcre, "The total Trees per acre must be in the range of 30 to 1800"},
        {"too many trees",
         [](auto& r) {
             r.entries = {{1, 10, 1000.0}, {2, 4, 800.01}};
         },
         F::TreesPerAcre, "The total Trees per acre must be in the range of 30 to 1800"},
        {"top height 0", [](auto& r) { r.topHeight = 0.0, r.topDiameter.reset(); }, F::TopHeight,
         "Please enter a real number greater than 0"},
        {"top diameter below 0", [](auto& r) { r.topDiameter = -1.0; }, F::TopDiameter, greaterThanZero},
        {"no limit", [](auto& r) { r.topDiameter.reset(); }, F::TopDiameter,
         "Please enter either Top Diameter or Top Height"},
        {"both limits", [](auto& r) { r.topHeight = 40.0; }, F::TopDiameter,
         "Please enter only one of Top Diameter or Top Height"},
        {"stump above the top height",
         [](auto& r) { r.topDiameter.reset(), r.topHeight = 2.5, r.stumpHeight = 3; }, F::StumpHeight,
         "Please enter a real number greater than or equal to 0\n and less than or equal to 2"},
        {"stump below 0", [](auto& r) { r.stumpHeight = -0.5; }, F::StumpHeight, greaterThanZero},
        {"no bark type", [](auto& r) { r.bark.reset(); }, F::Bark, "Please select a Cubic Foot Volume type"},
        {"no entry type", [](auto& r) { r.entry.reset(); }, F::EntryType, "Please select a Table input type"},
        {"prior basal area 0", [](auto& r) { r.entry = EntryType::AfterThinning, r.priorBasalArea = 0.0; },
         F::PriorBasalArea, "Please enter a real number from 83 to 193"},
        {"age 0", [](auto& r) { r.age = 0.0; }, F::StandAge, "Please enter a real number from 19 to 58"},
        {"site index 0", [](auto& r) { r.siteIndex = 0.0; }, F::SiteIndex,
         "Please enter a real number from 62 to 96"},
        {"dominant height below 0", [](auto& r) { r.siteIndex.reset(), r.dominantHeight = -60.0; },
         F::DominantHeight, "Please enter a real number from 45 to 93"},
        {"no site", [](auto& r) { r.siteIndex.reset(); }, F::DominantHeight,
         "Please enter either Dominant Codominat or Oak Site Index"},
        {"both sites", [](auto& r) { r.dominantHeight = 60.0; }, F::DominantHeight,
         "Please enter only one of Dominant Codominat or Oak Site Index"},
        // Values no text field can hold, from a program's request, are refused as out of range.
        {"infinite age", [](auto& r) { r.age = kInfinity; }, F::StandAge,
         "Please enter a real number from 19 to 58"},
        {"age not a number", [](auto& r) { r.age = kNotANumber; }, F::StandAge,
         "Please enter a real number from 19 to 58"},
        {"stump not a number", [](auto& r) { r.stumpHeight = kNotANumber; }, F::StumpHeight, greaterThanZero},
        {"trees not a number", [](auto& r) { r.entries[0].treesPerAcre = kNotANumber; }, F::Entries,
         "The stand table entry \"nan black cherry 10 in.\" cannot be used.  An entry needs trees per acre "
         "above 0, one of the listed species and a DBH class from 1 to 30.  Please remove it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitializeRequest r = goodRequest();
        c.change(r);
        const RequestProblems problems = checkInitialize(r);
        expectProblems(problems, {{S::Error, c.field, c.message}});
        ASSERT_NE(refusalOf(problems), nullptr);
        EXPECT_EQ(refusalOf(problems)->message, c.message);
    }
}

TEST(RequestChecks, ValuesOutsideTheFittedRangesAreQuestionedUnlessKept) {
    struct Case {
        const char* name;
        std::function<void(InitializeRequest&)> change;
        RangeWarning warning;
        F field;
        std::string question;
    };
    const std::vector<Case> cases = {
        {"prior basal area 200",
         [](auto& r) { r.entry = EntryType::AfterThinning, r.priorBasalArea = 200.0; },
         RangeWarning::PriorBasalArea, F::PriorBasalArea,
         "This model was based on initial basal areas of 83 to 193 square feet.\n\nDo you wish to reenter?"},
        {"age 18", [](auto& r) { r.age = 18.0; }, RangeWarning::StandAge, F::StandAge,
         "This model was based on stands of ages 19 to 58 years.\n\nDo you wish to reenter?"},
        {"site index 97", [](auto& r) { r.siteIndex = 97.0; }, RangeWarning::SiteIndex, F::SiteIndex,
         "This model was based on stands of site index 62 to 96.\n\nDo you wish to reenter?"},
        {"dominant height 44", [](auto& r) { r.siteIndex.reset(), r.dominantHeight = 44.0; },
         RangeWarning::DominantHeight, F::DominantHeight,
         "This model was based on stands of height 45 to 93.\n\nDo you wish to reenter?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitializeRequest r = goodRequest();
        c.change(r);
        const RequestProblems problems = checkInitialize(r);
        expectProblems(problems, {{S::Warning, c.field, c.question}});
        EXPECT_EQ(problems[0].warning, c.warning);
        EXPECT_EQ(refusalOf(problems), nullptr);  // a warning alone refuses nothing
        r.kept.keep(c.warning);
        EXPECT_TRUE(checkInitialize(r).empty());
    }
    // The ranges' ends are inside them.
    InitializeRequest ends = goodRequest();
    ends.age = 58.0;
    ends.siteIndex = 62.0;
    EXPECT_TRUE(checkInitialize(ends).empty());
}

TEST(RequestChecks, WarningsComeBeforeTheFirstErrorAndNothingAfterIt) {
    InitializeRequest r = goodRequest();
    r.entry = EntryType::AfterThinning;
    r.priorBasalArea = 250.0;
    r.age = 70.0;
    r.siteIndex.reset();  // refused after the two questions
    r.topHeight = -1.0;   // refused before them, and then alone
    expectProblems(checkInitialize(r),
                   {{S::Error, F::TopHeight, "Please enter a real number greater than 0"}});
    r.topHeight.reset();
    expectProblems(
        checkInitialize(r),
        {{S::Warning, F::PriorBasalArea,
          "This model was based on initial basal areas of 83 to 193 square feet.\n\nDo you wish to reenter?"},
         {S::Warning, F::StandAge,
          "This model was based on stands of ages 19 to 58 years.\n\nDo you wish to reenter?"},
         {S::Error, F::DominantHeight, "Please enter either Dominant Codominat or Oak Site Index"}});
}

TEST(RequestChecks, AResidualBasalAreaLiesBelowTheStandsAndInsideTheFittedRange) {
    const std::string question =
        "This model was based on residual basal areas of 31 to 107 square feet.\n\nDo you wish to reenter?";
    const std::string refused = "Please enter a real number from 31 to 122.80";
    struct Case {
        double target;
        std::vector<Expected> expected;
    };
    const std::vector<Case> cases = {
        {70.0, {}},
        {31.0, {}},
        {30.99, {{S::Warning, F::ResidualBasalArea, question}}},
        {-5.0, {{S::Warning, F::ResidualBasalArea, question}}},
        {0.0, {{S::Error, F::ResidualBasalArea, refused}}},
        {122.8, {{S::Error, F::ResidualBasalArea, refused}}},
        {150.0, {{S::Error, F::ResidualBasalArea, refused}}},
        {kNotANumber, {{S::Error, F::ResidualBasalArea, refused}}},
        {-kInfinity, {{S::Error, F::ResidualBasalArea, refused}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        expectProblems(checkResidualBasalArea({c.target}, 122.8, {}), c.expected);
    }
    KeptValues kept;
    kept.keep(RangeWarning::ResidualBasalArea);
    EXPECT_TRUE(checkResidualBasalArea({20.0}, 122.8, kept).empty());
    // Above the range and above the stand's: the refusal alone.
    expectProblems(checkResidualBasalArea({110.0}, 108.0, {}),
                   {{S::Error, F::ResidualBasalArea, "Please enter a real number from 31 to 108.00"}});
}

TEST(RequestChecks, AProjectionRunsOneToTenYears) {
    for (int years : {1, 5, 10}) EXPECT_TRUE(checkProjection({years}).empty()) << years;
    for (int years : {0, 11, -1}) {
        expectProblems(checkProjection({years}),
                       {{S::Error, F::ProjectionYears, "Enter an integer between 1 and 10."}});
    }
}

}  // namespace
}  // namespace arbex
