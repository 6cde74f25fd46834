// Arrowheads, arrows and dash-dot lines shared by the shaft schema and the load diagrams.
#pragma once

#include "Surface.h"

namespace lix {

// Closed arrowhead with its tip at (w, v); the barbs open along direction d
// (degrees), so d = 180 points right and d = 270 points up. size scales it.
void drawArrowhead(Surface& s, double w, double v, double d, double size);

// Line from (x1, y1) to (x2, y2) with an arrowhead of the given size at (x2, y2).
void drawArrow(Surface& s, double x1, double y1, double x2, double y2, double size);

// Dash-dot line of 41 steps (2 drawn, 4 gap, 15 drawn, 4 gap, ...; 252 units)
// from (x, y) in the direction (dx, dy), a unit vector; returns the end point.
void drawDashDot(Surface& s, double x, double y, double dx, double dy,
                 double& endX, double& endY);

} // namespace lix
