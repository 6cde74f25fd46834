// Every text of a report page stays in its place: before the next text of its line, a column line and the frame.
#include "DataFile.h"
#include "DataSets.h"
#include "Engine.h"
#include "OutputCommands.h"
#include "TextWidth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace lix;

namespace {

using Page = std::vector<DrawOp>;

const UserScale kScreenPage{-17.5, 0, 190, 125};
const UserScale kPaperPage{-30, -10, 210, 297};
const DeviceMetrics kA4{2480, 3508, 300};
constexpr double kFrameRight = 157;

struct Screen {
    int widthPx, heightPx, baseFontSize;
};
const Screen kScreens[] = {{1000, 750, 8}, {1280, 1024, 12}, {1920, 1080, 12}};

// Texts of the text page that run past their place: the start of the next
// text on their line, a vertical line across them, or the right edge of the frame.
std::vector<std::string> outOfPlace(const Page& ops, const UserScale& page, const DeviceMetrics& device)
{
    std::vector<std::string> out;
    for (const DrawOp& t : ops) {
        if (t.kind != DrawOp::Text || !(t.scale == page))
            continue;
        std::string shown = t.text;
        while (!shown.empty() && shown.back() == ' ')
            shown.pop_back();
        if (shown.empty())
            continue;
        const double end = t.x1 + textWidth(t.font, shown, page, device);
        const double em = emHeight(t.font, page, device);
        double limit = kFrameRight;
        std::string what = "the frame";
        for (const DrawOp& u : ops) {
            if (&u == &t || !(u.scale == page) || u.x1 <= t.x1)
                continue;
            // A Greek letter and the label it heads read as one symbol.
            const bool label = t.font.name == "Symbol";
            if (u.kind == DrawOp::Text && !u.text.empty() && std::fabs(u.y1 - t.y1) <= 1 && u.x1 < limit && !label) {
                limit = u.x1;
                what = "\"" + u.text + "\"";
            }
            const bool across = u.kind == DrawOp::Line && u.x1 == u.x2 &&
                                std::max(u.y1, u.y2) >= t.y1 + 0.2 * em && std::min(u.y1, u.y2) <= t.y1 + 0.9 * em;
            if (across && u.x1 < limit) {
                limit = u.x1;
                what = "the line at x = " + std::to_string(u.x1);
            }
        }
        if (end > limit + 1e-9)
            out.push_back("\"" + t.text + "\" at " + std::to_string(t.x1) + ", " + std::to_string(t.y1) + " ends at " +
                          std::to_string(end) + ", past " + what);
    }
    return out;
}

// Every screen of the screen report on a screen of the given size.
std::vector<Page> screenPages(const ProjectData& data, const Screen& sc)
{
    LixState s;
    s.data = data;
    s.page.st.screenWidthPx = sc.widthPx;
    s.page.st.baseFontSize = sc.baseFontSize;
    s.screen.setDeviceSize(sc.widthPx, sc.heightPx, 96);
    std::vector<Page> pages;
    s.commandCode = 86;
    for (int n = 0; n < 20 && s.commandCode == 86 && s.c("Label84").caption.empty(); ++n) {
        s.screen.clear();
        sVidT(s);
        pages.push_back(s.screen.ops());
    }
    return pages;
}

std::vector<Page> printedPages(const ProjectData& data)
{
    LixState s;
    s.data = data;
    s.page.st.pageNumber = 0;
    calculateData(s);
    sStT(s);
    return s.printer.pages();
}

// Problems of every page of a data set, screen and paper, named by where they are.
std::vector<std::string> problemsOf(const ProjectData& d, const std::string& name)
{
    std::vector<std::string> out;
    try {
        for (const Screen& sc : kScreens) {
            int n = 0;
            for (const Page& p : screenPages(d, sc)) {
                ++n;
                for (const std::string& e : outOfPlace(p, kScreenPage, DeviceMetrics{double(sc.widthPx), double(sc.heightPx), 96}))
                    out.push_back(name + ", screen " + std::to_string(sc.widthPx) + " px, page " + std::to_string(n) + ": " + e);
            }
        }
        int n = 0;
        for (const Page& p : printedPages(d)) {
            ++n;
            for (const std::string& e : outOfPlace(p, kPaperPage, kA4))
                out.push_back(name + ", printed page " + std::to_string(n) + ": " + e);
        }
    } catch (const ArithmeticFault&) {
        // A data set the calculation refuses has no pages.
    }
    return out;
}

// Generated data sets made hard to lay out: numbers of every size, and siglas
// long, unbroken or made of wide capitals.
ProjectData hardShaft(std::mt19937& rng)
{
    ProjectData d = test::randomShaft(rng);
    std::uniform_int_distribution<int> pick(0, 5);
    const double scale[] = {1, 1e-3, 1e3, 1e6, 1e9, 1e12};
    const double loads = scale[pick(rng)];
    for (int i = 1; i <= d.loadCount; ++i) {
        for (int c = 1; c <= 3; ++c)
            d.comp(i, c) *= loads;
        d.param(i, 3) *= loads;
    }
    for (int b = 1; b <= 2; ++b)
        d.bearing(b, 2) *= scale[pick(rng)];
    const std::string siglas[] = {
        "",
        std::string(89, 'W'),
        std::string(150, 'M'),
        "Albero intermedio del riduttore a due stadi con ruote elicoidali e coniche, versione definitiva per il cliente",
        "RIDUTTORE " + std::string(75, 'W') + " SECONDA PARTE DELLA SIGLA CON MOLTE PAROLE IN MAIUSCOLO E ALTRE ANCORA",
        "Prova",
    };
    d.sigla = siglas[pick(rng)];
    return d;
}

} // namespace

TEST(ReportPlaces, NoTextRunsPastItsColumnLineOrTheFrame)
{
    std::vector<std::string> problems;
    for (const auto& set : test::goldenDataSets())
        for (const std::string& e : problemsOf(set.make(), set.name))
            problems.push_back(e);
    for (const char* file : {"helical_bevel_tapered_O.lix", "worm_angular_contact.lix", "generic_deep_groove.lix",
                             "variable_two_points.lix", "plain_bearings.lix", "older_format.lix"}) {
        ProjectData d;
        ASSERT_TRUE(readDataFile(std::string(LIX_EXAMPLES_DIR) + "/" + file, ReadMode::MainDataFile, d)) << file;
        for (const std::string& e : problemsOf(d, file))
            problems.push_back(e);
    }
    std::mt19937 rng(13);
    for (int n = 0; n < 300; ++n)
        for (const std::string& e : problemsOf(hardShaft(rng), "generated set " + std::to_string(n)))
            problems.push_back(e);
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts out of place, the first: "
                                  << (problems.empty() ? "" : problems.front());
}

// The cases of the review: a life printed in full past the line between the
// columns, and a sigla of 89 capitals off the sheet.
TEST(ReportPlaces, ALongLifeIsSetSmallerAndAWideSiglaTakesTwoLines)
{
    ProjectData longLife = test::deepGrooveBlocked();
    longLife.bearing(1, 2) *= 1e3;  // lives a billion times as long
    longLife.bearing(2, 2) *= 1e3;
    const std::vector<Page> pages = printedPages(longLife);
    int lives = 0;
    for (const Page& p : pages)
        for (const DrawOp& op : p)
            if (op.kind == DrawOp::Text && op.text.rfind("Lh", 0) == 0) {
                ++lives;
                // Every digit is still there, in a smaller size of the same font.
                EXPECT_EQ(op.text.find('E'), std::string::npos) << op.text;
                EXPECT_GE(op.text.size(), std::string("LhS = 1215000000000").size()) << op.text;
                EXPECT_EQ(op.font.name, "Arial");
                EXPECT_LT(op.font.size, 11) << op.text;
                EXPECT_GE(op.font.size, 8) << op.text;
            }
    EXPECT_EQ(lives, 4);

    ProjectData wide = test::deepGrooveBlocked();
    wide.sigla = std::string(89, 'W');
    for (const Page& p : {printedPages(wide).front(), screenPages(wide, kScreens[1]).front()}) {
        std::vector<const DrawOp*> lines;
        for (const DrawOp& op : p)
            if (op.kind == DrawOp::Text && op.text.find('W') == 0)
                lines.push_back(&op);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]->text + lines[1]->text, wide.sigla);
        EXPECT_TRUE(lines[0]->font.size == 11 || lines[0]->font.size == 14);  // the first line fits as it is
    }
}

// Texts that fit keep their size: on the pages of the examples no text is set
// in a size the report does not choose itself.
TEST(ReportPlaces, TextsThatFitKeepTheirSize)
{
    const std::vector<double> designed = {8, 9, 10, 11, 12, 14, 15};
    for (const char* file : {"helical_bevel_tapered_O.lix", "worm_angular_contact.lix", "generic_deep_groove.lix",
                             "variable_two_points.lix", "plain_bearings.lix", "older_format.lix"}) {
        ProjectData d;
        ASSERT_TRUE(readDataFile(std::string(LIX_EXAMPLES_DIR) + "/" + file, ReadMode::MainDataFile, d)) << file;
        std::vector<Page> pages = printedPages(d);
        for (const Screen& sc : kScreens)
            for (const Page& p : screenPages(d, sc))
                pages.push_back(p);
        for (const Page& p : pages)
            for (const DrawOp& op : p)
                if (op.kind == DrawOp::Text && (op.scale == kScreenPage || op.scale == kPaperPage)) {
                    EXPECT_NE(std::find(designed.begin(), designed.end(), op.font.size), designed.end())
                        << file << ": \"" << op.text << "\" in size " << op.font.size;
                }
    }
}
