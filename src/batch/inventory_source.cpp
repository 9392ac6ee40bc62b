/*
 * Opens an inventory and decides from its content which kind it is: an SQLite database, a CSV tree
 * list or a CSV stand table. A CSV file is indexed once, the selection is applied to the index,
 * and the resulting source hands out readers that fetch single stands from disk later. Stand
 * numbers given to a reader count the selected stands, not those of the file. Failures come back
 * as a null source with the reason in why.
 */
#include "batch/inventory_source.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "batch/csv_record_reader.h"
#include "batch/inventory_database.h"
#include "batch/inventory_index.h"
#include "batch/tree_list_file.h"
#include "core/text/ascii_case.h"

namespace arbex::batch {

namespace {

// The first 16 bytes of every SQLite 3 database.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// A file shorter than 16 bytes, or one that cannot be opened, fails the count and is taken as no
// database. The comparison includes the closing zero byte.
bool startsAsDatabase(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char bytes[sizeof kSqliteHeader] = {};
    file.read(bytes, sizeof bytes);
    return file.gcount() == sizeof bytes && std::memcmp(bytes, kSqliteHeader, sizeof bytes) == 0;
}

bool namedAsDatabase(const std::string& path) {
    // Lower-cased first, so that "plots.DB" counts as well.
    const std::string extension = asciiLowerCase(std::filesystem::path(path).extension().string());
    return extension == ".db" || extension == ".sqlite" || extension == ".sqlite3" || extension == ".db3";
}

// The file is read twice (once to find the stands, then each stand when it
// runs), so it must be a file and not a pipe.
bool openInventory(const std::string& path, std::filebuf& file, std::string& error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !file.open(path, std::ios::in | std::ios::binary)) {
        error = "Cannot read the inventory \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error =
            "The inventory \"" + path + "\" is not a file: it is read twice, so it cannot come from a pipe";
        return false;
    }
    return true;
}

// The stands of a CSV file that the selection keeps, by their number in the file.
bool selectStands(const std::vector<InventoryStandRows>& stands, const StandSelection& selection,
                  std::vector<std::size_t>& selected, std::vector<std::string>& names, std::string& error) {
    if (!selection.groups.empty()) {
        error = "--group selects stands of an inventory database; a CSV inventory has no groups";
        return false;
    }
    // Counts the stands found for each wanted name. An id given twice shares one entry, and an
    // empty map means that every stand is taken.
    std::unordered_map<std::string, std::size_t> wanted;
    for (const auto& id : selection.standIds) wanted.emplace(id, 0);
    for (std::size_t s = 0; s < stands.size(); ++s) {
        if (!wanted.empty()) {
            const auto found = wanted.find(stands[s].name);
            if (found == wanted.end()) continue;
            ++found->second;
        }
        // selected and names grow in step, so entry i of both is the same stand. They follow the
        // file, not the options: with stands A, B, C and the ids C, A, selected is {0, 2} and
        // names is {A, C}.
        selected.push_back(s);
        names.push_back(stands[s].name);
    }
    // Goes through the ids as given rather than the unordered map, so the missing stand reported
    // is the first one on the command line.
    for (const auto& id : selection.standIds) {
        if (wanted[id] == 0) {
            error = "--stand-id \"" + id + "\": the inventory has no such stand";
            return false;
        }
    }
    return true;
}

// A CSV inventory of either kind: its index, and readers that read the
// stands back from the file.
template <typename Index, InventoryStand (*readStand)(std::streambuf&, const Index&, std::size_t)>
class CsvSource : public InventorySource {
public:
    // Only stores the index; select must succeed before standNames or a reader is used, since it
    // fills the two lists they rely on.
    CsvSource(std::string path, Index index) : path_(std::move(path)), index_(std::move(index)) {}

    bool select(const StandSelection& selection, std::string& error) {
        return selectStands(index_.stands, selection, selected_, names_, error);
    }

    const std::vector<std::string>& standNames() const override { return names_; }

    std::unique_ptr<StandReader> reader() const override { return std::make_unique<Reader>(*this); }

private:
    class Reader : public StandReader {
    public:
        // Each reader opens the file for itself, so readers on different threads do not move each
        // other's position. It holds a reference to the source, which must outlive it.
        explicit Reader(const CsvSource& source) : source_(source) {
            file_.open(source.path_, std::ios::in | std::ios::binary);
        }
        InventoryStand read(std::size_t stand) override {
            // A file that no longer opens refuses the stand by name instead of throwing; an
            // exception here would end the whole run with nothing written.
            if (!file_.is_open()) {
                InventoryStand refused;
                refused.name = source_.names_.at(stand);
                refused.refusal = "the inventory file cannot be read again";
                return refused;
            }
            // Translates the number among the selected stands to the number in the index: with
            // selected {0, 2}, stand 1 reads entry 2.
            return readStand(file_, source_.index_, source_.selected_.at(stand));
        }

    private:
        const CsvSource& source_;
        std::filebuf file_;
    };

    std::string path_;
    Index index_;
    std::vector<std::size_t> selected_;
    std::vector<std::string> names_;
};

using StandTableSource = CsvSource<InventoryIndex, readInventoryStand>;
using TreeListSource = CsvSource<TreeListIndex, readTreeListStand>;

template <typename Source, typename Index>
std::unique_ptr<InventorySource> csvSource(const std::string& path, std::optional<Index> index,
                                           const StandSelection& selection, std::string& why) {
    // The indexing error gets the path in front; a selection error below is left as it is, for it
    // starts with the option at fault.
    if (!index) {
        why = path + ": " + why;
        return nullptr;
    }
    auto source = std::make_unique<Source>(path, std::move(*index));
    if (!source->select(selection, why)) return nullptr;
    return source;
}

bool hasTreeListHeader(std::filebuf& file) {
    CsvRecordReader reader(file, kMaxTreeListFields);
    std::vector<std::string> names;
    // A first record that cannot be read counts as no tree list, which leaves it to the stand
    // table's indexing to report the reason.
    const bool treeList = reader.next(names) == CsvRecordReader::Status::Record && isTreeListHeader(names);
    // Back to the start, because the indexing that follows reads the header again from this same
    // buffer.
    file.pubseekpos(0, std::ios::in);
    return treeList;
}

}  // namespace

std::unique_ptr<InventorySource> openInventorySource(const BatchOptions& options, std::string& why) {
    const std::string& path = options.inventoryFile;
    const StandSelection selection{options.standIds, options.groups};
    std::filebuf file;
    if (!openInventory(path, file, why)) return nullptr;
    if (startsAsDatabase(path)) {
        auto source = openInventoryDatabase(path, selection, why);
        // A reason starting with "--" already names an option, so the path is not put before it.
        if (!source && !why.starts_with("--")) why = path + ": " + why;
        return source;
    }
    // Tested after the content, so a database under any name is accepted, while a file merely
    // named like one gets this message instead of CSV errors.
    if (namedAsDatabase(path)) {
        why = path + ": the file is not an SQLite database: it does not start with \"SQLite format 3\"";
        return nullptr;
    }
    if (hasTreeListHeader(file))
        return csvSource<TreeListSource>(path, indexTreeList(file, why), selection, why);
    return csvSource<StandTableSource>(path, indexInventory(file, why), selection, why);
}

}  // namespace arbex::batch
