// What one thread of an inventory run keeps from stand to stand: its own
// reader of the inventory and its own document, which is emptied
// before each stand so that the stand runs as on a new one.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "batch/batch_options.h"
#include "batch/inventory_records.h"
#include "batch/inventory_source_reader.h"
#include "batch/inventory_stand.h"
#include "batch/result_cases.h"
#include "core/document/document_view.h"

namespace arbex {
class StandDocument;
}

namespace arbex::batch {

// A stand's part of the output files.
struct StandOutput {
    std::string tableRecords;
    std::string summaryRecords;
    std::string refusal;    // the line standard error gets; empty when the stand ran
    CaseRecord caseRecord;  // for a results database; left empty when none is written
    // What the stand's tree list left out or took as "other", for standard error.
    std::vector<std::string> notes;
    TreeListCounts counts;  // of a stand that ran
};

class InventoryStandRunner {
public:
    InventoryStandRunner(const InventorySource& source, const BatchOptions& commandLine);
    ~InventoryStandRunner();

    // Reads stand number `stand` and runs it. A stand that cannot be run is
    // refused with the reason; throws only when not even the refusal can be
    // recorded (memory running out), which ends the whole run.
    StandOutput run(std::size_t stand);

private:
    // Runs the stand; `used` gets the settings it ran with.
    StandStatus runReadStand(const InventoryStand& stand, BatchOptions& used);
    // The stand's records as the document holds them, and its status.
    StandOutput recordedStand(const std::string& name, const StandStatus& status, const BatchOptions& used,
                              const StandOrigin& origin) const;
    void emptyDocument();

    const std::vector<std::string>& names_;
    std::unique_ptr<StandReader> reader_;
    const BatchOptions& commandLine_;
    // What a stand that runs says is not wanted; a refusal's reason is
    // taken from its talk.
    std::ostream quiet_{nullptr};
    HeadlessView view_;
    std::unique_ptr<StandDocument> document_;
};

}  // namespace arbex::batch
