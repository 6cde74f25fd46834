// The chart page of a variant study: the lives of S and T by both methods against the parameter.
#pragma once

#include "ProjectData.h"
#include "Surface.h"

#include <string>
#include <vector>

namespace lix {

// The lives at one value of the parameter, hours. ok false: the calculation
// faulted there; hasCentres false: the reaction-centre method does not apply.
// A life that is not above 0, not finite or unlimited (kUnlimitedLife) is
// not drawn.
struct ChartPoint {
    double value = 0;
    bool ok = false;
    bool hasCentres = false;
    double conventionalLhS = 0, conventionalLhT = 0;
    double centresLhS = 0, centresLhT = 0;
};

// What the chart draws: the parameter's name and unit for the captions, the
// range of its axis (from may be above to) and the points in the order drawn.
struct VariantChart {
    std::string parameter;
    std::string unit;
    double from = 0, to = 0;
    std::vector<ChartPoint> points;
};

// One printed A4 page in the look of the printed load diagrams: the page
// header with the sigla of d, the frame, and a box with the parameter on a
// linear axis and the life on a logarithmic one (R10 grid and labels as the
// load diagrams). Continuous curves for the conventional method, dashed for
// the reaction centres; a thin line for S, a thick one for T. Points that
// fault and unlimited lives leave gaps.
std::vector<DrawOp> variantChartPage(const ProjectData& d, const VariantChart& chart);

// The values of the linear axis' labels between lo and hi: multiples of 1, 2,
// 2.5 or 5 times a power of ten, four to ten of them.
std::vector<double> axisTicks(double lo, double hi);

} // namespace lix
