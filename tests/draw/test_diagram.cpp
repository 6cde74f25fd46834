// Load diagrams: logarithmic axis and labels, curves, captions, screen steps and printed layouts.
#include "OutputCommands.h"
#include "DrawFixtures.h"
#include "Engine.h"
#include "Numbers.h"

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace lix;
using namespace lix::test;

namespace {

// The captions of the two curves, named by their first words; their whole
// texts are in golden/diagram_captions.txt.
const char* const kLeft1 = "Curva continua: rotazione s";
// The kLeft texts appear with base rotation 1, and the kRight texts with base rotation 2 or 0.
const char* const kLeft2 = "Curva a tratti: rotazione d";
const char* const kRight1 = "Curva continua: rotazione d";
const char* const kRight2 = "Curva a tratti: rotazione s";

// The texts starting with prefix.
std::vector<const DrawOp*> textsStarting(const std::vector<DrawOp>& ops, const std::string& prefix)
{
    // compare(0, n, prefix) fails for texts shorter than the prefix, so those are never matched.
    std::vector<const DrawOp*> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text && op.text.compare(0, prefix.size(), prefix) == 0)
            out.push_back(&op);
    return out;
}

// This maps an angle in degrees to diagram x, at 35 units per 30 degrees: 0 gives -180, 30 gives
// -145 and 360 gives 240.
double angleX(double a) { return -180 + a * 35.0 / 30.0; }

// Tables running linearly from lo at 0 degrees to hi at 360 degrees, in both directions.
void setTables(ProjectData& d, double lo, double hi, int variableCount = 1)
{
    // Because of j % 37, both halves of the table, 0 to 36 and 37 to 73, run from lo to hi. With
    // lo 500 and hi 3000, j = 18 gives 1750. varLoad2 is varLoad1 times the ratio 0.5 only with
    // two variable points.
    d.variableCount = static_cast<Integer>(variableCount);
    d.variableIndex1 = 1;
    d.variableIndex2 = variableCount == 2 ? 3 : 0;
    d.variableRatio = 0.5;
    d.tableState = 2;
    d.directionState = 1;
    d.baseRotation = 1;
    d.requiredLife = 5000;
    for (int j = 0; j <= 73; ++j) {
        d.varLoad1[j] = lo + (hi - lo) * (j % 37) / 36.0;
        d.varLoad2[j] = variableCount == 2 ? d.varLoad1[j] * d.variableRatio : 0;
    }
}

// Load labels: the texts left of the box, in drawing order.
std::vector<std::string> loadLabels(const std::vector<DrawOp>& ops)
{
    // Load labels are number texts with a leading space placed left of the box edge at x -180.
    std::vector<std::string> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text && op.x1 < -180 && op.text[0] == ' ')
            out.push_back(op.text);
    return out;
}

int horizontalGridLines(const std::vector<DrawOp>& ops)
{
    int n = 0;
    for (const auto& op : ops)
        n += op.kind == DrawOp::Line && op.x1 == -180 && op.x2 == 240 && op.y1 == op.y2;
    return n;
}

} // namespace

TEST(Diagram, LabelSeries)
{
    // Ten labels make a decade: j 0 gives 1 and j 10 gives 10. Outside the table the same series
    // repeats by powers of ten. j -11 gives 0.8 times 0.1 = 0.08, and j 81 gives the label of 11
    // times 1e7 = 125000000.
    const std::pair<int, double> cases[] = {
        {0, 1},     {1, 1.3},    {5, 3.2},        {8, 6.3},       {10, 10},        {11, 12.5},
        {15, 31.5}, {16, 40},    {25, 315},       {36, 4000},     {69, 8000000},
        // beyond the table, the same series
        {-1, 0.8},  {-5, 0.32},  {-10, 0.1},      {-11, 0.08},    {-19, 0.013},    {70, 10000000},
        {75, 31500000}, {81, 125000000},
    };
    for (const auto& [j, v] : cases)
        EXPECT_DOUBLE_EQ(r10Label(j), v) << "j = " << j;
    // A value below 1 is shown with a decimal comma and a leading space.
    EXPECT_EQ(fVq(r10Label(-5)), " 0,32");
}

TEST(Diagram, LoadAxis)
{
    // In every case gridLines is 10 * (u - t) - 1, firstLabel is 10 * t and lastLabel is 10 * u -
    // 1. For 500 to 3000, t 2.5 and u 3.7 give 11 grid lines and labels 25 to 36.
    struct Case {
        double lmin, lmax, t, u;
        int grid, first, last;
    };
    const Case cases[] = {
        {500, 3000, 2.5, 3.7, 11, 25, 36},
        {1000, 1000, 2.8, 3.2, 3, 28, 31},    // all equal: 0.4 decade
        {1, 10, -0.2, 1.2, 13, -2, 11},       // below the label table
        {5e6, 2e7, 6.5, 7.5, 9, 65, 74},      // above it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lmin);
        const LoadAxis ax = loadAxis(c.lmin, c.lmax);
        EXPECT_DOUBLE_EQ(ax.t, c.t);
        EXPECT_DOUBLE_EQ(ax.u, c.u);
        EXPECT_EQ(ax.gridLines, c.grid);
        EXPECT_EQ(ax.firstLabel, c.first);
        EXPECT_EQ(ax.lastLabel, c.last);
    }
}

TEST(Diagram, GridLabelsAndCurvesOnScreen)
{
    struct Case {
        double lo, hi;
        int grid;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {500, 3000, 11, {" 315", " 400", " 500", " 630", " 800", " 1000", " 1250", " 1600", " 2000", " 2500",
                         " 3150", " 4000"}},
        {1000, 1000, 3, {" 630", " 800", " 1000", " 1250"}},
        {1, 10, 13, {" 0,63", " 0,8", " 1", " 1,3", " 1,6", " 2", " 2,5", " 3,2", " 4", " 5", " 6,3", " 8",
                     " 10", " 12,5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        LixState st;
        st.page.st.screenWidthPx = 1280;
        setTables(st.data, c.lo, c.hi);
        st.commandCode = 68;
        sDiagrVid(st);
        const auto& ops = st.screen.ops();
        // The labels are those of firstLabel to lastLabel: for 500 to 3000, label 25 is " 315" and
        // label 36 is " 4000", twelve in all.
        EXPECT_EQ(horizontalGridLines(ops), c.grid);
        EXPECT_EQ(loadLabels(ops), c.labels);

        const LoadAxis ax = loadAxis(c.lo, c.hi);
        const DrawOp* first = findText(ops, c.labels.front());
        ASSERT_TRUE(first);
        // The first label is right-aligned by its length. " 315" has 4 characters, so x = -275 - 9
        // * (4 - 9.12) = -228.92, and it sits at y 10, the bottom of the box.
        const double chars = static_cast<double>(generalText(fq0(r10Label(ax.firstLabel))).size());
        EXPECT_NEAR(first->x1, -275 - 9 * (chars - 9.12), 1e-9);
        EXPECT_NEAR(first->y1, 10, 1e-9);

        // Curves (width 3 on a wide screen): 36 continuous steps, 24 of the dashed 36.
        int curve = 0, firstStep = 0, secondStep = 0;
        // Width 3 marks curve lines. The continuous curve has 36 steps and the dashed one draws
        // 24, 60 in all. Both draw the 0 to 10 degree step, but only the continuous curve draws
        // the 10 to 20 step.
        for (const auto& op : ops) {
            if (op.kind != DrawOp::Line || op.lineWidth != 3)
                continue;
            ++curve;
            firstStep += near(op.x1, angleX(0)) && near(op.x2, angleX(10));
            secondStep += near(op.x1, angleX(10)) && near(op.x2, angleX(20));
        }
        EXPECT_EQ(curve, 60);
        EXPECT_EQ(firstStep, 2);
        EXPECT_EQ(secondStep, 1);
        bool startsAtLo = false;
        // The continuous curve must start at the left edge at the height of lo on the logarithmic
        // axis.
        for (const auto& op : ops)
            startsAtLo |= op.kind == DrawOp::Line && op.lineWidth == 3 && near(op.x1, -180) &&
                          near(op.y1, ax.y(c.lo));
        EXPECT_TRUE(startsAtLo);
        // With a single diagram, commandCode and pendingStep are both back to 0 afterwards.
        EXPECT_EQ(st.commandCode, 0);
        EXPECT_EQ(st.pendingStep, 0);
    }
}

TEST(Diagram, TableWithoutLogarithmIsRefused)
{
    LixState st;
    setTables(st.data, 500, 3000);
    // Index 50 lies in the opposite-direction half of the table (37 to 73). A zero load has no
    // logarithm, so both screen and printer throw. The printer is left with no open page and no
    // pages.
    st.data.varLoad1[50] = 0;
    EXPECT_THROW(sDiagrVid(st), std::runtime_error);
    EXPECT_THROW(sDiagrSt(st), std::runtime_error);
    EXPECT_FALSE(st.printer.hasOpenPage());
    EXPECT_TRUE(st.printer.pages().empty());
    // Only the base direction was swept: the opposite half is not looked at.
    st.data.directionState = 0;
    EXPECT_NO_THROW(sDiagrVid(st));
}

TEST(Diagram, Captions)
{
    struct Case {
        bool printer;
        int directionState, baseRotation;
        std::vector<std::tuple<std::string, double, double>> texts;
        std::vector<std::string> absent;
    };
    // The expected positions differ between screen and printer.
    const std::string life = "Durata minima richiesta";
    const Case cases[] = {
        {false, 1, 1, {{kLeft1, -250, 415}, {kLeft2, -250, 395}, {life, -200, -45}}, {"Rotazione sinistra"}},
        {false, 1, 2, {{kRight1, -250, 415}, {kRight2, -250, 395}}, {kLeft1}},
        {false, 0, 1, {{"Rotazione sinistra", -100, 400}}, {kLeft1, kLeft2}},
        {true, 1, 1, {{kLeft1, -180, 410}, {kLeft2, -180, 390}, {life, -180, 435}}, {"Rotazione sinistra"}},
        {true, 1, 0, {{kRight1, -180, 410}, {kRight2, -180, 395}}, {kLeft1}},
        {true, 0, 0, {{kRight1, -180, 410}, {kRight2, -180, 395}, {"Rotazione destra", -100, 400}}, {}},
    };
    // The found texts with their positions are collected and compared with the golden file. The
    // text actually produced is written to LIX_DRAW_ACTUAL_DIR.
    std::string captions;  // the whole texts, for the golden file
    for (const auto& c : cases) {
        const std::string name = std::string(c.printer ? "printer" : "screen") + ", direction state " +
                                 std::to_string(c.directionState) + ", base rotation " + std::to_string(c.baseRotation);
        SCOPED_TRACE(name);
        captions += "== " + name + "\n";
        LixState st;
        setTables(st.data, 500, 3000);
        st.data.directionState = static_cast<Integer>(c.directionState);
        st.data.baseRotation = static_cast<Integer>(c.baseRotation);
        if (c.printer)
            sDiagrSt(st);
        else
            sDiagrVid(st);
        // On the printer only the first page is checked. at(0) throws if nothing was printed.
        const auto& ops = c.printer ? st.printer.pages().at(0) : st.screen.ops();
        for (const auto& [text, x, y] : c.texts) {
            const auto found = textsStarting(ops, text);
            // Each caption must appear exactly once.
            ASSERT_EQ(found.size(), 1u) << text;
            const DrawOp* op = found.front();
            EXPECT_EQ(op->x1, x) << text;
            EXPECT_EQ(op->y1, y) << text;
            captions += std::to_string(x) + " " + std::to_string(y) + " |" + op->text + "|\n";
        }
        for (const auto& text : c.absent)
            EXPECT_TRUE(textsStarting(ops, text).empty()) << text;
    }
    lix::testing::expectGoldenFile(std::string(LIX_DRAW_GOLDEN_DIR) + "/diagram_captions.txt", captions,
                                   std::string(LIX_DRAW_ACTUAL_DIR) + "/diagram_captions.actual.txt");
}

TEST(Diagram, ScreenShowsTheSecondDiagramOnTheNextKey)
{
    LixState st;
    // With two variable points, the first call shows diagram #1 and leaves pendingStep 1 and
    // commandCode 68. The next call clears the screen once more and shows #3, the second variable
    // index.
    setTables(st.data, 500, 3000, 2);
    st.commandCode = 68;
    sDiagrVid(st);
    EXPECT_TRUE(findText(st.screen.ops(), "Kr  #1"));
    EXPECT_EQ(st.pendingStep, 1);
    EXPECT_EQ(st.commandCode, 68);

    const int clears = st.screen.clearCount();
    sDiagrVid(st);
    EXPECT_EQ(st.screen.clearCount(), clears + 1);
    EXPECT_TRUE(findText(st.screen.ops(), "Kr  #3"));
    EXPECT_FALSE(findText(st.screen.ops(), "Kr  #1"));
    // varLoad2 is half of varLoad1: 250 .. 1500 N.
    EXPECT_EQ(loadLabels(st.screen.ops()).front(), " 160");
    EXPECT_EQ(st.pendingStep, 0);
    EXPECT_EQ(st.commandCode, 0);
}

TEST(Diagram, PrintedPageHoldsOneOrTwoDiagrams)
{
    // Each expected scale is compared field by field with the scales of the drawn ops.
    const UserScale page{-30, -10, 210, 297};
    const UserScale single{-360, 750, 720, -1300};
    const UserScale upper{-360, 635, 720, -1300};
    const UserScale lower{-360, 1150, 720, -1300};
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        LixState st;
        setTables(st.data, 500, 3000, count);
        st.page.st.pageNumber = 0;
        sDiagrSt(st);
        EXPECT_TRUE(st.c("Command2").visible);  // the menu comes back
        EXPECT_FALSE(st.printer.hasOpenPage());
        ASSERT_EQ(st.printer.pages().size(), 1u);
        const auto& ops = st.printer.pages()[0];

        // Scales in drawing order after the page header.
        std::vector<UserScale> scales;
        // Consecutive ops with the same scale are merged, so the list holds the order of changes
        // of scale: the page, then one diagram scale or an upper and a lower one.
        for (const auto& op : ops)
            if (scales.empty() || !(scales.back() == op.scale))
                scales.push_back(op.scale);
        const std::vector<UserScale> expected =
            count == 1 ? std::vector<UserScale>{page, single} : std::vector<UserScale>{page, upper, lower};
        EXPECT_EQ(scales, expected);

        EXPECT_TRUE(findText(ops, "pag. 1"));
        bool rule147 = false, frameBottom = false;
        for (const auto& op : ops) {
            if (op.kind != DrawOp::Line || !(op.scale == page))
                continue;
            // Only the page scale is searched. The rule at y 147 between the two diagrams must
            // appear only when there are two, and the frame bottom at y 265 must appear in both
            // cases.
            rule147 |= op.y1 == 147 && op.y2 == 147 && op.x1 == -3 && op.x2 == 157;
            frameBottom |= op.y1 == 265 && op.y2 == 265;
        }
        EXPECT_EQ(rule147, count == 2);
        EXPECT_TRUE(frameBottom);
        EXPECT_EQ(findText(ops, "Kr  #1")->scale, count == 1 ? single : upper);
        if (count == 2) {
            EXPECT_EQ(findText(ops, "Kr  #3")->scale, lower);
        }
        // The angle title: alpha in the symbol font, k in Times New Roman, on paper at y = -10.
        const DrawOp* alpha = findText(ops, "α");
        const DrawOp* k = findText(ops, "k");
        ASSERT_TRUE(alpha && k);
        EXPECT_EQ(alpha->font.name, "Symbol");
        EXPECT_EQ(k->font.name, "Times New Roman");
        EXPECT_EQ(alpha->x1, 230);
        EXPECT_EQ(alpha->y1, -10);
        EXPECT_GT(k->x1, 230);
    }
}

TEST(Diagram, ChoiceScreenAfterTheCalculation)
{
    struct Case {
        const char* name;
        int variableCount;
        double requiredLife;
        bool prompt;
        std::string word;
    };
    const Case cases[] = {
        {"one variable point", 1, 5000, false, "Diagramma "},
        {"two variable points", 2, 5000, false, "Diagrammi "},
        {"life out of reach", 1, 1e12, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LixState st;
        ProjectData& d = st.data;
        d.arrangement = ArrangementBothFree;
        d.speed = 1000;
        for (int b = 1; b <= 2; ++b) {
            d.bearing(b, 2) = 30000;  // C
            d.bearing(b, 4) = 0.56;   // X2
            d.bearing(b, 7) = 40;     // d
        }
        setPoints(d, 200, {{50, 0}, {150, 0}, {100, 90}});
        d.comp(1, 1) = 1000;
        d.variableCount = static_cast<Integer>(c.variableCount);
        d.variableIndex1 = c.variableCount > 0 ? 2 : 0;
        d.variableIndex2 = c.variableCount > 1 ? 3 : 0;
        d.variableRatio = 0.5;
        d.baseRotation = 1;
        d.requiredLife = c.requiredLife;
        d.dataComplete = 1;
        st.commandCode = 68;
        sCalcGen(st.data, st.results);
        // The calculation runs first. An unreachable required life makes the choice screen return
        // true, set tableState to -1 and clear commandCode. Otherwise tableState is 2, commandCode
        // stays 68, and the two options use the singular or plural word.
        EXPECT_EQ(sDiagrChoiceScreen(st), c.prompt);
        if (c.prompt) {
            EXPECT_EQ(d.tableState, -1);
            EXPECT_EQ(st.commandCode, 0);
            continue;
        }
        EXPECT_EQ(d.tableState, 2);
        EXPECT_EQ(st.commandCode, 68);
        const DrawOp* one = findText(st.screen.ops(), "   1:  " + c.word + "in video");
        const DrawOp* two = findText(st.screen.ops(), "   2:  " + c.word + "in stampa");
        ASSERT_TRUE(one && two);
        EXPECT_EQ(one->x1, 0);
        EXPECT_DOUBLE_EQ(one->y1, 62);
        // The second option is one line of 1.25 * 4.5 below the first: 62 + 5.625 = 67.625.
        EXPECT_DOUBLE_EQ(two->y1, 62 + 1.25 * 4.5);
    }
}
