// Printed report: page structure, line heights, page breaks and the printed form of the tables.
#include "DataSets.h"
#include "OutputCommands.h"
#include "ReportProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace lix;
using probe::only;
using probe::text;
using probe::texts;

namespace {

constexpr double kEps = 1e-9;

struct Printed {
    explicit Printed(ProjectData (*make)())
    {
        s.data = make();
        s.page.st.pageNumber = 0;
        calculateData(s);
        sStT(s);
    }
    LixState s;
    const std::vector<DrawOp>& page(std::size_t n) const { return s.printer.pages().at(n); }
};

void expectAt(const DrawOp* op, double x, double y)
{
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->x1, x, kEps) << op->text;
    EXPECT_NEAR(op->y1, y, kEps) << op->text;
}

// The frame of a page closed at y: down the left side, along the bottom, up the right side.
void expectFrameClosedAt(const std::vector<DrawOp>& page, double y)
{
    EXPECT_TRUE(probe::hasLine(page, -3, 15, -3, y));
    EXPECT_TRUE(probe::hasLine(page, -3, y, 157, y));
    EXPECT_TRUE(probe::hasLine(page, 157, y, 157, 15));
}

// Lowest text of a page.
double lastTextY(const std::vector<DrawOp>& page)
{
    double y = 0;
    for (const DrawOp& op : page)
        if (op.kind == DrawOp::Text)
            y = std::max(y, op.y1);
    return y;
}

} // namespace

TEST(PrintedReport, FirstPageGeneralDataRulesAndLoadingPoints)
{
    Printed p(test::obliquePairInO);
    EXPECT_EQ(p.s.c("Command2").visible, true);  // the menu comes back before printing
    ASSERT_EQ(p.s.printer.pages().size(), 2u);
    EXPECT_FALSE(p.s.printer.hasOpenPage());
    const auto& pg = p.page(0);
    expectAt(text(pg, "pag. 1"), 143, 10);
    expectAt(text(pg, "Albero isostatico"), 0, 31);
    expectAt(text(pg, "Giri/min"), 0, 31 + 4.3);
    expectAt(text(pg, "Campata"), 0, 31 + 3 * 4.3);
    for (double y : {16 + 3 * 4.3, 50.0, 141.0})
        EXPECT_TRUE(probe::hasLine(pg, -3, y, 157, y)) << y;
    // Five points: line height 4.3; all of them on page 1.
    const double head = 141 + 0.5 * 4.3;
    expectAt(only(pg, "PUNTI CARICHI"), 0, head);
    expectAt(text(pg, "#1 -"), 0, head + 1.5 * 4.3);
    expectAt(text(pg, "k = 20"), 0, head + 2.5 * 4.3);
    EXPECT_NE(text(pg, "#5 -"), nullptr);
    // The Greek letter on paper: label 2.8 to its right.
    expectAt(text(pg, "k = 90"), 44.8, head + 2.5 * 4.3);
    expectFrameClosedAt(pg, lastTextY(pg) + 1.5 * 4.3);
    // The bearing data begin page 2 under its header rule.
    const auto& pg2 = p.page(1);
    expectAt(text(pg2, "pag. 2"), 143, 10);
    EXPECT_TRUE(probe::hasLine(pg2, -3, 16 + 3 * 4.3, 157, 16 + 3 * 4.3));
    expectAt(only(pg2, "DATI DEI CUSCINETTI"), 0, 31);
    expectAt(only(pg2, "Disposizione ad O"), 0, 31 + 1.5 * 4.3);
}

TEST(PrintedReport, SixPointsTakeTheSmallerLineHeight)
{
    Printed p(test::sixSectionsAtPoints);
    const auto& pg = p.page(0);
    const double head = 141 + 0.5 * 4.1;
    expectAt(only(pg, "PUNTI CARICHI"), 0, head);
    expectAt(text(pg, "#1 -"), 0, head + 1.5 * 4.1);
    expectAt(text(pg, "k = 40"), 0, head + 2.5 * 4.1);
    expectAt(text(pg, "#6 -"), 0, head + 1.5 * 4.1 + 5 * 3.5 * 4.1);
    // The general data keep the line height of the page header.
    expectAt(text(pg, "Giri/min"), 0, 31 + 4.3);
}

TEST(PrintedReport, MomentsRunOntoAThirdPage)
{
    Printed p(test::sixSectionsAtPoints);
    ASSERT_EQ(p.s.printer.pages().size(), 3u);
    const auto& pg2 = p.page(1);
    const auto& pg3 = p.page(2);
    // Page 2 is closed by the break just below 265.
    const DrawOp* bottom = nullptr;
    for (const DrawOp* op : probe::lines(pg2))
        if (op->x1 == -3 && op->y1 == 15 && op->x2 == -3)
            bottom = op;
    ASSERT_NE(bottom, nullptr);
    EXPECT_GT(bottom->y2, 265);
    EXPECT_LE(lastTextY(pg2), 265);
    expectFrameClosedAt(pg2, bottom->y2);
    // Page 3: header, continuation mark between two rules, the rest of the moments.
    expectAt(text(pg3, "pag. 3"), 143, 10);
    expectAt(text(pg3, "  (seguito)"), 0, 31);
    EXPECT_TRUE(probe::hasLine(pg3, -3, 16 + 3 * 4.3, 157, 16 + 3 * 4.3));
    EXPECT_TRUE(probe::hasLine(pg3, -3, 31 + 1.5 * 4.3, 157, 31 + 1.5 * 4.3));
    for (const DrawOp& op : pg3) {
        if (op.kind == DrawOp::Text && op.text != "  (seguito)" && op.y1 > 25) {
            EXPECT_GE(op.y1, 31 + 2 * 4.3 - 0.4 - kEps) << op.text;
        }
    }
    expectFrameClosedAt(pg3, lastTextY(pg3) + 1.5 * 4.3);
    // Moment fonts on paper: 9 for the side captions, 11 for the rest.
    for (const auto* pg : {&pg2, &pg3}) {
        for (const DrawOp* op : texts(*pg, "A sinistra della sezione"))
            EXPECT_EQ(op->font.size, 9);
        for (const DrawOp* op : texts(*pg, "A destra della sezione"))
            EXPECT_EQ(op->font.size, 9);
        for (const DrawOp* op : texts(*pg, "z ="))
            EXPECT_EQ(op->font.size, 11);
    }
    EXPECT_EQ(text(pg2, "MOMENTI FLETTENTI")->font.name, "Arial");
    // Every section is printed once: 6 sections x 2 blocks x 2 columns.
    EXPECT_EQ(texts(pg2, "z =").size() + texts(pg3, "z =").size(), 24u);
}

TEST(PrintedReport, TablesInTheirPrintedForm)
{
    Printed p(test::variableTwoPoints);
    ASSERT_EQ(p.s.printer.pages().size(), 2u);
    const auto& pg = p.page(1);
    const DrawOp* base = only(pg, "     Senso di rotazione base");
    ASSERT_NE(base, nullptr);
    const double y2 = base->y1 - 4.3;  // the rule above the tables, two half steps higher
    EXPECT_TRUE(probe::hasLine(pg, -3, y2, 157, y2));
    const double heads = base->y1 + 1.5 * 4.3;
    // The angle head is the letter alfa and "k", 2.8 to its right.
    const auto alphas = texts(pg, "α");
    ASSERT_EQ(alphas.size(), 2u);
    expectAt(alphas[0], 1, heads - 0.4);
    expectAt(alphas[1], 81, heads - 0.4);
    expectAt(probe::exact(pg, "k"), 3.8, heads);
    expectAt(text(pg, "Kr  #2", 0), 12.5, heads);
    expectAt(text(pg, "Kr  #4", 0), 28, heads);
    expectAt(text(pg, "Kr  #4", 1), 108, heads);
    expectAt(text(pg, "LhS", 0), 49.5, heads);
    expectAt(text(pg, "LhT", 1), 145.5, heads);
    const double row0 = heads + 0.5 * 4.3 + 4.3;
    expectAt(probe::exact(pg, " 0"), -1 + 4, row0);
    expectAt(probe::exact(pg, " 10"), -1 + 2, row0 + 4.3);
    expectAt(probe::exact(pg, " 360"), -1, row0 + 36 * 4.3 + 3 * 0.8 * 4.3);
    // The line between the halves runs from the rule to 1.5 lines below the tables.
    EXPECT_TRUE(probe::hasLine(pg, 77, y2, 77, row0 + 36 * 4.3 + 3 * 0.8 * 4.3 + 1.5 * 4.3));
    EXPECT_EQ(p.s.c("Label84").caption, "");  // no prompt after printing
}

TEST(PrintedReport, UnlimitedTableLivesStartFourAndAHalfToTheLeft)
{
    Printed p(test::variableOnePoint);
    const auto illim = texts(p.page(1), " illim.");
    ASSERT_EQ(illim.size(), 74u);
    EXPECT_NEAR(illim[0]->x1, 69 - 4.5, kEps);
    EXPECT_NEAR(illim[37]->x1, 80 + 69 - 4.5, kEps);
}

TEST(PrintedReport, IncompleteTablesEndWithTheSenseOfRotation)
{
    Printed p(test::variableUnreachable);
    ASSERT_EQ(p.s.data.tableState, -1);
    const auto& pg = p.page(1);
    const DrawOp* sense = text(pg, "Senso di rotazione base:  sinistro.");
    ASSERT_NE(sense, nullptr);
    EXPECT_TRUE(probe::hasLine(pg, -3, sense->y1 - 4.3, 157, sense->y1 - 4.3));
    EXPECT_EQ(text(pg, "LhS"), nullptr);
    EXPECT_EQ(text(pg, "alfa_k"), nullptr);
    expectFrameClosedAt(pg, sense->y1 + 1.5 * 4.3);
    EXPECT_NE(text(p.page(0), "Durata minima richiesta, ore (minimum required life, hours):  1000000000"), nullptr);
}

TEST(PrintedReport, PlainBearingsPrintLoadsThrustAndMoments)
{
    Printed p(test::plainBearings);
    const auto& pg = p.page(1);
    const DrawOp* loads = only(pg, "CARICHI SUI CUSCINETTI");
    expectAt(loads, 0, 31 + 3.5 * 4.3);
    expectAt(text(pg, "FrS = 769,6"), 0, loads->y1 + 1.5 * 4.3);
    expectAt(text(pg, "S = 40,5"), 44.8, loads->y1 + 1.5 * 4.3);
    expectAt(text(pg, "Occorre un reggispinta"), 0, loads->y1 + 3 * 4.3);
    const DrawOp* dir = text(pg, "nel senso da S verso T");
    const double rule = dir->y1 + 1.5 * 4.3;
    EXPECT_TRUE(probe::hasLine(pg, -3, rule, 157, rule));
    expectAt(text(pg, "MOMENTI FLETTENTI"), 0, rule + 0.5 * 4.3);
    const DrawOp* out = text(pg, "z = 250: fuori campo -");
    ASSERT_NE(out, nullptr);
    expectFrameClosedAt(pg, out->y1 + 1.5 * 4.3);
}
