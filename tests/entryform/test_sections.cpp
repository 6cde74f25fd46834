// Sections for the bending moments: the prompt of both programs, the list
// parser with its verdicts and echo, the empty list and the click that reopens.
#include "BearingsFixture.h"
#include "Flow.h"
#include "Form.h"
#include "ReviewFixture.h"
#include "Sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lix::form {
namespace {

using bearingstest::line;
using reviewtest::click;
using reviewtest::enter;
using reviewtest::surfaceLines;

using reviewtest::expectGolden;
using reviewtest::screenText;

const std::string kOutOfRange = "  -  fuori campo, correggere!";

// The sections asked in LixDati after the bearings: span 200, loading points
// at k1 and k2.
void openSections(Form& f, double k1, double k2)
{
    f = Form(Mode::LixDati);
    firstDisplay(f, 1280);
    f.data.loadCount = 2;
    f.data.span = 200;
    f.data.loadParam[1] = k1;
    f.data.loadParam[2] = k2;
    f.bearingIndex = 2;
    sAssMf(f);
}

bool startsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

bool hasTextStarting(const Form& f, const std::string& start)
{
    for (const DrawOp& op : f.surface.ops())
        if (op.kind == DrawOp::Text && startsWith(op.text, start))
            return true;
    return false;
}

// The verdict on a list, told by the start of its message; the whole screen of
// every case is in the golden file sections_lists.txt.
std::string verdict(const Form& f)
{
    if (startsWith(f.controls.at("Label2").caption, "  Massimo  6  punti !"))
        return "too many";
    if (hasTextStarting(f, "Scritta errata"))
        return "wrong";
    if (hasTextStarting(f, "Una o più scritte"))
        return "excess";
    for (const DrawOp& op : f.surface.ops())
        if (op.text.find(kOutOfRange) != std::string::npos)
            return "out of range";
    return "ok";
}

TEST(Sections, ListsAndTheirVerdicts)
{
    const struct {
        const char* list;
        double k1, k2;
        const char* verdict;
        int count;                // stored when the list is good
        std::vector<double> z;
    } cases[] = {
        {"3, 10, 50, 120", 50, 150, "ok", 3, {10, 50, 120}},
        {" 2 , 12.5 , 1 0 0", 50, 150, "ok", 2, {12.5, 100}},
        {"6,0,10,20,30,40,200", 50, 150, "ok", 6, {0, 10, 20, 30, 40, 200}},
        {"2.5,10,20", 50, 150, "ok", 2, {10, 20}},  // the count rounds half to even
        {"7,1,2,3,4,5,6,7", 50, 150, "too many", 0, {}},
        {"3,10,50", 50, 150, "wrong", 0, {}},         // fewer values than announced
        {"3", 50, 150, "wrong", 0, {}},               // no comma after the count
        {"0", 50, 150, "wrong", 0, {}},
        {"40000,1", 50, 150, "wrong", 0, {}},         // no 16-bit count
        {"1,10,20", 50, 150, "excess", 0, {}},
        {"1,10,", 50, 150, "excess", 0, {}},          // trailing comma
        {"2,10,50,", 50, 150, "wrong", 0, {}},        // trailing comma: last value 0 below the one before
        {"1,12,5", 50, 150, "excess", 0, {}},         // decimal comma cuts the value
        {"2,10,5,20", 50, 150, "wrong", 0, {}},
        {"2,10,210", 50, 150, "out of range", 0, {}}, // right of the span
        {"2,10,250", 50, 250, "ok", 2, {10, 250}},    // up to the last loading point
        {"2,10,250.5", 50, 250, "out of range", 0, {}},
        {"1,-5", 50, 150, "out of range", 0, {}},     // left of S
        {"2,-30,10", -30, 150, "ok", 2, {-30, 10}},   // an overhanging load
        {"2,-31,10", -30, 150, "out of range", 0, {}},
        {"3,10,50,40", 50, 150, "wrong", 0, {}},      // decreasing
        {"3,10,50,50", 50, 150, "ok", 3, {10, 50, 50}},
        {"0,", 50, 150, "ok", 0, {}},
        {"-2,", 50, 150, "ok", 0, {}},
        {"x,", 50, 150, "ok", 0, {}},
    };
    std::string screens;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        Form f;
        openSections(f, c.k1, c.k2);
        enter(f, "Text2", c.list);
        EXPECT_EQ(verdict(f), c.verdict);
        screens += std::string("== ") + c.list + "\n" + screenText(f, {"Label2"});
        EXPECT_EQ(f.focus, "Text88");
        const bool good = std::string(c.verdict) == "ok";
        EXPECT_EQ(f.c("Command18").visible, good);
        EXPECT_EQ(f.data.dataComplete, good ? 1 : 0);
        if (!good)
            continue;
        EXPECT_EQ(f.data.sectionCount, c.count);
        for (int i = 1; i <= 14; ++i) {
            const double z = i >= 9 && i - 9 < static_cast<int>(c.z.size()) ? c.z[i - 9] : 0;
            EXPECT_DOUBLE_EQ(f.data.sectionZ[i], z) << i;
        }
    }
    expectGolden("sections_lists.txt", screens);
}

// The start of a surface line at (y, x), before its text.
std::string linePrefix(double y, double x)
{
    const std::string l = line(y, x, "");
    return l.substr(0, l.size() - 1);
}

// The echo under the prompt, which stays on the surface; a click on the box
// draws the prompt afresh before the next list.
std::vector<std::string> echo(Form& f, const std::string& list)
{
    click(f, "Text2");
    enter(f, "Text2", list);
    std::vector<std::string> lines = surfaceLines(f);
    if (lines.size() >= 4 && lines[0].rfind("8 0 |", 0) == 0)
        lines.erase(lines.begin(), lines.begin() + 4);
    return lines;
}

TEST(Sections, EchoOfTheListAndItsMarks)
{
    Form f;
    openSections(f, 50, 150);
    const double y1 = 45 + 0.9 * 4.5, y2 = y1 + 0.9 * 4.5, y3 = y2 + 0.9 * 4.5;
    EXPECT_EQ(echo(f, "3,10,50,120"), (std::vector<std::string>{line(y1, 0, "Sezione"), line(y1, 14, "N. 1:  z = 10"),
                                                               line(y2, 14, "N. 2:  z = 50"),
                                                               line(y3, 14, "N. 3:  z = 120")}));
    EXPECT_EQ(echo(f, "2,-1,250"), (std::vector<std::string>{line(y1, 0, "Sezione"),
                                                            line(y1, 14, "N. 1:  z =-1" + kOutOfRange),
                                                            line(y2, 14, "N. 2:  z = 250" + kOutOfRange)}));
    // Too many values: the echo of the first, the message two lines below
    // (sections_echo.txt holds the message).
    std::vector<std::string> excess = echo(f, "1,10,20");
    ASSERT_EQ(excess.size(), 3u);
    EXPECT_EQ(excess[0], line(y1, 0, "Sezione"));
    EXPECT_EQ(excess[1], line(y1, 14, "N. 1:  z = 0"));
    EXPECT_EQ(excess[2].rfind(linePrefix(y1 + 2 * 4.5, 0), 0), 0u) << excess[2];
    std::string screens = "== 1,10,20\n";
    for (const std::string& l : excess)
        screens += l + "\n";
    // A decreasing list clears the echo and the prompt: three lines of message
    // at 80, 84.5 and 89.
    const std::vector<std::string> decreasing = echo(f, "3,10,50,40");
    ASSERT_EQ(decreasing.size(), 3u);
    EXPECT_EQ(decreasing[0].rfind(linePrefix(80, 0), 0), 0u) << decreasing[0];
    EXPECT_EQ(decreasing[1].rfind(linePrefix(84.5, 0), 0), 0u) << decreasing[1];
    EXPECT_EQ(decreasing[2], line(89, 0, "Click sul testo e correggere."));
    screens += "== 3,10,50,40\n";
    for (const std::string& l : decreasing)
        screens += l + "\n";
    expectGolden("sections_echo.txt", screens);
}

TEST(Sections, PromptOfLixDatiKeepsTheTypedList)
{
    Form f;
    openSections(f, 50, 150);
    EXPECT_TRUE(f.c("Text2").visible);
    EXPECT_EQ(f.focus, "Text2");
    // The heading and three lines of help at 8, 11.6, 15.2, 18.8, and the prompt.
    expectGolden("sections_prompt_lixdati.txt", screenText(f, {"Label2"}));

    enter(f, "Text2", "2,10,50");
    ASSERT_TRUE(f.c("Command18").visible);
    click(f, "Text2");
    EXPECT_EQ(f.text("Text2"), "2,10,50");
    EXPECT_FALSE(f.c("Command18").visible);
    EXPECT_EQ(f.focus, "Text2");
    EXPECT_EQ(surfaceLines(f).size(), 4u);
}

TEST(Sections, ConfirmationAndEmptyListLeadToTheSigla)
{
    Form f;
    openSections(f, 50, 150);
    enter(f, "Text2", "2,10,50");
    click(f, "Command18");
    EXPECT_TRUE(f.c("Text82").visible);
    EXPECT_EQ(f.data.sectionCount, 2);

    openSections(f, 50, 150);
    enter(f, "Text2", "2,10,50");
    click(f, "Text2");
    enter(f, "Text2", "");
    EXPECT_EQ(f.data.sectionCount, 0);
    EXPECT_EQ(f.data.sectionZ[9], 0);
    EXPECT_EQ(f.data.dataComplete, 1);
    EXPECT_TRUE(f.c("Text82").visible);
    expectGolden("sections_to_sigla.txt", screenText(f, {"Label82"}));
    EXPECT_EQ(f.focus, "Text82");
}

TEST(Sections, PromptOfLixModShowsTheSectionsOfTheDataSet)
{
    Form f(Mode::LixMod);
    firstDisplay(f, 1280);
    f.data.loadCount = 1;
    f.data.span = 300;
    f.data.sectionCount = 3;
    f.data.sectionZ[9] = 10;
    f.data.sectionZ[10] = 52.5;
    f.data.sectionZ[11] = 120;
    f.setCaption("Text2", "old text");
    sAssMf(f);
    EXPECT_EQ(f.text("Text2"), " 3,  10,  52.5,  120");
    // The heading and three lines of help of the review, and the prompt.
    expectGolden("sections_prompt_lixmod.txt", screenText(f, {"Label2"}));
    // The list shown reads back to the same sections.
    onKeyPress(f, "Text2", kKeyEnter);
    EXPECT_EQ(f.data.sectionCount, 3);
    EXPECT_EQ(f.data.sectionZ[10], 52.5);
    EXPECT_TRUE(f.c("Command18").visible);
    // A click keeps what the user typed, not the data set.
    enter(f, "Text2", "3,10,5");
    click(f, "Text2");
    EXPECT_EQ(f.text("Text2"), "3,10,5");

    f.data.sectionCount = 0;
    sAssMf(f);
    EXPECT_EQ(f.text("Text2"), "");
}

} // namespace
} // namespace lix::form
