// Screen report: page sequence, positions and steps of its lines, continuation screens.
#include "DataSets.h"
#include "Engine.h"
#include "GoldenFile.h"
#include "Numbers.h"
#include "Menu.h"
#include "OutputCommands.h"
#include "ReportProbe.h"
#include "ReportText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace lix;
using probe::only;
using probe::text;
using probe::texts;

namespace {

constexpr double kEps = 1e-9;

struct Report {
    explicit Report(ProjectData (*make)()) { s.data = make(); }
    LixState s;

    // A key press while the report runs: the dispatcher hides the menu and asks for the next page.
    const std::vector<DrawOp>& key()
    {
        // Code 86 is the report's command; the page-sequence test shows it stays 86 while pages
        // remain and drops to 0 once the report ends, so every key sets it again before
        // dispatching.
        s.commandCode = 86;
        sCommNo(s);
        // Clearing before sVidT leaves only the new page in the list. The returned reference
        // points into s.screen, so the next key() overwrites it; a test that keeps several screens
        // must copy them.
        s.screen.clear();
        sVidT(s);
        return s.screen.ops();
    }
    // Reads the current screen without pressing a key, so a test can check what a key left behind,
    // for example an empty screen when the prompt opened.
    const std::vector<DrawOp>& ops() const { return s.screen.ops(); }
};

// The text op with exactly this text on the line at y, between x lo and hi.
const DrawOp* textOnLine(const std::vector<DrawOp>& ops, const std::string& t, double y, double lo, double hi)
{
    // The text must match exactly, y must fall within kEps and x within the closed range [lo, hi].
    // The first match is returned; with none, nullptr is returned and expectAt turns it into a
    // failure.
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text == t && std::abs(op.y1 - y) < kEps && op.x1 >= lo && op.x1 <= hi)
            return &op;
    return nullptr;
}

// A screen of the report as text, compared with golden/<name>.txt.
void expectScreenGolden(const std::string& name, const std::vector<DrawOp>& ops)
{
    std::string out;
    // Each screen line from displayListText ends with a newline before the whole text is compared
    // with golden/<name>.txt; the text actually produced goes to <name>.actual.txt in the actual
    // directory.
    for (const std::string& l : displayListText(ops))
        out += l + "\n";
    lix::testing::expectGoldenFile(std::string(LIX_REPORT_GOLDEN_DIR) + "/" + name + ".txt", out,
                                   std::string(LIX_REPORT_ACTUAL_DIR) + "/" + name + ".actual.txt");
}

// A text at exactly (x, y).
void expectAt(const DrawOp* op, double x, double y)
{
    // Inside a void helper, ASSERT_NE only leaves the helper, not the test, so the test goes on
    // after a missing text is reported.
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->x1, x, kEps) << op->text;
    EXPECT_NEAR(op->y1, y, kEps) << op->text;
}

} // namespace

TEST(ScreenReport, PageSequenceFollowsLoadsSectionsAndVariableLoads)
{
    // pagesAfter holds one entry per key, giving reportPage after that key. The report counts as
    // ended only when the last entry is 0, and then commandCode must be 0.
    struct Case {
        const char* name;
        ProjectData (*make)();
        std::vector<int> pagesAfter;  // reportPage after each key; 0 with commandCode 0 = the end
    };
    // The variable-load cases stop at page 4 with the command still 86, because the tables page
    // waits for one more key that opens the life prompt. The six-sections case passes through 401,
    // a continuation screen of page 4, before ending.
    const Case cases[] = {
        {"plain, sections", test::plainBearings, {3, 4, 0}},
        {"three points, no sections", test::deepGrooveBlocked, {3, 0}},
        {"five points, sections", test::obliquePairInO, {2, 3, 4, 0}},
        {"variable, one point", test::variableOnePoint, {3, 4, 4}},
        {"variable, four points", test::variableTwoPoints, {2, 3, 4, 4}},
        {"six sections at points", test::sixSectionsAtPoints, {2, 3, 4, 401, 0}},
        {"required life not reachable", test::variableUnreachable, {3, 4, 4}},
    };
    for (const Case& c : cases) {
        Report r(c.make);
        r.s.reportPage = 1;  // as the screen schema leaves it: the report starts at page 1
        for (std::size_t k = 0; k < c.pagesAfter.size(); ++k) {
            r.key();
            EXPECT_EQ(r.s.reportPage, c.pagesAfter[k]) << c.name << ", key " << k + 1;
            // When the last entry is not 0, as in the variable cases ending on 4, the report is
            // still running and commandCode must still be 86.
            const bool last = k + 1 == c.pagesAfter.size();
            const bool ended = last && c.pagesAfter[k] == 0;
            EXPECT_EQ(r.s.commandCode, ended ? 0 : 86) << c.name << ", key " << k + 1;
        }
    }
}

TEST(ScreenReport, FirstPagePositions)
{
    Report r(test::plainBearings);
    const auto& ops = r.key();
    // Title box of four lines, the title, the sigla on two lines.
    EXPECT_TRUE(probe::hasLine(ops, -3, 8, 157, 8));
    EXPECT_TRUE(probe::hasLine(ops, 157, 8, 157, 16));
    EXPECT_TRUE(probe::hasLine(ops, 157, 16, -3, 16));
    EXPECT_TRUE(probe::hasLine(ops, -3, 16, -3, 8));
    expectAt(text(ops, "   L I X   -   Durata"), 10, 10);
    // The screen page steps by 4.5 per line. The first sigla line sits at 15 + 0.7 * 4.5 = 18.15
    // and the second one line lower, at 22.65.
    const double sigla1 = 15 + 0.7 * 4.5, sigla2 = sigla1 + 4.5;
    expectAt(text(ops, "Albero di prova"), 0, sigla1);
    expectAt(text(ops, "per i momenti flettenti"), 0, sigla2);
    // Rule, general data, rule, heading, first loading point.
    const double rule1 = sigla2 + 1.5 * 4.5;
    EXPECT_TRUE(probe::hasLine(ops, -3, rule1, 157, rule1));
    expectAt(text(ops, "Albero isostatico"), 0, rule1 + 0.5 * 4.5);
    expectAt(text(ops, "Giri/min - Speed:   n = 1500 r.p.m."), 0, rule1 + 1.5 * 4.5);
    expectAt(text(ops, "Carico coassiale esterno - External coaxial load:   Kz-est = 300"), 0, rule1 + 2.5 * 4.5);
    const DrawOp* span = text(ops, "Campata tra mezzerie");
    expectAt(span, 0, rule1 + 3.5 * 4.5);
    EXPECT_EQ(span->text, "Campata tra mezzerie cuscinetti - Span between bearing middles:   l = 200");
    const double rule2 = span->y1 + 1.5 * 4.5;
    EXPECT_TRUE(probe::hasLine(ops, -3, rule2, 157, rule2));
    expectAt(only(ops, "PUNTI CARICHI"), 0, rule2 + 0.5 * 4.5);
    // The heading is half a line under the rule, and the first point 1.5 lines under the heading,
    // so point 1 is 2 lines below the rule.
    const double p1 = rule2 + 2 * 4.5;
    expectAt(text(ops, "#1 -"), 0, p1);
    expectAt(text(ops, "k = 50"), 0, p1 + 4.5);
    // The Greek letter sits 0.4 above its line; its label follows 2.6 to the right.
    const DrawOp* alpha = text(ops, "α");
    // α is drawn at 42, 0.4 above the line of its row, in the Symbol font, and its label "k = 0"
    // starts 2.6 further right at 44.6.
    expectAt(alpha, 42, p1 + 4.5 - 0.4);
    EXPECT_EQ(alpha->font.name, "Symbol");
    expectAt(text(ops, "k = 0"), 44.6, p1 + 4.5);
    expectAt(text(ops, "Kr = 1000"), 0, p1 + 2 * 4.5);
    expectAt(text(ops, "Kt = 0"), 42, p1 + 2 * 4.5);
    expectAt(text(ops, "Ka = 200"), 84, p1 + 2 * 4.5);
    expectAt(text(ops, "dKa = 80"), 126, p1 + 2 * 4.5);
    // Only one "dKa" appears among all the points' rows.
    EXPECT_EQ(texts(ops, "dKa").size(), 1u);  // point 2 carries Ka on the axis
    expectAt(text(ops, "#2 -"), 0, p1 + 3.5 * 4.5);
}

TEST(ScreenReport, SecondPageHoldsPointsFourOnAtFifteen)
{
    Report r(test::obliquePairInO);
    r.key();
    const auto& ops = r.key();
    expectAt(only(ops, "PUNTI CARICHI"), 0, 15);
    expectAt(text(ops, "#4 - (Vite perpetua condotta - Driven worm) :"), 0, 15 + 1.5 * 4.5);
    expectAt(text(ops, "Mt = 30"), 126, 15 + 2.5 * 4.5);
    expectAt(text(ops, "η"), 126, 15 + 3.5 * 4.5 - 0.4);
    expectAt(text(ops, " = 0,6"), 128.6, 15 + 3.5 * 4.5);
    // Point 1, which belongs to the first page, is not repeated here. Point 6 does not exist,
    // since this data set has five points.
    EXPECT_EQ(text(ops, "#1"), nullptr);
    EXPECT_EQ(text(ops, "#6"), nullptr);
}

TEST(ScreenReport, TwoColumnResultsAndTheLineBetweenThem)
{
    Report r(test::deepGrooveBlocked);
    r.key();
    const auto& ops = r.key();
    expectAt(only(ops, "DATI DEI CUSCINETTI"), 0, 5);
    expectAt(text(ops, "Cuscinetto S bloccato assialmente"), 0, 5 + 1.5 * 4.5);
    expectAt(text(ops, "Cuscinetto  S  a sfere:  6208 - Giuoco interno C3"), 0, 5 + 3 * 4.5);
    expectAt(text(ops, "C0 = 20000"), 126, 5 + 4 * 4.5);
    expectAt(text(ops, "d = 40"), 42, 5 + 5 * 4.5);

    const DrawOp* compare = only(ops, "Compare following results");
    ASSERT_NE(compare, nullptr);
    // Every row below is placed relative to the "Compare" line. The left column starts at x 0 and
    // the right column at 80.
    const double y0 = compare->y1;
    expectAt(text(ops, "Calcolo convenzionale -"), 0, y0 + 1.5 * 4.5);
    expectAt(only(ops, "Centri di spinta - Reaction"), 80, y0 + 1.5 * 4.5);
    expectAt(text(ops, "- conventional ratings:"), 0, y0 + 2.5 * 4.5);
    expectAt(only(ops, "- calcolo alternativo"), 80, y0 + 2.5 * 4.5);
    // The first result row is 4 lines below y0, that is y0 + 18.
    const double fr = y0 + 4 * 4.5;
    expectAt(text(ops, "FrS =", 0), 0, fr);
    expectAt(text(ops, "FrS =", 1), 80, fr);
    expectAt(text(ops, "S  =", 0), 40.6, fr);
    expectAt(text(ops, "S  =", 1), 120.6, fr);
    expectAt(text(ops, "KzS =", 1), 80, fr + 4.5);
    expectAt(text(ops, "FaS =", 1), 118, fr + 4.5);
    expectAt(text(ops, "lS =", 1), 120.6, fr + 2 * 4.5);
    expectAt(text(ops, "Y2S = f(Fa,C0) =", 1), 80, fr + 3 * 4.5);
    expectAt(text(ops, "LhS =", 1), 118, fr + 4 * 4.5);
    // T has neither a shift nor C0: Fr, Kz/Fa and Fq/Lh rows only.
    const double frT = fr + 5.5 * 4.5;
    expectAt(text(ops, "FrT =", 1), 80, frT);
    expectAt(text(ops, "FqT =", 1), 80, frT + 2 * 4.5);
    EXPECT_EQ(text(ops, "cT"), nullptr);
    EXPECT_EQ(text(ops, "Y2T"), nullptr);
    // The line between the columns, from y0 + 7 to 1.5 lines below the last row.
    EXPECT_TRUE(probe::hasLine(ops, 77, y0 + 7, 77, frT + 3.5 * 4.5));
    EXPECT_EQ(text(ops, "Occorre"), nullptr);  // arrangements 0 to 3 never show the thrust block
}

TEST(ScreenReport, ClearanceTextFollowsTheClass)
{
    struct Case { int clearance; const char* line; };
    // Classes 0 and 1 both leave the clearance off the line. Classes 2 to 4 append their own words
    // after the bearing designation.
    const Case cases[] = {
        {0, "Cuscinetto  S  a sfere:  6208"},  // not given
        {1, "Cuscinetto  S  a sfere:  6208"},  // no class of its own: nothing either
        {2, "Cuscinetto  S  a sfere:  6208 - Giuoco interno normale"},
        {3, "Cuscinetto  S  a sfere:  6208 - Giuoco interno C3"},
        {4, "Cuscinetto  S  a sfere:  6208 - Giuoco interno C4"},
    };
    for (const Case& c : cases) {
        Report r(test::deepGrooveBlocked);
        r.s.data.clearanceS = static_cast<Integer>(c.clearance);
        r.key();
        const DrawOp* line = text(r.key(), "Cuscinetto  S");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text, c.line) << c.clearance;
    }
}

TEST(ScreenReport, UnsettledReactionCentresAreSaidBeforeTheirResults)
{
    Report r(test::deepGrooveBlocked);
    sCalcGen(r.s.data, r.s.results);
    // The results are computed here and then altered, and the key at page 3 shows the altered
    // flag. That page is therefore drawn from s.results as they stand, without a new calculation.
    r.s.results.reactionCentresSettled = false;
    r.s.reportPage = 3;
    const auto& ops = r.key();
    const DrawOp* ref = only(ops, "- calcolo alternativo");
    ASSERT_NE(ref, nullptr);
    // The two notice lines take one line each below "- calcolo alternativo", and they push FrS of
    // the right column down to ref + 9 + 6.75.
    expectAt(only(ops, "Centri di spinta non"), 80, ref->y1 + 4.5);
    expectAt(only(ops, "Reaction centres did"), 80, ref->y1 + 9);
    expectAt(text(ops, "FrS =", 1), 80, ref->y1 + 9 + 1.5 * 4.5);
    expectScreenGolden("screen_centres_not_settled", ops);
}

TEST(ScreenReport, BothLivesOfARowTakeTheFormatOfTheConventionalLife)
{
    struct Case { double conventional, centres; const char* convText; const char* centresText; };
    // The conventional life chooses the format of the whole row. In the second case 10000 selects
    // integers, so 876.54 is shown as 877, while in the first case 12345.6 selects 4 significant
    // digits and the same value is shown as 876,5.
    const Case cases[] = {
        {12345.6, 876.54, "LhS = 12350", "LhS = 876,5"},      // above 10000: 4 significant digits
        {10000, 876.54, "LhS = 10000", "LhS = 877"},          // 10000 and below: integers
        {876.54, 12345.6, "LhS = 877", "LhS = 12346"},
        {kUnlimitedLife, 876.54, "LhS = illim.", "LhS = 876,5"},  // no load: no limit
        {876.54, kUnlimitedLife, "LhS = 877", "LhS = illim."},
    };
    for (const Case& c : cases) {
        Report r(test::deepGrooveBlocked);
        sCalcGen(r.s.data, r.s.results);
        // Both life slots are set directly after sCalcGen, and reportPage 3 makes the next key
        // draw them.
        r.s.results.slot(LhS) = c.conventional;
        r.s.results.slot(LhS, kCentresBlock) = c.centres;
        r.s.reportPage = 3;
        const auto& ops = r.key();
        const auto lives = texts(ops, "LhS =");
        ASSERT_EQ(lives.size(), 2u);
        EXPECT_EQ(lives[0]->text, c.convText);
        EXPECT_EQ(lives[1]->text, c.centresText);
    }
}

TEST(ScreenReport, AxialThrustBlockWithBothBearingsFree)
{
    Report r(test::bothFreeNegativeThrust);
    r.key();
    const auto& ops = r.key();
    EXPECT_EQ(text(ops, "Kz"), nullptr);
    EXPECT_EQ(text(ops, "Compare"), nullptr);
    const DrawOp* lastRow = text(ops, "FqT =");
    ASSERT_NE(lastRow, nullptr);
    expectAt(only(ops, "Occorre un reggispinta"), 0, lastRow->y1 + 1.5 * 4.5);
    expectAt(text(ops, "per - for :  Fa = 1500"), 0, lastRow->y1 + 2.5 * 4.5);
    expectAt(text(ops, "nel senso da T verso S - in the direction from T towards S ."), 0, lastRow->y1 + 3.5 * 4.5);
    EXPECT_EQ(text(ops, "LhS =")->text, "LhS = illim.");

    // Without axial load the block says so in one line.
    Report zero(test::bothFreeNegativeThrust);
    // With the net axial load at zero, the block is a single "Spinta assiale" line and the
    // thrust-block text "Occorre" does not appear.
    zero.s.data.coaxialLoad = 300;  // cancels the -300 of point 1
    zero.key();
    const auto& ops0 = zero.key();
    EXPECT_NE(only(ops0, "Spinta assiale"), nullptr);
    EXPECT_EQ(text(ops0, "Occorre"), nullptr);
    expectScreenGolden("screen_no_axial_load", ops0);
}

TEST(ScreenReport, MomentPageSizesAndSteps)
{
    Report r(test::plainBearings);
    r.key();
    r.key();
    const auto& ops = r.key();
    const DrawOp* head = only(ops, "MOMENTI FLETTENTI");
    expectAt(head, 0, 2);
    EXPECT_EQ(head->font.size, 10);
    EXPECT_TRUE(head->font.bold);
    // The moment page steps by 3.5 instead of 4.5, for example the heading at 2 and the English
    // heading at 5.5.
    const double h = 3.5;
    expectAt(only(ops, "BENDING MOMENTS"), 0, 2 + h);
    // Section at loading point 1 (Ka at a diameter): left and right blocks.
    const DrawOp* left = only(ops, "A sinistra della sezione");
    // The left caption is at 2 + 3.5 + 5.25 = 10.75 with font size 8, and its first row one step
    // lower, at z1 = 14.25.
    expectAt(left, 35, 2 + h + 1.5 * h);
    EXPECT_EQ(left->font.size, 8);
    const double z1 = left->y1 + h;
    expectAt(text(ops, "z = 50", 0), 0, z1);
    expectAt(text(ops, "Mfxz = -29,2"), 38, z1);
    expectAt(text(ops, "Mf = 38,5"), 0, z1 + h);
    EXPECT_EQ(text(ops, "z = 50")->font.size, 10);
    const DrawOp* right = only(ops, "A destra della sezione");
    // The right block opens 1.2 steps after the last left row: 14.25 + 3.5 + 4.2 = 21.95.
    expectAt(right, 35, z1 + h + 1.2 * h);
    EXPECT_EQ(right->font.size, 8);
    expectAt(text(ops, "z = 50", 1), 0, right->y1 + h);
    expectAt(text(ops, "Mfxz = -37,2"), 38, right->y1 + h);
    // A section in the field: half a line, then its rows.
    const double z2 = right->y1 + 2 * h + 0.5 * h + h;
    expectAt(text(ops, "z = 100"), 0, z2);
    expectAt(text(ops, "Mfyz = -50"), 38, z2 + h);
    // Out of the field.
    expectAt(text(ops, "z = 250: fuori campo -"), 0, z2 + h + 1.5 * h);
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Text) {
            // Without reaction centres the whole page is one column, so no text may start at x 80
            // or beyond.
            EXPECT_LT(op.x1, 80) << op.text;  // one column without reaction centres
        }
    }
}

TEST(ScreenReport, VariableLoadTables)
{
    Report r(test::variableOnePoint);
    r.key();
    r.key();
    const auto& ops = r.key();
    const ProjectData& d = r.s.data;
    ASSERT_EQ(d.tableState, 2);
    // The tables step by 2.8. Their heads are 1.5 steps below the titles at 2, at 6.2, and the
    // first row comes at y1 + 2.8 = 10.4.
    const double h = 2.8;
    const DrawOp* base = only(ops, "     Senso di rotazione base");
    expectAt(base, 0, 2);
    EXPECT_EQ(base->font.size, 8);
    expectAt(only(ops, "          Senso di rotazione"), 80, 2);
    const double heads = 2 + 1.5 * h;
    expectAt(text(ops, "alfa_k", 0), -1, heads);
    expectAt(text(ops, "alfa_k", 1), 79, heads);
    expectAt(text(ops, "Kr  #2", 0), 12.5, heads);
    expectAt(text(ops, "Kr  #2", 1), 92.5, heads);
    EXPECT_EQ(texts(ops, "Kr  #").size(), 2u);  // one variable point: one load column per half
    expectAt(text(ops, "LhS", 0), 48, heads);
    expectAt(text(ops, "LhT", 1), 144, heads);

    const double y1 = heads + 0.5 * h;
    auto rowY = [&](int a) {  // the lines after 90, 180, 270 degrees take 0.8 line more
        // For example, rowY(100) = 7.6 + 11 * 2.8 + 0.8 * 2.8 = 40.64, because only the 90-degree
        // gap lies before that row.
        return y1 + (a / 10 + 1) * h + 0.8 * h * ((a > 90) + (a > 180) + (a > 270));
    };
    for (double hh : {0.0, 80.0}) {
        // Each half holds the 37 angles 0, 10, ... 360, so the right half starts at index 37 of
        // the load array, and 74 texts cover both halves.
        const int f = hh == 0 ? 0 : 37;
        // Angles: moved right by 1.5 below 100 and by another 1.5 at 0.
        expectAt(textOnLine(ops, " 0", rowY(0), hh - 2, hh + 5), hh + 2, rowY(0));
        expectAt(textOnLine(ops, " 10", rowY(10), hh - 2, hh + 5), hh + 0.5, rowY(10));
        expectAt(textOnLine(ops, " 100", rowY(100), hh - 2, hh + 5), hh - 1, rowY(100));
        // Loads right-aligned on their last digit at h + 19.
        const double load = fq0(d.varLoad1[f]);
        // The x position moves left by 1.9 for each extra character. For a 4-character text,
        // digits is 3 and x = hh + 19 - 3.8.
        const int digits = static_cast<int>(generalText(load).size()) - 1;
        expectAt(textOnLine(ops, fVqNoPad(load), rowY(0), hh, hh + 20), hh + 19 - 1.9 * (digits - 1), rowY(0));
        // Lines under 90, 180 and 270 degrees.
        for (int a : {90, 180, 270})
            EXPECT_TRUE(probe::hasLine(ops, hh, rowY(a) + 1.3 * h, hh + 74, rowY(a) + 1.3 * h)) << a;
        expectAt(textOnLine(ops, " 360", rowY(360), hh - 2, hh + 5), hh - 1, rowY(360));
    }
    // T lives beyond a million hours: " illim." 6.25 left of the value position.
    const auto illim = texts(ops, " illim.");
    ASSERT_EQ(illim.size(), 74u);
    expectAt(illim[0], 69 - 6.25, rowY(0));
    expectAt(illim[37], 80 + 69 - 6.25, rowY(0));
    // The divider runs from the top of the screen to 1.5 steps below the 360 row.
    EXPECT_TRUE(probe::hasLine(ops, 77, 0, 77, rowY(360) + 1.5 * h));

    // The next key brings up the prompt for another life.
    EXPECT_EQ(r.s.c("Label84").caption, kLifeChangeCaption);
    EXPECT_FALSE(r.s.c("Text84").visible);
    EXPECT_EQ(r.s.reportPage, 4);
    EXPECT_EQ(r.s.commandCode, 86);
}

TEST(ScreenReport, SecondVariablePointHasItsRatioAndItsColumn)
{
    Report r(test::variableTwoPoints);
    r.key();
    const auto& p2 = r.key();
    const DrawOp* ratio = text(p2, "Rapporto al carico radiale");
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->text, "Rapporto al carico radiale #2(ratio over the radial load #2):  0,5");
    // Only x is checked here; the life line is then placed 1.5 lines below this ratio line.
    EXPECT_NEAR(ratio->x1, 22, kEps);
    const DrawOp* life = text(p2, "Durata minima richiesta, ore (minimum required life, hours):  8000");
    expectAt(life, 0, ratio->y1 + 1.5 * 4.5);
    r.key();
    const auto& ops = r.key();
    expectAt(only(ops, "     Senso di rotazione base"), 0, 2);
    // A second variable point moves the column for #4 to 27.5 in each half, and its values are
    // right-aligned at 34 with the same 1.9 step per character.
    expectAt(text(ops, "Kr  #4", 0), 27.5, 2 + 1.5 * 2.8);
    expectAt(text(ops, "Kr  #4", 1), 107.5, 2 + 1.5 * 2.8);
    const double load2 = fq0(r.s.data.varLoad2[0]);
    const int digits = static_cast<int>(generalText(load2).size()) - 1;
    const DrawOp* v = text(ops, fVqNoPad(load2));
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->x1, 34 - 1.9 * (digits - 1), kEps);
}

TEST(ScreenReport, LongPageGoesOnOverAContinuationScreen)
{
    Report r(test::sixSectionsAtPoints);
    for (int k = 0; k < 3; ++k)
        r.key();
    std::size_t rows = 0;
    std::vector<std::vector<DrawOp>> screens;
    // push_back copies the ops, because the next key() clears the screen they came from.
    screens.push_back(r.key());
    ASSERT_EQ(r.s.reportPage, 401);
    screens.push_back(r.key());
    EXPECT_EQ(r.s.commandCode, 0);
    for (const auto& screen : screens) {
        for (const DrawOp& op : screen) {
            if (op.kind == DrawOp::Text) {
                // Every text on both screens must lie between 0 and 120.5.
                EXPECT_LE(op.y1, 120.5) << op.text;  // nothing below the window
                EXPECT_GE(op.y1, 0) << op.text;
            }
        }
        rows += texts(screen, "z =").size();
    }
    // 24 rows in total means the split between the two screens neither repeats nor drops a
    // section.
    EXPECT_EQ(rows, 6u * 2 * 2);  // six sections, two blocks, two columns
    const DrawOp* mark = text(screens[1], "  (seguito)");
    expectAt(mark, 0, 5);
    // The mark takes the font of the page's heading, not that of the side
    // caption that happens to follow it.
    EXPECT_EQ(mark->font.size, 10);
    EXPECT_TRUE(mark->font.bold);
    EXPECT_EQ(text(screens[0], "  (seguito)"), nullptr);
    // The continued text starts 1.5 lines of the screen page below the mark.
    double first = 1e9;
    for (const DrawOp& op : screens[1]) {
        if (op.kind == DrawOp::Text && op.text != "  (seguito)")
            first = std::min(first, op.y1);
    }
    // The continued text starts 1.5 lines of the 4.5 step below the mark, at 11.75. The tolerance
    // of 0.41 just covers a text drawn 0.4 above its line.
    EXPECT_NEAR(first, 5 + 1.5 * 4.5, 0.41);
}

TEST(ScreenReport, RequiredLifeOutOfReachOpensThePromptInsteadOfTheTables)
{
    Report r(test::variableUnreachable);
    r.key();
    // The first key has already computed the tables and found the required life unreachable, which
    // is what sends the report to the prompt.
    EXPECT_EQ(r.s.data.tableState, -1);
    r.key();
    r.key();
    // The third key draws nothing; it opens the prompt on an empty screen and keeps the report on
    // page 4, unlike the reachable case, where the tables come first.
    EXPECT_TRUE(r.ops().empty());
    EXPECT_EQ(r.s.c("Label84").caption, kLifeTooHighCaption);
    EXPECT_TRUE(r.s.c("Text84").visible);
    EXPECT_EQ(r.s.reportPage, 4);
}
