// Report pages at the limits: values too large for their rounding, values with no text at all, and
// the drawing state a page starts from whatever was drawn before it.
#include "DataSets.h"
#include "Engine.h"
#include "Menu.h"
#include "OutputCommands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace lix;

namespace {

using Page = std::vector<DrawOp>;

// Every screen of the screen report, key after key, as the user pages through it.
std::vector<Page> screenPages(LixState& s)
{
    std::vector<Page> pages;
    s.commandCode = 86;
    s.reportPage = 0;
    for (int n = 0; n < 20 && s.commandCode == 86 && s.c("Label84").caption.empty(); ++n) {
        sCommNo(s);
        s.screen.clear();
        sVidT(s);
        pages.push_back(s.screen.ops());
    }
    return pages;
}

std::vector<Page> printedPages(LixState& s)
{
    s.page.st.pageNumber = 0;
    calculateData(s);
    sStT(s);
    return s.printer.pages();
}

bool hasText(const std::vector<Page>& pages, const std::string& t)
{
    for (const Page& p : pages)
        for (const DrawOp& op : p)
            if (op.kind == DrawOp::Text && op.text == t)
                return true;
    return false;
}

// Texts that hold "inf" or "nan" in any spelling.
std::vector<std::string> nonNumbers(const std::vector<Page>& pages)
{
    std::vector<std::string> out;
    for (const Page& p : pages)
        for (const DrawOp& op : p) {
            if (op.kind != DrawOp::Text)
                continue;
            std::string low;
            for (char c : op.text)
                low.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            if (low.find("inf") != std::string::npos || low.find("nan") != std::string::npos)
                out.push_back(op.text);
        }
    return out;
}

} // namespace

TEST(ReportValues, ValuesTooLargeForTheirRoundingTakeTheExponentForm)
{
    struct Case {
        const char* name;
        void (*change)(ProjectData&);
        const char* text;
    };
    const Case cases[] = {
        {"speed", [](ProjectData& d) { d.speed = 1e307; }, "Giri/min - Speed:   n = 1E+307 r.p.m."},
        {"angle of a load", [](ProjectData& d) { d.param(2, 2) = 1e308; }, "k = 1E+308"},
        {"coaxial load", [](ProjectData& d) { d.coaxialLoad = -1.7e308; },
         "Carico coassiale esterno - External coaxial load:   Kz-est = -1,7E+308"},
        // A shaft 10000 times as long: the squares of its moments overflow, the
        // moments and the bearing loads do not.
        {"bending moment",
         [](ProjectData& d) {
             d.span *= 1e4;
             for (int i = 1; i <= 2; ++i)
                 d.param(i, 1) *= 1e4;
             for (int k = 9; k <= 11; ++k)
                 d.sectionZ[k] *= 1e4;
             d.comp(1, 1) = 1e153;
         },
         "Mf = 3,75E+155"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool paper : {false, true}) {
            LixState s;
            s.data = test::plainBearings();
            c.change(s.data);
            const std::vector<Page> pages = paper ? printedPages(s) : screenPages(s);
            EXPECT_TRUE(hasText(pages, c.text)) << (paper ? "paper" : "screen");
            EXPECT_EQ(nonNumbers(pages), std::vector<std::string>());
        }
    }
}

TEST(ReportValues, AValueWithNoTextEndsTheOutputAsAnArithmeticFault)
{
    // Plain bearings: the calculation does not read the speed, only the report shows it.
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        LixState screen;
        screen.data = test::plainBearings();
        screen.data.speed = bad;
        EXPECT_THROW(screenPages(screen), ArithmeticFault);

        LixState paper;
        paper.data = test::plainBearings();
        paper.data.speed = bad;
        EXPECT_THROW(printedPages(paper), ArithmeticFault);
    }
}

// Every screen page starts from the same pen: what the schema, a print or a
// diagram left on the surface does not reach the frames and rules of the report.
TEST(ReportDrawingState, PagesStartFromTheSamePenWhateverWasDrawnBefore)
{
    struct Case {
        const char* name;
        void (*before)(LixState&);
    };
    const Case cases[] = {
        {"schema on the screen", [](LixState& s) { sSchVid(s); }},
        {"print", [](LixState& s) { calculateData(s); sSchSt(s); sStT(s); }},
        {"load diagram on the screen", [](LixState& s) { sDiagrVid(s); }},
    };
    for (int widthPx : {1000, 1280}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(widthPx) + " px");
            LixState s;
            s.page.st.screenWidthPx = widthPx;
            s.data = test::variableTwoPoints();
            const std::vector<Page> fresh = screenPages(s);

            s.page.st.pageNumber = 0;
            c.before(s);
            s.commandCode = 0;
            s.pendingStep = 0;
            sLabNo(s);
            const std::vector<Page> after = screenPages(s);

            ASSERT_EQ(after.size(), fresh.size());
            std::size_t lines = 0;
            for (std::size_t p = 0; p < fresh.size(); ++p) {
                std::vector<std::pair<double, int>> pensFresh, pensAfter;
                for (const DrawOp& op : fresh[p])
                    if (op.kind == DrawOp::Line)
                        pensFresh.push_back({op.lineWidth, op.color.r + op.color.g + op.color.b});
                for (const DrawOp& op : after[p])
                    if (op.kind == DrawOp::Line)
                        pensAfter.push_back({op.lineWidth, op.color.r + op.color.g + op.color.b});
                EXPECT_EQ(pensAfter, pensFresh) << "page " << p + 1;
                if (!pensFresh.empty()) {
                    EXPECT_EQ(pensFresh.front(), std::make_pair(1.0, 0)) << "page " << p + 1;
                }
                lines += pensFresh.size();
            }
            EXPECT_GT(lines, 0u);
        }
    }
}
