// The plain-text summary of a LixCalc run, with the labels of the reports.
#include "TextSummary.h"

#include "Numbers.h"

#include <cmath>
#include <string>
#include <vector>

namespace lix::batch {

namespace {

// Eighty dashes, the full width of the text columns.
const char* const kRule =
    "--------------------------------------------------------------------------------";

// The x positions of the report pages (0, 38, 42, 80, 84, 118, 126 units)
// become text columns at half a unit per character; an item that would
// overlap the previous one keeps two blanks from it.
class Line {
public:
    // The column is x/2 rounded: x = 42 gives column 21, x = 35 gives 18. A shorter line is padded
    // out to that column. A line that already reaches or passes it gets two blanks, and an empty
    // line at column 0 gets nothing.
    Line& at(double x, const std::string& text)
    {
        const std::size_t col = static_cast<std::size_t>(x / 2 + 0.5);
        if (width_ < col)
            pad(col - width_);
        else if (width_ > 0)
            pad(2);
        append(text);
        return *this;
    }
    const std::string& str() const { return s_; }

private:
    // Characters on the screen: UTF-8 continuation bytes take no column.
    static std::size_t widthOf(const std::string& t)
    {
        // For example "αk" is three bytes but two columns.
        std::size_t w = 0;
        for (unsigned char c : t)
            if ((c & 0xC0) != 0x80)
                ++w;
        return w;
    }
    void pad(std::size_t n)
    {
        s_.append(n, ' ');
        // width_ is kept apart from s_.size() because the labels hold multibyte UTF-8 characters
        // such as α, ß and Δ.
        width_ += n;
    }
    void append(const std::string& t)
    {
        s_ += t;
        width_ += widthOf(t);
    }

    std::string s_;
    std::size_t width_ = 0;
};

class Page {
public:
    // Each method adds one finished line with its newline; str() returns the whole text built so
    // far.
    void line(const Line& l = Line()) { out_ += l.str() + "\n"; }
    void text(const std::string& t) { out_ += t + "\n"; }
    void blank() { out_ += "\n"; }
    void rule() { out_ += std::string(kRule) + "\n"; }
    std::string str() const { return out_; }

private:
    std::string out_;
};

// Each formatter rounds through fq0 … fq5, fs4 or fs5 before fVq writes the number; raw writes the
// value unrounded.
std::string I(double v) { return fVq(fq0(v)); }
std::string D1(double v) { return fVq(fq1(v)); }
std::string D2(double v) { return fVq(fq2(v)); }
std::string D3(double v) { return fVq(fq3(v)); }
std::string D4(double v) { return fVq(fq4(v)); }
std::string D5(double v) { return fVq(fq5(v)); }
std::string S4(double v) { return fVq(fs4(v)); }
std::string S5(double v) { return fVq(fs5(v)); }
std::string raw(double v) { return fVq(v); }

void generalData(Page& p, const ProjectData& d)
{
    // The title depends on whether the data set has variable loads. The code line under it appears
    // only when sigla is not empty.
    if (d.variableCount != 0)
        p.text("L I X   -   CARICHI RADIALI VARIABILI per durata dei cuscinetti imposta");
    else
        p.text("   L I X   -   Durata cuscinetti e calcolo momenti flettenti per carichi dati");
    if (!d.sigla.empty())
        p.text(d.sigla);
    p.rule();
    p.text("Albero isostatico - Isostatic shaft.    Unità di misura - Unit system:  mm , N , Nm , DEG");
    p.text("Giri/min - Speed:   n =" + D2(d.speed) + " r.p.m.");
    p.text("Carico coassiale esterno - External coaxial load:   Kz-est =" + S5(d.coaxialLoad));
    p.text("Campata tra mezzerie cuscinetti - Span between bearing middles:   l =" + raw(d.span));
    p.rule();
}

// Points are numbered from 1. A point that is one of the variable points, in a data set with
// variable loads, prints "variabile" in place of its angle and nothing more. The second variable
// point also gets its ratio to the first.
void loadingPoint(Page& p, const ProjectData& d, int i)
{
    const int kind = d.loadKind[i];
    p.blank();
    p.text("#" + std::to_string(i) + loadKindText(kind));
    Line l;
    l.at(0, "k =" + D2(d.param(i, 1)));
    // The check that variableIndex2 is not 0 keeps an unset second index from matching. With no
    // variable loads the point falls through and prints as a fixed one.
    if (i == d.variableIndex1 || (d.variableIndex2 != 0 && i == d.variableIndex2)) {
        if (d.variableCount != 0) {
            l.at(22, "αk  variabile (Unsettled) - Carico radiale variabile (Unsettled radial load)");
            p.line(l);
            if (i == d.variableIndex2) {
                const std::string n1 = std::to_string(d.variableIndex1);
                p.line(Line().at(22, "Rapporto al carico radiale #" + n1 + "(ratio over the radial load #" + n1 +
                                         "): " + D3(d.variableRatio)));
            }
            return;
        }
    }
    l.at(42, "αk =" + D4(d.param(i, 2)));
    // Kinds 1 to 6 carry a torque. Kinds 1–2 add the dm', αt' and ßm' row, with δ only when it is
    // not 0. Kinds 3–6 add d', αn, ßm and η.
    if (kind >= 1 && kind <= 6)
        l.at(126, "Mt =" + S5(d.param(i, 3)));
    p.line(l);
    if (kind == 1 || kind == 2) {
        Line g;
        g.at(0, "dm' =" + D3(d.param(i, 4))).at(42, "αt' =" + D4(d.param(i, 5))).at(84, "ßm' =" + D4(d.param(i, 6)));
        if (d.param(i, 7) != 0)
            g.at(126, "δ =" + D4(d.param(i, 7)));
        p.line(g);
    } else if (kind >= 3 && kind <= 6) {
        p.line(Line()
                   .at(0, "d' =" + D3(d.param(i, 4)))
                   .at(42, "αn =" + D4(d.param(i, 5)))
                   .at(84, "ßm =" + D4(d.param(i, 6)))
                   .at(126, "η =" + D3(d.param(i, 7))));
    }
    Line c;
    // The three load components are printed for every kind. dKa appears only for kind 0 and only
    // when it is not 0.
    c.at(0, "Kr =" + S5(d.comp(i, 1))).at(42, "Kt =" + S5(d.comp(i, 2))).at(84, "Ka =" + S5(d.comp(i, 3)));
    if (kind == 0 && d.param(i, 4) != 0)
        c.at(126, "dKa =" + D3(d.param(i, 4)));
    p.line(c);
}

void loadingPoints(Page& p, const ProjectData& d)
{
    p.text(d.variableCount != 0 ? "PUNTI CARICHI E DURATA RICHIESTA - LOADING POINTS AND REQUIRED LIFE"
                                : "PUNTI CARICHI - LOADING POINTS");
    // At most six points are printed, however many loadCount gives.
    const int n = d.loadCount < 6 ? d.loadCount : 6;
    for (int i = 1; i <= n; ++i)
        loadingPoint(p, d, i);
    if (d.variableCount != 0) {
        p.blank();
        p.text("Durata minima richiesta, ore (minimum required life, hours): " + generalText(d.requiredLife));
    }
    p.rule();
}

void axialThrust(Page& p, double F)
{
    // The sign sets the direction: a positive Fa pushes from S to T, a negative one from T to S.
    // Zero prints a single line with no bearing needed.
    if (F != 0) {
        p.text("Occorre un reggispinta assiale - Axial bearing is needed -");
        p.text("per - for :  Fa =" + S4(F));
        const char* a = F > 0 ? "S" : "T";
        const char* z = F > 0 ? "T" : "S";
        p.text(std::string("nel senso da ") + a + " verso " + z + " - in the direction from " + a + " towards " + z +
               " .");
    } else {
        p.text("Spinta assiale - Axial load :  Fa = 0");
    }
}

// Class 2 is normal clearance, 3 and above print as "C3", "C4" and so on, and anything else prints
// nothing.
std::string clearanceText(int cl)
{
    if (cl == 2)
        return " - Giuoco interno normale";
    if (cl >= 3)
        return " - Giuoco interno C" + std::to_string(cl);
    return "";
}

void bearingData(Page& p, const ProjectData& d)
{
    p.text("DATI DEI CUSCINETTI - BEARING DATA:");
    p.text(d.arrangementText);
    // Bearing 1 is S and bearing 2 is T; their names are at bearingName[5] and [6].
    for (int b = 1; b <= 2; ++b) {
        const std::string B = b == 1 ? "S" : "T";
        p.blank();
        p.text(d.bearingName[4 + b] + clearanceText(b == 1 ? d.clearanceS : d.clearanceT));
        const bool oblique = d.obliqueBearings == 1;
        Line f;
        f.at(0, "X1 = 1");
        // Column 3 holds Y1 for plain bearings. For oblique ones Y1 is printed as 0 and the same
        // column appears as Z on the next row.
        f.at(42, oblique ? std::string("Y1 = 0") : "Y1 =" + D5(d.bearing(b, 3)));
        f.at(84, "X2 =" + D5(d.bearing(b, 4)));
        // When C0 (column 8) is given, it takes the place of Y2 on the row. For plain bearings the
        // diameter in column 7 appears only when it is not 0.
        if (d.bearing(b, 8) != 0)
            f.at(126, "C0 =" + I(d.bearing(b, 8)));
        else
            f.at(126, "Y2 =" + D5(d.bearing(b, 5)));
        p.line(f);
        Line c;
        c.at(0, "C =" + I(d.bearing(b, 2)));
        if (oblique)
            c.at(42, "Z =" + D5(d.bearing(b, 3))).at(84, "c" + B + " =" + D5(d.bearing(b, 6))).at(126, "d =" + D1(d.bearing(b, 7)));
        else if (d.bearing(b, 7) != 0)
            c.at(42, "d =" + D1(d.bearing(b, 7)));
        p.line(c);
    }
    p.rule();
}

std::string lifeText(double life, bool fourDigits)
{
    // Lives at or above kUnlimitedLife read " illim." instead of a number.
    if (life >= kUnlimitedLife)
        return " illim.";
    return fourDigits ? S4(life) : I(life);
}

void results(Page& p, const ProjectData& d, const CalcResults& r)
{
    // resultSet holds S and T side by side (the offset o), and the reaction-centre block at a
    // fixed distance (blk) from the conventional one. Kz has no block offset, so both columns show
    // the same value.
    const bool two = r.reactionCentresComputed == 1;
    p.text("CARICO EQUIVALENTE E DURATA - EQUIVALENT LOAD AND BEARING LIFE");
    if (two) {
        p.text("Scegliere i risultati più sfavorevoli tra i seguenti -");
        p.text("Compare following results and choose the most conservative ones:");
        p.line(Line().at(0, "Calcolo convenzionale -").at(80, "Centri di spinta - Reaction centres"));
        p.line(Line().at(0, "- conventional ratings:"));
        if (!r.reactionCentresSettled)
            p.line(Line().at(80, "(non assestati dopo 1000 iterazioni - not settled after 1000 iterations)"));
    }
    // The c and Δl row appears if either conventional shift is not 0, or if the bearings are
    // oblique.
    const bool showShift = std::fabs(r.resultSet[cS]) + std::fabs(r.resultSet[cT]) != 0 || d.obliqueBearings == 1;
    for (int b = 1; b <= 2; ++b) {
        const std::string B = b == 1 ? "S" : "T";
        const int o = b - 1;
        // One row: the conventional column at x = 0, the reaction centres at x = 80.
        auto row = [&](auto fill) {
            Line l;
            fill(l, 0, kConventionalBlock);
            if (two)
                fill(l, 80, kCentresBlock);
            return l;
        };
        p.blank();
        p.line(row(
            [&](Line& l, double x, int blk) {
                l.at(x, "Fr" + B + " =" + S4(r.resultSet[FrS + o + blk]))
                    .at(x + 38, "α" + B + "  =" + D1(r.resultSet[alfaS + o + blk]));
            }));
        if (d.arrangement != ArrangementBothFree)
            p.line(row(
                [&](Line& l, double x, int blk) {
                    l.at(x, "Kz" + B + " =" + S4(r.resultSet[KzS + o])).at(x + 38, "Fa" + B + " =" + S4(r.resultSet[FaS + o + blk]));
                }));
        if (showShift)
            p.line(row(
                [&](Line& l, double x, int blk) {
                    l.at(x, "c" + B + "  =" + D2(r.resultSet[cS + o + blk]))
                        .at(x + 38, "Δl" + B + " =" + D2(r.resultSet[dlS + o + blk]));
                }));
        // The Y2 row follows the conventional Y2 only; the centres column is printed next to it
        // even if its own value is 0.
        if (d.bearing(b, 8) != 0 && r.resultSet[Y2S + o] != 0)
            p.line(row(
                [&](Line& l, double x, int blk) {
                    l.at(x, "Y2" + B + " = f(Fa,C0) =" + D3(r.resultSet[Y2S + o + blk]));
                }));
        // One rounding for both columns, chosen from the conventional life, so the two values of a
        // row stay comparable.
        const bool fourDigits = r.resultSet[LhS + o] > 10000;
        p.line(row(
            [&](Line& l, double x, int blk) {
                l.at(x, "Fq" + B + " =" + S4(r.resultSet[FqS + o + blk]))
                    .at(x + 38, "Lh" + B + " =" + lifeText(r.resultSet[LhS + o + blk], fourDigits));
            }));
    }
    p.blank();
    // When both bearings are free, the Kz/Fa rows are left out and the total axial thrust is
    // printed instead.
    if (d.arrangement == ArrangementBothFree) {
        axialThrust(p, r.totalAxialLoad);
        p.blank();
    }
}

// Moment values of one method; the rounding follows the conventional value.
std::string momentText(double v, double conventional)
{
    // The conventional value picks the format for both columns: a conventional 12000 prints a
    // centres value of 9000 through S5 as well.
    return std::fabs(conventional) > 10000 ? S5(v) : D1(v);
}

void momentRows(Page& p, double z, const SectionMoments& c, const SectionMoments* rc, bool left, bool centresColumn,
                bool centresOut)
{
    // The moments are divided by 1000 before printing. Mf is the resultant of the two planes: 3
    // and 4 give 5.
    const double cx = (left ? c.MfxzLeft : c.Mfxz) / 1000;
    const double cy = (left ? c.MfyzLeft : c.Mfyz) / 1000;
    const double cf = std::sqrt(cx * cx + cy * cy);
    Line a, b;
    a.at(0, "z =" + raw(z)).at(38, "Mfxz =" + momentText(cx, cx));
    b.at(0, "Mf =" + momentText(cf, cf)).at(38, "Mfyz =" + momentText(cy, cy));
    // In the centres column an out-of-field section prints only its z and the note. A missing rc
    // leaves that column with z alone.
    if (centresColumn) {
        a.at(80, "z =" + raw(z) + (centresOut ? ": fuori campo -" : ""));
        if (!centresOut && rc) {
            const double rx = (left ? rc->MfxzLeft : rc->Mfxz) / 1000;
            const double ry = (left ? rc->MfyzLeft : rc->Mfyz) / 1000;
            a.at(118, "Mfxz =" + momentText(rx, cx));
            b.at(80, "Mf =" + momentText(std::sqrt(rx * rx + ry * ry), cf)).at(118, "Mfyz =" + momentText(ry, cy));
        }
    }
    p.line(a);
    p.line(b);
}

void moments(Page& p, const CalcRun& run)
{
    const bool two = run.results.reactionCentresComputed == 1;
    p.text("MOMENTI FLETTENTI [Nm] in sezioni a distanza  z  dalla mezzeria di  S");
    p.text("BENDING MOMENTS [Nm] at distance  z  from the middle of bearing  S");
    if (two) {
        p.line(Line().at(0, "A sinistra: Calcolo convenzionale -").at(80, "A destra: Centri di spinta calcolati -"));
        p.line(Line().at(0, "At the left: Conventional ratings.").at(80, "At the right: Rated reaction centres."));
    }
    for (const SectionResult& s : run.sections) {
        p.blank();
        // A section out of field for both methods takes one line and no moments.
        if (s.status == SectionOutOfField) {
            p.text("z =" + raw(s.z) + ": fuori campo -");
            continue;
        }
        const bool out = s.status == SectionOutOfFieldCentres;
        const SectionMoments* rc = s.hasCentres ? &s.centres : nullptr;
        // A left-hand moment other than 0 means the moment changes at the section, so both sides
        // are printed, each under its heading; otherwise one pair of rows serves.
        if (s.conventional.MfxzLeft != 0 || s.conventional.MfyzLeft != 0) {
            p.line(Line().at(35, "A sinistra della sezione - At the left of the point considered:"));
            momentRows(p, s.z, s.conventional, rc, true, two, out);
            p.line(Line().at(35, "A destra della sezione - At the right of the point considered:"));
        }
        momentRows(p, s.z, s.conventional, rc, false, two, out);
    }
}

std::string rightAligned(const std::string& t, std::size_t width)
{
    std::size_t w = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80)
            ++w;
    // The same column count as Line::widthOf. Text as wide as the field or wider gets one leading
    // blank, so neighbouring columns never touch: "LhS" in 10 gets seven blanks.
    return (w < width ? std::string(width - w, ' ') : std::string(" ")) + t;
}

// The two halves of the tables side by side: base direction of rotation on
// the left, opposite direction on the right.
void tables(Page& p, const ProjectData& d)
{
    // A negative tableState adds the warning that the required life cannot be reached, and the
    // tables still follow.
    if (d.tableState < 0)
        p.text("   Durata richiesta eccessiva per i cuscinetti nell'arco di 360°.");
    // With a second variable point each half gets one more load column, so a half is 47 columns
    // wide instead of 37.
    const bool two = d.variableIndex2 != 0;
    const std::size_t wa = 7, wk = 10, wl = 10;
    const std::string gap = "    |";
    auto half = [&](const std::string& a, const std::string& k1, const std::string& k2, const std::string& ls,
                    const std::string& lt) {
        std::string h = rightAligned(a, wa) + rightAligned(k1, wk);
        if (two)
            h += rightAligned(k2, wk);
        return h + rightAligned(ls, wl) + rightAligned(lt, wl);
    };
    const std::string k1 = "Kr  #" + std::to_string(d.variableIndex1);
    const std::string k2 = "Kr  #" + std::to_string(d.variableIndex2);
    const std::string headLeft = half("alfa_k", k1, k2, "LhS", "LhT");
    std::string sense = d.baseRotation == 1 ? "     Senso di rotazione base (sinistro)"
                                            : "     Senso di rotazione base (destro)";
    // The heading of the base direction is padded, or cut, to the width of the left half and the
    // separator, so the opposite-direction heading starts over the right half.
    sense.resize(headLeft.size() + gap.size(), ' ');
    p.text(sense + "          Senso di rotazione opposto");
    p.text(headLeft + gap + half("alfa_k", k1, k2, "LhS", "LhT"));
    // A step of 0 or less falls back to 10 degrees. Rows are capped at 36, so step 10 gives 37
    // rows (0 to 360) and step 5 gives the same 37.
    const int step = d.angleStep > 0 ? d.angleStep : 10;
    const int rows = 360 / step < 36 ? 360 / step : 36;
    auto life = [](double v) { return v < 1000000 ? I(v) : std::string(" illim."); };
    for (int row = 0; row <= rows; ++row) {
        std::string line;
        // Entries 0–36 of each table are the base direction and 37–73 the opposite one, so row r
        // is paired with r + 37.
        for (int j : {row, row + 37}) {
            if (j != row)
                line += gap;
            line += half(generalText(step * row), I(d.varLoad1[j]), I(d.varLoad2[j]), life(d.varLifeS[j]),
                         life(d.varLifeT[j]));
        }
        p.text(line);
    }
}

} // namespace

std::string textSummary(const ProjectData& d, const CalcRun& run)
{
    Page p;
    generalData(p, d);
    loadingPoints(p, d);
    const CalcResults& r = run.results;
    // Friction bearings print only the two bearing reactions and the axial thrust, and only for
    // fixed loads; rolling bearings print their data and, for fixed loads, the lives.
    if (d.arrangement == ArrangementPlain) {
        p.text("DATI DEI CUSCINETTI - BEARING DATA:");
        p.text("Cuscinetti radenti - Friction Bearings");
        p.rule();
        if (d.variableCount == 0) {
            p.text("CARICHI SUI CUSCINETTI - LOADS ON BEARINGS");
            p.line(Line()
                       .at(0, "FrS =" + S4(r.resultSet[FrS]))
                       .at(42, "αS =" + D1(r.resultSet[alfaS]))
                       .at(84, "FrT =" + S4(r.resultSet[FrT]))
                       .at(126, "αT =" + D1(r.resultSet[alfaT])));
            p.blank();
            axialThrust(p, r.totalAxialLoad);
            p.rule();
        }
    } else {
        bearingData(p, d);
        if (d.variableCount == 0) {
            results(p, d, r);
            p.rule();
        }
    }
    // Variable loads end with the tables; fixed loads end with the bending moments, when any
    // sections were calculated.
    if (d.variableCount != 0)
        tables(p, d);
    else if (!run.sections.empty())
        moments(p, run);
    return p.str();
}

} // namespace lix::batch
