/*
 * Builds the summary CSV as text, one record per StepResult, appended to a string the caller owns.
 * The field helpers write their leading comma before they look at the value, so a missing number
 * leaves an empty field and later columns keep their place. appendRecord writes no line end, which
 * lets appendSummaryCsvRecords add further fields first. The schedule's columns are made apart as
 * finished strings and have to go into both the header and the records.
 */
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

// The writes follow kSummaryCsvColumns one for one, so a change of order there needs the same
// change here. A first step that projects 10 years starts "name,1,project,10".
void appendRecord(std::string& out, std::string_view stand, int number, const StepResult& step) {
    appendCsvField(out, stand);
    out += ',' + std::to_string(number) + ',';
    out += operationName(step.kind);
    out += ',';
    // Other steps leave the years empty instead of 0.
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

// Without a stocking this adds five bare commas, so the record keeps its width.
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

void appendSummaryCsvHeader(std::string& out) { appendCsvHeader(out, kSummaryCsvColumns); }

std::vector<std::string> scheduleFields(std::span<const StepResult> steps, double standAge) {
    std::vector<std::string> fields;
    for (const std::optional<ScheduleAge>& place : scheduleAges(steps, wholePartInt(standAge))) {
        // An age of 50 reached 10 years after the start gives ",50,10"; a step without a place
        // still fills both columns.
        fields.push_back(place
                             ? ',' + std::to_string(place->age) + ',' + std::to_string(place->yearsSinceStart)
                             : std::string(",,"));
    }
    return fields;
}

std::string scheduleHeaderFields() {
    std::string fields;
    for (const OutputColumn& column : kScheduleCsvColumns) {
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
        // Steps past the end of stepFields get none, so the default empty span adds nothing.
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
    // A history without several entries gets the same text as the overload without an age.
    if (!holdsSeveralEntries(steps)) return summaryCsvText(stand, steps);
    std::string text;
    appendSummaryCsvHeader(text);
    // The header already ends in kCsvLineEnd, so the names go in just before it; appended, they
    // would start the next line.
    text.insert(text.size() - kCsvLineEnd.size(), scheduleHeaderFields());
    appendSummaryCsvRecords(text, stand, steps, {}, scheduleFields(steps, standAge));
    return text;
}

}  // namespace arbex
