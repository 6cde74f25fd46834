// The work of the LixCalc command, callable without a process (tests).
#pragma once

#include "Options.h"

#include <ostream>

namespace lix::batch {

constexpr int kExitOk = 0;
constexpr int kExitArithmetic = 1;
constexpr int kExitFile = 2;
constexpr int kExitUsage = 3;

// Reads the data file of o, saves it when asked, calculates and prints the
// output chosen by o on out; one line on err for every failure. Returns the
// exit status.
int runLixCalc(const Options& o, std::ostream& out, std::ostream& err);

// The whole command: parses args (without the program name), answers
// --help, and runs.
int lixCalcMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace lix::batch
