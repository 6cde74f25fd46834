// The JSON form of a LixCalc run: results of both methods, load components, moments and tables.
#pragma once

#include "CalcRun.h"
#include "ProjectData.h"

#include <string>

namespace lix::batch {

// Kind of failure reported in the "error" key.
enum class RunError { None, Arithmetic, File };

// One JSON object on one line (ended by a newline) with the keys ok, error,
// totalAxialLoad, KzS, KzT, conventional, reactionCentres, loadComp, sections
// and variable, in this order; with file non-null the key "file" comes first.
// With an error every key but file, ok and error is null. Numbers are the
// shortest text that reads back to the same double ("1e+30", "0.25", "-3.0");
// a value that is not finite is null. Text that is not UTF-8 (a file name)
// gets U+FFFD for its bad bytes.
std::string jsonReport(const ProjectData& d, const CalcRun& run, RunError error, const std::string* file = nullptr);

} // namespace lix::batch
