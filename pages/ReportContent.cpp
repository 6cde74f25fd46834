// Report content written once for both devices: the blocks shared by the screen pages and the printed pages.
#include "ReportContent.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace lix::report {

// The rounding keeps a value too large for it as it is, so only a value that
// has no text at all is refused.
std::string fmtI(double q) { return fVq(shownValue(fq0(q))); }
std::string fmtD1(double q) { return fVq(shownValue(fq1(q))); }
std::string fmtD2(double q) { return fVq(shownValue(fq2(q))); }
std::string fmtD3(double q) { return fVq(shownValue(fq3(q))); }
std::string fmtD4(double q) { return fVq(shownValue(fq4(q))); }
std::string fmtD5(double q) { return fVq(shownValue(fq5(q))); }
std::string fmtS4(double q) { return fVq(shownValue(fs4(q))); }
std::string fmtS5(double q) { return fVq(shownValue(fs5(q))); }
// No rounding: the value goes to the display text as it is, as for the span and the required life.
std::string fmtRaw(double q) { return fVq(shownValue(q)); }

// ---- Writer -------------------------------------------------------------------

void Writer::step(double n)
{
    // The step is stored in the page state before the feed and stays there afterwards, so later
    // code sees the last step used.
    tp.st.lineStep = n;
    tp.sL0y();
}

void Writer::at(double x, const std::string& text)
{
    tp.printAtX(x, text);
}

void Writer::greek(double x, const char* letter, const std::string& text)
{
    // The letter is placed at x, and the text is printed with no x of its own, so it follows the
    // letter from wherever the letter leaves the cursor.
    tp.st.cursorX = x;
    tp.sLq(letter);
    tp.print(text);
}

void Writer::number(double x, double q)
{
    // The cursor x is the point that the number's last integer digit is aligned on, not where the
    // number starts.
    tp.st.cursorX = x;
    tp.sDl(q);
}

void Writer::rule()
{
    // Spans -3 to 157, the same width as the frame that the printed report draws round its pages.
    dev().line(-3, y(), 157, y());
}

void Writer::line(double x1, double y1, double x2, double y2)
{
    dev().line(x1, y1, x2, y2);
}

void Writer::fontSize(double screenSize, double paperSize)
{
    // Paper always switches to Arial with the given size, while the screen changes only the size
    // and keeps its own font name and weight.
    if (paper())
        dev().setFont("Arial", paperSize, false);
    else
        dev().setFontSize(screenSize);
}

namespace {

// Letter of bearing b (1 = S, 2 = T).
std::string letter(int b) { return b == 1 ? "S" : "T"; }

// Printed text of a bearing life: a life without limit (no equivalent load) is
// written out in words rather than as a huge number.
std::string lifeText(double life, std::string (*fmt)(double))
{
    // A life at or above the unlimited threshold becomes " illim."; the leading space keeps it one
    // space from the "=" before it, as numbers are.
    return life >= kUnlimitedLife ? std::string(" illim.") : fmt(life);
}

// Literature reference of the reaction-centre method: the method is this
// program's own alternative calculation.
constexpr const char* kCentresReference = "- calcolo alternativo - Lix own method";

} // namespace

// ---- General data and loading points ----------------------------------------------

void generalData(Writer& w, double firstStep)
{
    const ProjectData& d = w.d;
    // With a firstStep of 0, as the printed report passes, the first line is written on the
    // current line.
    w.step(firstStep);
    w.at(0, "Albero isostatico - Isostatic shaft.    Unità di misura - Unit system:  mm , N , Nm , DEG");
    w.step(1);
    w.at(0, "Giri/min - Speed:   n =" + fmtD2(d.speed) + " r.p.m.");
    w.step(1);
    w.at(0, "Carico coassiale esterno - External coaxial load:   Kz-est =" + fmtS5(d.coaxialLoad));
    w.step(1);
    w.at(0, "Campata tra mezzerie cuscinetti - Span between bearing middles:   l =" + fmtRaw(d.span));
}

void loadHeading(Writer& w)
{
    // The required-life wording appears only when the data set has variable loads, which is also
    // when the required-life line is written.
    w.at(0, w.d.variableCount != 0
                ? "PUNTI CARICHI E DURATA RICHIESTA - LOADING POINTS AND REQUIRED LIFE"
                : "PUNTI CARICHI - LOADING POINTS");
}

void loadBlock(Writer& w, int i)
{
    const ProjectData& d = w.d;
    const int kind = d.loadKind[i];
    w.step(1.5);
    w.at(0, "#" + std::to_string(i) + loadKindText(kind));
    w.step(1);
    w.at(0, "k =" + fmtD2(d.param(i, 1)));

    // The first and second variable points show only their heading and the "variable" line;
    // returning here skips the parameter and component rows.
    if (i == d.variableIndex1 || i == d.variableIndex2) {
        // Variable radial load: its size and angle are what the tables give.
        w.greek(22, "a", "k  variabile (Unsettled) - Carico radiale variabile (Unsettled radial load)");
        // The second variable point is tied to the first by a ratio, so the first point's number
        // is named in both languages.
        if (i == d.variableIndex2) {
            const std::string first = "#" + std::to_string(d.variableIndex1);
            w.step(1);
            w.at(22, "Rapporto al carico radiale " + first + "(ratio over the radial load " + first +
                         "): " + fmtD3(d.variableRatio));
        }
        return;
    }

    w.greek(42, "a", "k =" + fmtD4(d.param(i, 2)));
    // Only kinds 1 to 6 have a torque column; kind 0 may use column 126 for dKa instead (see the
    // end of this block).
    if (kind >= 1 && kind <= 6)
        w.at(126, "Mt =" + fmtS5(d.param(i, 3)));
    // Kinds 1 and 2 show primed parameters 4 to 6, with the angle of parameter 7 only when it is
    // nonzero. Kinds 3 to 6 always show parameter 7 with three decimals.
    if (kind == 1 || kind == 2) {
        w.step(1);
        w.at(0, "dm' =" + fmtD3(d.param(i, 4)));
        w.greek(42, "a", "t' =" + fmtD4(d.param(i, 5)));
        w.at(84, "ßm' =" + fmtD4(d.param(i, 6)));
        if (d.param(i, 7) != 0)
            w.greek(126, "d", " =" + fmtD4(d.param(i, 7)));
    } else if (kind >= 3 && kind <= 6) {
        w.step(1);
        w.at(0, "d' =" + fmtD3(d.param(i, 4)));
        w.greek(42, "a", "n =" + fmtD4(d.param(i, 5)));
        w.at(84, "ßm =" + fmtD4(d.param(i, 6)));
        w.greek(126, "h", " =" + fmtD3(d.param(i, 7)));
    }
    w.step(1);
    // Every fixed loading point ends with its three force components, whatever its kind.
    w.at(0, "Kr =" + fmtS5(d.comp(i, 1)));
    w.at(42, "Kt =" + fmtS5(d.comp(i, 2)));
    w.at(84, "Ka =" + fmtS5(d.comp(i, 3)));
    // For kind 0, parameter 4 holds dKa, shown only when nonzero.
    if (kind == 0 && d.param(i, 4) != 0)
        w.at(126, "dKa =" + fmtD3(d.param(i, 4)));
}

void requiredLifeLine(Writer& w)
{
    w.step(1.5);
    // The required life is shown as entered, without rounding.
    w.at(0, "Durata minima richiesta, ore (minimum required life, hours): " + fmtRaw(w.d.requiredLife));
}

// ---- Bearings ---------------------------------------------------------------------

void plainBearingHeading(Writer& w)
{
    w.at(0, "DATI DEI CUSCINETTI - BEARING DATA:");
    w.step(1.5);
    w.at(0, "Cuscinetti radenti - Friction Bearings");
    w.step(1.5);
    w.rule();
}

void plainBearingLoads(Writer& w)
{
    const CalcResults& r = w.r;
    w.at(0, "CARICHI SUI CUSCINETTI - LOADS ON BEARINGS");
    w.step(1.5);
    w.at(0, "FrS =" + fmtS4(r.slot(FrS)));
    w.greek(42, "a", "S =" + fmtD1(r.slot(alfaS)));
    w.at(84, "FrT =" + fmtS4(r.slot(FrT)));
    w.greek(126, "a", "T =" + fmtD1(r.slot(alfaT)));
}

void rollingBearingData(Writer& w)
{
    const ProjectData& d = w.d;
    w.at(0, "DATI DEI CUSCINETTI - BEARING DATA:");
    w.step(1.5);
    w.at(0, d.arrangementText);
    // Bearing 1 is S and bearing 2 is T; each gets a name line and two data rows.
    for (int b = 1; b <= 2; ++b) {
        const std::string B = letter(b);
        const int clearance = b == 1 ? d.clearanceS : d.clearanceT;
        std::string clearanceText;
        // Clearance 2 is named "normale" and 3 or more becomes a C class, e.g. 4 gives " - Giuoco
        // interno C4"; 0 or 1 adds nothing.
        if (clearance == 2)
            clearanceText = " - Giuoco interno normale";
        else if (clearance >= 3)
            clearanceText = " - Giuoco interno C" + std::to_string(clearance);
        const double C = d.bearing(b, 2), Y1 = d.bearing(b, 3), X2 = d.bearing(b, 4), Y2 = d.bearing(b, 5);
        const double c = d.bearing(b, 6), dia = d.bearing(b, 7), C0 = d.bearing(b, 8);
        // With an oblique pair, Y1 is written as 0 and the value in slot 3 is shown as Z in the
        // second row.
        const bool oblique = d.obliqueBearings == 1;

        w.step(1.5);
        w.at(0, d.bearingName[4 + b] + clearanceText);
        w.step(1);
        w.at(0, "X1 = 1");
        if (oblique)
            w.at(42, "Y1 = 0");
        else
            w.at(42, "Y1 =" + fmtD5(Y1));
        w.at(84, "X2 =" + fmtD5(X2));
        // When C0 is given it takes Y2's column, because Y2 is then found from Fa and C0 and shown
        // in the result rows.
        if (C0 != 0)
            w.at(126, "C0 =" + fmtI(C0));
        else
            w.at(126, "Y2 =" + fmtD5(Y2));
        w.step(1);
        w.at(0, "C =" + fmtI(C));
        if (oblique) {
            w.at(42, "Z =" + fmtD5(Y1));  // the Y1 slot holds Z for an oblique pair
            w.at(84, "c" + B + " =" + fmtD5(c));
            w.at(126, "d =" + fmtD1(dia));
        } else if (dia != 0) {
            w.at(42, "d =" + fmtD1(dia));
        }
    }
}

// ---- Results with fixed loads -----------------------------------------------------------

void axialThrust(Writer& w)
{
    const double F = w.r.totalAxialLoad;
    if (F == 0) {
        w.at(0, "Spinta assiale - Axial load :  Fa = 0");
        return;
    }
    // The sign of the total axial load picks the sense: positive runs from S towards T, negative
    // from T towards S.
    const std::string A = F > 0 ? "S" : "T";
    const std::string Z = F > 0 ? "T" : "S";
    w.at(0, "Occorre un reggispinta assiale - Axial bearing is needed -");
    w.step(1);
    // The load an axial bearing has to take is a magnitude; the words give its sense.
    w.at(0, "per - for :  Fa =" + fmtS4(std::fabs(F)));
    w.step(1);
    w.at(0, "nel senso da " + A + " verso " + Z + " - in the direction from " + A + " towards " + Z + " .");
}

namespace {

// Rows of bearing b in the conventional column (x 0 and 38) and, with the
// reaction centres, in their column (x 80 and 118).
void bearingResultRows(Writer& w, int b)
{
    const ProjectData& d = w.d;
    const CalcResults& r = w.r;
    const bool two = r.reactionCentresComputed == 1;
    const std::string B = letter(b);
    const int o = b - 1;  // S and T slots are neighbours
    struct Column { double x1, x2; int block; };
    const Column conv{0, 38, kConventionalBlock}, centres{80, 118, kCentresBlock};
    // Both columns are written on the same line, because the row lambda never feeds; the centres
    // column is added only when that method was computed.
    auto both = [&](auto&& row) {
        row(conv);
        if (two)
            row(centres);
    };

    w.step(1.5);
    both([&](const Column& c) {
        w.at(c.x1, "Fr" + B + " =" + fmtS4(r.slot(FrS + o, c.block)));
        w.greek(c.x2, "a", B + "  =" + fmtD1(r.slot(alfaS + o, c.block)));
    });
    // Kz has no block of its own, so the same Kz is repeated in both columns. The row is left out
    // for the arrangement with both bearings free.
    if (d.arrangement != ArrangementBothFree) {
        w.step(1);
        both([&](const Column& c) {
            w.at(c.x1, "Kz" + B + " =" + fmtS4(r.slot(KzS + o)));
            w.at(c.x2, "Fa" + B + " =" + fmtS4(r.slot(FaS + o, c.block)));
        });
    }
    // The c and Δl row appears when either method gives a nonzero c for this bearing, or always
    // with an oblique pair.
    if (std::fabs(r.slot(cS + o, kConventionalBlock)) + std::fabs(r.slot(cS + o, kCentresBlock)) != 0 ||
        d.obliqueBearings == 1) {
        w.step(1);
        both([&](const Column& c) {
            w.at(c.x1, "c" + B + "  =" + fmtD2(r.slot(cS + o, c.block)));
            w.greek(c.x2, "D", "l" + B + " =" + fmtD2(r.slot(dlS + o, c.block)));
        });
    }
    // The load-dependent Y2 row appears only when the bearing has a C0 and the conventional Y2
    // came out nonzero.
    if (d.bearing(b, 8) != 0 && r.slot(Y2S + o, kConventionalBlock) != 0) {
        w.step(1);
        both([&](const Column& c) {
            w.at(c.x1, "Y2" + B + " =" + " f(Fa,C0) =" + fmtD3(r.slot(Y2S + o, c.block)));
        });
    }
    // Both lives of the row take the format chosen on the conventional life.
    const double convLife = r.slot(LhS + o, kConventionalBlock);
    // E.g. a conventional life of 25000 selects fmtS4 for both columns, even if the centres life
    // is 8000; at 10000 or less both use fmtI.
    const auto lifeFmt = convLife > 10000 ? fmtS4 : fmtI;
    w.step(1);
    both([&](const Column& c) {
        w.at(c.x1, "Fq" + B + " =" + fmtS4(r.slot(FqS + o, c.block)));
        w.at(c.x2, "Lh" + B + " =" + lifeText(r.slot(LhS + o, c.block), lifeFmt));
    });
}

} // namespace

void fixedResults(Writer& w)
{
    const ProjectData& d = w.d;
    const CalcResults& r = w.r;
    const bool two = r.reactionCentresComputed == 1;

    w.step(1.5);
    w.rule();
    w.step(0.5);
    w.at(0, "CARICO EQUIVALENTE E DURATA - EQUIVALENT LOAD AND BEARING LIFE");
    double y0 = 0;
    int y0Page = 0;
    if (two) {
        w.step(1.5);
        w.at(0, "Scegliere i risultati più sfavorevoli tra i seguenti -");
        w.step(1);
        w.at(0, "Compare following results and choose the most conservative ones:");
        // The top of the two-column part is kept with its page number, so that the dividing line
        // can be started there later.
        y0 = w.y();
        y0Page = w.tp.st.pageNumber;
        w.step(1.5);
        w.at(0, "Calcolo convenzionale -");
        w.at(80, "Centri di spinta - Reaction centres, Ref.:");
        w.step(1);
        w.at(0, "- conventional ratings:");
        w.at(80, kCentresReference);
        if (!r.reactionCentresSettled) {
            // The iteration stopped at its limit: its last values follow.
            w.step(1);
            w.at(80, "Centri di spinta non convergenti -");
            w.step(1);
            w.at(80, "Reaction centres did not settle");
        }
    }
    bearingResultRows(w, 1);
    bearingResultRows(w, 2);
    // Without a second column there is no closing space from the centres rows, so one is added
    // here.
    if (!two)
        w.step(1.5);
    // With both bearings free, the axial thrust is reported here instead of per-bearing Fa rows.
    if (d.arrangement == ArrangementBothFree) {
        axialThrust(w);
        w.step(1.5);
    }
    if (d.arrangement < ArrangementBothFree && two) {
        w.step(1.5);
        // On paper the columns may have moved on to a new page: the line then
        // starts under the continuation mark.
        const double top = (w.paper() && w.tp.st.pageNumber != y0Page) ? 31 + 1.5 * w.lineHeight() : y0 + 7;
        // The vertical line at x 77 separates the conventional columns (0 and 38) from the centres
        // columns (80 and 118).
        w.line(77, top, 77, w.y());
    }
}

// ---- Bending moments --------------------------------------------------------------------

namespace {

// Moments of one side of a section, in N·m.
struct SideMoments {
    double xz = 0, yz = 0;
    double mf() const
    {
        // E.g. xz = 3 and yz = 4 give 5. Only if the squares overflow to infinity is hypot used
        // instead.
        const double m = std::sqrt(xz * xz + yz * yz);
        // Squares of very large moments overflow where the moment itself does not.
        return std::isfinite(m) ? m : std::hypot(xz, yz);
    }
};

// The format of a moment follows the size of the conventional value.
std::string (*momentFormat(double conventional))(double)
{
    // Above 10000 N·m in magnitude the value uses fmtS5, otherwise one decimal. Since the centres
    // value takes the conventional format, both columns of a row match.
    return std::fabs(conventional) > 10000 ? fmtS5 : fmtD1;
}

void momentRows(Writer& w, double z, const SideMoments& conv, const SideMoments& centres, bool two, bool centresOut)
{
    const auto fxz = momentFormat(conv.xz), fyz = momentFormat(conv.yz), fmf = momentFormat(conv.mf());
    w.step(1);
    w.at(0, "z =" + fmtRaw(z));
    w.at(38, "Mfxz =" + fxz(conv.xz));
    if (two) {
        // When the centres put the section out of field, only its z and the mark are written in
        // the right column, and its moments are left out.
        w.at(80, "z =" + fmtRaw(z) + (centresOut ? ": fuori campo -" : ""));
        if (!centresOut)
            w.at(118, "Mfxz =" + fxz(centres.xz));
    }
    w.step(1);
    w.at(0, "Mf =" + fmf(conv.mf()));
    w.at(38, "Mfyz =" + fyz(conv.yz));
    if (two && !centresOut) {
        w.at(80, "Mf =" + fmf(centres.mf()));
        w.at(118, "Mfyz =" + fyz(centres.yz));
    }
}

} // namespace

void bendingMoments(Writer& w)
{
    const ProjectData& d = w.d;
    const CalcResults& r = w.r;
    const bool two = r.reactionCentresComputed == 1;

    // The section rows use size 10 on screen and 11 on paper; the side captions switch to 8/9 and
    // back.
    w.fontSize(10, 11);
    w.at(0, "MOMENTI FLETTENTI [Nm] in sezioni a distanza  z  dalla mezzeria di  S");
    w.step(1);
    w.at(0, "BENDING MOMENTS [Nm] at distance  z  from the middle of bearing  S");
    if (two) {
        w.step(1.5);
        w.at(0, "A sinistra: Calcolo convenzionale -");
        w.at(80, "A destra: Centri di spinta calcolati -");
        w.step(1);
        w.at(0, "At the left: Conventional ratings.");
        w.at(80, "At the right: Rated reaction centres.");
    }

    // At most six sections are written, however many the data set counts.
    for (int sec = 1; sec <= d.sectionCount && sec <= 6; ++sec) {
        // Fewer sections than counted means the calculation stopped early. Its fault, if any, is
        // rethrown after the rows already written; with no fault the list simply ends.
        if (static_cast<std::size_t>(sec) > r.sections.size()) {
            if (r.momentFault)
                std::rethrow_exception(r.momentFault);
            break;
        }
        const SectionMoments& m = r.sections[static_cast<std::size_t>(sec - 1)];
        const double z = m.z;
        // A section out of field for the conventional method gets one line and no moments in
        // either column.
        if (m.conventionalStatus == SectionOutOfField) {
            w.step(1.5);
            w.at(0, "z =" + fmtRaw(z) + ": fuori campo -");
            continue;
        }
        const bool centresOut = m.status == SectionOutOfFieldCentres;

        auto side = [&](int k, int xzSlot, int yzSlot) {
            // Moments are divided by 1000, taking them from N·mm to the N·m of the heading.
            return SideMoments{m.moment[k + xzSlot] / 1000, m.moment[k + yzSlot] / 1000};
        };
        if (m.moment[kConventionalComp + MfxzLeft] != 0 || m.moment[kConventionalComp + MfyzLeft] != 0) {
            // A section at a loading point with a concentrated moment: both sides.
            w.step(1.5);
            w.fontSize(8, 9);
            w.at(35, "A sinistra della sezione - At the left of the point considered:");
            w.fontSize(10, 11);
            momentRows(w, z, side(kConventionalComp, MfxzLeft, MfyzLeft), side(kCentresComp, MfxzLeft, MfyzLeft),
                       two, centresOut);
            // The left-side rows are followed by a smaller feed and the right-side caption; the
            // right-side rows then come from the common call below.
            w.step(1.2);
            w.fontSize(8, 9);
            w.at(35, "A destra della sezione - At the right of the point considered:");
            w.fontSize(10, 11);
        } else {
            w.step(0.5);
        }
        // This call writes either the right side of a split section or the only pair of rows of an
        // ordinary one.
        momentRows(w, z, side(kConventionalComp, Mfxz, Mfyz), side(kCentresComp, Mfxz, Mfyz), two, centresOut);
    }
}

// ---- Variable-load tables -------------------------------------------------------------------

void variableTables(Writer& w, double topY)
{
    const ProjectData& d = w.d;
    const bool paper = w.paper();

    w.at(0, d.baseRotation == 1 ? "     Senso di rotazione base (sinistro)" : "     Senso di rotazione base (destro)");
    w.at(80, "          Senso di rotazione opposto");
    w.step(1.5);
    // Headers are written twice: the base sense of rotation at x 0 and the opposite sense at x 80.
    for (double h : {0.0, 80.0}) {
        if (paper)
            w.greek(h + 1, "a", "k");
        else
            w.at(h - 1, "alfa_k");
        w.at(h + 12.5, "Kr  #" + std::to_string(d.variableIndex1));
        if (d.variableIndex2 != 0)
            w.at(h + (paper ? 28 : 27.5), "Kr  #" + std::to_string(d.variableIndex2));
        w.at(h + (paper ? 49.5 : 48), "LhS");
        w.at(h + (paper ? 65.5 : 64), "LhT");
    }
    w.step(0.5);
    // Both halves of the table start from this line.
    const double y1 = w.y();

    // Tables not yet computed may still have no angular step: they hold the
    // angles of 10 degrees all the same.
    const int stepDeg = d.angleStep > 0 ? d.angleStep : 10;
    // E.g. a 10-degree step gives 36, so rows j = f .. f + 36 run from 0 to 360 degrees, 37 rows.
    // A 15-degree step gives 24, so 25 rows.
    const int rows = std::min(36, 360 / stepDeg);
    const double angleShift = paper ? 2 : 1.5;
    const double illimBack = paper ? 4.5 : 6.25;
    // Lives below 1000000 are shown rounded to whole hours; larger ones become " illim.", moved
    // back by illimBack so the word sits in the number's column.
    auto life = [&](double x, double v) {
        if (v < 1000000)
            w.number(x, fq0(v));
        else
            w.at(x - illimBack, " illim.");
    };

    for (int half = 0; half < 2; ++half) {
        const double h = half == 0 ? 0 : 80;
        // The opposite sense is stored from index 37, after the base sense's entries 0..36.
        const int f = half == 0 ? 0 : 37;
        // The second half goes back up to the first row's height, so it is drawn beside the first
        // half rather than under it.
        w.setY(y1);
        for (int j = f; j <= f + rows; ++j) {
            const int a = stepDeg * (j - f);
            w.step(1);
            double x = h - 1;
            // Angles below 100 are shifted once and 0 twice, so one-, two- and three-digit angles
            // end in the same column. E.g. 0 starts at h - 1 + 2·shift, 50 at h - 1 + shift, and
            // 120 at h - 1.
            if (a < 100)
                x += angleShift;
            if (a == 0)
                x += angleShift;
            w.at(x, generalText(a));
            w.number(h + 19, fq0(d.varLoad1[j]));
            if (d.variableIndex2 != 0)
                w.number(h + 34, fq0(d.varLoad2[j]));
            life(h + 53, d.varLifeS[j]);
            life(h + 69, d.varLifeT[j]);
            // After 90, 180 and 270 degrees, a quarter-turn rule is drawn 1.3 lines down; stepping
            // back 0.5 leaves a net gap of 0.8 before the next row.
            if (a == 90 || a == 180 || a == 270) {
                w.step(1.3);
                w.line(h, w.y(), h + 74, w.y());
                w.step(-0.5);
            }
        }
    }
    w.step(1.5);
    // The line between the halves runs from topY, given by the caller, down to below the last row.
    w.line(77, topY, 77, w.y());
}

} // namespace lix::report
