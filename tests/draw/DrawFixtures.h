// Display-list queries shared by the drawing tests (their data sets are built
// with tests/fixtures).
#pragma once

#include "DataSetBuilder.h"
#include "LixState.h"
#include "ProjectData.h"
#include "Surface.h"

#include <cmath>
#include <string>
#include <vector>

namespace lix::test {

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
