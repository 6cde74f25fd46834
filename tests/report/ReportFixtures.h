// Data sets of the report tests: each one exercises a group of the report's row conditions.
#pragma once

#include "ProjectData.h"

#include <string>
#include <vector>

namespace lix::testdata {

// Plain bearings, two generic loads (one with Ka at a diameter), a long sigla,
// sections at a loading point, in the field and out of it; positive thrust.
ProjectData plainBearings();
// S axially blocked: deep-groove S with C0 and clearance C3, T without C0 and
// without diameter; cylindrical and bevel gear, overhung generic load; the
// reaction-centre column; no sections.
ProjectData deepGrooveBlocked();
// Tapered roller pair in O with five loading points (every worm kind), clearance
// normal and C4, sections out of both fields, out of the reaction-centre field
// only, at a loading point and in the field.
ProjectData obliquePairInO();
// Both bearings axially free, negative thrust, a bearing without load (unlimited life).
ProjectData bothFreeNegativeThrust();
// One variable-load point, base rotation left, T much stronger than needed.
ProjectData variableOnePoint();
// Two variable-load points in ratio 0.5 among four points, base rotation right.
ProjectData variableTwoPoints();
// A required life the bearings cannot reach even without the variable load.
ProjectData variableUnreachable();
// Oblique pair with six loading points, each with Ka at a diameter, and a
// section at every point: long moment pages, moments above and below 10000 Nm.
ProjectData sixSectionsAtPoints();

struct NamedData {
    std::string name;
    ProjectData (*make)();
};
// The data sets that have golden report texts.
std::vector<NamedData> goldenDataSets();

} // namespace lix::testdata
