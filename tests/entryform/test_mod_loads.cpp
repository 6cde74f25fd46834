// General data and loading points reviewed in LixMod: an opened item shows
// every value, corrections in place, the general data greyed for points 2 to 6,
// the restart of all loads and the check of the abscissae after a span change.
#include "Form.h"
#include "GeneralLoadsTexts.h"
#include "LoadsFixture.h"
#include "ReviewFixture.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace lix;
using namespace lix::form;
using namespace lix::form::loadstest;
using namespace lix::form::loadtexts;

namespace {

using reviewtest::textsAt;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Line feeds of the free text.
constexpr double kLine = 4.5;

// Six-point data turned into four loads with two variable points, 2 and 3, both generic with
// parameters 2 to 7 zeroed and parameter 1 kept. Required life 9000 and ratio 0.5 are the values
// items 44 and 45 must show, and sectionCount 0 drops the sections.
ProjectData variableData()
{
    ProjectData d = sixPointData();
    d.loadCount = 4;
    d.sectionCount = 0;
    d.variableCount = 2;
    d.variableIndex1 = 2;
    d.variableIndex2 = 3;
    d.requiredLife = 9000;
    d.variableRatio = 0.5;
    // baseRotation 2 is shown as kRotationRight, and one click on Text25 turns it to 1, as the
    // variable-point test checks.
    d.baseRotation = 2;
    for (int i = 2; i <= 3; ++i) {
        d.loadKind[i] = LoadGeneric;
        for (int p = 2; p <= 7; ++p)
            d.param(i, p) = 0;
    }
    return d;
}

} // namespace

// Items 43 to 48 open points 1 to 6 (point = item − 42). Each case lists controls that must be
// visible with exactly that caption or text, and controls that must be hidden.
TEST(ModLoads, OpeningAnItemShowsEveryValueOfThePoint)
{
    // Worm and wheel share the helix caption and the left-hand suffix; only the worm's caption
    // adds the gamma part.
    const std::string wormHelix = std::string(kCaptionHelixWorm) + kHelixWormGamma + kHelixLeftHand;
    const std::string wheelHelix = std::string(kCaptionHelixWorm) + kHelixLeftHand;
    struct Case {
        int item;
        const char* kindButton;
        std::map<std::string, std::string> fields;  // visible control -> caption or text
        std::vector<std::string> hidden;
    };
    const std::vector<Case> cases{
        {43, "Command1",
         {{"Text21", " 6"}, {"Text22", " 400"}, {"Text23", " 1500"}, {"Text24", " 120"}, {"Text11", " 50"},
          {"Label12", std::string(kCaptionAlfaK) + kAlfaKFromPoint}, {"Text12", " 30"}, {"Label4", kCaptionMt},
          {"Text4", " 250"}, {"Label15", kCaptionDmCyl}, {"Text15", " 120"},
          {"Label16", std::string(kCaptionAlfaT) + kAlfaTCylindrical}, {"Text16", " 20"},
          {"Label6", kCaptionHelixGear}, {"Text6", " 15"}},
         {"Text7", "Text19", "Text20", "Text5", "Text17", "Text25", "Label49"}},
        {44, "Command2",
         {{"Text11", " 100"}, {"Text12", " -45"}, {"Text4", " -180"}, {"Label15", kCaptionDmBevel},
          {"Label16", std::string(kCaptionAlfaT) + kAlfaTBevel}, {"Text6", " -35"}, {"Label7", kCaptionDelta},
          {"Text7", " 60"}},
         {"Text19", "Text20"}},
        {45, "Command3",
         {{"Label15", kCaptionDWorm}, {"Label16", kCaptionAlfaN}, {"Label6", wormHelix}, {"Text6", " 80"},
          {"Label19", kCaptionEta}, {"Text19", " 0,765"}, {"Label20", kReviewRoleWorm}, {"Text20", " 2"}},
         {"Text7"}},
        {46, "Command4",
         {{"Label6", wheelHelix}, {"Text19", " 0,85"}, {"Label20", kReviewRoleWheel}, {"Text20", " 2"}},
         {"Text7"}},
        {47, "Command5",
         {{"Label12", std::string(kCaptionAlfaK) + kAlfaKRadial}, {"Text12", " 10"}, {"Label4", kCaptionKr},
          {"Text4", " 1000"}, {"Label5", kCaptionKt}, {"Text5", " -200"}, {"Text17", " 300"},
          {"Label18", kCaptionDKa}, {"Text18", " 80"}},
         {"Text15", "Text6", "Text19"}},
        {48, "Command5", {{"Text11", " 350"}, {"Text4", " 500"}, {"Text17", " 0"}}, {"Text18", "Label18", "Text15"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Form f = modFormWithItem(sixPointData(), c.item);
        const int point = c.item - 42;
        EXPECT_EQ(f.loadIndex, point);
        EXPECT_EQ(f.keepTexts, 1);
        EXPECT_EQ(f.focus, "Text88");
        EXPECT_TRUE(f.c("Command18").visible);
        EXPECT_EQ(f.c(c.kindButton).back, kChosenYellow);
        EXPECT_TRUE(f.c("Text12").enabled);
        for (const auto& [name, caption] : c.fields) {
            EXPECT_TRUE(f.c(name).visible) << name;
            EXPECT_EQ(f.text(name), caption) << name;
        }
        for (const std::string& name : c.hidden)
            EXPECT_FALSE(f.c(name).visible) << name;
        // General data: editable with point 1 only.
        for (int n = 21; n <= 24; ++n) {
            EXPECT_TRUE(f.c("Text", n).visible) << n;
            // The general data boxes are enabled only when the item is 43.
            EXPECT_EQ(f.c("Text", n).enabled, c.item == 43) << n;
        }
        EXPECT_EQ(textsAt(f, 110), std::vector<std::string>{kReviewCorrections});
        // The second note sits 0.9 of a line below the first: 110 + 0.9 × 4.5 = 114.05.
        EXPECT_EQ(textsAt(f, 110 + 0.9 * kLine),
                  std::vector<std::string>{c.item == 43 ? kReviewRestartNote : kReviewOtherPointNote});
        // The title at y 0.5 differs too: the general title for point 1, the informative one for
        // the others.
        EXPECT_EQ(textsAt(f, 0.5), std::vector<std::string>{c.item == 43 ? kReviewTitleGeneral : kReviewInformative});
    }
    // A generic load without Ka keeps no diameter for it.
    Form f = modFormWithItem(sixPointData(), 48);
    // Point 6's case hides Label18 and Text18, and its parameter 4 is stored as 0.
    EXPECT_DOUBLE_EQ(f.data.param(6, 4), 0);
}

// On variable points the kind buttons are all disabled with Command5 lit. Label12 and Text12 show
// the required life for item 44 (point 2) and the ratio for item 45 (point 3), with Text4 hidden.
TEST(ModLoads, VariablePointItemsShowTheOptionsAndOnlyKWithLifeOrRatio)
{
    struct Case {
        int item;
        std::string label12, text12;
    };
    reviewtest::Screens headings;
    for (const Case& c : std::vector<Case>{{44, kCaptionLife, " 9000"}, {45, kCaptionRatio, " 0,5"}}) {
        SCOPED_TRACE(c.item);
        Form f = modFormWithItem(variableData(), c.item);
        headings.add("item " + std::to_string(c.item), reviewtest::captionLines(f, {"Label2"}));
        for (int n = 1; n <= 5; ++n)
            EXPECT_FALSE(f.c("Command", n).enabled) << n;
        EXPECT_EQ(f.c("Command5").back, kChosenYellow);
        EXPECT_EQ(f.text("Label12"), c.label12);
        EXPECT_EQ(f.text("Text12"), c.text12);
        EXPECT_TRUE(f.c("Text12").visible);
        EXPECT_FALSE(f.c("Text4").visible);
        // tableState is 2 only for the ratio item.
        EXPECT_EQ(f.data.tableState, c.item == 45 ? 2 : 0);
        EXPECT_FALSE(f.c("Text26").enabled);
        // The data of the point are shown, never cleared.
        EXPECT_DOUBLE_EQ(f.data.requiredLife, 9000);
        EXPECT_DOUBLE_EQ(f.data.variableRatio, 0.5);
    }
    reviewtest::expectGolden("mod_variable_point_headings.txt", headings.text());
    Form f = modFormWithItem(variableData(), 43);
    // shown() joins name=text pairs with "; ". Text26 to Text28 show the count 2 and the indices 2
    // and 3 from variableData.
    EXPECT_EQ(shown(f, {"Label25", "Text25", "Label26", "Text26", "Label27", "Text27", "Label28", "Text28"}),
              std::string("Label25=") + kClickToggle + "; Text25=" + kRotationRight + "; Label26=" + kVariablePoints
                  + "; Text26= 2; Label27=" + kOrderFirst + "; Text27= 2; Label28=" + kOrderSecond + "; Text28= 3");
    for (int n = 25; n <= 28; ++n)
        EXPECT_TRUE(f.c("Text", n).enabled) << n;
    // The base rotation is switched by its click alone; the item stays complete.
    click(f, "Text25");
    EXPECT_EQ(f.data.baseRotation, 1);
    EXPECT_EQ(f.text("Text25"), kRotationLeft);
    EXPECT_EQ(f.focus, "Text88");
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);
    // The toggle changes only the rotation; the second variable index is still 3.
    EXPECT_EQ(f.data.variableIndex2, 3);
}

// On point 2, a click in Text4 hides the confirm until the rest of the point has been passed, and
// Enter keeps the values of the later boxes. Afterwards only param(2, 3) differs from the original
// 42 load parameters, by the 200 typed, and the two sections stay.
TEST(ModLoads, CorrectionInPlaceReturnsToTheOverview)
{
    Form f = modFormWithItem(sixPointData(), 44);
    click(f, "Text4");
    EXPECT_FALSE(f.c("Command18").visible);
    type(f, "Text4", "200");
    for (const char* box : {"Text15", "Text16", "Text6", "Text7"}) {
        // The assert stops at the first box that the focus does not reach in this order.
        ASSERT_EQ(f.focus, box);
        onKeyPress(f, box, kKeyEnter);
    }
    EXPECT_TRUE(f.c("Command18").visible);
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);
    ProjectData expected = sixPointData();
    expected.param(2, 3) = 200;
    for (int n = 1; n <= 42; ++n)
        EXPECT_DOUBLE_EQ(f.data.loadParam[n], expected.loadParam[n]) << n;
    EXPECT_EQ(f.data.sectionCount, 2);
}

// Command2 on point 1 or 4 sets the bevel kind and restarts the point, with parameter 1 zeroed and
// Text11 empty. Point 4 keeps the general boxes disabled while it is re-entered.
TEST(ModLoads, KindButtonStartsThePointAgainAndKeepsGeneralDataGreyed)
{
    for (int item : {43, 46}) {
        SCOPED_TRACE(item);
        Form f = modFormWithItem(sixPointData(), item);
        const int i = item - 42;
        click(f, "Command2");
        EXPECT_EQ(f.data.loadKind[i], LoadBevelGear);
        EXPECT_EQ(f.loadInProgress, 1);
        EXPECT_DOUBLE_EQ(f.data.param(i, 1), 0);
        EXPECT_EQ(f.text("Text11"), "");
        EXPECT_FALSE(f.c("Text4").visible);
        EXPECT_EQ(f.focus, "Text11");
        for (int n = 21; n <= 24; ++n)
            EXPECT_EQ(f.c("Text", n).enabled, item == 43) << n;
        // Seven boxes are typed; Text7 comes last, and its 30 shows up as parameter 7.
        typeAll(f, {{"Text11", "75"}, {"Text12", "0"}, {"Text4", "10"}, {"Text15", "40"}, {"Text16", "20"},
                    {"Text6", "0"}, {"Text7", "30"}});
        EXPECT_TRUE(f.c("Command18").visible);
        click(f, "Command18");
        EXPECT_EQ(f.reviewMode, 2);
        EXPECT_DOUBLE_EQ(f.data.param(i, 7), 30);
    }
}

// Changing the span from 400 makes the confirm ask each point's abscissa again in Text3, one point
// per Enter, with or without sections. Typing the same span skips the check.
TEST(ModLoads, SpanChangeWalksTheAbscissaCheckOverEveryPoint)
{
    struct Case {
        const char* what;
        int sections;
        const char* span;  // typed into the span box
        bool check;
    };
    const std::vector<Case> cases{
        {"changed span with sections", 2, "450", true},
        {"changed span without sections", 0, "450", true},
        {"same span", 2, "400", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = sixPointData();
        // The section count is cast to the data's Integer type.
        d.sectionCount = static_cast<Integer>(c.sections);
        Form f = modFormWithItem(d, 43);
        click(f, "Text22");
        EXPECT_FALSE(f.c("Command18").visible);
        // Typing in Text22 sets data.span to the atof of the text (450 here) and moves to Text23.
        // Enter on Text23 and Text24 keeps speed 1500.
        type(f, "Text22", c.span);
        EXPECT_EQ(f.focus, "Text23");
        onKeyPress(f, "Text23", kKeyEnter);
        onKeyPress(f, "Text24", kKeyEnter);
        // generalDataEdited is back to 0 once the last general box is left.
        EXPECT_EQ(f.generalDataEdited, 0);
        EXPECT_EQ(f.focus, "Text88");
        EXPECT_TRUE(f.c("Command18").visible);
        EXPECT_DOUBLE_EQ(f.data.span, std::atof(c.span));
        EXPECT_DOUBLE_EQ(f.data.speed, 1500);
        click(f, "Command18");
        // With the span unchanged at 400, the confirm returns straight to the overview.
        if (!c.check) {
            EXPECT_EQ(f.reviewMode, 2);
            continue;
        }
        // With sections the notice takes two lines, at 20 and at 20 + 0.8 × 4.5 = 23.6. Without
        // sections it is one line with the end text appended.
        if (c.sections != 0) {
            EXPECT_EQ(textsAt(f, 20), std::vector<std::string>{kSpanCheck1});
            EXPECT_EQ(textsAt(f, 20 + 0.8 * kLine), std::vector<std::string>{kSpanCheck2});
        } else {
            EXPECT_EQ(textsAt(f, 20), std::vector<std::string>{std::string(kSpanCheck1) + kSpanCheckEnd});
        }
        EXPECT_EQ(f.text("Label3"), kSpanCheckFirst);
        // Every point is asked, also when all are confirmed unchanged.
        const double k[7] = {0, 50, 100, 150, 200, 250, 350};
        // k[i] holds point i's abscissa as shown in Text3, and index 0 is unused.
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(f.focus, "Text3");
            EXPECT_EQ(f.abscissaCheckIndex, i);
            if (i > 1) {
                EXPECT_EQ(f.text("Label3"), std::string(kSpanCheckNextA) + " " + std::to_string(i) + kSpanCheckNextB);
            }
            EXPECT_EQ(f.text("Text3"), fVq(k[i]));
            // Point 3 is retyped as "420,004" and stored as 420, while the other points keep their
            // values with Enter. Point 4's 200 checks that the change stayed on point 3.
            if (i == 3)
                type(f, "Text3", "420,004");
            else
                onKeyPress(f, "Text3", kKeyEnter);
        }
        EXPECT_EQ(f.abscissaCheckIndex, 0);
        EXPECT_DOUBLE_EQ(f.data.param(3, 1), 420);
        EXPECT_DOUBLE_EQ(f.data.param(4, 1), 200);
        // With sections, the check leads on to review item 51 with the section list in Text2.
        // Without sections it ends in the overview.
        if (c.sections != 0) {
            EXPECT_EQ(f.reviewMode, 1);
            EXPECT_EQ(f.reviewItem, 51);
            EXPECT_TRUE(f.c("Text2").visible);
        } else {
            EXPECT_EQ(f.reviewMode, 2);
        }
    }
}

// A click on the number of points clears all kinds, the general boxes, the sections and
// dataComplete, and asks for the count again.
TEST(ModLoads, NumberOfPointsClickRestartsAllLoadsAndDropsTheSections)
{
    Form f = modFormWithItem(sixPointData(), 43);
    click(f, "Text21");
    EXPECT_EQ(f.reviewMode, 0);
    EXPECT_EQ(f.loadIndex, 0);
    EXPECT_EQ(f.data.sectionCount, 0);
    EXPECT_DOUBLE_EQ(f.data.sectionZ[9], 0);
    EXPECT_EQ(f.data.dataComplete, 0);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(f.data.loadKind[i], 0) << i;
    for (int n = 21; n <= 24; ++n)
        EXPECT_EQ(f.text("Text" + std::to_string(n)), "") << n;
    EXPECT_FALSE(f.c("Label49").visible);
    EXPECT_EQ(f.text("Label50"), kGeneralHeading2);
    EXPECT_EQ(f.focus, "Text21");

    // 7 is refused and leaves the box empty. 2 is accepted, after which the span box shows " 400"
    // while the point parameters stay zero.
    type(f, "Text21", "7");
    EXPECT_EQ(f.text("Text21"), "");
    type(f, "Text21", "2");
    EXPECT_EQ(f.text("Text22"), " 400");
    EXPECT_DOUBLE_EQ(f.data.param(1, 1), 0);
    EXPECT_DOUBLE_EQ(f.data.param(2, 3), 0);
    // Placing the cursor in a box of the new general data is no review of them.
    click(f, "Text22");
    typeAll(f, {{"Text22", " 400"}, {"Text23", "1000"}, {"Text24", "0"}});
    // Kind choice of point 1, no kind marked.
    EXPECT_EQ(f.loadIndex, 1);
    EXPECT_TRUE(f.c("Command1").visible);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(f.c("Command", n).back, kChoiceCyan) << n;
    // Point 1 is entered as generic (Command5). Confirming it moves to point 2 with Text11
    // emptied, and point 2 is entered as cylindrical (Command1).
    click(f, "Command5");
    typeAll(f, {{"Text11", "30"}, {"Text12", "0"}, {"Text4", "100"}, {"Text5", "0"}, {"Text17", "0"}});
    click(f, "Command18");
    EXPECT_EQ(f.loadIndex, 2);
    EXPECT_EQ(f.text("Text11"), "");
    click(f, "Command1");
    typeAll(f, {{"Text11", "60"}, {"Text12", "0"}, {"Text4", "50"}, {"Text15", "80"}, {"Text16", "20"},
                {"Text6", "0"}});
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);
    // Two confirmed points end in the overview with loadCount 2 and still no sections.
    EXPECT_EQ(f.data.loadCount, 2);
    EXPECT_EQ(f.data.loadKind[2], LoadCylindricalGear);
    EXPECT_EQ(f.data.sectionCount, 0);
}

// A click on a variable option (Text27) restarts the loads but keeps the kinds. After the general
// data, entered by enterGeneral, the focus goes to Text26 for the options.
TEST(ModLoads, VariableOptionClickRestartsWithoutClosingTheOptions)
{
    Form f = modFormWithItem(variableData(), 43);
    click(f, "Text27");
    EXPECT_EQ(f.reviewMode, 0);
    // The kinds stay: only the number of points clears them.
    EXPECT_EQ(f.data.loadKind[1], LoadCylindricalGear);
    enterGeneral(f, "4");
    EXPECT_EQ(f.focus, "Text26");
    // A count of 1 with index 4 leaves the second index at 0.
    typeAll(f, {{"Text26", "1"}, {"Text27", "4"}});
    EXPECT_EQ(f.data.variableCount, 1);
    EXPECT_EQ(f.data.variableIndex1, 4);
    EXPECT_EQ(f.data.variableIndex2, 0);
    EXPECT_EQ(f.loadIndex, 1);
    for (int n = 26; n <= 28; ++n)
        EXPECT_TRUE(f.c("Text", n).enabled) << n;
    // Nothing is shown at y 105, and Command1 has the cyan seen when no kind is marked.
    EXPECT_TRUE(textsAt(f, 105).empty());
    EXPECT_EQ(f.c("Command1").back, kChoiceCyan);
}
