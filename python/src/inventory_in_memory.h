// An inventory's run for Python: every stand through arbex-batch's
// inventory run (its threads, its order, its records), each output kept in
// memory, written to a file, or not made at all.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace arbex::python {

// Where one of the two outputs goes.
struct InventoryOutput {
    enum class To { Nowhere, Memory, File };
    To to = To::Nowhere;
    std::string file;  // with To::File
};

struct InventoryResults {
    std::string tables;   // the table file's text, with To::Memory
    std::string summary;  // the summary file's text, with To::Memory
    std::size_t stands = 0;
    std::size_t refused = 0;
};

// The inventory or an output file cannot be used; nothing was written.
class InventoryUnusable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs arbex-batch's command line for an inventory (--inventory FILE with
// its settings and --jobs, but without --csv and --summary-csv, which the
// outputs take the place of). Throws batch::UsageError when the arguments
// cannot be understood, InventoryUnusable with arbex-batch's reason.
InventoryResults runInventoryInMemory(std::vector<std::string> arguments, const InventoryOutput& tables,
                                      const InventoryOutput& summary);

}  // namespace arbex::python
