// Shared set-up of the model operation tests: a document on scripted
// prompts, and Initialize dialog answers as a person would leave them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/document/stand_document.h"
#include "core/forestry/species_table.h"
#include "core/text/stand_entry_line.h"
#include "support/scripted_prompts.h"

namespace arbex::operation_testing {

using testing::ScriptedPrompts;

struct Entry {
    double trees;  // trees per acre
    int species;
    int dbh;  // in.
};

// What a person leaves in the Initialize dialog at OK.
struct InitialAnswers {
    std::vector<Entry> entries{};
    int tableInput = 1;  // 1 unthinned, 2 thinned
    std::string volumeType = "ob";
    std::string limitType = "d";
    double topDiameter = 4.0;          // in.
    double topHeight = -1.0;           // ft
    double stumpHeight = 1.0;          // ft
    double standAge = 30.0;            // years
    double siteIndex = 90.0;           // ft
    double dominantHeight = -1.0;      // ft
    std::string priorBasalAreaText{};  // "unknown" or the field's text
    double priorBasalArea = 0.0;       // sq ft per acre

    void fill(InitializeDialogData& d) const {
        d.entries.clear();
        for (const auto& e : entries)
            d.entries += formatStandEntryLine(e.trees, speciesName(e.species), e.dbh) + "|";
        d.entryCount = static_cast<int32_t>(entries.size());
        d.tableInput = tableInput;
        d.volumeType = volumeType;
        d.merchLimitType = limitType;
        d.topDiameter = limitType == "d" ? topDiameter : -1.0;
        d.topHeight = limitType == "h" ? topHeight : -1.0;
        d.stumpHeight = stumpHeight;
        d.standAge = standAge;
        d.siteIndex = siteIndex;
        d.dominantHeight = dominantHeight;
        if (tableInput == 2) {
            d.priorBasalAreaText = priorBasalAreaText;
            if (priorBasalAreaText != "unknown") d.priorBasalArea = priorBasalArea;
        }
    }
};

struct DocumentFixture {
    ScriptedPrompts prompts;
    std::unique_ptr<StandDocument> document = std::make_unique<StandDocument>(prompts);
    HeadlessView view;

    DocumentFixture() { document->setFirstView(&view); }
    StandState& stand() { return document->stand; }

    // The next Initialize dialog answers OK with these inputs.
    void answerInitialize(const InitialAnswers& answers) {
        prompts.onInitializeDialog = [answers](InitializeDialogData& d) {
            answers.fill(d);
            return true;
        };
    }
    // Initialize from a stand table file: the first dialog asks for the
    // file, the second, filled from it, is confirmed with the fixed age and
    // site index.
    void answerInitializeFromFile(const std::string& path) {
        prompts.files.push_back(path);
        prompts.onInitializeDialog = [runs = 0](InitializeDialogData& d) mutable {
            if (runs++ == 0) {
                d.tableInput = 3;
                return true;
            }
            d.entries = d.stand->entryList;
            d.entryCount = d.stand->entryCount;
            d.standAge = 30.0;
            d.siteIndex = 90.0;
            return true;
        };
    }
    void answerAutomaticThin(double target) {
        prompts.onThinningDialog = [target](ThinningDialogData& d) {
            d.automatic = true;
            d.targetBasalArea = target;
            return true;
        };
    }
    void answerProject(int years) {
        prompts.onProjectionDialog = [years](ProjectionDialogData& d) {
            d.projectionPeriod = years;
            return true;
        };
    }
};

// A folder of its own under the system's temporary folder, removed at the end.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "arbex-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

}  // namespace arbex::operation_testing
