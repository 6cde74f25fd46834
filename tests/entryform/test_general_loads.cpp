// General data, loading points and the parameters of every load kind in
// LixDati: each field's checks, the variable-load options, the walk of each
// kind, corrections, the reset clicks and one walk through the real window.
#include "EntryForm.h"
#include "Flow.h"
#include "DataFile.h"
#include "Form.h"
#include "GeneralLoadsTexts.h"
#include "LoadsFixture.h"
#include "ReviewFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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

// LixDati with the general data typed and the kind choice of point 1 shown.
Form atKindChoice(const std::string& count = "2", int variableCount = 0)
{
    // datiForm gives the LixDati form, with variableCount passed on.
    Form f = datiForm(variableCount);
    // With no variable loads an accepted count leads straight to the kind choice of point 1.
    enterGeneral(f, count);
    return f;
}

// The state a finished group leaves: focus on the key catcher Text88 and Command18 shown, as
// groupDone does.
void expectDone(const Form& f)
{
    EXPECT_EQ(f.focus, "Text88");
    EXPECT_TRUE(f.controls.at("Command18").visible);
}

} // namespace

// ---- General data -------------------------------------------------------------------------

TEST(GeneralData, EachFieldStoresShowsBackAndMovesOn)
{
    // Each case types before into its boxes, then typed into box, and checks the stored value, the
    // text shown back, the next focus and the texts drawn.
    struct Case {
        const char* what;
        int variableCount;
        Entries before;
        const char* box;
        const char* typed;
        std::function<double(const ProjectData&)> stored;
        double value;
        const char* shownText;
        const char* focus;
    };
    // Accessors returning double let one Case type hold the integer count and the decimal values
    // alike.
    const auto count = [](const ProjectData& d) { return double(d.loadCount); };
    const auto span = [](const ProjectData& d) { return d.span; };
    const auto speed = [](const ProjectData& d) { return d.speed; };
    const auto coaxial = [](const ProjectData& d) { return d.coaxialLoad; };
    // Entries that bring the focus to span, speed and coaxial load in turn; each box is reached
    // only once those before it are accepted.
    const Entries points{{"Text21", "3"}};
    const Entries pointsSpan{{"Text21", "3"}, {"Text22", "300"}};
    const Entries pointsSpanSpeed{{"Text21", "3"}, {"Text22", "300"}, {"Text23", "1000"}};
    // 3 and 6 are accepted and shown with a leading space; 0, 7, negatives, text and 65538 are
    // refused, leaving 0 stored, the box empty and the focus on Text21; 2,5 and 3,5 round to the
    // even 2 and 4. Span and speed keep two decimals (250,126 to 250.13, 1450,555 to 1450.56), the
    // coaxial load five digits (123456 to 123460), after which the focus goes to Text88.
    const std::vector<Case> cases{
        {"three points", 0, {}, "Text21", "3", count, 3, " 3", "Text22"},
        {"six points", 0, {}, "Text21", "6", count, 6, " 6", "Text22"},
        {"no points", 0, {}, "Text21", "0", count, 0, "", "Text21"},
        {"seven points", 0, {}, "Text21", "7", count, 0, "", "Text21"},
        {"negative", 0, {}, "Text21", "-2", count, 0, "", "Text21"},
        {"no number", 0, {}, "Text21", "tre", count, 0, "", "Text21"},
        {"beyond 16 bits", 0, {}, "Text21", "65538", count, 0, "", "Text21"},
        {"half to even down", 0, {}, "Text21", "2,5", count, 2, " 2", "Text22"},
        {"half to even up", 0, {}, "Text21", "3,5", count, 4, " 4", "Text22"},
        {"one point with variable loads", 1, {}, "Text21", "1", count, 1, "1", "Text21"},
        {"two points with variable loads", 1, {}, "Text21", "2", count, 2, " 2", "Text22"},
        {"span to hundredths", 0, points, "Text22", "250,126", span, 250.13, " 250,13", "Text23"},
        {"span with a point", 0, points, "Text22", "99.5", span, 99.5, " 99,5", "Text23"},
        {"speed to hundredths", 0, pointsSpan, "Text23", "1450,555", speed, 1450.56, " 1450,56", "Text24"},
        {"coaxial load to 5 digits", 0, pointsSpanSpeed, "Text24", "123456", coaxial, 123460, " 123460", "Text88"},
        {"negative coaxial load", 0, pointsSpanSpeed, "Text24", "-2,5", coaxial, -2.5, " -2,5", "Text88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f = datiForm(c.variableCount);
        typeAll(f, c.before);
        type(f, c.box, c.typed);
        EXPECT_DOUBLE_EQ(c.stored(f.data), c.value);
        EXPECT_EQ(f.text(c.box), c.shownText);
        EXPECT_EQ(f.focus, c.focus);
        // Only the single point with variable loads draws a message, kOneLoadVariable; every other
        // case draws none.
        const std::vector<std::string> message =
            std::string(c.what) == "one point with variable loads" ? std::vector<std::string>{kOneLoadVariable}
                                                                     : std::vector<std::string>{};
        EXPECT_EQ(texts(f), message);
    }
}

// The first LixDati screen: both headings, the boxes Text21 to Text24 with their labels, the focus
// on the number of points and Text25 not yet shown.
TEST(GeneralData, ScreenShowsTheHeadingsAndTheFourBoxes)
{
    Form f = datiForm();
    EXPECT_EQ(shown(f, {"Label49", "Label50"}),
              std::string("Label49=") + kGeneralHeading1 + "; Label50=" + kGeneralHeading2);
    for (const char* n : {"Label21", "Text21", "Label24", "Text24"})
        EXPECT_TRUE(f.c(n).visible) << n;
    EXPECT_FALSE(f.c("Text25").visible);
    EXPECT_EQ(f.focus, "Text21");
}

// Walking span, speed and coaxial load while the number of points is unset, refused or a single
// point with variable loads opens no point: loadIndex 0, no kind buttons, focus back on Text21,
// yet span 300 is stored.
TEST(GeneralData, PointsAreNotAskedBeforeTheirNumberIsAccepted)
{
    struct Case {
        const char* what;
        int variableCount;
        const char* count;  // typed into Text21 first; nullptr: nothing typed
        int storedCount;
        std::vector<std::string> message;
    };
    const std::vector<Case> cases{
        {"number never entered", 0, nullptr, 0, {}},
        {"number refused", 0, "7", 0, {}},
        {"one point with variable loads", 1, "1", 1, {kOneLoadVariable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f = datiForm(c.variableCount);
        if (c.count)
            type(f, "Text21", c.count);
        // The user clicks past the number of points and walks the other boxes.
        click(f, "Text22");
        // The preceding click skips Text21, so these boxes are typed without an accepted count.
        typeAll(f, {{"Text22", "300"}, {"Text23", "1000"}, {"Text24", "0"}});
        EXPECT_EQ(f.data.loadCount, c.storedCount);
        EXPECT_EQ(f.loadIndex, 0);
        EXPECT_FALSE(f.c("Command1").visible);
        EXPECT_FALSE(f.c("Text27").visible);
        EXPECT_EQ(f.focus, "Text21");
        EXPECT_EQ(textsAt(f, 50), c.message);
        EXPECT_DOUBLE_EQ(f.data.span, 300);
        // A good number then leads on as usual.
        type(f, "Text21", "2");
        EXPECT_EQ(f.focus, "Text22");
    }
}

// Two accepted points open point 1: loadIndex 1, the kind-choice heading, the five kind buttons,
// and no Text25 since there are no variable loads.
TEST(GeneralData, AcceptedGeneralDataOpenTheKindChoiceOfPointOne)
{
    Form f = atKindChoice();
    EXPECT_EQ(f.loadIndex, 1);
    EXPECT_EQ(f.data.loadCount, 2);
    reviewtest::expectGolden("loads_kind_choice_heading.txt", reviewtest::captionLines(f, {"Label2"}));
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(f.c("Command", n).visible) << n;
    EXPECT_FALSE(f.c("Text25").visible);
}

// ---- Variable-load options ----------------------------------------------------------------

TEST(VariableLoadOptions, NumberOfVariablePointsIsAskedOnlyFromThreePoints)
{
    // With three points the form shows the rotation toggle set to left (baseRotation 1) and asks
    // in Text26 how many points carry variable loads.
    Form three = datiForm(1);
    enterGeneral(three, "3");
    EXPECT_EQ(shown(three, {"Label25", "Text25", "Label26", "Text26", "Label27", "Text27"}),
              std::string("Label25=") + kClickToggle + "; Text25=" + kRotationLeft + "; Label26=" + kVariablePointsAsk
                  + "; Text26=");
    EXPECT_EQ(three.data.baseRotation, 1);
    EXPECT_EQ(three.focus, "Text26");

    // With two points the number is fixed at 1 and Text26 disabled; the order is asked at once in
    // Text27, and a second order left in variableIndex2 is cleared to 0.
    Form two = datiForm(1);
    two.data.variableIndex2 = 2;  // left over from an earlier data set
    enterGeneral(two, "2");
    EXPECT_EQ(two.data.variableCount, 1);
    EXPECT_EQ(two.data.variableIndex2, 0);
    EXPECT_EQ(shown(two, {"Label26", "Text26", "Label27", "Text27"}),
              std::string("Label26=") + kVariablePoints + "; Text26=" + kNotMoreThanOne + "; Label27=" + kOrderSingle
                  + "; Text27=");
    EXPECT_FALSE(two.c("Text26").enabled);
    EXPECT_EQ(two.focus, "Text27");
}

// With four points: one or two variable points are accepted, 0 and 3 refused; a first order of 0
// or 5 is refused; a second order must lie above the first and not beyond the points, so with
// first 2 the values 2, 1 and 5 are refused and 4 accepted.
TEST(VariableLoadOptions, AnswersAndOrderNumbers)
{
    struct Case {
        const char* what;
        Entries entries;  // after the general data of four points
        int variableCount, index1, index2;
        const char* focus;
        std::string label27;  // caption when shown, else empty
        bool label28;
    };
    const std::vector<Case> cases{
        {"one variable point", {{"Text26", "1"}}, 1, 0, 0, "Text27", kOrderSingle, false},
        {"two variable points", {{"Text26", "2"}}, 2, 0, 0, "Text27", kOrderFirst, false},
        {"none refused", {{"Text26", "0"}}, 1, 0, 0, "Text26", "", false},
        {"three refused", {{"Text26", "3"}}, 1, 0, 0, "Text26", "", false},
        {"first order 0 refused", {{"Text26", "2"}, {"Text27", "0"}}, 2, 0, 0, "Text27", kOrderFirst, false},
        {"first order beyond the points", {{"Text26", "2"}, {"Text27", "5"}}, 2, 0, 0, "Text27", kOrderFirst, false},
        {"first order asks the second", {{"Text26", "2"}, {"Text27", "2"}}, 2, 2, 0, "Text28", kOrderFirst, true},
        {"second equal to first", {{"Text26", "2"}, {"Text27", "2"}, {"Text28", "2"}}, 2, 2, 0, "Text28", kOrderFirst, true},
        {"second below first", {{"Text26", "2"}, {"Text27", "2"}, {"Text28", "1"}}, 2, 2, 0, "Text28", kOrderFirst, true},
        {"second beyond the points", {{"Text26", "2"}, {"Text27", "2"}, {"Text28", "5"}}, 2, 2, 0, "Text28", kOrderFirst, true},
        {"second the last point", {{"Text26", "2"}, {"Text27", "2"}, {"Text28", "4"}}, 2, 2, 4, "Text88", kOrderFirst, true},
        {"single accepted", {{"Text26", "1"}, {"Text27", "4"}}, 1, 4, 0, "Text88", kOrderSingle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f = datiForm(1);
        // Four points, so orders 1 to 4 each name a point.
        enterGeneral(f, "4");
        for (const auto& [box, text] : c.entries)
            type(f, box, text);
        EXPECT_EQ(f.data.variableCount, c.variableCount);
        EXPECT_EQ(f.data.variableIndex1, c.index1);
        EXPECT_EQ(f.data.variableIndex2, c.index2);
        EXPECT_EQ(f.focus, c.focus);
        // Label27's caption when it shows, else empty, so the refused counts, where it never
        // shows, compare equal to "".
        EXPECT_EQ(f.c("Label27").visible ? f.text("Label27") : "", c.label27);
        EXPECT_EQ(f.c("Text28").visible, c.label28);
        // A box that keeps the focus after its entry has refused it, and its text is emptied.
        if (f.focus == c.entries.back().first) {
            EXPECT_EQ(f.text(f.focus), "");  // refused: emptied, waiting
        }
        // Acceptance opens point 1 and disables Text26 to Text28.
        const bool accepted = std::string(c.focus) == "Text88";
        EXPECT_EQ(f.loadIndex, accepted ? 1 : 0);
        EXPECT_EQ(f.c("Command1").visible, accepted);
        for (int n = 26; n <= 28; ++n)
            EXPECT_EQ(f.c("Text", n).enabled, !accepted) << n;
        const bool secondRefused = c.entries.back().first == "Text28" && !accepted;
        // An accepted set prints kOrderFixed at 105; a refused second order prints two lines at
        // 100 and 103.6, one printLower step of 0.8 times 4.5 apart.
        EXPECT_EQ(textsAt(f, 105), accepted ? std::vector<std::string>{kOrderFixed} : std::vector<std::string>{});
        EXPECT_EQ(textsAt(f, 100), secondRefused ? std::vector<std::string>{kSecondOrderBad1} : std::vector<std::string>{});
        EXPECT_EQ(textsAt(f, 100 + 0.8 * 4.5),
                  secondRefused ? std::vector<std::string>{kSecondOrderBad2} : std::vector<std::string>{});
    }
}

// Clicking Text25 flips baseRotation between 1 and 2 and its text between kRotationLeft and
// kRotationRight, then hands the focus back to the waiting box: Text26 for three points, Text27
// for two.
TEST(VariableLoadOptions, BaseRotationClickToggles)
{
    for (const char* count : {"3", "2"}) {
        SCOPED_TRACE(count);
        Form f = datiForm(1);
        enterGeneral(f, count);
        const std::string next = std::string(count) == "3" ? "Text26" : "Text27";
        click(f, "Text25");
        EXPECT_EQ(f.data.baseRotation, 2);
        EXPECT_EQ(f.text("Text25"), kRotationRight);
        EXPECT_EQ(f.focus, next);
        click(f, "Text25");
        EXPECT_EQ(f.data.baseRotation, 1);
        EXPECT_EQ(f.text("Text25"), kRotationLeft);
        EXPECT_EQ(f.focus, next);
    }
}

// ---- Loading points of every kind -------------------------------------------------------

TEST(LoadKinds, WalkOfEachKindStoresEveryParameter)
{
    // Each walk clicks a kind button, types its entries and checks the kind stored, parameter
    // slots 1 to 7, the three components and some captions.
    struct Walk {
        const char* what;
        const char* button;
        Entries entries;  // from k on
        int kind;
        std::vector<double> params;  // slots 1..7
        std::vector<double> comps;   // Kr, Kt, Ka
        std::vector<std::pair<std::string, std::string>> captions;
    };
    // Captions built from parts; the worm helix adds kHelixWormGamma, the wheel helix does not.
    const std::string alfaFromPoint = std::string(kCaptionAlfaK) + kAlfaKFromPoint;
    const std::string alfaRadial = std::string(kCaptionAlfaK) + kAlfaKRadial;
    const std::string wormHelix = std::string(kCaptionHelixWorm) + kHelixWormGamma + kHelixLeftHand;
    const std::string wheelHelix = std::string(kCaptionHelixWorm) + kHelixLeftHand;
    // The five first entries of every gear kind: Text11, Text12, Text4, Text15 and Text16.
    const Entries head{{"Text11", "50,125"}, {"Text12", "-30"}, {"Text4", "-250,5"}, {"Text15", "120"}, {"Text16", "20"}};
    // Appends a kind's own entries to the common head.
    auto with = [&head](Entries tail) {
        Entries e = head;
        e.insert(e.end(), tail.begin(), tail.end());
        return e;
    };
    // 50,125 is stored as 50.13 and -250,5 as -250.5. The cylindrical gear sets slot 7 to 0, the
    // bevel gear puts its Text7 there (-63.4), worms and wheels their Text19 value. Role 1 in
    // Text20 makes a driving worm but a driven worm wheel, role 2 the reverse. Generic loads keep
    // slot 7 at 7, put the three entries after the angle into components 1 to 3, and store the
    // Text18 value 80 in slot 4.
    const std::vector<Walk> walks{
        {"cylindrical gear", "Command1", with({{"Text6", "-15"}}), LoadCylindricalGear,
         {50.13, -30, -250.5, 120, 20, -15, 0}, {0, 0, 0},
         {{"Label11", kCaptionK}, {"Label12", alfaFromPoint}, {"Label4", kCaptionMt}, {"Label15", kCaptionDmCyl},
          {"Label16", std::string(kCaptionAlfaT) + kAlfaTCylindrical}, {"Label6", kCaptionHelixGear}}},
        {"bevel gear", "Command2", with({{"Text6", "12"}, {"Text7", "-63,4"}}), LoadBevelGear,
         {50.13, -30, -250.5, 120, 20, 12, -63.4}, {0, 0, 0},
         {{"Label4", kCaptionMt}, {"Label15", kCaptionDmBevel}, {"Label16", std::string(kCaptionAlfaT) + kAlfaTBevel},
          {"Label6", kCaptionHelixGear}, {"Label7", kCaptionDelta}}},
        {"driving worm", "Command3", with({{"Text6", "80"}, {"Text19", "0,75"}, {"Text20", "1"}}), LoadDrivingWorm,
         {50.13, -30, -250.5, 120, 20, 80, 0.75}, {0, 0, 0},
         {{"Label15", kCaptionDWorm}, {"Label16", kCaptionAlfaN}, {"Label6", wormHelix}, {"Label19", kCaptionEta},
          {"Label20", kCaptionRoleWorm}}},
        {"driven worm", "Command3", with({{"Text6", "80"}, {"Text19", "0,75"}, {"Text20", "2"}}), LoadDrivenWorm,
         {50.13, -30, -250.5, 120, 20, 80, 0.75}, {0, 0, 0}, {{"Label20", kCaptionRoleWorm}}},
        {"driven worm wheel", "Command4", with({{"Text6", "10"}, {"Text19", "0,8"}, {"Text20", "1"}}),
         LoadDrivenWormWheel, {50.13, -30, -250.5, 120, 20, 10, 0.8}, {0, 0, 0},
         {{"Label15", kCaptionDWorm}, {"Label6", wheelHelix}, {"Label20", kCaptionRoleWheel}}},
        {"driving worm wheel", "Command4", with({{"Text6", "10"}, {"Text19", "0,8"}, {"Text20", "2"}}),
         LoadDrivingWormWheel, {50.13, -30, -250.5, 120, 20, 10, 0.8}, {0, 0, 0}, {{"Label20", kCaptionRoleWheel}}},
        {"generic load without Ka", "Command5",
         {{"Text11", "75"}, {"Text12", "200"}, {"Text4", "1000"}, {"Text5", "-200"}, {"Text17", "0"}}, LoadGeneric,
         {75, 200, 0, 0, 0, 0, 7}, {1000, -200, 0},
         {{"Label12", alfaRadial}, {"Label4", kCaptionKr}, {"Label5", kCaptionKt}}},
        {"generic load with Ka", "Command5",
         {{"Text11", "75"}, {"Text12", "200"}, {"Text4", "1000"}, {"Text5", "-200"}, {"Text17", "-300"}, {"Text18", "80"}},
         LoadGeneric, {75, 200, 0, 80, 0, 0, 7}, {1000, -200, -300},
         {{"Label18", kCaptionDKa}}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.what);
        Form f = atKindChoice();
        // Slot 7 is not cleared with the point: only the gear fields set it.
        f.data.param(1, 7) = 7;
        // Slot 7 preset to 7 shows which kinds overwrite it; slot 4 preset to 99 shows that
        // starting the point clears it, since the generic walk without Ka finds 0 there.
        f.data.param(1, 4) = 99;
        // The kind click starts the point: in progress, focus on Text11, and Text12 disabled until
        // Text11 is accepted.
        click(f, w.button);
        EXPECT_EQ(f.loadInProgress, 1);
        EXPECT_EQ(f.focus, "Text11");
        EXPECT_FALSE(f.c("Text12").enabled);
        typeAll(f, w.entries);
        expectDone(f);
        EXPECT_EQ(f.data.loadKind[1], w.kind);
        for (int p = 1; p <= 7; ++p)
            EXPECT_DOUBLE_EQ(f.data.param(1, p), w.params[p - 1]) << "slot " << p;
        for (int p = 1; p <= 3; ++p)
            EXPECT_DOUBLE_EQ(f.data.comp(1, p), w.comps[p - 1]) << "component " << p;
        for (const auto& [label, caption] : w.captions) {
            EXPECT_TRUE(f.c(label).visible) << label;
            EXPECT_EQ(f.text(label), caption) << label;
        }
        // Text11 shows its stored value back: " 75", or " 50,13" after rounding.
        EXPECT_EQ(f.text("Text11"), w.params[0] == 75 ? " 75" : " 50,13");
        const bool withKa = std::string(w.what) == "generic load with Ka";
        if (w.kind == LoadGeneric) {
            // Ka: symbol, unit, sign marker, its sense from S to T, axial component.
            const std::string ka = f.text("Label17");
            for (const char* part : {"(±)", "Ka [N]", "assiale", "S verso T"})
                EXPECT_NE(ka.find(part), std::string::npos) << part;
        }
        // Text18 is asked only after a nonzero entry in Text17: -300 opens it, 0 does not.
        EXPECT_EQ(f.c("Text18").visible, withKa);
        // The clicked button ends yellow; both worm walks share Command3 and both wheel walks
        // Command4.
        EXPECT_EQ(f.c(w.button).back, kChosenYellow);
    }
}

// Each case walks a kind up to box and types one value there; a refusal empties the box, keeps the
// focus and keeps Command18 hidden.
TEST(LoadKinds, FieldsThatRefuseTheirValue)
{
    struct Case {
        const char* what;
        const char* button;
        Entries before;  // from k on
        const char* box;
        const char* typed;
        bool refused;
    };
    // Gear entries that lead the worm and wheel walks to Text19.
    const Entries gear{{"Text11", "10"}, {"Text12", "0"}, {"Text4", "100"}, {"Text15", "50"}, {"Text16", "20"}, {"Text6", "5"}};
    auto with = [](Entries e, Entries tail) {
        e.insert(e.end(), tail.begin(), tail.end());
        return e;
    };
    // Generic entries with 50 in Text17, so the walk reaches Text18.
    const Entries generic{{"Text11", "10"}, {"Text12", "0"}, {"Text4", "100"}, {"Text5", "0"}, {"Text17", "50"}};
    // Text19 refuses 0 and text but takes a negative; Text20 refuses 3, 0 and 70001 and takes 1,5,
    // which rounds to 2; Text18 refuses 0 and takes a negative.
    const std::vector<Case> cases{
        {"Eta 0", "Command3", gear, "Text19", "0", true},
        {"Eta no number", "Command3", gear, "Text19", "x", true},
        {"Eta negative accepted", "Command3", gear, "Text19", "-0,5", false},
        {"role 3", "Command4", with(gear, {{"Text19", "0,8"}}), "Text20", "3", true},
        {"role 0", "Command4", with(gear, {{"Text19", "0,8"}}), "Text20", "0", true},
        {"role beyond 16 bits", "Command4", with(gear, {{"Text19", "0,8"}}), "Text20", "70001", true},
        {"role 1,5 rounds to 2", "Command4", with(gear, {{"Text19", "0,8"}}), "Text20", "1,5", false},
        {"dKa 0", "Command5", generic, "Text18", "0", true},
        {"dKa negative accepted", "Command5", generic, "Text18", "-40", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f = atKindChoice();
        click(f, c.button);
        typeAll(f, c.before);
        // ASSERT that the entries brought the focus to the box under test; otherwise the value
        // would be typed elsewhere.
        ASSERT_EQ(f.focus, c.box);
        type(f, c.box, c.typed);
        if (c.refused) {
            EXPECT_EQ(f.text(c.box), "");
            EXPECT_EQ(f.focus, c.box);
            EXPECT_FALSE(f.c("Command18").visible);
        } else {
            EXPECT_NE(f.focus, c.box);
        }
    }
}

// A worm typed with role 2 is LoadDrivenWorm; a click on Text20 starts a correction that keeps the
// texts, typing 1 makes it LoadDrivingWorm and ends the point, and role 2 again turns it back.
TEST(LoadKinds, WormRoleCanBeCorrectedBothWays)
{
    Form f = atKindChoice();
    click(f, "Command3");
    typeAll(f, {{"Text11", "10"}, {"Text12", "0"}, {"Text4", "100"}, {"Text15", "50"}, {"Text16", "20"},
                {"Text6", "80"}, {"Text19", "0,7"}, {"Text20", "2"}});
    EXPECT_EQ(f.data.loadKind[1], LoadDrivenWorm);
    // The correction keeps the kind's captions: the worm stays a worm.
    click(f, "Text20");
    EXPECT_EQ(f.keepTexts, 1);
    type(f, "Text20", "1");
    EXPECT_EQ(f.data.loadKind[1], LoadDrivingWorm);
    expectDone(f);
    click(f, "Text20");
    type(f, "Text20", "2");
    EXPECT_EQ(f.data.loadKind[1], LoadDrivenWorm);
}

// ---- Variable-load points -------------------------------------------------------------------

TEST(VariablePoints, AskOnlyKAndThenTheLifeOrTheRatio)
{
    // Four points, with the two variable points at orders 1 and 3.
    Form f = datiForm(1);
    enterGeneral(f, "4");
    typeAll(f, {{"Text26", "2"}, {"Text27", "1"}, {"Text28", "3"}});
    // Point 1 is the first variable point: generic at once, only k.
    reviewtest::expectGolden("loads_variable_point_heading.txt", reviewtest::captionLines(f, {"Label2"}));
    EXPECT_EQ(f.c("Command5").back, kChosenYellow);
    EXPECT_EQ(f.loadInProgress, 1);
    EXPECT_EQ(f.focus, "Text11");
    // Label12 stays hidden until Text11 is accepted.
    EXPECT_FALSE(f.c("Label12").visible);
    // A gear button only puts the focus back into k.
    click(f, "Command1");
    // At a variable point the gear button only moves the focus back; the kind stays generic.
    EXPECT_EQ(f.data.loadKind[1], LoadGeneric);
    EXPECT_EQ(f.focus, "Text11");
    type(f, "Text11", "40");
    // After Text11, Label12 asks the required life and Text12 is enabled.
    EXPECT_EQ(shown(f, {"Label12", "Text12"}), std::string("Label12=") + kCaptionLife + "; Text12=");
    EXPECT_TRUE(f.c("Text12").enabled);
    // 12000,4 is stored as 12000 and shown as " 12000"; the point then ends without the force
    // boxes such as Text4.
    type(f, "Text12", "12000,4");
    EXPECT_DOUBLE_EQ(f.data.requiredLife, 12000);
    EXPECT_EQ(f.text("Text12"), " 12000");
    expectDone(f);
    EXPECT_FALSE(f.c("Text4").visible);

    // Point 2 is ordinary: confirmed, walked as a generic load and confirmed.
    click(f, "Command18");
    click(f, "Command5");
    typeAll(f, {{"Text11", "100"}, {"Text12", "0"}, {"Text4", "10"}, {"Text5", "0"}, {"Text17", "0"}});
    click(f, "Command18");
    // Point 3: the ratio of the second variable load.
    EXPECT_EQ(f.loadIndex, 3);
    // Point 3, the second variable point, asks the ratio in Text12 instead of the life.
    type(f, "Text11", "200");
    EXPECT_EQ(f.text("Label12"), kCaptionRatio);
    // 0,333333 is stored to four decimals, 0.3333, and tableState becomes 2.
    type(f, "Text12", "0,333333");
    EXPECT_DOUBLE_EQ(f.data.variableRatio, 0.3333);
    EXPECT_EQ(f.data.tableState, 2);
    expectDone(f);
    // Starting the point again drops its ratio with its other data.
    click(f, "Command5");
    // A new kind click restarts point 3, clearing its ratio and slot 1 but not the life given at
    // point 1.
    EXPECT_DOUBLE_EQ(f.data.variableRatio, 0);
    EXPECT_DOUBLE_EQ(f.data.param(3, 1), 0);
    EXPECT_DOUBLE_EQ(f.data.requiredLife, 12000);
}

// 0, 0,49, -100 and an empty box are refused, the box emptied and the focus kept; 0,5 is accepted
// as 1 hour and 8000 as it is.
TEST(VariablePoints, LifeMustRoundToAtLeastOneHour)
{
    struct Case {
        const char* typed;
        bool refused;
        double life;
    };
    for (const Case& c : std::vector<Case>{{"0", true, 0}, {"0,49", true, 0}, {"-100", true, -100}, {"", true, 0},
                                           {"0,5", false, 1}, {"8000", false, 8000}}) {
        SCOPED_TRACE(c.typed);
        Form f = datiForm(1);
        enterGeneral(f, "2");
        // With two points Text26 is disabled, so only the order is typed: point 2 is the variable
        // point.
        typeAll(f, {{"Text27", "2"}});
        click(f, "Command5");
        // Point 1 as an ordinary generic load, confirmed, then Text11 of point 2 leads to the
        // life.
        typeAll(f, {{"Text11", "0"}, {"Text12", "0"}, {"Text4", "1"}, {"Text5", "0"}, {"Text17", "0"}});
        click(f, "Command18");
        type(f, "Text11", "100");
        type(f, "Text12", c.typed);
        EXPECT_DOUBLE_EQ(f.data.requiredLife, c.life);
        EXPECT_EQ(f.focus, c.refused ? "Text12" : "Text88");
        EXPECT_EQ(f.c("Command18").visible, !c.refused);
        if (c.refused) {
            EXPECT_EQ(f.text("Text12"), "");
        }
    }
}

// ---- Corrections and resets -------------------------------------------------------------------

TEST(Corrections, GeneralValueDuringAPointWalksThePointAgainWithItsTexts)
{
    // A correction of a general value during a point sends the walk back through the point with
    // its texts kept.
    Form f = atKindChoice();
    click(f, "Command1");
    const Entries point{{"Text11", "50"}, {"Text12", "30"}, {"Text4", "250"}, {"Text15", "120"}, {"Text16", "20"}, {"Text6", "15"}};
    typeAll(f, point);
    expectDone(f);
    // After a finished point Label10 shows kCorrectionHint.
    EXPECT_EQ(f.text("Label10"), kCorrectionHint);

    // Span, speed and coaxial load changed while point 1 is current; unlike the reset cases below,
    // none of these clears the data.
    for (const auto& [box, value] : Entries{{"Text22", "320"}, {"Text23", "1200"}, {"Text24", "-50"}}) {
        SCOPED_TRACE(box);
        // The new value is stored, keepTexts set, Command18 hidden and the focus sent to the
        // point's first box, Text11.
        type(f, box, value);
        EXPECT_EQ(f.keepTexts, 1);
        EXPECT_FALSE(f.c("Command18").visible);
        EXPECT_EQ(f.focus, "Text11");
        // Enter through the point: every box keeps its text.
        for (const auto& [pbox, text] : point) {
            // Enter in each box accepts its kept text, so the point ends with its old values, as
            // slots 3 and 6 show.
            ASSERT_EQ(f.focus, pbox);
            onKeyPress(f, pbox, kKeyEnter);
        }
        expectDone(f);
    }
    EXPECT_DOUBLE_EQ(f.data.span, 320);
    EXPECT_DOUBLE_EQ(f.data.speed, 1200);
    EXPECT_DOUBLE_EQ(f.data.coaxialLoad, -50);
    EXPECT_DOUBLE_EQ(f.data.param(1, 3), 250);
    EXPECT_DOUBLE_EQ(f.data.param(1, 6), 15);

    // A click on the angle corrects from there.
    click(f, "Text12");
    EXPECT_FALSE(f.c("Command18").visible);
    // The click on Text12 started a correction there; after 45 is accepted the later box Text4
    // still shows " 250".
    type(f, "Text12", "45");
    EXPECT_EQ(f.text("Text4"), " 250");
    EXPECT_DOUBLE_EQ(f.data.param(1, 2), 45);

    // The confirmation ends the correction mode: the next point starts empty.
    onKeyPress(f, "Text4", kKeyEnter);
    // Enter through the rest of the point, then Command18 ends correction mode: at point 2 Label10
    // shows kSpanRestartHint and Text4 comes up empty.
    onKeyPress(f, "Text15", kKeyEnter);
    onKeyPress(f, "Text16", kKeyEnter);
    onKeyPress(f, "Text6", kKeyEnter);
    click(f, "Command18");
    EXPECT_EQ(f.loadIndex, 2);
    click(f, "Command1");
    EXPECT_EQ(f.text("Label10"), kSpanRestartHint);
    type(f, "Text11", "80");
    type(f, "Text12", "0");
    EXPECT_EQ(f.text("Text4"), "");
}

// A click on Text21 resets the whole data set during point 1 and point 2; Text22 resets only once
// a point is confirmed; Text23 does not reset.
TEST(Corrections, ResetClicksClearTheWholeDataSet)
{
    struct Case {
        const char* what;
        int points;  // loading points confirmed before the click
        const char* control;
        bool reset;
    };
    const std::vector<Case> cases{
        {"number of points at the kind choice", 0, "Text21", true},
        {"number of points during point 2", 1, "Text21", true},
        {"span during point 2", 1, "Text22", true},
        {"span during point 1", 0, "Text22", false},
        {"speed during point 2", 1, "Text23", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f = datiForm(1);
        // Three points, span 300, speed 1000, coaxial load 10, and one variable point at order 3.
        enterGeneral(f, "3", "300", "1000", "10");
        typeAll(f, {{"Text26", "1"}, {"Text27", "3"}});
        // c.points points confirmed as cylindrical gears, then Command2 starts the next point, so
        // the click below falls during a point.
        for (int i = 0; i < c.points; ++i) {
            click(f, "Command1");
            typeAll(f, {{"Text11", "50"}, {"Text12", "30"}, {"Text4", "250"}, {"Text15", "120"}, {"Text16", "20"},
                        {"Text6", "15"}});
            click(f, "Command18");
        }
        click(f, "Command2");
        click(f, c.control);
        // Without a reset the click only moves the focus: count 3 and the current point stay.
        if (!c.reset) {
            EXPECT_EQ(f.data.loadCount, 3);
            EXPECT_EQ(f.loadIndex, c.points + 1);
            EXPECT_EQ(f.focus, c.control);
            continue;
        }
        // A reset clears the count, span, coaxial load, order, each point's kind and first slot,
        // empties Text21 to Text24 and sends the focus to Text21; variableCount stays 1.
        EXPECT_EQ(f.loadIndex, 0);
        EXPECT_EQ(f.loadInProgress, 0);
        EXPECT_EQ(f.data.loadCount, 0);
        EXPECT_DOUBLE_EQ(f.data.span, 0);
        EXPECT_DOUBLE_EQ(f.data.coaxialLoad, 0);
        EXPECT_EQ(f.data.variableIndex1, 0);
        EXPECT_EQ(f.data.variableCount, 1);
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(f.data.loadKind[i], 0);
            EXPECT_DOUBLE_EQ(f.data.param(i, 1), 0);
        }
        EXPECT_EQ(f.text("Label49"), kGeneralHeading1);
        for (int n = 21; n <= 24; ++n)
            EXPECT_EQ(f.text("Text" + std::to_string(n)), "") << n;
        EXPECT_FALSE(f.c("Command1").visible);
        EXPECT_FALSE(f.c("Text25").visible);
        EXPECT_TRUE(f.c("Text26").enabled);
        EXPECT_EQ(f.focus, "Text21");
        // The dialogue starts again from the number of points.
        enterGeneral(f, "2");
        // With two points the dialogue goes straight to the order in Text27, as before the reset.
        EXPECT_EQ(f.focus, "Text27");
    }
}

// ---- Through the window -----------------------------------------------------------------------

TEST(LoadsWindow, GeneralDataAndAGearTypedIntoTheWindow)
{
    // The real Qt window, with an empty data set saved as WXY in a fresh temporary folder so the
    // start finds an exchange file.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lix-loads-window";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string wxy = (dir / "WXY").string();
    ProjectData empty;
    ASSERT_TRUE(saveMainExchangeFile(empty, wxy).ok);

    EntryForm::Options options;
    options.screenWidthPx = 1280;
    options.exchangePath = wxy;
    EntryForm w(Mode::LixDati, options);
    w.setExitHandler([] {});
    w.resize(1280, 1024);
    w.show();
    // Handles the pending events of show before any widget is looked up or checked for visibility.
    QApplication::processEvents();
    // Finds a box, requires it visible, types the text and presses Return; an ASSERT failing
    // inside the lambda returns only from the lambda, not from the test.
    auto typeInto = [&w](const char* box, const char* text) {
        QWidget* t = w.widget(box);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->isVisible()) << box;
        QTest::keyClicks(t, text);
        QTest::keyClick(t, Qt::Key_Return);
    };
    typeInto("Text21", "2");
    // 310,555 becomes 310.56 in the data and " 310,56" in the box.
    typeInto("Text22", "310,555");
    typeInto("Text23", "900");
    typeInto("Text24", "0");
    ASSERT_TRUE(w.widget("Command2")->isVisible());
    // Command2 chooses the bevel gear, whose seven entries follow; Text7 puts 45 in slot 7.
    QTest::mouseClick(w.widget("Command2"), Qt::LeftButton);
    typeInto("Text11", "60");
    typeInto("Text12", "90");
    typeInto("Text4", "-120");
    typeInto("Text15", "80");
    typeInto("Text16", "20");
    typeInto("Text6", "30");
    typeInto("Text7", "45");

    // Read through the window's form, so the checks see what the typed keys produced.
    const ProjectData& d = w.form().data;
    EXPECT_EQ(d.loadCount, 2);
    EXPECT_DOUBLE_EQ(d.span, 310.56);
    EXPECT_EQ(d.loadKind[1], LoadBevelGear);
    EXPECT_DOUBLE_EQ(d.param(1, 7), 45);
    EXPECT_EQ(static_cast<QLineEdit*>(w.widget("Text22"))->text().toStdString(), " 310,56");
    EXPECT_EQ(static_cast<QLineEdit*>(w.widget("Text4"))->text().toStdString(), " -120");
    EXPECT_TRUE(w.widget("Command18")->isVisible());
    EXPECT_TRUE(w.widget("Text12")->isEnabled());
    std::filesystem::remove_all(dir);
}

// ---- The whole dialogue ---------------------------------------------------------------------------

TEST(LoadsFile, ThreePointsOfDifferentKindsWrittenToTheExchangeFile)
{
    // The whole LixDati dialogue on a plain Form: a cylindrical gear, a worm wheel with role 2 and
    // a generic load with Ka, plain bearings, no sections and a sigla; the written file is
    // compared byte for byte and parsed back.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lix-loads-file";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Form f(Mode::LixDati);
    f.exchangePath = (dir / "WXY").string();
    ProjectData empty;
    ASSERT_TRUE(saveMainExchangeFile(empty, f.exchangePath).ok);
    // First display and start on the empty exchange file, as start() does in test_flow.cpp.
    firstDisplay(f, 1280);
    startLixDati(f);

    // Count, span, speed and coaxial load.
    enterGeneral(f, "3", "420,5", "1450", "-250");
    click(f, "Command1");
    typeAll(f, {{"Text11", "60"}, {"Text12", "90"}, {"Text4", "-310,5"}, {"Text15", "126,32"}, {"Text16", "20,5"},
                {"Text6", "-18,2"}});
    click(f, "Command18");
    // Command4 with role 2 gives point 2 the kind LoadDrivingWormWheel, checked in the read-back.
    click(f, "Command4");
    typeAll(f, {{"Text11", "180"}, {"Text12", "-45"}, {"Text4", "640"}, {"Text15", "210"}, {"Text16", "20"},
                {"Text6", "7,5"}, {"Text19", "0,82"}, {"Text20", "2"}});
    click(f, "Command18");
    click(f, "Command5");
    // 250 in Text17 opens Text18, which takes 95.
    typeAll(f, {{"Text11", "380"}, {"Text12", "270"}, {"Text4", "1500"}, {"Text5", "-400"}, {"Text17", "250"},
                {"Text18", "95"}});
    click(f, "Command18");
    // Plain bearings, no sections, a sigla.
    click(f, "Command11");
    // After Command11 the confirmation offers sections in Text2 without asking a designation.
    click(f, "Command18");
    ASSERT_TRUE(f.c("Text2").visible);
    // An empty entry in Text2 gives no sections and leads to the sigla box.
    type(f, "Text2", "");
    ASSERT_EQ(f.focus, "Text82");
    // Accepting the sigla writes the file.
    type(f, "Text82", "Albero di prova");
    ASSERT_TRUE(f.written);

    const std::string bytes = reviewtest::readBytes(f.exchangePath);
    reviewtest::expectGolden("loads_three_points_plain.wxy", bytes);
    ProjectData back;
    // Parses the same bytes that were compared with the golden file, so the values checked are
    // those on disk.
    ASSERT_TRUE(parseDataText(bytes, ReadMode::MainExchangeFile, back).ok);
    EXPECT_EQ(back.loadKind[2], LoadDrivingWormWheel);
    // The cylindrical gear of point 1 keeps 0 in slot 7; hasGearLoads and completeness are both 1.
    EXPECT_DOUBLE_EQ(back.param(1, 7), 0);
    EXPECT_EQ(back.hasGearLoads, 1);
    EXPECT_EQ(back.dataComplete, 1);
    std::filesystem::remove_all(dir);
}
