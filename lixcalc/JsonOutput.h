// The JSON form of a LixCalc run: results of both methods, load components, moments and tables.
#pragma once

#include "CalcRun.h"
#include "ProjectData.h"

#include <string>

namespace lix::batch {

// Kind of failure reported in the "error" key.
enum class RunError { None, Arithmetic, File };

// Shortest text that reads back to the same double ("1e+30", "0.25", "-3");
// "null" for a value that is not finite. Independent of the locale.
std::string jsonNumber(double v);

// A JSON string literal of UTF-8 text.
std::string jsonString(const std::string& s);

// One JSON object with the keys ok, error, totalAxialLoad, KzS, KzT,
// conventional, reactionCentres, loadComp, sections and variable. With an
// error every key but ok and error is null.
std::string jsonReport(const ProjectData& d, const CalcRun& run, RunError error);

} // namespace lix::batch
