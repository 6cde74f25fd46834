// The chart page of a variant study: the lives of S and T by both methods against the parameter.
#include "StudyChart.h"

#include "Diagram.h"
#include "Numbers.h"
#include "Printer.h"
#include "Results.h"
#include "TextPage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lix {

namespace {

// The box of the chart, as the load diagrams': x -180 .. 240, y 0 .. 350.
constexpr double kLeft = -180, kRight = 240, kHeight = 350;

// Line widths on paper (printer dots): the thin curve of S, the thick one of T.
constexpr double kThin = 2, kThick = 6;

// Picks one of the four curves: the method (centres true for the reaction-centre method) and the
// bearing (bearingT true for T, false for S).
struct Series {
    bool centres;
    bool bearingT;
};

// Yields the life to plot, or nothing when the point faulted, the centres method does not apply
// there, or the life is not above 0, not finite or at least kUnlimitedLife; a NaN fails h > 0 and
// is left out too.
std::optional<double> lifeOf(const ChartPoint& r, const Series& s)
{
    if (!r.ok || (s.centres && !r.hasCentres))
        return std::nullopt;
    const double h = s.centres ? (s.bearingT ? r.centresLhT : r.centresLhS)
                               : (s.bearingT ? r.conventionalLhT : r.conventionalLhS);
    if (!(h > 0) || h >= kUnlimitedLife || !std::isfinite(h))
        return std::nullopt;
    return h;
}

// A dashed line: 10 units drawn, 6 left out, the pattern running on along
// the curve (phase carries it from one segment to the next).
void dashedLine(Surface& s, double x1, double y1, double x2, double y2, double& phase)
{
    const double len = std::hypot(x2 - x1, y2 - y1);
    double done = 0;
    while (done < len) {
        const double inPattern = std::fmod(phase, 16.0);
        const bool drawn = inPattern < 10;
        // Each piece runs to the end of the current dash or gap, or to the segment's end. Example:
        // phase 13 lies in the gap, so the piece is at most 3 units and the next segment starts
        // with a new dash at phase 16.
        const double piece = std::min(len - done, drawn ? 10 - inPattern : 16 - inPattern);
        if (drawn) {
            const double a = done / len, b = (done + piece) / len;
            s.line(x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, x1 + (x2 - x1) * b, y1 + (y2 - y1) * b);
        }
        done += piece;
        phase += piece;
    }
}

} // namespace

// The step is the smallest of 1, 2, 2.5, 5 or 10 times the decade of range/7 that is not below
// range/7. Example: lo 0, hi 1 gives raw 0.1428 and decade 0.1; 1 x 0.1 is too small, so the
// multiple is 2, inverse is 10, the step is 0.2 and the ticks are 0, 0.2, ... 1.
std::vector<double> axisTicks(double lo, double hi)
{
    std::vector<double> ticks;
    const double range = hi - lo;
    // An empty, inverted or NaN range yields the single value lo.
    if (!(range > 0))
        return {lo};
    const double raw = range / 7;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    double multiple = 10;
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * decade >= raw) {
            multiple = m;
            break;
        }
    // Below 1 the decade is divided by its inverse, which is exact: 3 * 5 / 100
    // is 0.15, where 3 * 5 * 0.01 is not.
    const double inverse = decade < 1 ? std::round(1 / decade) : 0;
    const auto value = [&](double k) { return inverse > 0 ? k * multiple / inverse : k * multiple * decade; };
    const double step = value(1);
    // The 1e-9 tolerances keep ends that lie on a multiple despite rounding; a value within that
    // tolerance of zero is written as exact 0.
    for (double k = std::ceil(lo / step - 1e-9); value(k) <= hi + step * 1e-9; k += 1)
        ticks.push_back(std::fabs(value(k)) < step * 1e-9 ? 0.0 : value(k));
    return ticks;
}

// Draws on a private printer page: frame and header rule in page units, then the chart in the
// scale of the printed diagrams. The only page is returned as its drawing operations.
std::vector<DrawOp> variantChartPage(const ProjectData& d, const VariantChart& chart)
{
    const std::vector<ChartPoint>& rows = chart.points;
    Surface screen;
    Printer printer;
    TextPage tp(screen, printer, d);
    tp.sPag();
    Surface& p = printer.page();
    p.line(-3, 15, -3, 265);
    p.line(-3, 265, 157, 265);
    p.line(157, 265, 157, 15);
    const double rule = 16 + 3 * tp.st.lineHeight;
    p.line(-3, rule, 157, rule);
    p.setScale(printedDiagramScale(1, false));

    // An equal range is widened so that xOf never divides by zero: 50..50 becomes 45..55, and 0..0
    // becomes -1..1.
    double lo = chart.from, hi = chart.to;
    if (lo > hi)
        std::swap(lo, hi);
    if (hi == lo) {
        const double pad = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        lo -= pad;
        hi += pad;
    }
    const auto xOf = [&](double v) { return kLeft + (v - lo) / (hi - lo) * (kRight - kLeft); };

    const Series series[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    double lmin = 0, lmax = 0;
    bool anyLife = false, anyCentres = false, anyUnlimited = false, anyFault = false;
    // The first pass finds the life range over all four curves. A curve whose method applies but
    // whose life is dropped counts as unlimited for the note, although a non-finite or
    // non-positive life lands there too.
    for (const ChartPoint& r : rows) {
        anyFault = anyFault || !r.ok;
        anyCentres = anyCentres || (r.ok && r.hasCentres);
        for (const Series& s : series) {
            if (const auto h = lifeOf(r, s)) {
                lmin = anyLife ? std::min(lmin, *h) : *h;
                lmax = anyLife ? std::max(lmax, *h) : *h;
                anyLife = true;
            } else if (r.ok && (!s.centres || r.hasCentres)) {
                anyUnlimited = true;
            }
        }
    }

    // Captions above the box, as on the page of the load diagrams.
    const std::string name = chart.parameter + " [" + chart.unit + "]";
    p.setFont("Arial", 11, false);
    p.printAt(-180, 475, "Studio di variante - Variant study: durate Lh, ore (lives Lh, hours) - " + name);
    p.setFont("Arial", 10, false);
    p.printAt(-180, 455, "Curva continua: calcolo convenzionale (Continuous curve: conventional ratings)");
    if (anyCentres)
        p.printAt(-180, 437, "Curva a tratti: centri di spinta calcolati (Dashed curve: rated reaction centres)");
    p.printAt(-180, 419, "Linea sottile: cuscinetto S - linea spessa: cuscinetto T");
    p.printAt(-180, 401, "(Thin line: bearing S - thick line: bearing T)");
    std::string note;
    if (anyFault)
        note += "Valori con errore aritmetico non disegnati (values with an arithmetic fault not drawn). ";
    if (anyUnlimited)
        note += "Durate illimitate non disegnate (unlimited lives not drawn).";
    if (!note.empty())
        p.printAt(-180, -70, note);
    p.setFont("Arial", 11, false);

    // Box, vertical grid and labels of the parameter.
    p.rect(kLeft, 0, kRight, kHeight);
    const double cw = p.charWidth();
    for (const double v : axisTicks(lo, hi)) {
        const double x = xOf(v);
        if (x > kLeft + 1 && x < kRight - 1)
            p.line(x, 0, x, kHeight);
        // Each label is centred on its tick by its length in character widths.
        const std::string label = fVq(fs5(v)).substr(1);
        p.printAt(x - cw * static_cast<double>(label.size()) / 2, -12, label);
    }
    p.printAt(kRight - cw * static_cast<double>(name.size()), -40, name);

    // Without a drawable life there is no life range for the logarithmic axis, so the page ends
    // with the message alone.
    if (!anyLife) {
        p.printAt(-120, 200, "Nessuna durata da disegnare - no life to draw");
        tp.endPrintedPage();
        return printer.pages().front();
    }

    // Logarithmic life axis, gridded and labelled as the load diagrams'.
    const LoadAxis ax = loadAxis(lmin, lmax);
    for (int n = 1; n <= ax.gridLines; ++n)
        p.line(kLeft, ax.lineY(n), kRight, ax.lineY(n));
    for (int m = ax.firstLabel; m <= ax.lastLabel; ++m) {
        const double label = r10Label(m);
        const double chars = static_cast<double>(generalText(fq0(label)).size());
        // The x of a life label moves 9 units left for each character of its text, so that longer
        // labels move further left.
        p.printAt(-275 - 9 * (chars - 9.12), ax.lineY(m - ax.firstLabel) + 10, fVq(label));
    }
    p.printAt(-240, 372, "Lh  [h]");

    // A missing life clears joined, so the curve breaks there. The phase restarts for each curve,
    // so every dashed curve begins with a dash.
    for (const Series& s : series) {
        p.setLineWidth(s.bearingT ? kThick : kThin);
        double phase = 0;
        bool joined = false;  // a point before this one to join
        double lastX = 0, lastY = 0;
        for (const ChartPoint& r : rows) {
            const auto h = lifeOf(r, s);
            if (!h) {
                joined = false;
                continue;
            }
            const double x = xOf(r.value), y = ax.y(*h);
            // With a single row no segment is ever joined, so a short bar 6 units wide marks the
            // point instead.
            if (rows.size() == 1)
                p.line(x - 3, y, x + 3, y);
            if (joined) {
                if (s.centres)
                    dashedLine(p, lastX, lastY, x, y, phase);
                else
                    p.line(lastX, lastY, x, y);
            }
            joined = true;
            lastX = x;
            lastY = y;
        }
    }
    p.setLineWidth(2);
    tp.endPrintedPage();
    return printer.pages().front();
}

} // namespace lix
