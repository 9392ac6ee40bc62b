// The results database of --out-db: an SQLite file that every run adds its
// cases and records to, beside whatever the file already holds. Nothing in
// it is dropped or overwritten. Stands are written whole, in transactions
// that each hold the stands finished within a fraction of a second, so a
// run that is killed leaves a database that opens, with whole stands only.
//
// The file is written in write-ahead-log mode while the run lasts, so that
// the same file can be read at the same time (as the run's inventory, or by
// another program) without either waiting for the other; its earlier
// journal mode is put back at the end.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "batch/result_cases.h"
#include "batch/result_tables.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace arbex::batch {

// A stand's records as the CSV files hold them, without header lines; the
// summary's with the status columns.
struct CaseRecords {
    std::string_view tables;
    std::string_view summary;
    std::string_view comparison;
};

class ResultDatabase {
public:
    ResultDatabase();
    ~ResultDatabase();
    ResultDatabase(const ResultDatabase&) = delete;
    ResultDatabase& operator=(const ResultDatabase&) = delete;

    // Opens the file, creating it when missing, checks the tables of ours
    // it holds and creates those it lacks. False, with the reason naming
    // the file, when the database cannot be used; nothing is then written.
    bool open(const std::string& path, std::string& error);

    // Adds the case of the stand numbered `stand` (from 1) with its records.
    // False, with the reason, when the database cannot be written; what
    // earlier transactions hold stays.
    bool add(std::size_t stand, const CaseRecord& record, const CaseRecords& records, std::string& error);

    // Commits the stands not yet committed and puts the journal mode back.
    bool close(std::string& error);

private:
    class Inserter;
    bool fail(const std::exception& error, std::string& message) const;
    bool checkTables(std::string& error);
    void createTables();
    void commitIfDue(bool now);

    std::string path_;
    std::string runId_;
    std::string runTime_;
    std::unique_ptr<SQLite::Database> db_;
    std::unique_ptr<Inserter> inserters_[4];
    std::string journalMode_;
    bool inTransaction_ = false;
    std::chrono::steady_clock::time_point transactionStart_;
};

}  // namespace arbex::batch
