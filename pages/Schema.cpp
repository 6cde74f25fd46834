// The dimensioned shaft schema: side view with bearings and loading points, cross-section with the load angles.
#include "Schema.h"

#include "DrawPrimitives.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lix {

namespace {

// Vertical factor of the figure (heights and circles); 1 on both devices.
constexpr double kVertical = 1;

// Centre of the cross-section.
constexpr double kCx = 492;
constexpr double kCy = 0;

// Point at angle a (deg) on the circle of radius r around the section centre.
double fnxc(double r, double a) { return kCx + r * fcs(a); }
double fnyc(double r, double a) { return kCy + r * fsn(a) * kVertical; }

void bearingSymbol(Surface& s, double x, const SchemaStyle& st)
{
    s.setLineWidth(st.normalWidth);
    s.line(x, -4, x, 4);
    s.setLineWidth(st.barWidth);
    s.line(x - 3, 7, x + 3, 7);
    s.line(x - 3, -7, x + 3, -7);
    s.setLineWidth(st.normalWidth);
}

// Arc from 0 to A counter-clockwise through the points of every degree, upper
// half-plane up to 180 degrees, lower half-plane beyond. The points are joined
// by lines in the pen of the schema, so the arc is as strong as the lines
// beside it.
void angleArc(Surface& s, double q, double a)
{
    const double k = kVertical;
    s.line(fnxc(q, 0), fnyc(q, 0), fnxc(q, 15), fnyc(q, 15));
    bool first = true;
    double lastX = 0, lastY = 0;
    auto to = [&](double x, double y) {
        if (first) {
            s.moveTo(x, y);
            first = false;
        } else if (std::hypot(x - lastX, y - lastY) > 1e-9 * q) {
            s.lineTo(x, y);
        } else {
            return;  // the same point again: nothing to join
        }
        lastX = x;
        lastY = y;
    };
    auto upper = [&](double deg) {
        const double x = kCx + q * fcs(deg);
        to(x, std::sqrt(std::fabs(q * q - (kCx - x) * (kCx - x))) * k);
    };
    auto lower = [&](double deg) {
        const double x = kCx + q * fcs(deg);
        to(x, -std::sqrt(std::fabs(q * q - (kCx - x) * (kCx - x))) * k);
    };
    const double top = std::min(a, 180.0);
    for (int deg = 0; deg <= top; ++deg)
        upper(deg);
    upper(top);
    if (a >= 180) {
        // Whole degrees repeat every turn: past two turns no new point appears,
        // so an absurd angle cannot flood the display list.
        const double last = std::min(a, 720.0);
        for (int deg = 180; deg <= last; ++deg)
            lower(deg);
        lower(a);
    }
}

} // namespace

SchemaGeometry schemaGeometry(const ProjectData& d)
{
    if (d.loadCount < 1 || d.loadCount > 6)
        throw std::runtime_error("schema: no loading points");
    SchemaGeometry g;
    g.zmin = fMin(0, d.param(1, 1));
    g.zmax = fMax(d.span, d.param(d.loadCount, 1));
    if (!(g.zmax - g.zmin > 0) || !std::isfinite(g.zmax - g.zmin))
        throw std::runtime_error("schema: shaft of no length");
    g.g = 250 / (g.zmax - g.zmin);
    return g;
}

std::vector<SectionAngle> sortedSectionAngles(const ProjectData& d)
{
    std::vector<SectionAngle> out;
    for (int i = 1; i <= d.loadCount && i <= 6; ++i) {
        if (i == d.variableIndex1 || i == d.variableIndex2)
            continue;
        double a = d.param(i, 2);
        if (a < 0)
            a += 360;
        out.push_back({i, a});
    }
    // Stable: equal angles keep the order of the points.
    std::stable_sort(out.begin(), out.end(),
                     [](const SectionAngle& l, const SectionAngle& r) { return l.angle < r.angle; });
    return out;
}

SchemaStyle screenSchemaStyle(int screenWidthPx, int baseFontSize)
{
    SchemaStyle st;
    const bool small = screenWidthPx <= 1000;
    st.frame = true;
    st.frameWidth = small ? 2 : 3;
    st.normalWidth = small ? 1 : 2;
    st.shaftWidth = 5;
    st.barWidth = 3;
    st.firstFont = small ? Font{"Ms Sans Serif", 10, false}
                         : Font{"Ms Sans Serif", static_cast<double>(baseFontSize + 2), true};
    return st;
}

SchemaStyle printerSchemaStyle()
{
    SchemaStyle st;
    st.frame = false;
    st.normalWidth = 2;
    st.shaftWidth = 10;
    st.barWidth = 5;
    st.firstFont = Font{"Arial", 11, false};
    return st;
}

UserScale screenSchemaScale()
{
    return UserScale{-40, 248, 720, -496};
}

UserScale printerSchemaScale()
{
    const double top = 14270.0 / 33.0, bottom = -27310.0 / 33.0;
    return UserScale{-133, top, 890, bottom - top};
}

void drawSchema(Surface& s, const ProjectData& d, const SchemaStyle& st)
{
    const SchemaGeometry geo = schemaGeometry(d);
    const double k = kVertical;
    const double xS = geo.xS();
    const double xT = geo.xT(d.span);
    const int n = d.loadCount;

    s.setFont(st.firstFont.name, st.firstFont.size, st.firstFont.bold);
    if (st.frame) {
        s.setLineWidth(st.frameWidth);
        s.rect(-35, 243, 675, -243);
    }

    // Side view: shaft and axis z.
    s.setLineWidth(st.shaftWidth);
    s.line(25, 0, 275, 0);
    s.setLineWidth(st.normalWidth);
    s.point(297, 0);
    s.line(297, 0, 319, 0);
    drawArrowhead(s, 320, 0, 180, 8);
    s.printAt(310, -14, "z");

    // Bearings.
    bearingSymbol(s, xS, st);
    s.printAt(xS - 6, 35, "S");
    bearingSymbol(s, xT, st);
    s.printAt(xT - 6, 35, "T");

    // Axis y at S.
    s.line(xS, 55 * k, xS, 75 * k);
    s.line(xS, 100 * k, xS, 126 * k);
    drawArrowhead(s, xS, 126 * k, 270, 8);
    s.printAt(xS - 25, 126 * k + 4, "y");

    // Span.
    s.line(xT, 55 * k, xT, 75 * k);
    s.line(xS, 65 * k, xT, 65 * k);
    drawArrowhead(s, xS, 65 * k, 0, 4);
    drawArrowhead(s, xT, 65 * k, 180, 4);
    s.setFontSize(9.6);
    s.printAt(xS + 0.35 * (xT - xS), 84 * k, fVq(shownValue(d.span)));

    // Abscissae of the loading points, one dimension line below the other.
    for (int i = 1; i <= n; ++i) {
        const double xi = geo.x(d.param(i, 1));
        const double li = -65 - 24 * (i - 1);
        drawArrow(s, xS, li, xi, li, 4);
        s.line(xi, -4, xi, 4);
        s.line(xi, li - 6, xi, -45);
        s.printAt(xi - 6.8, -16, generalText(i));
    }
    const double lLast = -65 - 24 * n;
    s.line(xS, lLast + 18, xS, -15);

    // Cross-section: dash-dot axes.
    s.setFontSize(12);
    double ex = 0, ey = 0;
    drawDashDot(s, 366, 0, 1, 0, ex, ey);
    drawArrowhead(s, ex, ey, 180, 8);
    s.printAt(606, -14, "x");
    drawDashDot(s, kCx, -126 * k, 0, k, ex, ey);
    drawArrowhead(s, ex, ey, 270, 8);
    s.printAt(467, 126 * k + 4, "y");

    // Angular positions of the fixed points, innermost first.
    const std::vector<SectionAngle> order = sortedSectionAngles(d);
    const double m = 100.0 / (n + 1);
    const double reach = n <= 3 ? 20 : 10;
    const double head = n <= 3 ? 6 : 4;
    for (std::size_t j = 1; j <= order.size(); ++j) {
        const double a = order[j - 1].angle;
        const double q = 7 + j * m;
        angleArc(s, q, a);
        drawArrow(s, kCx, kCy, fnxc(q + reach, a), fnyc(q + reach, a), head);
    }
    s.setFontSize(9.6);
    for (std::size_t j = 1; j <= order.size(); ++j)
        s.printAt(kCx + j * m, 0, generalText(order[j - 1].point));
}

void showSchema(const ProjectData& d, TextPage& page)
{
    Surface& screen = page.screen();
    screen.clear();
    page.st.outputDevice = 1;
    screen.setScale(screenSchemaScale());
    drawSchema(screen, d, screenSchemaStyle(page.st.screenWidthPx, page.st.baseFontSize));
}

void printSchema(const ProjectData& d, TextPage& page)
{
    // A page left open by an interrupted print must not carry over.
    Printer& printer = page.printer();
    if (printer.hasOpenPage())
        printer.page().clear();
    page.st.outputDevice = 2;
    Surface& p = printer.page();
    p.setScale(printerSchemaScale());
    drawSchema(p, d, printerSchemaStyle());
}

} // namespace lix
