// Data sets and display-list queries shared by the drawing tests.
#pragma once

#include "LixState.h"
#include "ProjectData.h"
#include "Surface.h"

#include <cmath>
#include <string>
#include <vector>

namespace lix::test {

struct Pt {
    double z, alfa;
};

// Generic loading points at the given abscissae and angles on a shaft of the given span.
inline void setPoints(ProjectData& d, double span, const std::vector<Pt>& pts)
{
    d.span = span;
    d.loadCount = static_cast<Integer>(pts.size());
    for (int i = 1; i <= d.loadCount; ++i) {
        d.param(i, 1) = pts[i - 1].z;
        d.param(i, 2) = pts[i - 1].alfa;
    }
}

inline std::vector<DrawOp> opsOf(const std::vector<DrawOp>& ops, DrawOp::Kind k)
{
    std::vector<DrawOp> out;
    for (const auto& op : ops)
        if (op.kind == k)
            out.push_back(op);
    return out;
}

inline const DrawOp* findText(const std::vector<DrawOp>& ops, const std::string& text, std::size_t nth = 0)
{
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text && op.text == text && nth-- == 0)
            return &op;
    return nullptr;
}

inline bool near(double a, double b, double tol = 1e-9) { return std::fabs(a - b) <= tol; }

} // namespace lix::test
