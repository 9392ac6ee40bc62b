#include "batch/result_database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <random>

#include "batch/csv_text_records.h"
#include "core/files/csv_table_file.h"
#include "core/text/ascii_case.h"

namespace arbex::batch {

namespace {

// How long a write waits for another program that holds the file locked.
constexpr int kBusyTimeoutMs = 5000;
// A transaction takes the stands finished within this time: few enough
// commits that they cost little, few enough stands lost to a kill.
constexpr auto kCommitEvery = std::chrono::milliseconds(250);

std::string_view sqlType(ColumnType type) {
    switch (type) {
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::Text: return "TEXT";
    }
    return {};
}

std::string quotedName(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string createStatement(const ResultTable& table) {
    std::string sql = R"(CREATE TABLE IF NOT EXISTS )" + quotedName(table.name) + " (";
    for (const OutputColumn& column : table.columns) {
        if (&column != &table.columns.front()) sql += ", ";
        sql += quotedName(column.name) + " " + std::string(sqlType(column.type));
        if (&column == &table.columns.front()) {
            sql += table.name == resultTable(ResultTableId::Cases).name
                       ? R"( NOT NULL UNIQUE)"
                       : R"sql( NOT NULL REFERENCES "ARBEX_Cases"("case_id"))sql";
        }
    }
    return sql + ")";
}

std::string insertStatement(const ResultTable& table) {
    std::string names, places;
    for (const OutputColumn& column : table.columns) {
        if (!names.empty()) {
            names += ", ";
            places += ", ";
        }
        names += quotedName(column.name);
        places += '?';
    }
    return R"(INSERT INTO )" + quotedName(table.name) + " (" + names + R"() VALUES ()" + places + ")";
}

// A CSV field as the column stores it: numbers as numbers, an empty field
// or a total's "all" in a number column as NULL, any other text as it is.
SqlValue columnValue(const OutputColumn& column, std::string_view field) {
    if (field.empty()) return {};
    const char* first = field.data();
    const char* last = first + field.size();
    if (column.type == ColumnType::Integer) {
        std::int64_t whole = 0;
        if (const auto read = std::from_chars(first, last, whole); read.ec == std::errc{} && read.ptr == last)
            return whole;
    }
    if (column.type != ColumnType::Text) {
        double real = 0.0;
        if (const auto read = std::from_chars(first, last, real); read.ec == std::errc{} && read.ptr == last)
            return real;
        if (field == kAllLabel) return {};
    }
    return field;
}

std::string randomRunId() {
    std::random_device device;
    const std::uint64_t id =
        (std::uint64_t{device()} << 32) ^ device() ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
    return text;
}

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The run's id, a hyphen and the stand's number written with 7 digits at
// least, so that a run's cases follow each other in the case_id indexes
// and each is added at the end of its run's.
std::string caseIdOf(const std::string& runId, std::size_t stand) {
    char number[24];
    std::snprintf(number, sizeof number, "%07zu", stand);
    return runId + "-" + number;
}

std::string columnText(std::string_view name, std::string_view type) {
    return "\"" + std::string(name) + "\" (" + std::string(type) + ")";
}

// Why a table of ours in the file is not as this program writes it; empty
// when it is.
std::string columnMismatch(SQLite::Database& db, const ResultTable& table) {
    SQLite::Statement info(db, R"sql(SELECT name, type FROM pragma_table_info(?))sql");
    info.bind(1, std::string(table.name));
    std::size_t i = 0;
    while (info.executeStep()) {
        const std::string name = info.getColumn(0).getString();
        const std::string type = info.getColumn(1).getString();
        if (i >= table.columns.size()) {
            return "it has more than the " + std::to_string(table.columns.size()) + " columns ARBEX writes";
        }
        const OutputColumn& column = table.columns[i];
        if (asciiLowerCase(name) != asciiLowerCase(column.name) ||
            asciiLowerCase(type) != asciiLowerCase(sqlType(column.type))) {
            return "its column " + std::to_string(i + 1) + " is " + columnText(name, type) +
                   " where ARBEX writes " + columnText(column.name, sqlType(column.type));
        }
        ++i;
    }
    if (i != 0 && i < table.columns.size()) {
        return "it has " + std::to_string(i) + (i == 1 ? " column" : " columns") + " where ARBEX writes " +
               std::to_string(table.columns.size());
    }
    return {};
}

}  // namespace

// One table's prepared INSERT, reused for every row. It binds the texts
// of the records where they lie, with their lengths, which SQLiteCpp's
// Statement does not offer, so it keeps SQLite's own statement.
class ResultDatabase::Inserter {
public:
    Inserter(SQLite::Database& db, const ResultTable& table) : db_(db.getHandle()), table_(table) {
        const std::string sql = insertStatement(table);
        check(sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                 &insert_, nullptr));
    }
    ~Inserter() { sqlite3_finalize(insert_); }
    Inserter(const Inserter&) = delete;
    Inserter& operator=(const Inserter&) = delete;

    void insert(const SqlRow& row) {
        for (std::size_t i = 0; i < table_.columns.size(); ++i) {
            bind(static_cast<int>(i + 1), i < row.size() ? row[i] : SqlValue{});
        }
        run();
    }

    // Every record of CSV text, each after the case's id.
    void insertRecords(const std::string& caseId, std::string_view text) {
        CsvTextRecords records(text);
        std::vector<std::string_view> fields;
        while (records.next(fields)) {
            if (fields.size() + 1 > table_.columns.size()) {
                throw std::logic_error("a record of " + std::string(table_.name) + " has too many fields");
            }
            bind(1, std::string_view(caseId));
            for (std::size_t i = 1; i < table_.columns.size(); ++i) {
                const std::string_view field = i <= fields.size() ? fields[i - 1] : std::string_view();
                bind(static_cast<int>(i + 1), columnValue(table_.columns[i], field));
            }
            run();
        }
    }

private:
    void check(int status) const {
        if (status != SQLITE_OK && status != SQLITE_DONE) throw SQLite::Exception(db_, status);
    }

    // SQLite copies a text when it is bound (SQLITE_TRANSIENT), unless the
    // text outlives the statement's run: only the views of the records do.
    void bind(int place, const SqlValue& value) {
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            check(sqlite3_bind_int64(insert_, place, *whole));
        } else if (const auto* real = std::get_if<double>(&value)) {
            check(sqlite3_bind_double(insert_, place, *real));
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            check(sqlite3_bind_text(insert_, place, text->data(), static_cast<int>(text->size()),
                                    SQLITE_TRANSIENT));
        } else if (const auto* view = std::get_if<std::string_view>(&value)) {
            check(sqlite3_bind_text(insert_, place, view->data(), static_cast<int>(view->size()),
                                    SQLITE_STATIC));
        } else {
            check(sqlite3_bind_null(insert_, place));
        }
    }

    void run() {
        const int status = sqlite3_step(insert_);
        sqlite3_reset(insert_);
        check(status);
    }

    sqlite3* db_;
    const ResultTable& table_;
    sqlite3_stmt* insert_ = nullptr;
};

ResultDatabase::ResultDatabase() : runId_(randomRunId()), runTime_(utcNow()) {}

ResultDatabase::~ResultDatabase() {
    if (inTransaction_ && db_) {
        try {
            db_->exec("ROLLBACK");
        } catch (const std::exception&) {
            // Closing the connection rolls it back all the same.
        }
    }
}

bool ResultDatabase::fail(const std::exception& error, std::string& message) const {
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    const int code = sqlite ? sqlite->getErrorCode() : SQLITE_ERROR;
    const std::string file = "the results database \"" + path_ + "\"";
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        message = file + " is locked by another program; try again when it is done";
    } else if (code == SQLITE_NOTADB) {
        message = file + " is not an SQLite database; name another file";
    } else if (code == SQLITE_CANTOPEN) {
        message = file + " cannot be opened: " + error.what();
    } else {
        message = file + " cannot be written: " + error.what();
    }
    return false;
}

bool ResultDatabase::checkTables(std::string& error) {
    for (const ResultTableId id : resultTableIds()) {
        const ResultTable& table = resultTable(id);
        if (const std::string why = columnMismatch(*db_, table); !why.empty()) {
            error = "the results database \"" + path_ + "\" has a table " + std::string(table.name) +
                    " that ARBEX does not write that way: " + why + "; name another file";
            return false;
        }
    }
    return true;
}

void ResultDatabase::createTables() {
    db_->exec(R"(BEGIN IMMEDIATE)");
    inTransaction_ = true;
    for (const ResultTableId id : resultTableIds()) {
        const ResultTable& table = resultTable(id);
        db_->exec(createStatement(table));
        if (id != ResultTableId::Cases) {
            const std::string index = quotedName(std::string(table.name) + "_case_id");
            db_->exec(R"(CREATE INDEX IF NOT EXISTS )" + index + R"( ON )" + quotedName(table.name) +
                      R"sql( ("case_id"))sql");
        }
    }
    db_->exec("COMMIT");
    inTransaction_ = false;
}

bool ResultDatabase::open(const std::string& path, std::string& error) {
    path_ = path;
    try {
        // One thread at a time uses the connection: SQLite's own locks would only cost.
        db_ = std::make_unique<SQLite::Database>(
            path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, kBusyTimeoutMs);
        // Reading the schema is the first read: a file that is not a
        // database, or one locked, shows here, before anything is written.
        if (!checkTables(error)) return false;
        journalMode_ = db_->execAndGet(R"(PRAGMA journal_mode)").getString();
        if (journalMode_ != "wal") db_->execAndGet(R"(PRAGMA journal_mode=WAL)");
        // In write-ahead-log mode a commit is safe from a crash of the
        // program without waiting for the disk; a power cut may lose the
        // last commits, never the database.
        db_->exec(R"(PRAGMA synchronous=NORMAL)");
        // A checkpoint waits for the disk twice; one every 40 MB or so of
        // records instead of every 4 MB.
        db_->exec(R"(PRAGMA wal_autocheckpoint=10000)");
        createTables();
        for (const ResultTableId id : resultTableIds()) {
            inserters_[static_cast<std::size_t>(id)] = std::make_unique<Inserter>(*db_, resultTable(id));
        }
    } catch (const std::exception& e) {
        return fail(e, error);
    }
    return true;
}

void ResultDatabase::commitIfDue(bool now) {
    if (!inTransaction_) return;
    if (!now && std::chrono::steady_clock::now() - transactionStart_ < kCommitEvery) return;
    db_->exec("COMMIT");
    inTransaction_ = false;
}

bool ResultDatabase::add(std::size_t stand, const CaseRecord& record, const CaseRecords& records,
                         std::string& error) {
    try {
        if (!inTransaction_) {
            db_->exec(R"(BEGIN IMMEDIATE)");
            inTransaction_ = true;
            transactionStart_ = std::chrono::steady_clock::now();
        }
        const std::string caseId = caseIdOf(runId_, stand);
        SqlRow caseRow{caseId, runId_, runTime_, std::string(ARBEX_VERSION)};
        const SqlRow tail = caseRowTail(record);
        caseRow.insert(caseRow.end(), tail.begin(), tail.end());
        inserters_[static_cast<std::size_t>(ResultTableId::Cases)]->insert(caseRow);
        inserters_[static_cast<std::size_t>(ResultTableId::Tables)]->insertRecords(caseId, records.tables);
        inserters_[static_cast<std::size_t>(ResultTableId::Summary)]->insertRecords(caseId, records.summary);
        inserters_[static_cast<std::size_t>(ResultTableId::Compare)]->insertRecords(caseId,
                                                                                    records.comparison);
        commitIfDue(false);
    } catch (const std::exception& e) {
        return fail(e, error);
    }
    return true;
}

bool ResultDatabase::close(std::string& error) {
    try {
        commitIfDue(true);
    } catch (const std::exception& e) {
        return fail(e, error);
    }
    for (auto& inserter : inserters_) inserter.reset();
    // Back to the file's own journal mode, which needs the file to
    // itself; while another program reads it the file stays in WAL mode,
    // which every reader of SQLite 3.7 or later opens as well.
    if (journalMode_ != "wal" && !journalMode_.empty()) {
        try {
            db_->execAndGet(R"(PRAGMA journal_mode=)" + journalMode_);
        } catch (const std::exception&) {}
    }
    db_.reset();
    return true;
}

}  // namespace arbex::batch
