// Plain-text form of display lists and of the whole screen report (also through LixCalc --report).
#include "CalcRun.h"
#include "DataFile.h"
#include "DataSets.h"
#include "LixCalc.h"
#include "ReportText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace lix;

namespace {

DrawOp textOp(double x, double y, const std::string& t)
{
    DrawOp op;
    op.kind = DrawOp::Text;
    op.x1 = op.x2 = x;
    op.y1 = op.y2 = y;
    op.text = t;
    return op;
}

} // namespace

TEST(ReportText, LinesByHeightItemsByColumn)
{
    DrawOp rule;
    rule.kind = DrawOp::Line;
    rule.y1 = rule.y2 = 15;
    const std::vector<DrawOp> ops = {
        textOp(19, 10, "b"),            // column 10 of the first line
        textOp(0, 10, "a"),
        rule,                           // lines are not text
        textOp(44.6, 20, "k = 1"),      // a label 2.6 after its Greek letter follows it directly
        textOp(42, 19.6, "α"),
        textOp(0, 20, "x"),
        textOp(0, 30, "long text here"),
        textOp(3.8, 30, "y"),           // would overlap: one blank after the text before
        textOp(0, 40, ""),              // an empty text makes no line
        textOp(-3, 50, "left"),         // left of 0: first column
    };
    const std::vector<std::string> expected = {
        "a         b",
        "x                     αk = 1",
        "long text here y",
        "left",
    };
    EXPECT_EQ(displayListText(ops), expected);
}

TEST(ReportText, PagesAreSeparatedByAFormFeedLine)
{
    const std::string text = screenReportText(test::obliquePairInO());
    std::vector<std::string> pages(1);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line == "\f")
            pages.emplace_back();
        else
            pages.back() += line + "\n";
    }
    ASSERT_EQ(pages.size(), 4u);  // points 1-3, points 4-5, bearings and results, moments
    EXPECT_EQ(pages[1].rfind("PUNTI CARICHI - LOADING POINTS\n#4", 0), 0u);
    EXPECT_EQ(pages[2].rfind("DATI DEI CUSCINETTI - BEARING DATA:\n", 0), 0u);
    EXPECT_EQ(pages[3].rfind("MOMENTI FLETTENTI", 0), 0u);
}

TEST(ReportText, LixCalcPrintsTheScreenReportOfAFile)
{
    const std::string file = std::string(LIX_EXAMPLES_DIR) + "/helical_bevel_tapered_O.lix";
    std::ostringstream out, err;
    EXPECT_EQ(batch::lixCalcMain({"--report", file}, out, err), batch::kExitOk) << err.str();
    ProjectData d;
    ASSERT_TRUE(readDataFile(file, ReadMode::MainDataFile, d));
    EXPECT_EQ(out.str(), screenReportText(d));
    EXPECT_NE(out.str().find("\nCARICO EQUIVALENTE E DURATA"), std::string::npos);  // the whole heading in the goldens

    std::ostringstream out2, err2;
    EXPECT_EQ(batch::lixCalcMain({"--report"}, out2, err2), batch::kExitUsage);
    EXPECT_EQ(batch::lixCalcMain({"--report", file + ".missing"}, out2, err2), batch::kExitFile);
}
