// arbex._arbex: the C++ side of the Python module. It takes arbex-batch's
// command lines (the package turns keywords into them) and hands back the
// CSV files' texts, which the package reads into data frames, so that every
// column is defined once, by the code that writes the files. Every run lets
// go of the interpreter's lock: the model is pure, and several Python
// threads may run stands at once.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <tuple>
#include <vector>

#include "batch/batch_options.h"
#include "batch/inventory_records.h"
#include "core/files/csv_table_file.h"
#include "core/forestry/species_codes.h"
#include "core/forestry/species_table.h"
#include "inventory_in_memory.h"
#include "stand_session.h"

namespace py = pybind11;
using arbex::python::InventoryOutput;
using arbex::python::StandSession;

namespace {

// "memory", "file" with its path, or "nowhere": where an output goes.
InventoryOutput outputOf(const py::object& where) {
    if (where.is_none()) return {InventoryOutput::To::Nowhere, {}};
    if (py::isinstance<py::bool_>(where)) {
        return {where.cast<bool>() ? InventoryOutput::To::Memory : InventoryOutput::To::Nowhere, {}};
    }
    return {InventoryOutput::To::File, where.cast<std::string>()};
}

// Species number of a name, dialog label or code as arbex-batch reads them; 0 when none.
int speciesOf(const std::string& text) { return arbex::batch::speciesFromOption(text); }

// The species an inventory's code names (FIA number, FVS alpha code, PLANTS
// symbol) where the code table lists it; 0 for any other text, so that a
// mistyped species is not taken as "other".
int speciesOfListedCode(const std::string& text) {
    const arbex::SpeciesCodeMatch match = arbex::speciesOfCode(text);
    return match.unknown() || match.species == arbex::kOtherSpecies ? 0 : match.species;
}

}  // namespace

PYBIND11_MODULE(_arbex, m) {
    m.doc() = "The C++ side of the arbex package: runs of arbex-batch's command lines.";
    py::register_exception<arbex::batch::UsageError>(m, "UsageError", PyExc_ValueError);
    py::register_exception<arbex::python::InventoryUnusable>(m, "InventoryUnusable", PyExc_ValueError);

    py::class_<StandSession>(m, "StandSession")
        .def(py::init<const std::vector<std::string>&>(), py::arg("arguments"),
             py::call_guard<py::gil_scoped_release>())
        .def_property_readonly("succeeded", &StandSession::succeeded)
        .def_property_readonly("refusal", &StandSession::refusal)
        .def_property_readonly("said", &StandSession::said)
        .def_property_readonly("name", &StandSession::name)
        .def("table_csv", &StandSession::tableCsv, py::call_guard<py::gil_scoped_release>())
        .def("summary_csv", &StandSession::summaryCsv, py::call_guard<py::gil_scoped_release>())
        .def_property_readonly("comparison_csv", &StandSession::comparisonCsv)
        .def_property_readonly("any_scenario_refused", &StandSession::anyScenarioRefused)
        .def("cells",
             [](const StandSession& session) {
                 std::vector<std::tuple<std::string, int, double, double>> rows;
                 for (const auto& cell : session.cells()) {
                     rows.emplace_back(std::string(arbex::speciesName(cell.species)), cell.dbhClass,
                                       cell.treesPerAcre, cell.volume);
                 }
                 return rows;
             })
        .def("save", [](StandSession& session, const std::string& path) {
            std::string why;
            bool saved = false;
            {
                py::gil_scoped_release release;
                saved = session.save(path, why);
            }
            return py::make_tuple(saved, why);
        });

    m.def(
        "run_inventory",
        [](const std::vector<std::string>& arguments, const py::object& tables, const py::object& summary) {
            const InventoryOutput tableOutput = outputOf(tables), summaryOutput = outputOf(summary);
            arbex::python::InventoryResults results;
            {
                py::gil_scoped_release release;
                results = arbex::python::runInventoryInMemory(arguments, tableOutput, summaryOutput);
            }
            // Bytes, which the package reads without decoding or copying them again.
            return py::make_tuple(py::bytes(results.tables), py::bytes(results.summary), results.stands,
                                  results.refused);
        },
        py::arg("arguments"), py::arg("tables"), py::arg("summary"));

    // The headers of the inventory's two files, for an empty frame of each.
    m.def("table_header", [] {
        std::string header;
        arbex::appendTableCsvHeader(header);
        return header;
    });
    m.def("inventory_summary_header", [] { return arbex::batch::inventorySummaryHeader(); });
    m.def("species_number", &speciesOf, py::arg("text"));
    m.def("species_of_inventory_code", &speciesOfListedCode, py::arg("code"));
    m.def(
        "species_name", [](int species) { return std::string(arbex::speciesName(species)); },
        py::arg("species"));
    m.attr("species_count") = arbex::kSpeciesCount;
}
