// The studies and the CSV output as LixCalc runs them: files read, output printed, exit status.
#pragma once

#include "Options.h"

#include <ostream>
#include <string>
#include <vector>

namespace lix::batch {

// --duty, --vary, --best: reads the files, runs the study, prints it on out
// (or writes the chart with --pdf); one line on err for a failure. Returns
// the exit status.
int runStudy(const Options& o, std::ostream& out, std::ostream& err);

// --csv (and --csv --tables) of the data files: a header row, then the rows
// of each file in turn; one line on err for each failure. Returns the worst
// status.
int runCsvOutput(const Options& o, const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

} // namespace lix::batch
