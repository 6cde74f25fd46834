// The plain-text summary of a LixCalc run, with the labels of the reports.
#pragma once

#include "CalcRun.h"
#include "ProjectData.h"

#include <string>

namespace lix::batch {

// General data, loading points, bearing data, loads, equivalent loads and
// lives by both methods, bending moments and the variable-load tables, each
// number rounded and written as the reports write it (decimal comma).
std::string textSummary(const ProjectData& d, const CalcRun& run);

} // namespace lix::batch
