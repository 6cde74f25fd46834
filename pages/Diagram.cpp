// Load diagrams: admissible variable radial load over the angle, on a logarithmic scale, on screen and paper.
#include "Diagram.h"

#include "Numbers.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace lix {

namespace {

// x of the angle a (degrees): 0 at -180, 30 degrees every 35 units.
double angleX(double a) { return -180 + a * 35.0 / 30.0; }

// The x of each angle label from 0 to 330, set by hand near angleX of that angle so that the text
// sits centred under its grid line.
const double kAngleLabelX[12] = {-183, -156, -120.5, -85, -54.5, -19.5,
                                 15.5, 50.5, 85.5, 120.5, 155.5, 190.5};

const char* const kCaptionBaseLeft1 =
    "Curva continua: rotazione sinistra (Continuous curve: Counterclockwise motion)";
const char* const kCaptionBaseLeft2 = "Curva a tratti: rotazione destra (Dashed curve: Clockwise motion)";
const char* const kCaptionBaseRight1 = "Curva continua: rotazione destra (Continuous curve: Clockwise motion)";
const char* const kCaptionBaseRight2 =
    "Curva a tratti: rotazione sinistra (Dashed curve: Counterclockwise motion)";
const char* const kRequiredLife = "Durata minima richiesta, ore (minimum required life, hours): ";

// A which of 2 picks the second variable load; any other value picks the first.
const IndexedArray<double, 0, 73>& tableOf(const ProjectData& d, int which)
{
    return which == 2 ? d.varLoad2 : d.varLoad1;
}

int pointOf(const ProjectData& d, int which)
{
    return which == 2 ? d.variableIndex2 : d.variableIndex1;
}

std::string rotationText(const ProjectData& d)
{
    return d.baseRotation == 1 ? "Rotazione sinistra" : "Rotazione destra";
}

// Width of the Greek letter alpha in user units, so that the "k" of the angle
// title follows it: about 0.63 em, converted through the device's points per
// unit (96 dpi screens spanning the 720 units of the window width, or the
// 720 units over the 210 mm of the sheet).
double alphaWidth(double fontPt, bool printer, int screenWidthPx)
{
    // With 12 pt on paper: 7.56 pt is 2.67 mm, or about 9.1 units. On a 1280-pixel screen: 10.08
    // px, or about 5.7 units. A width of 0 or less is taken as 1280.
    const double em = 0.63 * fontPt;
    if (printer)
        return em * 25.4 / 72.0 * 720.0 / 210.0;
    return em * 96.0 / 72.0 * 720.0 / (screenWidthPx > 0 ? screenWidthPx : 1280);
}

// Box, grid, angle labels and load labels, and the title of the load axis.
void drawFrameAndLabels(Surface& s, const ProjectData& d, TextPage& page, const LoadAxis& ax, int which,
                        bool printer)
{
    const OutputState& o = page.st;

    // The box spans x −180 to 240, twelve 35-unit columns of 30 degrees each, and y 0 to 350. The
    // eleven inner verticals run from −145 to 205.
    s.rect(-180, 0, 240, 350);
    for (int i = 0; i < 11; ++i) {
        const double x = -145 + 35 * i;
        s.line(x, 0, x, 350);
    }

    for (int i = 0; i < 12; ++i)
        s.printAt(kAngleLabelX[i], -12, std::to_string(30 * i));

    // Axis title of the angles: alpha followed by k.
    const double titleY = printer ? -10 : -12;
    double alphaPt = 12;
    // Paper and narrow screens use 12 pt normal; wider screens use the base font plus 3, bold.
    // alphaPt keeps that size for the offset of the "k".
    if (printer || o.screenWidthPx <= 1000) {
        s.setFont("Symbol", 12, false);
    } else {
        alphaPt = o.baseFontSize + 3;
        s.setFont("Symbol", alphaPt, true);
    }
    s.printAt(230, titleY, "α");
    if (printer)
        s.setFont("Times New Roman", 12, false);
    else
        page.restoreTextFont();
    s.printAt(230 + alphaWidth(alphaPt, printer, o.screenWidthPx), titleY, "k");
    page.restoreTextFont();

    for (int n = 1; n <= ax.gridLines; ++n)
        s.line(-180, ax.lineY(n), 240, ax.lineY(n));

    // Label m stands for r10Label(m), about 10^(m/10), on the line m − firstLabel above the bottom
    // edge. Each character beyond the reference count moves the text 9 units left, so the labels
    // end at one right margin.
    for (int m = ax.firstLabel; m <= ax.lastLabel; ++m) {
        const double label = r10Label(m);
        const double chars = static_cast<double>(generalText(fq0(label)).size());
        s.printAt(-275 - 9 * (chars - 9.12), ax.lineY(m - ax.firstLabel) + 10, fVq(label));
    }

    // The first character of generalText's result is dropped before it is appended.
    s.printAt(-240, 360, "Kr  #" + generalText(pointOf(d, which)).substr(1));
}

// The continuous curve of the base direction and, when both directions were
// swept, the dashed curve of the opposite one.
void drawCurves(Surface& s, const ProjectData& d, const LoadAxis& ax, int which)
{
    const auto& L = tableOf(d, which);
    // The base curve joins entries 0 to 36 at 10 degrees each. The dashed curve joins 37 to 73,
    // where entry 37 is 0 degrees of the opposite direction.
    for (int j = 1; j <= 36; ++j)
        s.line(angleX(10 * (j - 1)), ax.y(L[j - 1]), angleX(10 * j), ax.y(L[j]));
    if (d.directionState == 0)
        return;
    // Steps 2, 5, 8, ... are left out: the pen only moves over them.
    for (int step = 1; step <= 36; ++step) {
        const int j = 37 + step;
        const double x2 = angleX(10 * step), y2 = ax.y(L[j]);
        // Of every three segments two are drawn and one is skipped: steps 1 and 3 draw, step 2
        // only moves.
        if (step % 3 == 2)
            s.moveTo(x2, y2);
        else
            s.line(angleX(10 * (step - 1)), ax.y(L[j - 1]), x2, y2);
    }
}

LoadAxis axisOf(const ProjectData& d, int which)
{
    // diagramRange throws on any entry that is not a finite positive number, so this call also
    // validates the table.
    double lmin = 0, lmax = 0;
    diagramRange(d, which, lmin, lmax);
    return loadAxis(lmin, lmax);
}

} // namespace

double r10Label(int j)
{
    static const double base[10] = {100, 125, 160, 200, 250, 315, 400, 500, 630, 800};
    // The decade is j/10 rounded down for negatives too: j = −3 gives −1. The ten bases follow
    // 100·10^(k/10), so j = 23 gives 200 (about 10^2.3) and j = −3 gives 0.5, rounded to two
    // decimals here.
    const int decade = j >= 0 ? j / 10 : -((-j + 9) / 10);
    const double v = base[j - 10 * decade] * std::pow(10.0, decade - 2);
    if (j >= 16)
        return fq0(v);
    if (j >= 0)
        return fq1(v);
    const double scale = std::pow(10.0, 1 - decade);
    return std::floor(v * scale + 0.5) / scale;
}

double LoadAxis::y(double load) const
{
    // log10 of the load maps linearly from t (y = 0) to u (y = 350).
    return (std::log10(load) - t) * 350 / (u - t);
}

double LoadAxis::lineY(int n) const
{
    // One tenth of a decade is 35/(u − t) units, so line n lies at log10 = t + n/10.
    return n * 35 / (u - t);
}

LoadAxis loadAxis(double lmin, double lmax)
{
    LoadAxis ax;
    ax.t = fq1(std::log10(lmin) - 0.2);
    ax.u = fq1(std::log10(lmax) + 0.2);
    ax.gridLines = static_cast<int>(fq0((ax.u - ax.t) * 10 - 1));
    ax.firstLabel = static_cast<int>(fq0(10 * ax.t));
    ax.lastLabel = static_cast<int>(fq0(10 * ax.u - 1));
    return ax;
}

void diagramRange(const ProjectData& d, int which, double& lmin, double& lmax)
{
    const auto& L = tableOf(d, which);
    // Only entries 0–36 are checked when just the base direction was swept; otherwise all entries
    // up to 73. Every entry must be positive for log10.
    const int last = d.directionState == 0 ? 36 : 73;
    lmin = lmax = L[0];
    for (int j = 0; j <= last; ++j) {
        if (!(L[j] > 0) || !std::isfinite(L[j]))
            throw std::runtime_error("load diagram: table entry not above 0");
        lmin = fMin(lmin, L[j]);
        lmax = fMax(lmax, L[j]);
    }
}

UserScale printedDiagramScale(int which, bool twoDiagrams)
{
    // A single diagram fills the sheet. With two, both share the x range and differ only in the
    // vertical origin, so diagram 1 sits above diagram 2.
    if (!twoDiagrams)
        return UserScale{-360, 750, 720, -1300};
    return which == 1 ? UserScale{-360, 635, 720, -1300} : UserScale{-360, 1150, 720, -1300};
}

UserScale screenDiagramScale()
{
    return UserScale{-360, 450, 720, -540};
}

void drawDiagramScreen(const ProjectData& d, TextPage& page, int which)
{
    const LoadAxis ax = axisOf(d, which);
    const bool small = page.st.screenWidthPx <= 1000;

    page.sScalV();
    Surface& s = page.screen();
    s.setScale(screenDiagramScale());

    // Wider screens get heavier lines, and the curves are always one step heavier than the frame.
    s.setLineWidth(small ? 1 : 2);
    drawFrameAndLabels(s, d, page, ax, which, false);
    s.setLineWidth(small ? 2 : 3);
    drawCurves(s, d, ax, which);

    // The two captions explain solid against dashed only when the opposite direction was swept;
    // otherwise one line names the base rotation.
    if (d.directionState != 0) {
        s.printAt(-250, 415, d.baseRotation == 1 ? kCaptionBaseLeft1 : kCaptionBaseRight1);
        s.printAt(-250, 395, d.baseRotation == 1 ? kCaptionBaseLeft2 : kCaptionBaseRight2);
    } else {
        s.printAt(-100, 400, rotationText(d));
    }
    s.printAt(-200, -45, kRequiredLife + generalText(shownValue(d.requiredLife)));
}

void drawDiagramPrinted(const ProjectData& d, TextPage& page, int which)
{
    const LoadAxis ax = axisOf(d, which);
    Surface& p = page.printer().page();

    p.setFont("Arial", 10, false);
    // On paper both captions and the required life are always printed above the diagram. The
    // rotation name is added when only one direction was swept.
    p.printAt(-180, 410, d.baseRotation == 1 ? kCaptionBaseLeft1 : kCaptionBaseRight1);
    p.printAt(-180, d.baseRotation == 1 ? 390 : 395,
              d.baseRotation == 1 ? kCaptionBaseLeft2 : kCaptionBaseRight2);
    p.setFont("Arial", 11, false);
    p.printAt(-180, 435, kRequiredLife + generalText(shownValue(d.requiredLife)));

    drawFrameAndLabels(p, d, page, ax, which, true);
    drawCurves(p, d, ax, which);

    if (d.directionState == 0)
        p.printAt(-100, 400, rotationText(d));
}

void printDiagrams(const ProjectData& d, TextPage& page)
{
    const bool two = d.variableIndex2 != 0;
    // Refuse before the page is begun, so no half-drawn page is left open.
    axisOf(d, 1);
    if (two)
        axisOf(d, 2);

    // A page already open is cleared before sPag, so the diagrams never draw over earlier output.
    Printer& printer = page.printer();
    if (printer.hasOpenPage())
        printer.page().clear();
    page.sPag();
    Surface& p = printer.page();
    // The border and the rule under the heading are drawn in page units, before any diagram scale
    // is set. The line at 147 separates the two diagrams when there are two.
    p.line(-3, 15, -3, 265);
    p.line(-3, 265, 157, 265);
    p.line(157, 265, 157, 15);
    const double rule = 16 + 3 * page.st.lineHeight;
    p.line(-3, rule, 157, rule);
    if (two)
        p.line(-3, 147, 157, 147);

    p.setScale(printedDiagramScale(1, two));
    drawDiagramPrinted(d, page, 1);
    if (two) {
        p.setScale(printedDiagramScale(2, true));
        drawDiagramPrinted(d, page, 2);
    }
    page.endPrintedPage();
}

void drawDiagramChoice(const ProjectData& d, TextPage& tp)
{
    // The plural is used when there are two variable points.
    const std::string w = d.variableIndex2 != 0 ? "Diagrammi " : "Diagramma ";
    tp.st.screenY = 62;
    // The first entry is placed with lineStep 0, and the second follows at a step of 1.25.
    tp.st.lineStep = 0;
    tp.sL0y();
    tp.print("   1:  " + w + "in video");
    tp.st.lineStep = 1.25;
    tp.sL0y();
    tp.print("   2:  " + w + "in stampa");
}

} // namespace lix
