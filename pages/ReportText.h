// Plain-text form of screen pages, and the whole screen report as text for the batch command.
#pragma once

#include "ProjectData.h"
#include "Results.h"
#include "Surface.h"

#include <string>
#include <vector>

namespace lix {

// Width of one character column of the text form, in screen units: the width
// of a digit as the right-aligned numbers of the report count it.
constexpr double kTextColumnWidth = 1.9;

// The texts of a display list as lines: texts whose tops lie within one unit
// of each other form a line, ordered by x; each text starts at the column of
// its x (at least one blank after the text before it), and a text that starts
// less than 3 units after the previous one (a Greek letter and its label)
// follows it directly. Lines and other drawing are left out.
std::vector<std::string> displayListText(const std::vector<DrawOp>& ops);

// The screen report of a calculated data set (calculate) page by page, as the
// key presses of the user would show it, as text, pages separated by a line
// holding a form feed. Stops after the last page, after the variable-load
// tables, or at the required-life prompt, whose caption then stands alone on
// the last page. An ArithmeticFault of the report reaches the caller.
std::string screenReportText(const ProjectData& d, const CalcResults& r);

} // namespace lix
