// Arrowheads, arrows and dash-dot lines shared by the shaft schema and the load diagrams.
#include "DrawPrimitives.h"

#include "Polar.h"
#include "Numbers.h"

namespace lix {

void drawArrowhead(Surface& s, double w, double v, double d, double size)
{
    // The two barb points lie 2·size from the tip, 18 degrees either side of d, and the back point
    // lies only 1.284·size out along d, so the outline is notched at its back.
    const double ax = w + 2 * size * fcs(d - 18), ay = v + 2 * size * fsn(d - 18);
    const double bx = w + 1.284 * size * fcs(d), by = v + 1.284 * size * fsn(d);
    const double cx = w + 2 * size * fcs(d + 18), cy = v + 2 * size * fsn(d + 18);
    s.line(w, v, ax, ay);
    s.line(ax, ay, bx, by);
    s.line(bx, by, cx, cy);
    s.line(cx, cy, w, v);
}

void drawArrow(Surface& s, double x1, double y1, double x2, double y2, double size)
{
    s.line(x1, y1, x2, y2);
    double magnitude = 0, direction = 0;
    sPolDeg(x2 - x1, y2 - y1, magnitude, direction);
    // The direction runs from the start to the end point; adding 180 makes the barbs open back
    // towards the start, with the tip on the end point.
    drawArrowhead(s, x2, y2, direction + 180, size);
}

void drawDashDot(Surface& s, double x, double y, double dx, double dy,
                 double& endX, double& endY)
{
    static const double steps[4] = {2, 4, 15, 4};
    // Even steps are drawn and odd ones skipped: 41 steps are ten cycles of 25 units plus a final
    // drawn 2, so the line ends on a dash.
    for (int i = 0; i < 41; ++i) {
        const double len = steps[i % 4];
        const double nx = x + len * dx, ny = y + len * dy;
        if (i % 2 == 0)
            s.line(x, y, nx, ny);
        x = nx;
        y = ny;
    }
    endX = x;
    endY = y;
}

} // namespace lix
