#include "core/files/csv_summary_file.h"

#include <optional>

#include "core/files/csv_fields.h"
#include "core/forestry/real_conversion.h"
#include "core/model/stocking.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

std::string_view operationName(StepKind kind) {
    switch (kind) {
    case StepKind::Initialize: return "initialize";
    case StepKind::Thin: return "thin";
    case StepKind::Project: return "project";
    }
    return {};
}

// A table cell as its single-precision value reads back.
void appendCellField(std::string& out, std::optional<float> value) {
    out += ',';
    if (value) appendShortestFloat(out, *value);
}

// A title's or footnote's number as the table prints it.
void appendPrintedField(std::string& out, std::optional<double> value) {
    out += ',';
    if (value) out += printfString("%.2f", *value);
}

std::optional<float> totalOf(const std::optional<SpeciesClassTable>& table) {
    return table ? std::optional<float>(table->total) : std::nullopt;
}

void appendRecord(std::string& out, std::string_view stand, int number, const StepResult& step) {
    appendCsvField(out, stand);
    out += ',' + std::to_string(number) + ',';
    out += operationName(step.kind);
    out += ',';
    if (step.kind == StepKind::Project) out += std::to_string(step.projectionYears);
    appendPrintedField(out, step.basalArea);
    appendCellField(out, totalOf(step.trees));
    appendCellField(out, totalOf(step.volume));
    appendCellField(out, step.removal ? std::optional<float>(step.removal->trees) : std::nullopt);
    appendCellField(out, step.removal ? std::optional<float>(step.removal->volume) : std::nullopt);
    appendPrintedField(out, step.growth ? std::optional<double>(step.growth->volumeGrowth) : std::nullopt);
    appendStockingFields(out, step);
}

}  // namespace

void appendStockingFields(std::string& out, const StepResult& step) {
    const std::optional<Stocking> s = stockingOf(step);
    const auto field = [&](double Stocking::*member) {
        appendPrintedField(out, s ? std::optional<double>((*s).*member) : std::nullopt);
    };
    field(&Stocking::quadraticMeanDiameter);
    field(&Stocking::percent);
    field(&Stocking::aLineBasalArea);
    field(&Stocking::bLineBasalArea);
    field(&Stocking::cLineBasalArea);
}

void appendSummaryCsvHeader(std::string& out) {
    for (const SummaryCsvColumn& column : kSummaryCsvColumns) {
        if (&column != &kSummaryCsvColumns.front()) out += ',';
        out += column.name;
    }
    out += kCsvLineEnd;
}

bool holdsSeveralEntries(std::span<const StepResult> steps) {
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (steps[i - 1].kind == StepKind::Project) return true;
    }
    return false;
}

std::vector<std::string> scheduleFields(std::span<const StepResult> steps, double standAge) {
    int yearsInAll = 0;
    for (const StepResult& step : steps) {
        if (step.kind == StepKind::Project) yearsInAll += step.projectionYears;
    }
    // Counted back from the stand's age now: a whole number of years added
    // to the age moves its whole part by as much, so each step's age is the
    // whole age its tables print.
    const int ageAtStart = wholePartInt(standAge) - yearsInAll;
    std::vector<std::string> fields;
    int years = 0;
    for (const StepResult& step : steps) {
        if (step.kind == StepKind::Project) years += step.projectionYears;
        fields.push_back(',' + std::to_string(ageAtStart + years) + ',' + std::to_string(years));
    }
    return fields;
}

std::string scheduleHeaderFields() {
    std::string fields;
    for (const SummaryCsvColumn& column : kScheduleCsvColumns) {
        fields += ',';
        fields += column.name;
    }
    return fields;
}

void appendSummaryCsvRecords(std::string& out, std::string_view stand, std::span<const StepResult> steps,
                             std::string_view moreFields, std::span<const std::string> stepFields) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        appendRecord(out, stand, static_cast<int>(i) + 1, steps[i]);
        out += moreFields;
        if (i < stepFields.size()) out += stepFields[i];
        out += kCsvLineEnd;
    }
}

std::string summaryCsvText(std::string_view stand, std::span<const StepResult> steps) {
    std::string text;
    appendSummaryCsvHeader(text);
    appendSummaryCsvRecords(text, stand, steps);
    return text;
}

std::string summaryCsvText(std::string_view stand, std::span<const StepResult> steps, double standAge) {
    if (!holdsSeveralEntries(steps)) return summaryCsvText(stand, steps);
    std::string text;
    appendSummaryCsvHeader(text);
    text.insert(text.size() - kCsvLineEnd.size(), scheduleHeaderFields());
    appendSummaryCsvRecords(text, stand, steps, {}, scheduleFields(steps, standAge));
    return text;
}

}  // namespace arbex
