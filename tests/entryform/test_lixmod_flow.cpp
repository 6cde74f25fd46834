// LixMod from the overview through the reviews and back, as a user walks it:
// each path ends in the exchange file written, compared with the file read and
// the changes the path makes.
#include "ReviewFixture.h"

#include "DataFile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace lix;
using namespace lix::form;
using namespace lix::form::reviewtest;

namespace {

// One user action of a path, or one check on the way.
struct Step {
    enum Kind { Click, Type, Keep, Caption, Screen } kind;
    std::string control;
    std::string text;
};
Step clickOn(const std::string& c) { return {Step::Click, c, ""}; }
// Types text into the focused box and presses Enter.
Step type(const std::string& box, const std::string& text) { return {Step::Type, box, text}; }
// Enter on the focused box as it stands.
Step keep(const std::string& box) { return {Step::Keep, box, ""}; }
// The caption (or typed text) of a control is text.
Step caption(const std::string& c, const std::string& text) { return {Step::Caption, c, text}; }
// The screen as it stands is recorded for the golden file of the test: its free
// text, or the caption of control c when one is named.
Step screen(const std::string& heading, const std::string& c = "") { return {Step::Screen, c, heading}; }

void walk(Form& f, const std::vector<Step>& steps, Screens& screens, const std::string& path)
{
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(++n) + " " + s.control + " " + s.text);
        switch (s.kind) {
        case Step::Click:
            ASSERT_TRUE(f.c(s.control).visible && f.c(s.control).enabled);
            click(f, s.control);
            break;
        case Step::Type:
        case Step::Keep:
            ASSERT_EQ(f.focus, s.control);
            ASSERT_TRUE(f.c(s.control).visible && f.c(s.control).enabled);
            if (s.kind == Step::Type)
                f.setCaption(s.control, s.text);
            key(f, s.control, kKeyEnter);
            break;
        case Step::Caption:
            EXPECT_EQ(f.text(s.control), s.text);
            break;
        case Step::Screen:
            screens.add(path + ": " + s.text,
                        s.control.empty() ? screenText(f) : captionLines(f, {s.control}));
            break;
        }
        ASSERT_FALSE(f.quit);
    }
}

struct Path {
    const char* name;
    const char* example;
    std::vector<Step> steps;  // from the overview back to the overview
    std::vector<Edit> edits;  // what the path changes in the file
};

// The heading line of the overview, as its golden pictures hold it.
std::string overviewHeading()
{
    const std::string picture = readBytes(std::string(LIX_ENTRY_GOLDEN_DIR) + "/mod_overview_generic_deep_groove.txt");
    return picture.substr(0, picture.find('\n'));
}

// Runs a path from the start of LixMod, confirms the overview and the sigla, and
// compares the file written.
void runPath(const Path& p, Screens& screens)
{
    SCOPED_TRACE(p.name);
    TempDir dir;
    ProjectData d = loadExample(p.example);
    const std::string read = writeExchange(dir, d);
    Form f(Mode::LixMod);
    startMod(f, dir);
    walk(f, p.steps, screens, p.name);
    ASSERT_EQ(f.reviewMode, 2) << "back on the overview";
    const std::vector<std::string> lines = surfaceLines(f);
    ASSERT_NE(std::find(lines.begin(), lines.end(), overviewHeading()), lines.end());
    click(f, "Command18");
    acceptSigla(f);
    ASSERT_TRUE(f.written);
    EXPECT_EQ(readBytes(dir.exchange()), writtenBack(read, p.edits));
}

// Lines of the file: loadKind[i] on line 9 + i; loadParam[n] (item 1) and
// loadComp[n] (item 2) on line 31 + n; sectionZ[9 + j] on line 4 + j.
constexpr int kindLine(int i) { return 9 + i; }
constexpr int paramLine(int i, int p) { return 31 + i + 6 * (p - 1); }

const std::vector<Step> kHelicalPoint1 = {
    clickOn("Command1"), type("Text11", "55"), type("Text12", "30"), type("Text4", "150"),
    type("Text15", "62,5"), type("Text16", "20,65"), type("Text6", "-15"),
};

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Opening an item and confirming it at once changes nothing.
TEST(LixModFlow, ItemOpenedAndConfirmedChangesNothing)
{
    const Path paths[] = {
        {"general data and point 1", "helical_bevel_tapered_O.lix",
         {clickOn("Command21"), caption("Text21", " 2"), caption("Text22", " 180"), caption("Text12", " 30"),
          caption("Text6", " -15"), clickOn("Command18")},
         {}},
        {"point 2", "helical_bevel_tapered_O.lix",
         {clickOn("Command22"), caption("Text7", " 68,2"), clickOn("Command18")}, {}},
        {"point 3, generic with Ka", "generic_deep_groove.lix",
         {clickOn("Command22"), caption("Text17", " -1200"), caption("Text18", " 180"), clickOn("Command18")}, {}},
        {"the worm", "worm_angular_contact.lix",
         {clickOn("Command21"), caption("Text20", " 1"), caption("Text19", " 0,82"), clickOn("Command18")}, {}},
    };
    Screens screens;  // nothing shown is recorded on these paths
    for (const Path& p : paths)
        runPath(p, screens);
    EXPECT_EQ(screens.text(), "");
}

// A click on the number of points or on a variable-load option restarts the
// entry of every load; the sections go, the overview follows the last point.
TEST(LixModFlow, RestartOfTheLoadsClearsTheSections)
{
    const Path paths[] = {
        {"one point instead of two", "helical_bevel_tapered_O.lix",
         std::vector<Step>{clickOn("Command21"), clickOn("Text21"), caption("Text22", ""), type("Text21", "1"),
                           caption("Text22", " 180"), keep("Text22"), type("Text23", "1450"), type("Text24", "0")} +
             kHelicalPoint1 +
             std::vector<Step>{clickOn("Command18"), screen("point 1 confirmed")},
         // Point 2 keeps its values but loses its kind.
         {{1, 5, "1"}, {2, 1, "0"}, {4, 1, "0"}, {5, 1, "0"}, {kindLine(2), 1, "0"}}},
        {"point 1 becomes a generic load", "helical_bevel_tapered_O.lix",
         {clickOn("Command21"), clickOn("Text21"), type("Text21", "2"), keep("Text22"), type("Text23", "1450"),
          type("Text24", "0"), clickOn("Command5"), type("Text11", "55"), type("Text12", "30"), type("Text4", "1000"),
          type("Text5", "0"), type("Text17", "0"), clickOn("Command18"),
          screen("kind of point 2", "Label2"),
          clickOn("Command2"), type("Text11", "140"), type("Text12", "210"), type("Text4", "-150"),
          type("Text15", "164"), type("Text16", "20"), type("Text6", "35"), type("Text7", "68,2"),
          clickOn("Command18")},
         {{2, 1, "0"}, {4, 1, "0"}, {5, 1, "0"}, {kindLine(1), 1, "0"}, {paramLine(1, 1), 2, "1000"},
          {paramLine(1, 3), 1, "0"}, {paramLine(1, 4), 1, "0"}, {paramLine(1, 5), 1, "0"},
          {paramLine(1, 6), 1, "0"}}},
    };
    Screens screens;
    for (const Path& p : paths)
        runPath(p, screens);
    expectGolden("mod_flow_loads_restart.txt", screens.text());
}

// A changed span asks for every abscissa k in turn, confirmed or corrected.
TEST(LixModFlow, SpanChangeWalksEveryAbscissa)
{
    const Path paths[] = {
        {"three points, the second moved", "variable_two_points.lix",
         {clickOn("Command21"), clickOn("Text22"), type("Text22", "250"), keep("Text23"), keep("Text24"),
          clickOn("Command18"), screen("span confirmed"),
          screen("abscissa of point 1", "Label3"), caption("Text3", " 50"), keep("Text3"),
          screen("abscissa of point 2", "Label3"), caption("Text3", " 120"), type("Text3", "125,004"),
          screen("abscissa of point 3", "Label3"), caption("Text3", " 190"), keep("Text3")},
         {{1, 8, "250"}, {paramLine(2, 1), 1, "125"}}},
        {"one point, unchanged", "older_format.lix",
         {clickOn("Command21"), clickOn("Text22"), type("Text22", "160"), keep("Text23"), keep("Text24"),
          clickOn("Command18"), keep("Text3")},
         {{1, 8, "160"}}},
    };
    Screens screens;
    for (const Path& p : paths)
        runPath(p, screens);
    expectGolden("mod_flow_span_change.txt", screens.text());
}

// Bearings: a type of the other family, or any arrangement button, asks for
// both bearings again; T given the designation of S becomes a copy of S.
TEST(LixModFlow, BearingReviewAndReentry)
{
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    const Path paths[] = {
        {"tapered rollers in O to deep-groove ball bearings in X", "helical_bevel_tapered_O.lix",
         {clickOn("Command19"), clickOn("Command12"), screen("other family", "Label32"), clickOn("Command7"),
          type("Text31", "6207"), clickOn("Command12"), type("Text11", "25500"), type("Text13", "13700"),
          type("Text14", "35"), clickOn("Command18"), caption("Text31", ""), type("Text31", "6208"),
          clickOn("Command12"), type("Text11", "32500"), type("Text13", "19000"), type("Text14", "40"),
          clickOn("Command18"),
          screen("both bearings entered")},
         // The deep-groove bearings are entered with the normal clearance class.
         {{1, 4, "1"}, {1, 7, "0"}, {1, 11, "2"}, {2, 3, "2"}, {3, 2, "1"}, {3, 3, "1"},
          {16, 1, "0"}, {17, 1, "0"}, {18, 1, "25500"}, {19, 1, "32500"}, {20, 1, "0"}, {21, 1, "0"},
          {22, 1, ".56"}, {23, 1, ".56"}, {24, 1, "0"}, {25, 1, "0"}, {26, 1, "0"}, {27, 1, "0"},
          {28, 1, "35"}, {29, 1, "40"}, {30, 1, "13700"}, {31, 1, "19000"},
          {74, 1, quoted("6207")}, {74, 2, quoted("6208")}, {74, 5, quoted(arrangementTextOf(1))}}},
        {"to plain bearings from bearing T", "helical_bevel_tapered_O.lix",
         {clickOn("Command20"), clickOn("Command11"), screen("plain bearings", "Label32"), clickOn("Command11"),
          clickOn("Command18")},
         {{1, 4, "5"}, {1, 7, "0"}, {1, 11, "0"}, {2, 3, "0"}, {3, 2, "0"}, {3, 3, "0"},
          {16, 1, "0"}, {17, 1, "0"}, {18, 1, "0"}, {19, 1, "0"}, {20, 1, "0"}, {21, 1, "0"},
          {22, 1, "0"}, {23, 1, "0"}, {24, 1, "0"}, {25, 1, "0"}, {26, 1, "0"}, {27, 1, "0"},
          {28, 1, "0"}, {29, 1, "0"}, {30, 1, "0"}, {31, 1, "0"},
          {74, 1, quoted("")}, {74, 2, quoted("")}, {74, 5, quoted(arrangementTextOf(5))}}},
        {"T takes the designation of S", "generic_deep_groove.lix",
         {clickOn("Command20"), clickOn("Text31"), type("Text31", "6308-2Z/C3"), clickOn("Command18"),
          screen("T copied from S")},
         {{2, 3, "3"}, {19, 1, "42300"}, {23, 1, ".46"}, {31, 1, "24000"}, {74, 2, quoted("6308-2Z/C3")}}},
        {"C of S corrected in place", "generic_deep_groove.lix",
         {clickOn("Command19"), clickOn("Text11"), type("Text11", "41000"), type("Text13", "24000"),
          keep("Text14"), clickOn("Command18")},
         // A new C sets the normal clearance again.
         {{1, 11, "2"}, {18, 1, "41000"}, {22, 1, ".56"}}},
    };
    Screens screens;
    for (const Path& p : paths)
        runPath(p, screens);
    expectGolden("mod_flow_bearings.txt", screens.text());
}

// Sections: the review of the list, also after the abscissa check of a span change.
TEST(LixModFlow, SectionReview)
{
    const Path paths[] = {
        {"empty list: no moments", "helical_bevel_tapered_O.lix",
         {clickOn("Command29"), type("Text2", ""), screen("empty list")},
         {{2, 1, "0"}, {4, 1, "0"}, {5, 1, "0"}}},
        {"a new list", "helical_bevel_tapered_O.lix",
         {clickOn("Command29"), type("Text2", "3,10,50.5,120"), clickOn("Command18")},
         {{2, 1, "3"}, {4, 1, "10"}, {5, 1, "50.5"}, {6, 1, "120"}}},
        {"list entered where there was none", "older_format.lix",
         {clickOn("Command29"), caption("Text2", ""), type("Text2", "1, 70"), clickOn("Command18")},
         {{2, 1, "1"}, {4, 1, "70"}}},
        {"after the abscissa check", "generic_deep_groove.lix",
         {clickOn("Command21"), clickOn("Text22"), type("Text22", "270"), keep("Text23"), keep("Text24"),
          clickOn("Command18"), keep("Text3"), keep("Text3"), type("Text3", "210"), keep("Text2"),
          clickOn("Command18")},
         {{1, 8, "270"}, {paramLine(3, 1), 1, "210"}}},
    };
    Screens screens;
    for (const Path& p : paths)
        runPath(p, screens);
    expectGolden("mod_flow_sections.txt", screens.text());
}
