// The work of the LixCalc command, callable without a process (tests).
#pragma once

#include "Options.h"

#include <istream>
#include <ostream>

namespace lix::batch {

constexpr int kExitOk = 0;
constexpr int kExitArithmetic = 1;
constexpr int kExitFile = 2;
constexpr int kExitUsage = 3;

// Reads each data file of o (the names on in for "-"), saves it when asked,
// calculates and prints the output chosen by o on out; one line on err for
// every failure. Returns the exit status, the worst of the files; stops early
// when out fails.
int runLixCalc(const Options& o, std::istream& in, std::ostream& out, std::ostream& err);

// The whole command: parses args (without the program name), answers --help
// and --version, runs, and flushes out. Output that could not be written is a
// failure: one line on err and status kExitFile at least.
int lixCalcMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The same with nothing on standard input.
int lixCalcMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace lix::batch
