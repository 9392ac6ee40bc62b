#include "core/files/inventory_import.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/files/inventory_database_stand.h"
#include "core/files/inventory_sql.h"
#include "core/files/inventory_tables.h"
#include "core/forestry/species_table.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

// The stands in the order of their first stand record; false, with the
// message, for a record that names no stand or a table that names none.
bool listStands(SQLite::Database& db, const TableColumns& stands, std::vector<ListedStand>& list,
                std::string& error) {
    SQLite::Statement q(db, standListSql(stands.table, stands.hasRowid, stands.columns[StandId], 0, "", 0));
    if (!readStandList(q, stands, list, error)) return false;
    if (list.empty()) {
        error = stands.name + " names no stand";
        return false;
    }
    return true;
}

// Rows of a stand by its key, bound as the stand records hold it.
void bindStand(SQLite::Statement& q, const ListedStand& stand) {
    q.reset();
    if (stand.integerId) {
        q.bind(1, *stand.integerId);
    } else {
        q.bind(1, stand.name);
    }
}

std::optional<double> aboveZero(std::optional<double> value) {
    return value && *value > 0.0 ? value : std::nullopt;
}

ImportedStand importedStand(const ListedStand& listed, const DatabaseStand& read) {
    ImportedStand stand;
    stand.name = listed.name;
    stand.refusal = read.why();
    if (!stand.refusal.empty()) return stand;
    stand.age = aboveZero(read.record->age);
    stand.siteIndex = aboveZero(read.record->siteIndex);
    stand.plots = read.trees->plots;
    stand.entries = read.trees->entries;
    for (const TallyEntry& e : stand.entries) {
        // The figures of the entries as the stand table holds them, to the hundredth.
        const double trees = readLeadingNumber(e.treesText);
        stand.treesPerAcre += trees;
        stand.basalArea += trees * kBasalAreaConstant * e.dbhClass * e.dbhClass;
    }
    return stand;
}

std::vector<ImportedStand> readStands(const std::string& path, std::string& error) {
    SQLite::Database db(path, SQLite::OPEN_READONLY, kInventoryBusyTimeoutMs);
    const auto stands = findTable(db, kStandTable, kStandColumns, error);
    if (!stands) return {};
    const auto trees = findTable(db, kTreeTable, kTreeColumns, error);
    if (!trees) return {};
    std::vector<ListedStand> listed;
    if (!listStands(db, *stands, listed, error)) return {};
    SQLite::Statement standRows(
        db, rowsOfKeySql(stands->table, stands->hasRowid, stands->columns, stands->columns[StandId]));
    SQLite::Statement treeRows(
        db, rowsOfKeySql(trees->table, trees->hasRowid, trees->columns, trees->columns[TreeStand]));
    std::vector<ImportedStand> result;
    for (const ListedStand& stand : listed) {
        bindStand(standRows, stand);
        const DatabaseStand read = readDatabaseStand(
            standRows,
            [&]() -> SQLite::Statement& {
                bindStand(treeRows, stand);
                return treeRows;
            },
            *stands, *trees);
        result.push_back(importedStand(stand, read));
    }
    return result;
}

int wholeNumber(std::optional<double> value) { return value ? static_cast<int>(*value) : 0; }

}  // namespace

std::variant<std::vector<ImportedStand>, std::string> readImportStands(const std::string& path) {
    std::string error;
    std::vector<ImportedStand> stands;
    try {
        stands = readStands(path, error);
    } catch (const std::exception& e) {
        error = databaseFault(e);
    }
    if (!error.empty()) return printfString("Cannot import from \"%s\": %s.", path.c_str(), error.c_str());
    return stands;
}

InitializeDialogData importVolumeDefaults() {
    InitializeDialogData d{};
    d.volumeType = "ib";
    d.merchLimitType = "d";
    d.topDiameter = 4.0;
    d.topHeight = -1.0;
    d.stumpHeight = 1.0;
    return d;
}

StandTableFileContents importedStandContents(const ImportedStand& stand, const InitializeDialogData& volume) {
    StandTableFileContents c;
    c.standAge = wholeNumber(stand.age);
    c.siteIndex = wholeNumber(stand.siteIndex);
    c.barkType = volume.volumeType;
    c.limitType = volume.merchLimitType;
    c.topDiameter = volume.topDiameter;
    c.topHeight = volume.topHeight;
    c.stumpHeight = volume.stumpHeight;
    // The ranges a stand table file of the stand gives: those of its entries.
    c.minDbh = kMaxDbhClass;
    c.minSpecies = kSpeciesCount;
    for (const TallyEntry& e : stand.entries) {
        c.minDbh = std::min(c.minDbh, e.dbhClass);
        c.maxDbh = std::max(c.maxDbh, e.dbhClass);
        c.minSpecies = std::min(c.minSpecies, e.species);
        c.maxSpecies = std::max(c.maxSpecies, e.species);
    }
    // The entries in the order a stand table file lists them: class by
    // class, species by species within a class, as the tally gives them.
    for (const TallyEntry& e : stand.entries) {
        c.entryList += printfString("%s %s %d in.", e.treesText.c_str(),
                                    std::string(speciesName(e.species)).c_str(), e.dbhClass);
        c.entryList += '|';
        ++c.entryCount;
    }
    return c;
}

}  // namespace arbex
