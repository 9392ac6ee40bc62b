// One stand's run for Python: arbex-batch's run of one stand (its options,
// checks, steps and messages) on a document the caller keeps, so that its
// records, its stand and its session can be taken from it afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "core/document/document_view.h"

namespace arbex {
class StandDocument;
}

namespace arbex::python {

// A cell of the stand table after the last step.
struct StandCell {
    int species = 0;            // 1..13
    int dbhClass = 0;           // in.
    double treesPerAcre = 0.0;  // trees per acre
    double volume = 0.0;        // cu ft per acre
};

class StandSession {
public:
    // Runs arbex-batch's command line for one stand (--entry, --stand or
    // --open, and the steps); the run says nothing. Throws
    // batch::UsageError when the arguments cannot be understood, or the
    // steps do not fit the stand.
    explicit StandSession(const std::vector<std::string>& arguments);
    ~StandSession();
    StandSession(const StandSession&) = delete;
    StandSession& operator=(const StandSession&) = delete;

    // False when a step was refused; refusal() then says why.
    bool succeeded() const { return succeeded_; }
    const std::string& refusal() const { return refusal_; }
    // What the run said, as arbex-batch says it on standard error: the
    // messages and each range question with the answer that kept the value.
    const std::string& said() const { return said_; }
    const std::string& name() const { return name_; }

    // The table file's and the summary file's text of the run.
    std::string tableCsv() const;
    std::string summaryCsv() const;
    // The comparison file's text (--compare-thin-to, --compare-stocking).
    const std::string& comparisonCsv() const { return comparisonCsv_; }
    bool anyScenarioRefused() const { return anyScenarioRefused_; }

    // The cells that hold trees, by species and class.
    std::vector<StandCell> cells() const;

    // Writes the session; false with the reason in why when it cannot.
    bool save(const std::string& path, std::string& why);

private:
    batch::BatchOptions options_;
    HeadlessView view_;
    std::unique_ptr<StandDocument> document_;
    bool succeeded_ = false;
    std::string refusal_;
    std::string said_;
    std::string name_;
    std::string comparisonCsv_;
    bool anyScenarioRefused_ = false;
};

}  // namespace arbex::python
