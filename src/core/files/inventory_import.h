// Import Stand from Database: the stands of an inventory database listed
// with their figures, and the one chosen taken into the Initialize dialog
// as a loaded stand table file is, with its age and site index.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/document/dialog_data.h"
#include "core/files/stand_table_file.h"
#include "core/model/tree_tally.h"

namespace arbex {

inline constexpr const char* kInventoryDatabaseFilter =
    "Inventory Databases (*.db;*.sqlite;*.sqlite3;*.db3)|*.db;*.sqlite;*.sqlite3;*.db3|All Files (*.*)|*.*||";

struct ImportedStand {
    std::string name;
    double plots = 0.0;         // the plots the trees per acre stand for
    double treesPerAcre = 0.0;  // of the stand table entries
    double basalArea = 0.0;     // sq ft per acre, of the stand table entries
    // Above 0 where the stand record gives them, as arbex-batch takes them.
    std::optional<double> age, siteIndex;
    std::vector<TallyEntry> entries;
    // Why the stand cannot be imported (the place of its bad value); empty when it can.
    std::string refusal;
};

// Every stand of the database in the order of its stand records, each
// read and checked as arbex-batch reads an inventory database; or the
// message that refuses the whole file (not a database, locked, a missing
// table or column, a stand record that names no stand, no stand at all).
std::variant<std::vector<ImportedStand>, std::string> readImportStands(const std::string& path);

// The stand as the contents of a stand table file of it: before thinning,
// basal area before thinning unknown, its age and site index (whole
// numbers, 0 where the stand record gives none) and the volume settings of
// `volume` (the last Initialize's, or the import's defaults on a first stand).
StandTableFileContents importedStandContents(const ImportedStand& stand, const InitializeDialogData& volume);

// The volume settings of an import into a document without a stand:
// inside bark, a 4-inch top diameter, a 1-foot stump.
InitializeDialogData importVolumeDefaults();

}  // namespace arbex
