// The calculation engine: load resolution, bearing loads, lives, moments and the 360-degree sweep.
#pragma once

#include "ProjectData.h"
#include "Results.h"

namespace lix {

// General calculation. Reads the data set, writes the results and what the
// calculation owns in the data set (derived loadComp elements, bearingName[3..6],
// variable-load fields and tables). Throws ArithmeticFault on an arithmetic fault.
void sCalcGen(ProjectData& d, CalcResults& r);

// Bending moment at abscissa z for block B (0 or 18) with component offset
// k (0 or 4): sets r.moment[k+1 .. k+4] and r.sectionStatus.
void sCalcMf(const ProjectData& d, CalcResults& r, double z, int B, int k);

// Polar conversion: magnitude and direction in degrees, direction in [-90, 270).
void sPolDeg(double x, double y, double& magnitude, double& direction);

} // namespace lix
