// The chart page of a variant study: the lives of S and T by both methods against the parameter.
#pragma once

#include "ProjectData.h"
#include "Study.h"
#include "Surface.h"

#include <vector>

namespace lix::batch {

// One printed A4 page in the look of the printed load diagrams: the page
// header with the sigla, the frame, and a box with the parameter on a linear
// axis and the life on a logarithmic one (R10 grid and labels as the load
// diagrams). Continuous curves for the conventional method, dashed for the
// reaction centres; a thin line for S, a thick one for T. Rows that fault
// and unlimited lives leave gaps.
std::vector<DrawOp> variantChartPage(const ProjectData& d, const VarySpec& spec,
                                     const std::vector<VariantRow>& rows);

// The values of the linear axis' labels between lo and hi: multiples of 1, 2,
// 2.5 or 5 times a power of ten, four to ten of them.
std::vector<double> axisTicks(double lo, double hi);

} // namespace lix::batch
