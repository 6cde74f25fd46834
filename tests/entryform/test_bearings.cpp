// Bearings S and T in LixDati: arrangements, types and their compatibility,
// the fields of each type, the explanations after C, the clearance class,
// plain bearings, the equal-designation shortcut and the return to S.
#include "EntryForm.h"
#include "BearingsFixture.h"
#include "Form.h"
#include "ReviewFixture.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lix::form {
namespace {

using bearingstest::line;
using reviewtest::captionLines;
using reviewtest::click;
using reviewtest::enter;
using reviewtest::expectGolden;
using reviewtest::Screens;
using reviewtest::screenText;
using reviewtest::surfaceLines;
using reviewtest::textsAt;

// LixDati at the end of the loads: two loading points confirmed, the bearings start.
class Bearings : public ::testing::Test {
protected:
    // The form under test; SetUp assigns it afresh, so a test that loops over cases calls SetUp
    // again and each case starts from the same state.
    Form f{Mode::LixDati};

    // Builds a LixDati form on a 1280 px screen with two loading points (50 and 150 on a span of
    // 200, speed 1000). It sets loadIndex to the last point, shows the confirmation Command18 and
    // clicks it. The loads are then confirmed and bearing S waits for its arrangement, with
    // bearingIndex 1 and arrangement -10 as the start test checks.
    void SetUp() override
    {
        // A plain assignment rather than the member initializer, so that a second SetUp inside a
        // test drops everything the previous case did.
        f = Form(Mode::LixDati);
        firstDisplay(f, 1280);
        ProjectData& d = f.data;
        d.loadCount = 2;
        d.span = 200;
        d.speed = 1000;
        d.loadParam[1] = 50;
        d.loadParam[2] = 150;
        f.loadIndex = 2;
        f.show("Command18");
        click(f, "Command18");
    }

    // Arrangement button n (6..11), designation and type button of the current bearing.
    void startBearing(int arrangementButton, const std::string& designation, int typeButton)
    {
        // The arrangement stays negative (-10) until one is chosen. Clicking the chosen button
        // again sends the form back to bearing S, as SecondArrangementClickReturnsToBearingS
        // shows, so for T, or for a second bearing, the button must be left alone.
        if (f.data.arrangement < 0)
            click(f, "Command" + std::to_string(arrangementButton));
        enter(f, "Text31", designation);
        // After an angular-contact S, the type button of T is shown disabled and its type is taken
        // over. The click is then skipped and the walk goes straight to C.
        if (f.c("Command" + std::to_string(typeButton)).enabled)
            click(f, "Command" + std::to_string(typeButton));
    }

    // Each pair is a box and the text typed into it. The focus must already be on that box, so the
    // lists must follow the order in which the form moves the focus. A failed ASSERT leaves only
    // this helper; the test goes on with its checks.
    void walk(const std::vector<std::pair<std::string, std::string>>& fields)
    {
        for (const auto& [box, text] : fields) {
            ASSERT_EQ(f.focus, box) << "before " << text;
            enter(f, box, text);
        }
    }

    // A bearing counts as complete when the focus has moved to Text88, the confirmation Command18
    // is visible and keepTexts is 1.
    bool done() { return f.focus == "Text88" && f.c("Command18").visible && f.keepTexts == 1; }
};

TEST_F(Bearings, StartShowsTheArrangementButtonsForBearingS)
{
    EXPECT_EQ(f.bearingIndex, 1);
    EXPECT_EQ(f.data.arrangement, -10);
    expectGolden("bearings_start.txt", captionLines(f, {"Label32"}));
    for (int n = 6; n <= 11; ++n) {
        EXPECT_TRUE(f.c("Command", n).visible) << n;
        EXPECT_EQ(f.c("Command", n).back, kChoiceCyan) << n;
    }
    for (int n = 12; n <= 17; ++n)
        EXPECT_FALSE(f.c("Command", n).visible) << n;
    EXPECT_FALSE(f.c("Text31").visible);
}

// Button n gives arrangement code n - 6, for example Command9 gives 3. Command11, the plain
// bearings, asks for no designation and has tests of its own.
TEST_F(Bearings, ArrangementButtonsSetCodeAndTextAndAskTheDesignation)
{
    // The text of each arrangement and the designation prompt are in bearings_arrangements.txt.
    const struct {
        int button;
        int code;
    } cases[] = {{6, 0}, {7, 1}, {8, 2}, {9, 3}, {10, 4}};
    Screens screens;
    for (const auto& c : cases) {
        SetUp();
        click(f, "Command" + std::to_string(c.button));
        EXPECT_EQ(f.data.arrangement, c.code);
        EXPECT_EQ(f.c("Command", c.button).back, kChosenYellow);
        EXPECT_TRUE(f.c("Text31").visible);
        EXPECT_EQ(f.focus, "Text31");
        screens.add("Command" + std::to_string(c.button),
                    "arrangementText |" + f.data.arrangementText + "|\n" + captionLines(f, {"Label31", "Label33"}));
    }
    expectGolden("bearings_arrangements.txt", screens.text());
}

// An empty designation leaves the focus in Text31 and shows no type buttons. "32208" is stored in
// slot 1 while slots 3 and 4 hold "S" and "T". bearingStep stays -1 until a type is clicked, and
// the focus waits on Text88.
TEST_F(Bearings, DesignationOfSOffersAllTypesAndAnEmptyOneIsIgnored)
{
    click(f, "Command6");
    enter(f, "Text31", "");
    EXPECT_EQ(f.focus, "Text31");
    EXPECT_FALSE(f.c("Command12").visible);

    enter(f, "Text31", "32208");
    EXPECT_EQ(f.data.bearingName[1], "32208");
    EXPECT_EQ(f.data.bearingName[3], "S");
    EXPECT_EQ(f.data.bearingName[4], "T");
    EXPECT_EQ(f.bearingStep, -1);
    expectGolden("bearings_type_prompt.txt", captionLines(f, {"Label34"}));
    EXPECT_TRUE(f.c("Label34").visible);
    for (int n = 12; n <= 17; ++n) {
        EXPECT_TRUE(f.c("Command", n).visible && f.c("Command", n).enabled) << n;
        EXPECT_EQ(f.c("Command", n).back, kChoiceCyan) << n;
    }
    EXPECT_EQ(f.focus, "Text88");
}

// 5 arrangements × 6 types gives 30 cases. Types 3 and 6 with arrangement code 2, 3 or 4 (buttons
// 8..10) are refused: no kind, step -1, one text at height 105 and no C box. Any other pair sets
// step and kind to the type and obliqueBearings to 1 for types 3 and 6. It also sets slot 1 of S
// to 1 for types 4..6 and to 0 for types 1..3.
TEST_F(Bearings, AngularContactTypesOnlyWithOOrXArrangement)
{
    // The refusals at 105 and the prompt of C are in bearings_type_compatibility.txt.
    Screens screens;
    for (int arrangement = 0; arrangement <= 4; ++arrangement) {
        for (int type = 1; type <= 6; ++type) {
            SCOPED_TRACE("arrangement " + std::to_string(arrangement) + " type " + std::to_string(type));
            SetUp();
            // Arrangement code and type map to buttons 6 + code and 11 + type; arrangement 2 with
            // type 3, for example, clicks Command8 and then Command14.
            startBearing(6 + arrangement, "X1", 11 + type);
            const bool oblique = type == 3 || type == 6;
            const std::string heading = "arrangement " + std::to_string(arrangement) + " type " + std::to_string(type);
            if (oblique && arrangement >= 2) {
                EXPECT_EQ(f.bearingStep, -1);
                EXPECT_EQ(f.data.bearingKindS, 0);
                const std::vector<std::string> at105 = textsAt(f, 105);
                EXPECT_EQ(at105.size(), 1u);
                std::string refusal;
                for (const std::string& t : at105)
                    refusal += "105 |" + t + "|\n";
                screens.add(heading + " refused", refusal);
                EXPECT_EQ(f.focus, "Text88");
                EXPECT_FALSE(f.c("Text11").visible);
                continue;
            }
            EXPECT_EQ(f.bearingStep, type);
            EXPECT_EQ(f.data.bearingKindS, type);
            EXPECT_EQ(f.data.obliqueBearings, oblique ? 1 : 0);
            EXPECT_EQ(f.data.bearing(1, 1), type >= 4 ? 1 : 0);
            EXPECT_EQ(f.c("Command", 11 + type).back, kChosenYellow);
            screens.add(heading, captionLines(f, {"Label11"}));
            EXPECT_EQ(f.focus, "Text11");
        }
    }
    expectGolden("bearings_type_compatibility.txt", screens.text());
}

// The walk of each type: typed texts, the slots stored and what the boxes show.
TEST_F(Bearings, FieldsOfEachType)
{
    // One walk: the arrangement code, the type, the boxes typed in order, and the values expected
    // in slots 1..8 of S. expected[0] is unused, so index s is slot s.
    struct Case {
        const char* name;
        int arrangement;
        int type;
        std::vector<std::pair<std::string, std::string>> fields;
        double expected[9];  // slots 1..8 of S
        int clearance;
        std::vector<std::pair<std::string, std::string>> shown;  // box, text
        std::vector<std::string> labels;  // shown; their captions are in bearing_fields.txt
    };
    // In the deep-groove case Text12 is never typed: slot 4 gets .56 and the clearance class
    // becomes 2 by themselves. Typed "35,004" is stored as 35.004 but shown as " 35", and "40,125"
    // is shown as " 40,13". A comma and a point both serve as the decimal sign, and the angular
    // contact's "-12,5" is stored and shown without its sign, with slot 3 preset to .5.
    const Case cases[] = {
        {"deep groove", 4, 1,
         {{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "35,004"}},
         {0, 0, 30700, 0, .56, 0, 0, 35.004, 19000}, 2,
         {{"Text11", " 30700"}, {"Text13", " 19000"}, {"Text14", " 35"}},
         {"Label12", "Label13", "Label14"}},
        {"other ball", 2, 2,
         {{"Text11", "40000"}, {"Text12", "0,73"}, {"Text13", ".62"}, {"Text14", "1,17"}, {"Text15", "40,125"}},
         {0, 0, 40000, .73, .62, 1.17, 0, 40.125, 0}, 0,
         {{"Text12", " 0,73"}, {"Text13", " 0,62"}, {"Text14", " 1,17"}, {"Text15", " 40,13"}},
         {"Label12", "Label13", "Label14", "Label15"}},
        {"other ball without Y2 skips the bore", 3, 2,
         {{"Text11", "40000"}, {"Text12", "1"}, {"Text13", "1"}, {"Text14", "0"}},
         {0, 0, 40000, 1, 1, 0, 0, 0, 0}, 0, {{"Text14", " 0"}}, {}},
        {"angular contact", 0, 3,
         {{"Text11", "25000"}, {"Text13", "0,35"}, {"Text14", "0"}, {"Text15", "30"}, {"Text16", "-12,5"}},
         {0, 0, 25000, .5, .35, 0, 12.5, 30, 0}, 0,
         {{"Text15", " 30"}, {"Text16", " 12,5"}},
         {"Label16"}},
        {"cylindrical roller", 0, 4,
         {{"Text11", "50000"}, {"Text12", "0"}, {"Text13", "0,92"}, {"Text14", "0,4"}, {"Text15", "45"}},
         {0, 1, 50000, 0, .92, .4, 0, 45, 0}, 0, {}, {"Label12"}},
        {"other roller", 1, 5,
         {{"Text11", "90000"}, {"Text12", "2,1"}, {"Text13", "0,67"}, {"Text14", "3,1"}, {"Text15", "50"}},
         {0, 1, 90000, 2.1, .67, 3.1, 0, 50, 0}, 0, {}, {}},
        {"tapered roller", 1, 6,
         {{"Text11", "60000"}, {"Text12", "0,5"}, {"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "40"}, {"Text16", "15"}},
         {0, 1, 60000, .5, .4, 1.6, 15, 40, 0}, 0, {}, {"Label12"}},
    };
    // The captions and texts of the bearing fields at the end of each walk.
    std::vector<std::string> fields;
    // Label11..Label16 and Text11..Text16, twelve controls in all, whose captions go into the
    // golden file after each walk.
    for (int n = 11; n <= 16; ++n) {
        fields.push_back("Label" + std::to_string(n));
        fields.push_back("Text" + std::to_string(n));
    }
    Screens screens;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        startBearing(6 + c.arrangement, "B1", 11 + c.type);
        walk(c.fields);
        EXPECT_TRUE(done());
        for (int s = 1; s <= 8; ++s)
            EXPECT_DOUBLE_EQ(f.data.bearing(1, s), c.expected[s]) << "slot " << s;
        EXPECT_EQ(f.data.clearanceS, c.clearance);
        for (const auto& [box, text] : c.shown)
            EXPECT_EQ(f.text(box), text) << box;
        for (const std::string& label : c.labels)
            EXPECT_TRUE(f.c(label).visible) << label;
        screens.add(c.name, captionLines(f, fields));
    }
    expectGolden("bearing_fields.txt", screens.text());
    // Without Y2 the bore field is not shown and d is 0.
    SetUp();
    startBearing(6, "B1", 13);
    walk({{"Text11", "1"}, {"Text12", "1"}, {"Text13", "1"}, {"Text14", "2"}, {"Text15", "40"}});
    click(f, "Text14");
    enter(f, "Text14", "0");
    EXPECT_EQ(f.data.bearing(1, 7), 0);
    EXPECT_FALSE(f.c("Text15").visible);
    EXPECT_TRUE(done());
}

TEST_F(Bearings, FieldsOfAnotherTypeIgnoreEnter)
{
    // After C the focus is on Text13, so the deep-groove walk has moved past Text12.
    startBearing(6, "B1", 12);  // deep groove: Text12 holds the clearance class
    // Enter in Text12 leaves slot 3 at 0, the class-linked slot 4 at .56 and the focus on Text13.
    enter(f, "Text11", "30000");
    enter(f, "Text12", "7");
    EXPECT_EQ(f.data.bearing(1, 3), 0);
    EXPECT_EQ(f.focus, "Text13");
    EXPECT_EQ(f.data.bearing(1, 4), .56);
}

// The notices after the type choice, one screen per arrangement and type, as
// the golden screen text bearing_type_notices.txt holds them.
TEST_F(Bearings, TypeNoticesAfterTheChoice)
{
    // Seven arrangement and type pairs. Each screen is the free text right after the type click,
    // under a "== " heading in the same form Screens::add writes.
    const struct {
        int arrangement;
        int type;
    } cases[] = {{0, 1}, {0, 2}, {1, 3}, {0, 4}, {2, 4}, {4, 5}, {0, 6}};
    std::string screens;
    for (const auto& c : cases) {
        SetUp();
        startBearing(6 + c.arrangement, "X1", 11 + c.type);
        screens += "== arrangement " + std::to_string(c.arrangement) + " type " + std::to_string(c.type) + "\n";
        for (const std::string& l : surfaceLines(f))
            screens += l + "\n";
    }
    reviewtest::expectGolden("bearing_type_notices.txt", screens);
}

// The explanations after C of each type, arrangement and bearing, as the golden
// screen text bearing_explanations.txt holds them.
TEST_F(Bearings, ExplanationsAfterC)
{
    // Eleven cases. For bearing 2, S is first entered as type 5 (button 15) with 0 in Text14,
    // which ends its walk, and then confirmed. The case's type is then chosen for T; the
    // arrangement is already set, so startBearing clicks no arrangement button. Only C (10000) is
    // entered before the free text is read.
    const struct {
        int arrangement;
        int type;
        int bearing;
    } cases[] = {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {4, 4, 1}, {1, 4, 1}, {2, 4, 1},
                 {2, 4, 2}, {3, 4, 1}, {3, 4, 2}, {0, 5, 1}, {0, 6, 1}};
    std::string screens;
    for (const auto& c : cases) {
        SetUp();
        if (c.bearing == 2) {
            startBearing(6 + c.arrangement, "S1", 15);
            walk({{"Text11", "1"}, {"Text12", "0"}, {"Text13", "1"}, {"Text14", "0"}});
            click(f, "Command18");
        }
        startBearing(6 + c.arrangement, "B1", 11 + c.type);
        enter(f, "Text11", "10000");
        screens += "== arrangement " + std::to_string(c.arrangement) + " type " + std::to_string(c.type) + " bearing " +
                   std::to_string(c.bearing) + "\n";
        for (const std::string& l : surfaceLines(f))
            screens += l + "\n";
    }
    reviewtest::expectGolden("bearing_explanations.txt", screens);
}

// Each click on Text12 moves the class one step, 2 → 3 → 4 → 2 → 3, and sets slot 4 with it (.56,
// .46, .44). The focus goes back to Text13 and the confirmation is hidden until C0 and d are
// entered again.
TEST_F(Bearings, ClearanceClassStepsWithClicks)
{
    startBearing(6, "6208", 12);
    walk({{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "40"}});
    // The class shown in Text12 after each click is in bearing_clearance_steps.txt.
    const struct {
        int cls;
        double x2;
    } steps[] = {{3, .46}, {4, .44}, {2, .56}, {3, .46}};
    Screens screens;
    for (const auto& s : steps) {
        click(f, "Text12");
        EXPECT_EQ(f.data.clearanceS, s.cls);
        EXPECT_EQ(f.data.bearing(1, 4), s.x2);
        screens.add("click, class " + std::to_string(s.cls), captionLines(f, {"Text12"}));
        EXPECT_EQ(f.focus, "Text13");
        EXPECT_FALSE(f.c("Command18").visible);
    }
    // The walk keeps the texts of C0 and d and ends with the class kept.
    onKeyPress(f, "Text13", kKeyEnter);
    onKeyPress(f, "Text14", kKeyEnter);
    EXPECT_TRUE(done());
    EXPECT_EQ(f.data.bearing(1, 8), 19000);
    EXPECT_EQ(f.data.bearing(1, 7), 40);
    EXPECT_EQ(f.data.clearanceS, 3);
    // A new C starts again from the normal class.
    enter(f, "Text11", "31000");
    EXPECT_EQ(f.data.clearanceS, 2);
    EXPECT_EQ(f.data.bearing(1, 4), .56);
    screens.add("new C", captionLines(f, {"Text12"}));
    expectGolden("bearing_clearance_steps.txt", screens.text());
}

// The sixteen bearing values are preset to 1..16 and the other fields to non-zero values, so every
// zero checked afterwards was written by the plain-bearing choice. Command11 gives arrangement
// code 5 and zeroes the data and both classes at once; the kinds and obliqueBearings are checked
// after the confirmation, when the sections box Text2 follows.
TEST_F(Bearings, PlainBearingsSkipEverythingAndZeroTheData)
{
    for (int i = 1; i <= 16; ++i)
        f.data.bearingData[i] = i;
    f.data.clearanceS = 3;
    f.data.clearanceT = 4;
    f.data.bearingKindT = 6;
    f.data.obliqueBearings = 1;
    click(f, "Command11");
    EXPECT_EQ(f.data.arrangement, 5);
    EXPECT_EQ(f.c("Command11").back, kChosenYellow);
    EXPECT_FALSE(f.c("Text31").visible);
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(f.data.bearingData[i], 0) << i;
    EXPECT_EQ(f.data.clearanceS, 0);
    EXPECT_EQ(f.data.clearanceT, 0);
    // The arrangement text and the two lines of the notice at 55 and 59.05.
    ASSERT_EQ(surfaceLines(f).size(), 2u);
    expectGolden("bearings_plain.txt", "arrangementText |" + f.data.arrangementText + "|\n" + screenText(f));
    EXPECT_EQ(f.focus, "Text88");
    ASSERT_TRUE(f.c("Command18").visible);

    click(f, "Command18");
    EXPECT_EQ(f.data.bearingsDone, 1);
    EXPECT_EQ(f.data.bearingKindS, 0);
    EXPECT_EQ(f.data.bearingKindT, 0);
    EXPECT_EQ(f.data.obliqueBearings, 0);
    EXPECT_EQ(f.data.clearanceS, 0);
    EXPECT_TRUE(f.c("Text2").visible);  // the sections come next
}

// With one variable load the plain choice is refused: the arrangement stays -10, one refusal line
// is drawn and no confirmation is offered. A normal arrangement still takes effect.
TEST_F(Bearings, PlainBearingsRefusedWithVariableLoads)
{
    f.data.variableCount = 1;
    click(f, "Command11");
    EXPECT_EQ(f.data.arrangement, -10);
    ASSERT_EQ(surfaceLines(f).size(), 1u);
    expectGolden("bearings_plain_refused.txt", screenText(f));  // the refusal at 105
    EXPECT_FALSE(f.c("Command18").visible);
    EXPECT_EQ(f.focus, "Text88");
    // Another arrangement can still be chosen.
    click(f, "Command6");
    EXPECT_EQ(f.data.arrangement, 0);
}

// Arrangement code 3 (button 9) with a deep-groove S. Confirming moves to bearingIndex 2 with step
// 0 and keeps the data of S. For T only buttons 12, 13, 15 and 16 appear, because types 3 and 6
// (buttons 14 and 17) are not offered after an S of another type. T as type 4 ends at Text14 = 0,
// and its confirmation sets bearingsDone.
TEST_F(Bearings, ConfirmingSPassesToTAndTNeverOffersAngularContactAfterOtherTypes)
{
    startBearing(9, "6208", 12);
    walk({{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Command18");
    EXPECT_EQ(f.bearingIndex, 2);
    EXPECT_EQ(f.bearingStep, 0);
    EXPECT_EQ(f.data.bearingKindS, 1);
    expectGolden("bearings_t_start.txt", captionLines(f, {"Label32", "Label33"}));
    EXPECT_EQ(f.focus, "Text31");
    EXPECT_FALSE(f.c("Command18").visible);
    EXPECT_FALSE(f.c("Text11").visible);
    for (int n = 12; n <= 17; ++n)
        EXPECT_FALSE(f.c("Command", n).visible);
    EXPECT_EQ(f.data.bearing(1, 2), 30700);  // S is kept

    enter(f, "Text31", "NU208");
    for (int n = 12; n <= 17; ++n)
        EXPECT_EQ(f.c("Command", n).visible, n != 14 && n != 17) << n;
    click(f, "Command15");
    walk({{"Text11", "50000"}, {"Text12", "0"}, {"Text13", "1"}, {"Text14", "0"}});
    click(f, "Command18");
    EXPECT_EQ(f.data.bearingsDone, 1);
    EXPECT_EQ(f.data.bearingKindT, 4);
    EXPECT_EQ(f.data.bearing(2, 2), 50000);
    EXPECT_EQ(f.data.bearing(1, 2), 30700);
}

// Arrangement code 1 (button 7) admits both angular-contact types. Type 3 skips Text12 while type
// 6 asks for it. Designating T sets step and kind to the type of S and shows only that button,
// disabled, with the focus on C. Typed "-14" is stored in slot 6 of T as 14, and slot 6 of S keeps
// its 15.
TEST_F(Bearings, AngularContactSGivesTItsTypeAndAsksCAtOnce)
{
    // The prompts of T (Label34, Label11, Label16) are in bearings_t_follows_s.txt.
    Screens screens;
    for (const int type : {3, 6}) {
        SCOPED_TRACE(type);
        SetUp();
        startBearing(7, "S1", 11 + type);
        walk({{"Text11", "60000"}});
        if (type == 6)
            walk({{"Text12", "0,5"}});
        walk({{"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "40"}, {"Text16", "15"}});
        click(f, "Command18");
        enter(f, "Text31", "T1");
        EXPECT_EQ(f.bearingStep, type);
        EXPECT_EQ(f.data.bearingKindT, type);
        EXPECT_EQ(f.data.obliqueBearings, 1);
        EXPECT_EQ(f.data.bearing(2, 1), type == 6 ? 1 : 0);
        const std::string heading = "type " + std::to_string(type);
        screens.add(heading + ", T designated", captionLines(f, {"Label34", "Label11"}));
        for (int n = 12; n <= 17; ++n) {
            EXPECT_EQ(f.c("Command", n).visible, n == 11 + type) << n;
            EXPECT_FALSE(f.c("Command", n).enabled) << n;
        }
        EXPECT_EQ(f.focus, "Text11");
        walk({{"Text11", "50000"}});
        if (type == 6)
            walk({{"Text12", "0,5"}});
        walk({{"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "35"}});
        screens.add(heading + ", cT asked", captionLines(f, {"Label16"}));
        walk({{"Text16", "-14"}});
        click(f, "Command18");
        EXPECT_EQ(f.data.bearing(2, 6), 14);
        EXPECT_EQ(f.data.bearing(1, 6), 15);  // c kept for an angular-contact pair
    }
    expectGolden("bearings_t_follows_s.txt", screens.text());
}

// Arrangement code 4 (button 10), with the class stepped once to 3, so C0 and d are entered again.
// The slots of T are preset to 101..108 so that the copy is seen to replace them. Entering the
// same designation skips the type and fields of T. After the confirmation, T has class 3, kind 1
// and every slot equal to S, with slot 4 at .46, the value of class 3.
TEST_F(Bearings, EqualDesignationCopiesSIntoT)
{
    startBearing(10, "6208 C3", 12);
    walk({{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Text12");  // C3
    walk({{"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Command18");
    // T entered before in other ways is replaced by the copy.
    for (int s = 1; s <= 8; ++s)
        f.data.bearing(2, s) = 100 + s;
    enter(f, "Text31", "6208 C3");
    // Two lines at 95 and 1.25 lines lower.
    ASSERT_EQ(surfaceLines(f).size(), 2u);
    expectGolden("bearings_equal_designation.txt", screenText(f));
    EXPECT_FALSE(f.c("Text11").visible);
    EXPECT_FALSE(f.c("Label34").visible);
    for (int n = 12; n <= 17; ++n)
        EXPECT_FALSE(f.c("Command", n).visible);
    EXPECT_EQ(f.focus, "Text88");
    ASSERT_TRUE(f.c("Command18").visible);
    click(f, "Command18");
    EXPECT_EQ(f.data.clearanceT, 3);
    EXPECT_EQ(f.data.bearingKindT, 1);
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(f.data.bearing(2, s), f.data.bearing(1, s)) << s;
    EXPECT_EQ(f.data.bearing(2, 4), .46);
}

// With T partly entered, a click on the chosen arrangement button goes back to S. The arrangement
// becomes -10 again, the designation of S is cleared and all its slots are zeroed. Further clicks
// on Command7 alternately choose code 1 and return, and Command10 then chooses code 4.
TEST_F(Bearings, SecondArrangementClickReturnsToBearingS)
{
    startBearing(7, "6208", 12);
    walk({{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Command18");
    enter(f, "Text31", "6309");
    click(f, "Command12");
    enter(f, "Text11", "52700");

    click(f, "Command7");  // from T
    EXPECT_EQ(f.bearingIndex, 1);
    EXPECT_EQ(f.bearingStep, 0);
    EXPECT_EQ(f.data.arrangement, -10);
    EXPECT_EQ(f.data.bearingName[1], "");
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(f.data.bearing(1, s), 0) << s;
    // The prompt of the start again.
    expectGolden("bearings_start.txt", captionLines(f, {"Label32"}));
    EXPECT_FALSE(f.c("Text31").visible);
    EXPECT_FALSE(f.c("Text11").visible);

    click(f, "Command7");  // chooses again
    EXPECT_EQ(f.data.arrangement, 1);
    EXPECT_EQ(f.focus, "Text31");
    click(f, "Command7");  // and returns again
    EXPECT_EQ(f.data.arrangement, -10);
    click(f, "Command10");
    EXPECT_EQ(f.data.arrangement, 4);
}

// Switching the type of a complete deep-groove S to type 2 keeps the designation, zeroes slots
// 2..8 and the class, empties Text11 and asks for C again. In the second part, arrangement code 2
// (Command8) refuses type 3 (Command14), yet C and C0 are cleared as well.
TEST_F(Bearings, TypeChangeClearsTheDataButKeepsTheDesignation)
{
    startBearing(6, "6208", 12);
    walk({{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Text12");
    click(f, "Command13");
    EXPECT_EQ(f.data.bearingName[1], "6208");
    EXPECT_EQ(f.text("Text31"), "6208");
    EXPECT_EQ(f.data.bearingKindS, 2);
    for (int s = 2; s <= 8; ++s)
        EXPECT_EQ(f.data.bearing(1, s), 0) << s;
    EXPECT_EQ(f.data.clearanceS, 0);
    EXPECT_FALSE(f.c("Text13").visible);
    EXPECT_EQ(f.text("Text11"), "");
    EXPECT_EQ(f.focus, "Text11");
    // A refused angular-contact type clears all the same.
    SetUp();
    startBearing(8, "6208", 12);
    walk({{"Text11", "30700"}, {"Text13", "19000"}});
    click(f, "Command14");
    EXPECT_EQ(f.data.bearing(1, 2), 0);
    EXPECT_EQ(f.data.bearing(1, 8), 0);
    EXPECT_EQ(f.data.bearingName[1], "6208");
}

// A complete bearing whose type is then changed (or refused) has lost its data:
// the confirmation waits until the fields of the new type are entered.
TEST_F(Bearings, TypeChangeOfACompleteBearingHidesTheConfirmation)
{
    // Command13 is an allowed change; Command14 is refused with arrangement code 2. In both cases
    // the confirmation is hidden, and clicking it anyway leaves the form on bearing S.
    for (const char* button : {"Command13", "Command14"}) {
        SCOPED_TRACE(button);
        SetUp();
        startBearing(8, "6208", 12);
        walk({{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "40"}});
        ASSERT_TRUE(done());
        click(f, button);
        EXPECT_FALSE(f.c("Command18").visible);
        click(f, "Command18");
        EXPECT_EQ(f.bearingIndex, 1);
    }
}

// T entered once as a deep-groove bearing, then the arrangement changed: the
// second T must not keep the C0 and the class of the first one.
TEST_F(Bearings, NewTypeAfterReturnToSLeavesNoOldData)
{
    // S and T entered as deep-groove bearings; then Command6 returns to S. startBearing sees the
    // arrangement at -10 and clicks Command6 again to choose it. Both new bearings are type 5
    // (button 16), so slot 8 and the class of T must come out 0 and not carry over from the first
    // T.
    startBearing(6, "S1", 12);
    walk({{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Command18");
    startBearing(6, "T1", 12);
    walk({{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Command6");
    startBearing(6, "S2", 16);
    walk({{"Text11", "90000"}, {"Text12", "2"}, {"Text13", "0,67"}, {"Text14", "3"}, {"Text15", "50"}});
    click(f, "Command18");
    startBearing(6, "T2", 16);
    walk({{"Text11", "80000"}, {"Text12", "2"}, {"Text13", "0,67"}, {"Text14", "3"}, {"Text15", "45"}});
    click(f, "Command18");
    EXPECT_EQ(f.data.bearing(2, 8), 0);
    EXPECT_EQ(f.data.clearanceT, 0);
    EXPECT_EQ(f.data.bearing(2, 2), 80000);
}

// A designation with double quotes and one written in other characters are each refused: nothing
// stored, the focus kept, no type buttons and one line at height 95. A designation with "ø" is
// stored unchanged.
TEST_F(Bearings, DesignationTheFileCannotCarryIsRefused)
{
    click(f, "Command6");
    for (const char* bad : {"6208 \"2RS\"", "轴承"}) {
        enter(f, "Text31", bad);
        EXPECT_EQ(f.data.bearingName[1], "");
        EXPECT_EQ(f.focus, "Text31");
        EXPECT_FALSE(f.c("Command12").visible);
        EXPECT_EQ(textsAt(f, 95).size(), 1u);
    }
    enter(f, "Text31", "6208-2RS ø");
    EXPECT_EQ(f.data.bearingName[1], "6208-2RS ø");
}

// Clicking the designation box of a complete bearing hides the confirmation.
TEST_F(Bearings, ClickOnDesignationHidesTheConfirmation)
{
    startBearing(6, "6208", 12);
    walk({{"Text11", "30700"}, {"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Text31");
    EXPECT_FALSE(f.c("Command18").visible);
}


// The bearing and section groups to the end: the exchange file written.
TEST_F(Bearings, WholeGroupsWrittenToTheExchangeFile)
{
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // golden names the expected exchange file. In dialogue, a Text box with text is typed into and
    // confirmed, an empty entry means a click, and Text2 is the exception: its empty text is
    // entered, which the plain case uses for no sections.
    const struct {
        const char* golden;
        int variableCount;
        int arrangementButton;
        Fields dialogue;  // box or button (empty text: a click), typed text
    } cases[] = {
        {"bearings_tapered_O_two_sections.wxy", 0, 6,
         {{"Text31", "30207 J2/Q"}, {"Command17", ""}, {"Text11", "61600"}, {"Text12", "0,5"}, {"Text13", "0,4"},
          {"Text14", "1,6"}, {"Text15", "35"}, {"Text16", "5,9"}, {"Command18", ""}, {"Text31", "30208 J2/Q"},
          {"Text11", "72100"}, {"Text12", "0,5"}, {"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "40"},
          {"Text16", "6,6"}, {"Command18", ""}, {"Text2", "2,55,140"}, {"Command18", ""}}},
        {"bearings_deep_groove_variable.wxy", 1, 9,
         {{"Text31", "6308-2Z/C3"}, {"Command12", ""}, {"Text11", "42300"}, {"Text13", "24000"}, {"Text14", "40"},
          {"Text12", ""}, {"Text13", "24000"}, {"Text14", "40"}, {"Command18", ""}, {"Text31", "6208"},
          {"Command12", ""}, {"Text11", "32500"}, {"Text13", "19000"}, {"Text14", "40"}, {"Command18", ""}}},
        {"bearings_plain_no_sections.wxy", 0, 11, {{"Command18", ""}, {"Text2", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        SetUp();
        reviewtest::TempDir dir;
        // The exchange file goes into a fresh temporary folder, which is removed with its files at
        // the end of each iteration.
        f.exchangePath = dir.exchange();
        // variableIndex1 follows variableCount. The flags of the geometry and loads are set to 1,
        // as after their entry, and the arrangement is then clicked directly, since SetUp left it
        // unchosen.
        f.data.variableCount = static_cast<Integer>(c.variableCount);
        f.data.variableIndex1 = static_cast<Integer>(c.variableCount);
        f.data.geometryDone = f.data.loadsDone = 1;
        click(f, "Command" + std::to_string(c.arrangementButton));
        for (const auto& [control, text] : c.dialogue) {
            // rfind with position 0 is true only when the name starts with "Text".
            if (control.rfind("Text", 0) == 0 && (!text.empty() || control == "Text2"))
                enter(f, control, text);
            else
                click(f, control);
        }
        // After the last group the name box Text82 must be shown. Entering a name there makes the
        // form write the file, which the written flag confirms.
        ASSERT_TRUE(f.c("Text82").visible);
        enter(f, "Text82", "prova");
        ASSERT_TRUE(f.written);
        reviewtest::expectGolden(c.golden, reviewtest::readBytes(dir.exchange()));
    }
}

// The same dialogue through the window: buttons clicked, numbers typed, Enter.
class BearingsWindow : public ::testing::Test {
protected:
    // The real window, built with start off and an exit handler that does nothing, 1280 × 1024 and
    // shown. One loading point at 100 on a span of 200 is set in the form directly and the window
    // is mirrored. Only then is the visible Command18 clicked with the mouse, so bearing S waits
    // for its arrangement.
    void SetUp() override
    {
        EntryFormOptions o;
        o.start = false;
        win = std::make_unique<EntryForm>(Mode::LixDati, o);
        win->setExitHandler([] {});
        win->setGeometry(0, 0, 1280, 1024);
        win->show();
        Form& f = win->form();
        f.data.loadCount = 1;
        f.data.span = 200;
        f.data.loadParam[1] = 100;
        f.loadIndex = 1;
        f.show("Command18");
        win->mirror();
        clickOn("Command18");
    }

    void clickOn(const std::string& name)
    {
        // The widget must exist and be visible, as only a visible widget can take a real click.
        QWidget* w = win->widget(name);
        ASSERT_TRUE(w && w->isVisible()) << name;
        QTest::mouseClick(w, Qt::LeftButton);
    }

    // Types into the box that has the focus, as the user does, and presses Enter.
    void typeEnter(const std::string& box, const QString& text)
    {
        // The box must already hold the keyboard focus, so the focus moves of the form are checked
        // too. selectAll lets the typed keys replace the old text before Return.
        auto* edit = qobject_cast<QLineEdit*>(win->widget(box));
        ASSERT_TRUE(edit && win->focusWidget() == edit) << box;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The text the widget shows, which can differ from what the form holds.
    QString shown(const std::string& box) { return qobject_cast<QLineEdit*>(win->widget(box))->text(); }

    std::unique_ptr<EntryForm> win;
};

// Tapered roller pair (button 17) in arrangement code 0. "-5,9" is shown as " 5,9" and stored as
// 5.9. The sections typed with spaces, "2, 55, 140", give two sections with sectionZ[10] = 140.
TEST_F(BearingsWindow, TaperedPairInOAndTwoSections)
{
    clickOn("Command6");
    typeEnter("Text31", "30207");
    EXPECT_TRUE(win->widget("Command17")->isVisible());
    clickOn("Command17");
    typeEnter("Text11", "61600");
    typeEnter("Text12", "0,5");
    typeEnter("Text13", "0,4");
    typeEnter("Text14", "1,6");
    typeEnter("Text15", "35");
    typeEnter("Text16", "-5,9");
    EXPECT_EQ(shown("Text16"), " 5,9");
    clickOn("Command18");
    typeEnter("Text31", "30208");
    // T takes the type of S: its button alone, greyed, and C asked at once.
    EXPECT_TRUE(win->widget("Command17")->isVisible());
    EXPECT_FALSE(win->widget("Command17")->isEnabled());
    EXPECT_FALSE(win->widget("Command12")->isVisible());
    typeEnter("Text11", "72100");
    typeEnter("Text12", "0,5");
    typeEnter("Text13", "0,4");
    typeEnter("Text14", "1,6");
    typeEnter("Text15", "40");
    typeEnter("Text16", "6,6");
    clickOn("Command18");
    typeEnter("Text2", "2, 55, 140");
    clickOn("Command18");
    const ProjectData& d = win->form().data;
    EXPECT_TRUE(win->widget("Text82")->isVisible());
    EXPECT_EQ(d.bearingKindS, 6);
    EXPECT_EQ(d.bearingKindT, 6);
    EXPECT_EQ(d.bearing(1, 6), 5.9);
    EXPECT_EQ(d.bearing(2, 2), 72100);
    EXPECT_EQ(d.sectionCount, 2);
    EXPECT_EQ(d.sectionZ[10], 140);
}

// A deep-groove S in arrangement code 4, with two clicks on Text12 stepping the class 2 → 3 → 4. T
// gets the same designation, so the copy gives T class 4, slot 4 at .44 and C0 at 19000, and the
// sections box follows.
TEST_F(BearingsWindow, ClearanceClassAndEqualDesignationByClicks)
{
    clickOn("Command10");
    typeEnter("Text31", "6208");
    clickOn("Command12");
    typeEnter("Text11", "32500");
    typeEnter("Text13", "19000");
    typeEnter("Text14", "40");
    clickOn("Text12");
    clickOn("Text12");
    // The widget shows the class of the second click (bearing_clearance_steps.txt).
    EXPECT_EQ(shown("Text12"), QString::fromStdString(win->form().text("Text12")));
    expectGolden("bearings_window_clearance.txt", captionLines(win->form(), {"Text12"}));
    EXPECT_FALSE(win->widget("Command18")->isVisible());
    typeEnter("Text13", "19000");
    typeEnter("Text14", "40");
    clickOn("Command18");
    typeEnter("Text31", "6208");
    clickOn("Command18");
    const ProjectData& d = win->form().data;
    EXPECT_EQ(d.clearanceT, 4);
    EXPECT_EQ(d.bearing(2, 4), .44);
    EXPECT_EQ(d.bearing(2, 8), 19000);
    EXPECT_TRUE(win->widget("Text2")->isVisible());
}

} // namespace
} // namespace lix::form
