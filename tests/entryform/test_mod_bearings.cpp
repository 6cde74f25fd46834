// Bearings and sections reviewed in LixMod: a bearing opened with every field
// filled, a type change within its family, the re-entry of both bearings, the
// copy of S on an equal designation and the review of the section list.
#include "DataFile.h"
#include "Form.h"
#include "Numbers.h"
#include "ReviewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lix::form {
namespace {

using namespace reviewtest;

// The prompt of the arrangement of a bearing opened in LixMod (mod_bearing_heading.txt);
// a re-entry shows the prompt of LixDati's start (bearings_start.txt).
void expectModHeading(const Form& f) { expectGolden("mod_bearing_heading.txt", captionLines(f, {"Label32"})); }
// Both helpers compare only the caption of Label32 with the golden file, so they check the prompt
// alone and not the rest of the screen.
void expectStartHeading(const Form& f) { expectGolden("bearings_start.txt", captionLines(f, {"Label32"})); }

// LixMod started on an example.
class ModBearings : public ::testing::Test {
protected:
    // Temporary directory holding the exchange file: start writes the example into it, and
    // writeAndRead reads back what LixMod wrote there.
    TempDir dir;
    Form f{Mode::LixMod};

    void start(const std::string& example)
    {
        // A fresh form on each call, so the loops that call start once per case begin each case
        // without the focus, review mode or data left by the case before.
        f = Form(Mode::LixMod);
        ProjectData d = loadExample(example);
        writeExchange(dir, d);
        startMod(f, dir);
        // Review mode 2 is the overview that every test starts from, and the later checks expect
        // the same value after a confirm brings the form back there.
        ASSERT_EQ(f.reviewMode, 2);
    }

    void walk(const std::vector<std::pair<std::string, std::string>>& fields)
    {
        // Focus is asserted before each entry, so a list checks the order in which the form moves
        // from box to box as well as the values. A list whose order differs from the form's stops
        // at the first mismatch, naming the text about to be typed.
        for (const auto& [box, text] : fields) {
            ASSERT_EQ(f.focus, box) << "before " << text;
            enter(f, box, text);
        }
    }

    // The overview confirmed and the sigla accepted: the file LixMod writes.
    std::string writeAndRead()
    {
        // Command18 confirms the overview, and the sigla must then be accepted before the form
        // sets written and the bytes in the exchange directory are the ones LixMod produced.
        click(f, "Command18");
        acceptSigla(f);
        EXPECT_TRUE(f.written);
        return readBytes(dir.exchange());
    }
};

// Opens S or T of several examples, checks the lit buttons, the visible boxes and the type
// buttons, then confirms without change.
TEST_F(ModBearings, OpenedBearingShowsEveryField)
{
    const struct {
        const char* example;
        int bearing;
        // box, text ("-" hidden); the whole screen with the captions is in mod_bearing_opened.txt
        std::vector<std::pair<std::string, std::string>> boxes;
        std::vector<int> typeButtons;  // visible type buttons
        bool typesEnabled;
    } cases[] = {
        {"generic_deep_groove.lix", 1,
         {{"Text31", "6308-2Z/C3"}, {"Text11", " 42300"}, {"Label12", "    Click se diverso:"}, {"Text13", " 24000"},
          {"Text14", " 40"}, {"Text15", "-"}},
         {12, 13, 14, 15, 16, 17}, true},
        {"generic_deep_groove.lix", 2,
         {{"Text31", "6208"}, {"Text13", " 19000"}},
         {12, 13, 15, 16}, true},
        {"helical_bevel_tapered_O.lix", 1,
         {{"Text31", "30207 J2/Q"}, {"Text11", " 61600"}, {"Text12", " 0,5"}, {"Label13", "  X2"}, {"Text13", " 0,4"},
          {"Label14", "  Y2"}, {"Text14", " 1,6"}, {"Text15", " 35"}, {"Text16", " 5,9"}},
         {12, 13, 14, 15, 16, 17}, true},
        {"helical_bevel_tapered_O.lix", 2,
         {{"Text31", "30208 J2/Q"}, {"Text11", " 72100"}, {"Text16", " 6,6"}}, {17}, false},
        {"worm_angular_contact.lix", 1,
         {{"Text11", " 42300"}, {"Text12", "-"}, {"Text13", " 0,35"}, {"Text14", " 0,57"}, {"Text15", " 30"},
          {"Text16", " 17,5"}}, {12, 13, 14, 15, 16, 17}, true},
        {"variable_two_points.lix", 1,
         {{"Label12", "  Y1"}, {"Text12", " 0"}, {"Text13", " 1"}, {"Text14", " 0"}, {"Text15", "-"}},
         {12, 13, 14, 15, 16, 17}, true},
        {"variable_two_points.lix", 2,
         {{"Text31", "22208 E"}, {"Text12", " 2,4"}, {"Text14", " 3,6"}, {"Text15", " 40"}, {"Text16", "-"}},
         {12, 13, 15, 16}, true},
    };
    // The captured controls are Label33, Label31, Text31 and Label34, then Label11 and Text11 up
    // to Label16 and Text16: sixteen in all, in screen order for the golden file.
    std::vector<std::string> fields = {"Label33", "Label31", "Text31", "Label34"};
    for (int n = 11; n <= 16; ++n) {
        fields.push_back("Label" + std::to_string(n));
        fields.push_back("Text" + std::to_string(n));
    }
    // Every case adds its screen here, and the whole set is compared once, after the loop, with
    // mod_bearing_opened.txt.
    Screens screens;
    for (const auto& c : cases) {
        const std::string name = std::string(c.example) + " bearing " + std::to_string(c.bearing);
        SCOPED_TRACE(name);
        start(c.example);
        // Command19 opens S and Command20 opens T, and the kind read on the next line comes from
        // the same bearing.
        click(f, c.bearing == 1 ? "Command19" : "Command20");
        const int kind = c.bearing == 1 ? f.data.bearingKindS : f.data.bearingKindT;
        EXPECT_EQ(f.bearingStep, kind);
        expectModHeading(f);
        // Buttons are numbered from the stored values. The arrangement button is Command 6 plus
        // the arrangement, and the type button is Command 11 plus the kind, so kind 2 lights
        // Command13.
        EXPECT_EQ(f.c("Command", 6 + f.data.arrangement).back, kChosenYellow);
        EXPECT_EQ(f.c("Command", 11 + kind).back, kChosenYellow);
        EXPECT_EQ(f.text("Label33"), c.bearing == 1 ? "Cuscinetto S" : "Cuscinetto T");
        // The type hint, the captions of every field and their texts.
        screens.add(name, captionLines(f, fields));
        // "-" marks a box that must be hidden. Every other entry must be visible with exactly that
        // text, leading space and decimal comma included.
        for (const auto& [box, text] : c.boxes) {
            if (text == std::string("-")) {
                EXPECT_FALSE(f.c(box).visible) << box;
            } else {
                EXPECT_TRUE(f.c(box).visible) << box;
                EXPECT_EQ(f.text(box), text) << box;
            }
        }
        // Each of Command12 to Command17 is checked both ways: listed buttons must be visible and
        // unlisted ones hidden. Only the visible ones have their enabled state compared; the
        // second bearing of helical_bevel_tapered_O shows Command17 alone, disabled.
        for (int n = 12; n <= 17; ++n) {
            const bool visible = std::find(c.typeButtons.begin(), c.typeButtons.end(), n) != c.typeButtons.end();
            EXPECT_EQ(f.c("Command", n).visible, visible) << n;
            if (visible) {
                EXPECT_EQ(f.c("Command", n).enabled, c.typesEnabled) << n;
            }
        }
        EXPECT_FALSE(textsAt(f, 100).empty());  // the explanations of the type
        EXPECT_EQ(f.focus, "Text88");
        EXPECT_TRUE(f.c("Command18").visible);
        // Confirmed unchanged, the overview comes back.
        click(f, "Command18");
        EXPECT_EQ(f.reviewMode, 2);
    }
    expectGolden("mod_bearing_opened.txt", screens.text());
}

TEST_F(ModBearings, PlainBearingsOpenWithTheirNotice)
{
    start("plain_bearings.lix");
    // Plain bearings are kind 0, so opening S lights Command11 (11 plus 0) and shows no
    // designation box.
    click(f, "Command19");
    EXPECT_EQ(f.c("Command11").back, kChosenYellow);
    EXPECT_FALSE(f.c("Text31").visible);
    // The arrangement text and the one line of the notice at 55.
    const std::vector<std::string> at55 = textsAt(f, 55);
    ASSERT_EQ(at55.size(), 1u);
    // The bars around each text keep leading and trailing spaces visible in the golden file.
    expectGolden("mod_bearings_plain.txt", "arrangementText |" + f.data.arrangementText + "|\n55 |" + at55[0] + "|\n");
    EXPECT_TRUE(f.c("Command18").visible);
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);
}

// Command13 is type 2, in the same family as the deep-groove S. The form clears S's values 2 to 8
// but keeps its designation, leaves T untouched and starts no re-entry.
TEST_F(ModBearings, TypeChangeWithinTheFamilyClearsOnlyThatBearing)
{
    start("generic_deep_groove.lix");
    // Snapshot of the data before the change, to prove that T's eight values and its clearance
    // survive it.
    const ProjectData before = f.data;
    click(f, "Command19");
    click(f, "Command13");
    EXPECT_EQ(f.bearingReentry, 0);
    EXPECT_EQ(f.data.bearingKindS, 2);
    EXPECT_EQ(f.data.bearingName[1], "6308-2Z/C3");
    for (int s = 2; s <= 8; ++s)
        EXPECT_EQ(f.data.bearing(1, s), 0) << s;
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(f.data.bearing(2, s), before.bearing(2, s)) << s;
    EXPECT_EQ(f.data.clearanceT, before.clearanceT);
    EXPECT_EQ(f.focus, "Text11");
    // The cleared bearing cannot be confirmed before its new data are in.
    EXPECT_FALSE(f.c("Command18").visible);
    // The walk follows the fields of type 2 in the form's order: Text11, then Text12 to Text15.
    walk({{"Text11", "40000"}, {"Text12", "0,73"}, {"Text13", "0,62"}, {"Text14", "1,17"}, {"Text15", "40"}});
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);

    ProjectData back;
    // Reading back the written file checks what reaches the exchange file, not only the form's
    // data.
    ASSERT_TRUE(parseDataText(writeAndRead(), ReadMode::MainExchangeFile, back).ok);
    EXPECT_EQ(back.bearingKindS, 2);
    // Text11 lands in value 2 of the bearing: 40000 typed, 40000 read back.
    EXPECT_EQ(back.bearing(1, 2), 40000);
    EXPECT_EQ(back.bearing(1, 8), 0);  // no C0 of the deep-groove bearing left
    EXPECT_EQ(back.bearingKindT, 1);
    // T keeps 19000, the value its Text13 showed when it was opened.
    EXPECT_EQ(back.bearing(2, 8), 19000);
}

// Arrangement buttons (Command7, Command8) and type buttons outside the family reset both bearings
// and show LixDati's start. This includes Command11 on plain bearings, whose kind is already 0.
// Command13 on T is the one case that must not reset.
TEST_F(ModBearings, FamilyChangeOrArrangementClickStartsTheReentry)
{
    const struct {
        const char* example;
        const char* opened;
        const char* button;
    } cases[] = {
        {"generic_deep_groove.lix", "Command19", "Command14"},
        {"generic_deep_groove.lix", "Command20", "Command13"},  // a type change of T alone is no re-entry
        {"helical_bevel_tapered_O.lix", "Command19", "Command12"},
        {"helical_bevel_tapered_O.lix", "Command19", "Command16"},
        {"helical_bevel_tapered_O.lix", "Command19", "Command7"},
        {"plain_bearings.lix", "Command19", "Command11"},
        {"generic_deep_groove.lix", "Command20", "Command8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.opened + " " + c.button);
        start(c.example);
        click(f, c.opened);
        click(f, c.button);
        // The Command13 case only checks that bearingReentry stays 0, and skips the reset checks
        // below.
        if (std::string(c.button) == "Command13") {
            EXPECT_EQ(f.bearingReentry, 0);
            continue;
        }
        EXPECT_EQ(f.bearingReentry, 2);
        // The arrangement stays -10 until an arrangement button is clicked, as the later Command8
        // test shows when a second click sets it to 2.
        EXPECT_EQ(f.data.arrangement, -10);
        EXPECT_EQ(f.bearingIndex, 1);
        EXPECT_EQ(f.bearingStep, 0);
        EXPECT_EQ(f.data.bearingKindS, 0);
        EXPECT_EQ(f.data.bearingKindT, 0);
        // All sixteen stored values of the two bearings are zeroed, not only those of the bearing
        // that was open.
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(f.data.bearingData[i], 0) << i;
        EXPECT_EQ(f.data.bearingName[1], "");
        EXPECT_EQ(f.data.bearingName[2], "");
        expectStartHeading(f);
        // Command6 to Command11 are visible again, with Text31 hidden, so an arrangement is chosen
        // before any designation is asked.
        for (int n = 6; n <= 11; ++n)
            EXPECT_TRUE(f.c("Command", n).visible) << n;
        EXPECT_FALSE(f.c("Text31").visible);
        EXPECT_FALSE(f.c("Command18").visible);
    }
}

// A re-entry with each arrangement, walked to the end; the file written
// carries the new bearings.
TEST_F(ModBearings, ReentryWithEachArrangement)
{
    // Each case gives the arrangement, chosen by Command 6 plus its value, and the type button of
    // S. The type is that button minus 11, so {1, 14} gives type 3.
    const struct {
        int arrangement;
        int typeS;  // button of S; T is of the same type
    } cases[] = {{0, 17}, {1, 14}, {2, 16}, {3, 12}, {4, 15}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("arrangement " + std::to_string(c.arrangement));
        start("generic_deep_groove.lix");
        click(f, "Command19");
        // Command7 from the opened S starts the re-entry, and the next click chooses the
        // arrangement of the case.
        click(f, "Command7");
        click(f, "Command" + std::to_string(6 + c.arrangement));
        EXPECT_EQ(f.data.arrangement, c.arrangement);
        // Arrangement 5 asks for no bearing: the confirm is shown at once and S keeps kind 0.
        if (c.arrangement == 5) {
            ASSERT_TRUE(f.c("Command18").visible);
            click(f, "Command18");
            EXPECT_EQ(f.reviewMode, 2);
            EXPECT_EQ(f.data.bearingKindS, 0);
            continue;
        }
        EXPECT_EQ(f.focus, "Text31");
        const int type = c.typeS - 11;
        // Fields of the type, for S and for T.
        std::vector<std::pair<std::string, std::string>> fields = {{"Text11", "50000"}};
        // Fields follow the type. Type 1 gets Text11, Text13 and Text14; type 3 gets Text11 and
        // Text13 to Text16; other types get Text11 to Text15, with Text16 added for type 6. For
        // {0, 17} the type is 6, so the list is Text11 to Text16.
        if (type == 1)
            fields.insert(fields.end(), {{"Text13", "20000"}, {"Text14", "40"}});
        else if (type == 3)
            fields.insert(fields.end(), {{"Text13", "0,35"}, {"Text14", "0,57"}, {"Text15", "30"}, {"Text16", "12"}});
        else
            fields.insert(fields.end(), {{"Text12", "0,5"}, {"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "40"}});
        if (type == 6)
            fields.push_back({"Text16", "6"});

        enter(f, "Text31", "S-new");
        click(f, "Command" + std::to_string(c.typeS));
        walk(fields);
        click(f, "Command18");
        // Confirming S moves to T, with the designation box emptied.
        EXPECT_EQ(f.bearingIndex, 2);
        EXPECT_EQ(f.focus, "Text31");
        EXPECT_EQ(f.text("Text31"), "");
        enter(f, "Text31", "T-new");
        // The type button is clicked for T only when the form's step differs from S's type, so the
        // same walk fits T either way.
        if (f.bearingStep != type)
            click(f, "Command" + std::to_string(c.typeS));
        walk(fields);
        click(f, "Command18");
        EXPECT_EQ(f.reviewMode, 2);
        // bearingsDone is 1 and both kinds equal the case type. The 50000 typed in Text11 is value
        // 2 of T.
        EXPECT_EQ(f.data.bearingsDone, 1);
        EXPECT_EQ(f.data.bearingKindS, type);
        EXPECT_EQ(f.data.bearingKindT, type);
        EXPECT_EQ(f.data.bearingName[2], "T-new");
        EXPECT_EQ(f.data.bearing(2, 2), 50000);
    }
    // The last walk written out.
    start("generic_deep_groove.lix");
    click(f, "Command19");
    // The first Command6 starts the re-entry and the second chooses arrangement 0.
    click(f, "Command6");
    click(f, "Command6");
    enter(f, "Text31", "32207");
    click(f, "Command17");
    // Type 6 through Command17. S gets a negative last value, -5,9, and T gets 6,6, so the golden
    // file carries both signs.
    walk({{"Text11", "61600"}, {"Text12", "0,5"}, {"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "35"}, {"Text16", "-5,9"}});
    click(f, "Command18");
    // No type click for T here: its walk must start at Text11 straight after the designation.
    enter(f, "Text31", "32208");
    walk({{"Text11", "72100"}, {"Text12", "0,5"}, {"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "40"}, {"Text16", "6,6"}});
    click(f, "Command18");
    expectGolden("bearings_reentry_tapered_O.wxy", writeAndRead());
}

// Command10 twice starts a re-entry and chooses arrangement 4. With S done and T half entered, an
// arrangement click goes back to S, clearing S's designation and values.
TEST_F(ModBearings, SecondArrangementClickInAReentryReturnsToS)
{
    start("generic_deep_groove.lix");
    click(f, "Command19");
    click(f, "Command10");
    click(f, "Command10");
    enter(f, "Text31", "6208");
    click(f, "Command12");
    walk({{"Text11", "30000"}, {"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Command18");
    enter(f, "Text31", "6209");
    click(f, "Command12");
    click(f, "Command8");  // from T
    EXPECT_EQ(f.data.arrangement, -10);
    EXPECT_EQ(f.bearingIndex, 1);
    // Review mode is 0 here, not the 2 seen after a confirm, and the heading is the LixMod one
    // rather than the start heading of the first re-entry click.
    EXPECT_EQ(f.reviewMode, 0);
    EXPECT_EQ(f.data.bearingName[1], "");
    EXPECT_EQ(f.data.bearing(1, 2), 0);
    expectModHeading(f);
    // A further Command8 chooses arrangement 2 and asks for S's designation again.
    click(f, "Command8");
    EXPECT_EQ(f.data.arrangement, 2);
    EXPECT_EQ(f.focus, "Text31");
    EXPECT_EQ(f.text("Label33"), "Cuscinetto S");
}

// Clicking T's designation hides the confirm and shows a notice. Typing S's designation then makes
// T a copy of S.
TEST_F(ModBearings, EqualDesignationMakesTACopyOfS)
{
    start("generic_deep_groove.lix");
    click(f, "Command20");
    click(f, "Text31");
    EXPECT_FALSE(f.c("Command18").visible);
    // The notice of a click on the designation, one line at 90 and one at 94.5
    // (mod_bearing_designation_notice.txt).
    Screens screens;
    // Expects exactly one line at y 90 and one at 94.5. The name strings label them in the golden
    // file, so the double needs no formatting.
    const auto notice = [this] {
        std::string out;
        for (const auto& [y, name] : {std::pair<double, const char*>{90, "90"}, {94.5, "94.5"}}) {
            const std::vector<std::string> at = textsAt(f, y);
            EXPECT_EQ(at.size(), 1u) << y;
            for (const std::string& t : at)
                out += std::string(name) + " |" + t + "|\n";
        }
        return out;
    };
    screens.add("generic_deep_groove.lix, bearing T", notice());
    enter(f, "Text31", "6308-2Z/C3");
    ASSERT_TRUE(f.c("Command18").visible);
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(f.data.bearing(2, s), f.data.bearing(1, s)) << s;
    EXPECT_EQ(f.data.clearanceT, 3);

    // The notice is captured again for S of a second example, so the golden file holds both.
    start("worm_angular_contact.lix");
    click(f, "Command19");
    click(f, "Text31");
    screens.add("worm_angular_contact.lix, bearing S", notice());
    expectGolden("mod_bearing_designation_notice.txt", screens.text());
}

TEST_F(ModBearings, SectionReview)
{
    // An empty list renounces the moments and returns at once.
    start("generic_deep_groove.lix");
    // Command29 opens the section list in Text2, count first and abscissae after, so " 3, -30,
    // 110,  160" is three sections.
    click(f, "Command29");
    EXPECT_EQ(f.text("Text2"), " 3, -30,  110,  160");
    // An empty list sets sectionCount to 0 and returns to the overview with no confirm.
    enter(f, "Text2", "");
    EXPECT_EQ(f.reviewMode, 2);
    EXPECT_EQ(f.data.sectionCount, 0);
    // The overview tells that no moments are asked (mod_sections_renounced.txt).
    expectGolden("mod_sections_renounced.txt", screenText(f));

    // A corrected list is confirmed back to the overview and written.
    start("generic_deep_groove.lix");
    click(f, "Command29");
    // "2, -30, 55.5" reads as two sections stored from index 9, giving sectionZ[9] = -30 and
    // sectionZ[10] = 55.5. The point is accepted as decimal separator here.
    enter(f, "Text2", "2, -30, 55.5");
    // Unlike the empty list, a list with values stays in review mode 1 until Command18 confirms
    // it.
    EXPECT_EQ(f.reviewMode, 1);
    ASSERT_TRUE(f.c("Command18").visible);
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);
    ProjectData back;
    ASSERT_TRUE(parseDataText(writeAndRead(), ReadMode::MainExchangeFile, back).ok);
    EXPECT_EQ(back.sectionCount, 2);
    EXPECT_EQ(back.sectionZ[9], -30);
    EXPECT_EQ(back.sectionZ[10], 55.5);
}

} // namespace
} // namespace lix::form
