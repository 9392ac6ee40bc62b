// The chains of model steps behind the session files of tests/data/sessions:
// each step with what a person types and clicks in its dialog. The files are
// written from these chains and the tests run the same chains again, so the
// steps and the files cannot drift apart.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/document/stand_document.h"
#include "support/scripted_prompts.h"

namespace arbex::testing {

// One stand table entry as typed: a species radio, then the DBH class and
// the trees per acre.
struct TypedEntry {
    int species;
    std::string dbh;
    std::string trees;
};

// The Initialize dialog filled in by hand. Of the two merchantable limits
// and of site index and dominant height, one is typed and the other left
// empty.
struct TypedStand {
    bool thinned = false;  // "Thinned stand", else "Unthinned stand"
    std::vector<TypedEntry> entries{};
    std::string volume{};  // "ob" or "ib"
    std::string topDiameter{};
    std::string topHeight{};
    std::string stump{};
    std::string priorBasalArea{};  // thinned stands only; empty for unknown
    std::string age{};
    std::string siteIndex{};
    std::string dominantHeight{};
};

// A class of the Thinning dialog's list set to a number of trees per acre.
struct TypedThinning {
    int dbh;
    int species;
    std::string trees;
};

// The document as File > New leaves it.
struct NewDocument {};
struct Initialize {
    TypedStand stand;
};
// Initialize once a stand exists: Yes to saving the current one, its stand
// table saved (no session), then that file loaded and OK pressed on what
// the dialog shows.
struct InitializeFromSavedStandTable {};
struct ThinAutomatically {
    std::string target;
};
struct ThinByHand {
    std::vector<TypedThinning> classes;
};
struct Project {
    std::string years;
};

using ChainAction = std::variant<NewDocument, Initialize, InitializeFromSavedStandTable, ThinAutomatically,
                                 ThinByHand, Project>;

// A step and the session file written after it.
struct ChainStep {
    std::string file;
    ChainAction action;
};

struct SessionChain {
    std::string name;
    bool showBiomass = false;
    bool viewAllTables = true;
    std::vector<ChainStep> steps;
};

// Every chain; each starts with a new document.
const std::vector<SessionChain>& sessionChains();

// A document with a headless view set as the chain's view options, and a
// folder for the files its steps write.
class ChainDocument {
public:
    explicit ChainDocument(const SessionChain& chain);
    ~ChainDocument();
    ChainDocument(const ChainDocument&) = delete;
    ChainDocument& operator=(const ChainDocument&) = delete;

    StandDocument& document() { return *document_; }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

    // Runs the step's command with its dialog answered as scripted.
    ::testing::AssertionResult run(const ChainStep& step);

private:
    ScriptedPrompts prompts_;
    HeadlessView view_;
    std::unique_ptr<StandDocument> document_ = std::make_unique<StandDocument>(prompts_);
    std::filesystem::path folder_;
};

}  // namespace arbex::testing
