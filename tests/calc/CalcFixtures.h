// Comparison of data sets and results for the engine tests; the data sets themselves are in tests/fixtures.
#pragma once

#include "DataSets.h"
#include "Engine.h"
#include "ProjectData.h"
#include "Results.h"

#include <string>

namespace lix::test {

// Every field of two data sets is the same, bit for bit for the numbers.
bool sameData(const ProjectData& a, const ProjectData& b, std::string* why = nullptr);
bool sameResults(const CalcResults& a, const CalcResults& b);

} // namespace lix::test
