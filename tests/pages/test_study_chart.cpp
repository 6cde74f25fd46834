// The chart page of a variant study, drawn from plain points: captions, the gaps a fault or an
// unlimited life leaves, curves by method and bearing, and the labels of the linear axis.
#include "ProjectData.h"
#include "Results.h"
#include "StudyChart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lix {
namespace {

struct Drawn {
    std::string texts;  // every text, one per line
    int thin = 0, thick = 0;  // sloping lines in the chart's box (the curves): S thin, T thick
};

Drawn drawn(const std::vector<DrawOp>& page)
{
    Drawn d;
    for (const DrawOp& op : page) {
        if (op.kind == DrawOp::Text)
            d.texts += op.text + "\n";
        if (op.kind == DrawOp::Line && op.scale.top == 750 && op.x1 != op.x2 && op.y1 != op.y2)
            (op.lineWidth > 3 ? d.thick : d.thin) += 1;
    }
    return d;
}

bool has(const Drawn& d, const std::string& text) { return d.texts.find(text) != std::string::npos; }

ChartPoint point(double value, double LhS, double LhT)
{
    return ChartPoint{value, true, false, LhS, LhT, 0, 0};
}

TEST(StudyChart, FaultsAndUnlimitedLivesLeaveGapsAndSaySo)
{
    ProjectData d;
    d.sigla = "Albero di prova";
    VariantChart chart{"speed", "giri/min - r.p.m.", 10, 50, {}};
    chart.points = {point(10, 20000, 9000), point(20, 15000, 7000), ChartPoint{30, false},
                    point(40, kUnlimitedLife, 5000), point(50, 8000, 4000)};
    const Drawn d1 = drawn(variantChartPage(d, chart));
    EXPECT_TRUE(has(d1, "Albero di prova")) << d1.texts;
    EXPECT_TRUE(has(d1, "speed [giri/min - r.p.m.]"));
    EXPECT_TRUE(has(d1, "Curva continua: calcolo convenzionale"));
    EXPECT_FALSE(has(d1, "Curva a tratti"));  // no point has reaction centres
    EXPECT_TRUE(has(d1, "Valori con errore aritmetico non disegnati"));
    EXPECT_TRUE(has(d1, "Durate illimitate non disegnate"));
    EXPECT_TRUE(has(d1, "Lh  [h]"));
    // S: 10-20 only (the fault at 30, unlimited at 40); T: 10-20 and 40-50.
    EXPECT_EQ(d1.thin, 1);
    EXPECT_EQ(d1.thick, 2);

    // Reaction centres: dashed curves, several dashes per segment.
    for (ChartPoint& p : chart.points) {
        p.hasCentres = p.ok;
        p.centresLhS = p.conventionalLhS * 0.9;
        p.centresLhT = p.conventionalLhT * 0.9;
    }
    const Drawn d2 = drawn(variantChartPage(d, chart));
    EXPECT_TRUE(has(d2, "Curva a tratti: centri di spinta calcolati"));
    EXPECT_GT(d2.thick, 2 * d1.thick);

    // Nothing to draw: the page says so.
    chart.points = {ChartPoint{10, false}, ChartPoint{20, false}};
    EXPECT_TRUE(has(drawn(variantChartPage(d, chart)), "Nessuna durata da disegnare - no life to draw"));
}

TEST(StudyChart, AxisTicks)
{
    struct Case {
        double lo, hi;
        std::vector<double> ticks;
    } cases[] = {
        {100, 200, {100, 120, 140, 160, 180, 200}},
        {-2000, 2000, {-2000, -1000, 0, 1000, 2000}},
        {0, 0.3, {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3}},
        {5, 5, {5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(axisTicks(c.lo, c.hi), c.ticks) << c.lo << ".." << c.hi;
}

} // namespace
} // namespace lix
