// Text, JSON and CSV of the design studies and of the CSV output of a normal LixCalc run; what the
// chart page of a variant study draws.
#pragma once

#include "ProjectData.h"
#include "Study.h"
#include "StudyChart.h"

#include <string>
#include <vector>

namespace lix::batch {

// A number as CSV and JSON carry it: the shortest text that reads back to
// the same double, with a point ("16670", "0.25", "1e+30"); empty when not
// finite.
std::string numberText(double v);

// ---- CSV of a normal run --------------------------------------------------------

// Header and rows: file, status (ok, arithmetic or file), totalAxialLoad, and
// FrS, FrT, FaS, FaT, LhS, LhT of the conventional method (suffix _conv) and
// of the reaction centres (_rc; empty when not computed). Each ends in "\n".
std::string caseCsvHeader();
std::string caseCsvRow(const std::string& file, const std::string& status, const CaseResult& c);

// The admissible-load tables of a calculated data set, one row per angle:
// file, direction (1 base, 2 opposite rotation), angle, Kr1, Kr2 (empty with
// one variable-load point), LhS, LhT.
std::string tablesCsvHeader();
std::string tablesCsvRows(const std::string& file, const ProjectData& calculated);

// ---- Variant study ----------------------------------------------------------

std::string variantText(const std::string& file, const ProjectData& d, const VarySpec& spec,
                        const std::vector<VariantRow>& rows);
// One JSON object per row, each on its own line.
std::string variantJson(const VarySpec& spec, const std::vector<VariantRow>& rows);
// With variable loads the columns tableState, Kr1min, angle1, direction1,
// Kr2min, angle2, direction2 follow.
std::string variantCsv(const VarySpec& spec, const std::vector<VariantRow>& rows, bool variable);
// The lives of the rows as the chart page draws them, over the range of spec.
VariantChart variantChart(const VarySpec& spec, const std::vector<VariantRow>& rows);

// ---- Duty cycle -------------------------------------------------------------

std::string dutyText(const std::string& dutyFile, const DutyResult& r);
std::string dutyJson(const std::string& dutyFile, const DutyResult& r);
// One row per stage, then a row "combined" with the combined lives.
std::string dutyCsv(const DutyResult& r);

// ---- Best span --------------------------------------------------------------

std::string bestText(const std::string& file, const BestSpec& spec, const BestResult& r);
std::string bestJson(const std::string& file, const BestSpec& spec, const BestResult& r);
std::string bestCsv(const BestResult& r);

} // namespace lix::batch
