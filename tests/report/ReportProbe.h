// Small readers of display lists for the report tests: find a text, the lines drawn.
#pragma once

#include "Surface.h"

#include <string>
#include <vector>

namespace lix::probe {

// First text op whose text starts with prefix; nullptr when none.
const DrawOp* text(const std::vector<DrawOp>& ops, const std::string& prefix, int nth = 0);
// The nth text op whose text is exactly t; nullptr when none.
const DrawOp* exact(const std::vector<DrawOp>& ops, const std::string& t, int nth = 0);
// The one text op whose text starts with key; a failure when none or several do.
// A short key names a caption whose words the report goldens hold.
const DrawOp* only(const std::vector<DrawOp>& ops, const std::string& key);
// All text ops whose text starts with prefix.
std::vector<const DrawOp*> texts(const std::vector<DrawOp>& ops, const std::string& prefix);
// Line ops.
std::vector<const DrawOp*> lines(const std::vector<DrawOp>& ops);
// A horizontal line from x1 to x2 at y (within 1e-9).
bool hasLine(const std::vector<DrawOp>& ops, double x1, double y1, double x2, double y2);

} // namespace lix::probe
