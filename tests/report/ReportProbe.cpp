// Small readers of display lists for the report tests: find a text, the lines drawn.
#include "ReportProbe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lix::probe {

// nth counts down only on matching texts. Because the decrement comes after the test, nth = 0
// returns the first match and nth = 1 the second. An empty prefix matches every text op.
const DrawOp* text(const std::vector<DrawOp>& ops, const std::string& prefix, int nth)
{
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text.compare(0, prefix.size(), prefix) == 0 && nth-- == 0)
            return &op;
    return nullptr;
}

// When several texts match, the expectation fails but the test goes on, and the first match is
// returned.
const DrawOp* only(const std::vector<DrawOp>& ops, const std::string& key)
{
    const std::vector<const DrawOp*> all = texts(ops, key);
    EXPECT_EQ(all.size(), 1u) << key;
    return all.empty() ? nullptr : all.front();
}

// Counts matches the same way as text(), but on whole-string equality.
const DrawOp* exact(const std::vector<DrawOp>& ops, const std::string& t, int nth)
{
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text == t && nth-- == 0)
            return &op;
    return nullptr;
}

std::vector<const DrawOp*> texts(const std::vector<DrawOp>& ops, const std::string& prefix)
{
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text.compare(0, prefix.size(), prefix) == 0)
            out.push_back(&op);
    return out;
}

std::vector<const DrawOp*> lines(const std::vector<DrawOp>& ops)
{
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Line)
            out.push_back(&op);
    return out;
}

// All four coordinates are compared in the given order. A line stored with its ends swapped does
// not match.
bool hasLine(const std::vector<DrawOp>& ops, double x1, double y1, double x2, double y2)
{
    const double eps = 1e-9;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Line && std::fabs(op.x1 - x1) < eps && std::fabs(op.y1 - y1) < eps &&
            std::fabs(op.x2 - x2) < eps && std::fabs(op.y2 - y2) < eps)
            return true;
    return false;
}

} // namespace lix::probe
