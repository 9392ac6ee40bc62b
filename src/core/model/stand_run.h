// The model for a front end: describe a stand, take it through its steps and
// read what each step produced, with no document, dialog or view. Every
// function takes values and returns values; any number of them may run at
// once on different stands.
//
//   auto started = runInitialize(description);  // a SteppedStand, or a Refusal
//   const SteppedStand& initialized = std::get<SteppedStand>(started);
//   auto thinned = runThinning(initialized, 70.0);  // to 70 sq ft per acre
//   SteppedStand grown = runProjection(std::get<SteppedStand>(thinned), 5);
//
// Or as requests, checked as the dialogs check them (plan_run.h): a stand
// described from its entries, a plan run, its results read.
//
//   Plan plan;
//   plan.initialize = request;  // an InitializeRequest: entries, limits, age, site
//   plan.steps = {ThinningRequest{ResidualBasalArea{70.0}}, ProjectionRequest{5}};
//   PlanOutcome outcome = runPlan(plan);
//   if (outcome.finished()) use(outcome.results());  // else outcome.stop->message()
//
// Units everywhere: trees per acre, DBH classes and top diameters in inches,
// heights and site index in feet, ages and periods in years, basal area in
// square feet per acre, volume in cubic feet per acre, biomass in tons
// (2000 lb) per acre. The results' figures print as the program's tables
// print them: basal areas and volumes of titles and summary lines "%.2f",
// table cells in single precision.
#pragma once

#include <vector>

#include "core/model/plan_run.h"
#include "core/model/refusal.h"
#include "core/model/requests.h"
#include "core/model/stand.h"
#include "core/model/stepped_stand.h"

namespace arbex {

// A new stand from its description (Initialize). A stand entered before
// thinning may be thinned next; one entered after thinning only projected.
StepOutcome<SteppedStand> runInitialize(const StandDescription& description);

// A projected stand carries on into its next step (carry_on.h).

// Automatic thinning of an initialized or projected stand to a residual basal area.
StepOutcome<SteppedStand> runThinning(const SteppedStand& stand, double residualBasalArea);

// Thinning by hand of an initialized or projected stand: the trees per acre each named
// class keeps (see thinByClass).
StepOutcome<SteppedStand> runThinning(const SteppedStand& stand, const std::vector<ClassCut>& cuts);

// Growth of a thinned or projected stand, or one entered after thinning, by
// 1 to 10 years.
SteppedStand runProjection(const SteppedStand& stand, int years);

}  // namespace arbex
