// The calculation engine: load resolution, bearing loads, lives, moments and the 360-degree sweep.
#pragma once

#include "Polar.h"
#include "ProjectData.h"
#include "Results.h"

namespace lix {

// General calculation. Reads the data set, writes the results and what the
// calculation owns in the data set (derived loadComp elements, bearingName[3..6],
// variable-load fields and tables). Throws ArithmeticFault on an arithmetic fault.
//
// - On a fault nothing is changed: the data set and the results stay as they
//   were before the call (the calculation works on copies). A loading-point
//   count above 6 or a variable-load point number outside 1..6 is reported
//   the same way, since such a data set cannot be calculated.
// - No infinity or NaN ever reaches a result or a table.
// - A bearing whose equivalent load is 0 has an unlimited life, stored as
//   kUnlimitedLife (1E+30 h).
// - The reaction-centre iteration stops after 1000 rounds at most; the last
//   round's values stand and r.reactionCentresSettled is false.
// - In the sweep, when the fixed radial bearing loads give an initial step
//   below 1 N, the step is the largest power of ten strictly below half the
//   larger load rating C of S and T, and at least 1.
// - A required life of 0.1 h or less is out of reach for the sweep: empty
//   tables and tableState -1, the results holding the fixed loads alone.
// - The caller's floating-point status flags are left as they were.
void sCalcGen(ProjectData& d, CalcResults& r);

// Bending moment at abscissa z for block B (0 or 18) with component offset
// k (0 or 4): sets r.moment[k+1 .. k+4] and r.sectionStatus.
// The loading points are taken in increasing abscissa (equal abscissae in
// their numbering order), so the moments do not depend on how the points
// are numbered. Throws ArithmeticFault, changing nothing, if a moment
// overflows.
void sCalcMf(const ProjectData& d, CalcResults& r, double z, int B, int k);

// The moments at abscissa z by both methods, on the results of a general
// calculation: the conventional block, then, with the reaction centres
// computed and the section in field, their block. Throws ArithmeticFault if a
// moment overflows.
SectionMoments sectionMoments(const ProjectData& d, const CalcResults& r, double z);

// What a command computes before its output: the general calculation, then
// the moments at every section into r.sections. Throws as sCalcGen; a moment
// that overflows does not end it (r.momentFault, see CalcResults).
void calculate(ProjectData& d, CalcResults& r);


} // namespace lix
