// The form without widgets: its controls, the first display, the number fields,
// sLabNo, sComm, the free text and the dispatcher of keys and clicks.
#include "DataFile.h"
#include "Form.h"
#include "ReviewFixture.h"
#include "ScratchDirFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lix;
using namespace lix::form;

namespace {

// Builds prefix plus each number from from to to inclusive: names("Command", 19, 29) gives the
// eleven names Command19 to Command29, and from above to gives an empty list.
std::vector<std::string> names(const std::string& prefix, int from, int to)
{
    std::vector<std::string> v;
    for (int n = from; n <= to; ++n)
        v.push_back(prefix + std::to_string(n));
    return v;
}

// Walks the drawing operations from the newest back and returns the last Text one, or nullptr when
// the surface holds no text.
const DrawOp* lastText(const Form& f)
{
    for (auto it = f.surface.ops().rbegin(); it != f.surface.ops().rend(); ++it)
        if (it->kind == DrawOp::Text)
            return &*it;
    return nullptr;
}

} // namespace

// In both modes every control has a placement and only Text88 starts visible; Command19 to
// Command29 exist in LixMod alone, in kReviewColor, and each listed LixDati control exists once.
TEST(FormControls, EveryControlHasItsPlaceAndStartsHidden)
{
    Form dati(Mode::LixDati);
    Form mod(Mode::LixMod);
    for (const Form* f : {&dati, &mod}) {
        for (const auto& [name, ctl] : f->controls) {
            Placement p;
            // controlPlacement returns false for a name it does not know, as the end of
            // PixelRectanglesFollowTheFractions shows.
            EXPECT_TRUE(controlPlacement(name, p)) << name;
            EXPECT_EQ(ctl.visible, name == "Text88") << name;
        }
    }
    for (const auto& n : names("Command", 19, 29)) {
        EXPECT_EQ(dati.controls.count(n), 0u) << n;
        // ASSERT because the next line reads through at(), which throws when the control is
        // absent.
        ASSERT_EQ(mod.controls.count(n), 1u) << n;
        EXPECT_EQ(mod.controls.at(n).back, kReviewColor) << n;
    }
    // The ranges skip Text10: they cover Text1 to Text9 and Text11 to Text28, Command1 to
    // Command18 and the named labels and boxes.
    for (const auto& group : {names("Text", 1, 9), names("Text", 11, 28), names("Command", 1, 18),
                              std::vector<std::string>{"Label10", "Label32", "Label33", "Label34", "Label49",
                                                       "Label50", "Text31", "Text82", "Label82"}})
        for (const auto& n : group)
            EXPECT_EQ(dati.controls.count(n), 1u) << n;
}

// Each case pairs a control and a screen size with its expected pixel rectangle; Text82 is checked
// at 1024 by 768, the rest at 1280 by 1024.
TEST(FormControls, PixelRectanglesFollowTheFractions)
{
    struct Case {
        const char* name;
        int w, h;
        PixelRect r;
    } cases[] = {
        {"Text21", 1280, 1024, {38, 102, 291, 20}},
        {"Label20", 1280, 1024, {640, 650, 589, 31}},
        {"Text20", 1280, 1024, {646, 676, 595, 20}},
        {"Text9", 1280, 1024, {38, 840, 1203, 20}},
        {"Command11", 1280, 1024, {1041, 102, 188, 34}},
        {"Command18", 1280, 1024, {1024, 922, 205, 34}},
        {"Text82", 1024, 768, {102, 261, 840, 23}},
        // The key catcher keeps one pixel inside the screen.
        {"Text88", 1280, 1024, {51, 1023, 1024, 1}},
        {"Command20", 1280, 1024, {40, 203, 28, 7}},
    };
    for (const auto& c : cases) {
        Placement p;
        ASSERT_TRUE(controlPlacement(c.name, p)) << c.name;
        // Every field of the result is compared, so a change in any one of x, y, width or height
        // shows up.
        const PixelRect r = placementPixels(p, c.w, c.h);
        EXPECT_EQ(r.x, c.r.x) << c.name;
        EXPECT_EQ(r.y, c.r.y) << c.name;
        EXPECT_EQ(r.width, c.r.width) << c.name;
        EXPECT_EQ(r.height, c.r.height) << c.name;
    }
    // A name without a placement: controlPlacement returns false.
    Placement none;
    EXPECT_FALSE(controlPlacement("Label99", none));
}

// Widths 1024 and 1270 give base font 8 and widths 1271 and 1920 give 10, so the step lies between
// 1270 and 1271; the other sizes follow from the base.
TEST(FormFirstDisplay, FontSizesFollowTheScreenWidth)
{
    struct Case {
        // The sigla label and box take base plus 2: 10 with base 8, 12 with base 10.
        int width, base, sigla;
    } cases[] = {{1024, 8, 10}, {1270, 8, 10}, {1271, 10, 12}, {1920, 10, 12}};
    for (const auto& c : cases) {
        Form f;
        // A line drawn before firstDisplay, so the empty-surface check below shows firstDisplay
        // clears it.
        printAt(f, 20, "vecchio");
        firstDisplay(f, c.width);
        EXPECT_EQ(f.screenWidthPx, c.width);
        EXPECT_EQ(f.baseFontSize, c.base) << c.width;
        EXPECT_EQ(f.c("Label21").fontSize, c.base);
        EXPECT_EQ(f.c("Text28").fontSize, c.base);
        EXPECT_EQ(f.c("Command18").fontSize, c.base);
        // Label32 and Label34 take base plus 2 and Label33 base plus 4: 10, 10 and 12 at base 8.
        EXPECT_EQ(f.c("Label32").fontSize, c.base + 2);
        EXPECT_EQ(f.c("Label34").fontSize, c.base + 2);
        EXPECT_EQ(f.c("Label33").fontSize, c.base + 4);
        EXPECT_EQ(f.c("Label82").fontSize, c.sigla);
        EXPECT_EQ(f.c("Text82").fontSize, c.sigla);
        // Text88 keeps 9.6 at every width.
        EXPECT_DOUBLE_EQ(f.c("Text88").fontSize, 9.6);
        EXPECT_TRUE(f.surface.ops().empty()) << "the surface is cleared";
        EXPECT_EQ(f.c("Command18").back, kConfirmColor);
        // firstDisplay gives Label21 its caption but leaves it hidden.
        EXPECT_FALSE(f.c("Label21").caption.empty());
        EXPECT_FALSE(f.c("Label21").visible);
    }
}

// Integer boxes round halves to even and refuse what falls outside -32768 to 32767 after rounding:
// 32767,4 gives 32767, 32767,5 rounds to 32768 and is refused, and -32768,5 rounds to the even
// -32768 and is kept.
TEST(FormNumbers, IntegerFieldsRoundHalvesToEvenAndRefuseTheOutOfRange)
{
    struct Case {
        const char* typed;
        bool ok;
        int value;
    } cases[] = {
        {"2,5", true, 2},      {"3,5", true, 4},       {"-2,5", true, -2},   {"2.5", true, 2},
        {"2,51", true, 3},     {" 6", true, 6},        {"abc", true, 0},     {"", true, 0},
        {"32767", true, 32767}, {"32767,4", true, 32767}, {"32767,5", false, 0}, {"-32768,5", true, -32768},
        {"-32769", false, 0},  {"40000", false, 0},    {"1e10", false, 0},   {"-1e10", false, 0},
    };
    for (const auto& c : cases) {
        Form f;
        f.setCaption("Text21", c.typed);
        // ok starts opposite to the expected result, so every case proves readInteger sets it
        // rather than leaving it.
        bool ok = !c.ok;
        // Both comma and point act as decimal mark ("2,5" and "2.5" both give 2); text without a
        // number and an empty box give 0 with ok true; refused values return 0.
        const int v = readInteger(f, "Text21", ok);
        EXPECT_EQ(ok, c.ok) << c.typed;
        EXPECT_EQ(v, c.value) << c.typed;
        EXPECT_EQ(f.text("Text21"), c.typed) << "reading leaves the box as typed";
    }
}

// readNumber takes the comma as decimal mark and leaves the box text alone; showNumber and
// showInteger write a leading space, then the sign and a comma mark: -0.25 shows as " -0,25", 3 as
// " 3".
TEST(FormNumbers, NumbersReadWithCommaAndShowInDisplayForm)
{
    Form f;
    f.setCaption("Text22", "12,75");
    EXPECT_DOUBLE_EQ(readNumber(f, "Text22"), 12.75);
    EXPECT_EQ(f.text("Text22"), "12,75");
    showNumber(f, "Text22", -0.25);
    EXPECT_EQ(f.text("Text22"), " -0,25");
    showInteger(f, "Text21", 3);
    EXPECT_EQ(f.text("Text21"), " 3");
}

// nextField writes the label caption, shows label and box and moves the focus; the box keeps its
// old "45" only when keepTexts is 1, else it comes up empty.
TEST(FormFields, NextFieldEmptiesItsBoxUnlessTextsAreKept)
{
    for (int keep : {0, 1}) {
        Form f;
        f.keepTexts = keep;
        f.setCaption("Text13", "45");
        nextField(f, "Label13", "  Mt [Nm]", "Text13");
        EXPECT_EQ(f.text("Label13"), "  Mt [Nm]");
        EXPECT_TRUE(f.c("Label13").visible);
        EXPECT_TRUE(f.c("Text13").visible);
        EXPECT_EQ(f.focus, "Text13");
        EXPECT_EQ(f.text("Text13"), keep ? "45" : "");
    }
    Form f;
    // groupDone ends a group: focus to the key catcher Text88 and the confirmation button
    // Command18 shown.
    groupDone(f);
    EXPECT_EQ(f.focus, "Text88");
    EXPECT_TRUE(f.c("Command18").visible);
}

// After firstDisplay every control is made visible and every Text and Label caption but Label21
// set to "x"; sLabNo must then hide all but Text88 and empty the Text boxes, Label2, Label82 and
// Label49, leaving Label21 to Label28 alone.
TEST(FormLabNo, HidesTheDialogueAndKeepsTheFixedCaptions)
{
    for (Mode m : {Mode::LixDati, Mode::LixMod}) {
        Form f(m);
        firstDisplay(f, 1280);
        for (auto& [name, ctl] : f.controls) {
            ctl.visible = true;
            // rfind at position 0 tests whether the name starts with the prefix; Label21 keeps the
            // caption firstDisplay gave it, so the check after the loop sees that caption survive.
            if (name.rfind("Text", 0) == 0 || (name.rfind("Label", 0) == 0 && name != "Label21")) {
                ctl.caption = "x";
            }
        }
        sLabNo(f);
        for (const auto& [name, ctl] : f.controls) {
            EXPECT_EQ(ctl.visible, name == "Text88") << name;
            // Only these captions must be empty; Label22 is checked after the loop to still read
            // "x".
            if (name.rfind("Text", 0) == 0 || name == "Label2" || name == "Label82" || name == "Label49") {
                EXPECT_EQ(ctl.caption, "") << name;
            }
        }
        EXPECT_FALSE(f.text("Label21").empty()) << "fixed caption kept";
        EXPECT_EQ(f.text("Label22"), "x") << "captions of Label21..28 are not touched";
        EXPECT_FALSE(f.text("Command1").empty()) << "kind buttons keep their captions";
        if (m == Mode::LixMod) {
            EXPECT_EQ(f.text("Command19"), "");
        }
    }
}

// sComm is checked state by state, each block on a fresh form.
TEST(FormComm, ChoiceButtonsFollowTheDialogueState)
{
    // Initial state: every choice available, nothing shown.
    {
        Form f;
        // With nothing set, sComm leaves all seventeen choice buttons in kChoiceCyan and hidden.
        sComm(f);
        for (const auto& n : names("Command", 1, 17)) {
            EXPECT_EQ(f.c(n).back, kChoiceCyan) << n;
            EXPECT_FALSE(f.c(n).visible) << n;
        }
    }
    // Kind choice of a new point: buttons, heading with its number, key catcher.
    {
        Form f;
        f.data.loadCount = 3;
        f.loadIndex = 2;
        // showChoiceButtons 1 makes sComm show the kind buttons and is set back to 0 by the call.
        f.showChoiceButtons = 1;
        sComm(f);
        for (const auto& n : names("Command", 1, 5))
            EXPECT_TRUE(f.c(n).visible) << n;
        // rfind at 0 checks only that the heading starts with the point number, 2 here; more text
        // may follow.
        EXPECT_EQ(f.text("Label2").rfind("  CARICO N.2.  Click sul tipo.", 0), 0u) << f.text("Label2");
        EXPECT_TRUE(f.c("Label2").visible);
        EXPECT_EQ(f.showChoiceButtons, 0);
        EXPECT_EQ(f.focus, "Text88");
        EXPECT_EQ(f.loadInProgress, 0);
    }
    // A variable-load point skips the choice: generic, in progress, Command5 yellow.
    {
        Form f;
        f.data.loadCount = 3;
        f.data.variableCount = 1;
        // Point 3 is the variable point, so sComm turns its kind 2 into 0, marks the point in
        // progress and colours Command5.
        f.data.variableIndex1 = 3;
        f.data.loadKind[3] = 2;
        f.loadIndex = 3;
        f.showChoiceButtons = 1;
        sComm(f);
        EXPECT_EQ(f.text("Label2").rfind("  CARICO N.3. Generico quale", 0), 0u) << f.text("Label2");
        EXPECT_EQ(f.data.loadKind[3], 0);
        EXPECT_EQ(f.loadInProgress, 1);
        EXPECT_EQ(f.c("Command5").back, kChosenYellow);
    }
    // The kind of the current point in yellow, worms and worm wheels by their pair.
    struct KindCase {
        int kind;
        const char* button;
    } kinds[] = {{0, "Command5"}, {1, "Command1"}, {2, "Command2"}, {3, "Command3"},
                 {4, "Command4"}, {5, "Command3"}, {6, "Command4"}};
    // Kind 0 marks Command5, kinds 1 to 4 Command1 to Command4, and kinds 5 and 6 Command3 and
    // Command4 again; only that button is yellow, the others cyan.
    for (const auto& k : kinds) {
        Form f;
        f.loadIndex = 1;
        f.data.loadKind[1] = static_cast<Integer>(k.kind);
        sComm(f);
        for (const auto& n : names("Command", 1, 5))
            EXPECT_EQ(f.c(n).back, n == k.button ? kChosenYellow : kChoiceCyan) << k.kind << " " << n;
    }
    // Arrangement buttons, then the designation of the bearing.
    {
        Form f;
        f.bearingIndex = 1;
        f.showChoiceButtons = 1;
        sComm(f);
        // At bearing S with showChoiceButtons set, the arrangement buttons Command6 to Command11
        // all show.
        for (const auto& n : names("Command", 6, 11))
            EXPECT_TRUE(f.c(n).visible) << n;
        f.showChoiceButtons = 0;
        // Arrangement 1 marks Command7 and arrangement 5, below, marks Command11: the button
        // numbered six above the arrangement.
        f.data.arrangement = 1;
        f.bearingIndex = 2;
        // A stale designation that sComm clears when it asks the designation of bearing T.
        f.c("Text31").caption = "6205";
        sComm(f);
        EXPECT_EQ(f.c("Command7").back, kChosenYellow);
        EXPECT_EQ(f.c("Command6").back, kChoiceCyan);
        EXPECT_TRUE(f.c("Label31").visible);
        EXPECT_EQ(f.text("Text31"), "");
        EXPECT_TRUE(f.c("Text31").visible);
        EXPECT_EQ(f.focus, "Text31");
        // Label33 names the bearing of bearingIndex 2.
        EXPECT_EQ(f.text("Label33"), "Cuscinetto T");
    }
    // Plain bearings: no designation.
    {
        Form f;
        f.bearingIndex = 1;
        f.data.arrangement = 5;
        sComm(f);
        EXPECT_EQ(f.c("Command11").back, kChosenYellow);
        // With arrangement 5, Text31 is not shown.
        EXPECT_FALSE(f.c("Text31").visible);
    }
}

// Both blocks show Command12 to Command17 first, so the checks prove which ones sComm hides.
TEST(FormComm, BearingTypesOfBearingT)
{
    // Not oblique: the angular-contact and tapered types are not offered for T.
    {
        Form f;
        f.bearingIndex = 2;
        // bearingStep 2 without an oblique pair: Command13 is marked, Command14 and Command17 are
        // hidden, Command15 stays.
        f.bearingStep = 2;
        for (const auto& n : names("Command", 12, 17))
            f.show(n);
        sComm(f);
        EXPECT_EQ(f.c("Command13").back, kChosenYellow);
        EXPECT_FALSE(f.c("Command14").visible);
        EXPECT_FALSE(f.c("Command17").visible);
        EXPECT_TRUE(f.c("Command15").visible);
    }
    // Oblique pair: T takes the type of S, shown alone and disabled.
    {
        Form f;
        f.bearingIndex = 2;
        f.bearingStep = 6;
        // With obliqueBearings 1, sComm copies bearingKindS 6 into bearingKindT and leaves only
        // Command17 visible, and disabled.
        f.data.obliqueBearings = 1;
        f.data.bearingKindS = 6;
        for (const auto& n : names("Command", 12, 17))
            f.show(n);
        sComm(f);
        EXPECT_EQ(f.data.bearingKindT, 6);
        for (const auto& n : names("Command", 12, 17))
            EXPECT_EQ(f.c(n).visible, n == "Command17") << n;
        EXPECT_FALSE(f.c("Command17").enabled);
    }
}

// In LixMod the heading of a point marks its kind at once; when the point is the variable one the
// kind buttons are disabled and Command5 is marked instead.
TEST(FormComm, LixModHeadingDisablesTheKindsOfAVariablePoint)
{
    for (bool variable : {false, true}) {
        Form f(Mode::LixMod);
        f.data.loadCount = 2;
        f.data.loadKind[2] = 2;
        if (variable) {
            f.data.variableCount = 1;
            f.data.variableIndex1 = 2;
        }
        f.loadIndex = 2;
        f.showChoiceButtons = 1;
        sComm(f);
        for (const auto& n : names("Command", 1, 5))
            EXPECT_EQ(f.c(n).enabled, !variable) << n;
        if (!variable) {
            EXPECT_EQ(f.text("Label2").rfind("  CARICO N.2.  Click sul tipo che", 0), 0u) << f.text("Label2");
            EXPECT_EQ(f.c("Command2").back, kChosenYellow) << "the kind is marked at once";
        } else {
            EXPECT_EQ(f.c("Command5").back, kChosenYellow);
        }
    }
    Form f(Mode::LixMod);
    f.data.loadCount = 2;
    f.data.loadKind[1] = 1;
    f.loadIndex = 1;
    f.showChoiceButtons = 1;
    // noKindHighlight 1 keeps the kind 1 of point 1 from being marked, so Command1 stays cyan.
    f.noKindHighlight = 1;
    sComm(f);
    EXPECT_EQ(f.c("Command1").back, kChoiceCyan);
}

TEST(FormText, MessagesLinesAndContinuations)
{
    Form f;
    firstDisplay(f, 1280);
    // sScalV sets the user scale -17.5, 0, 190, 125 on the surface; the second call below shows it
    // also empties the surface.
    sScalV(f);
    EXPECT_EQ(f.surface.scale(), (UserScale{-17.5, 0, 190, 125}));
    // printAt draws at x 0 and the given y in bold Ms Sans Serif at the base font size, 10 at 1280
    // pixels, and sets lineStep to 0.
    printAt(f, 50, "uno");
    const DrawOp* t = lastText(f);
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->x1, 0);
    EXPECT_DOUBLE_EQ(t->y1, 50);
    EXPECT_EQ(t->font.name, "Ms Sans Serif");
    EXPECT_DOUBLE_EQ(t->font.size, 10);
    EXPECT_TRUE(t->font.bold);
    EXPECT_DOUBLE_EQ(f.lineStep, 0);

    // Each printLower moves down by its factor times 4.5: two steps of 0.8 put "tre" at 50 + 7.2 =
    // 57.2.
    printLower(f, 0.8, "due");
    printLower(f, 0.8, "tre");
    EXPECT_DOUBLE_EQ(lastText(f)->y1, 50 + 2 * 0.8 * 4.5);
    // printContinued adds its text to the last line instead of drawing a new one, so the surface
    // still holds three operations.
    printContinued(f, " e quattro");
    EXPECT_EQ(lastText(f)->text, "tre e quattro");
    EXPECT_EQ(f.surface.ops().size(), 3u);

    // printAtX changes only x and keeps the y of the last line, 57.2.
    printAtX(f, 14, "N. 1");
    EXPECT_DOUBLE_EQ(lastText(f)->x1, 14);
    EXPECT_DOUBLE_EQ(lastText(f)->y1, 50 + 2 * 0.8 * 4.5);

    // A second sScalV leaves the surface empty.
    sScalV(f);
    EXPECT_TRUE(f.surface.ops().empty());
    Form small;
    // At 1000 pixels the base font is 8, and printAt uses it.
    firstDisplay(small, 1000);
    printAt(small, 10, "x");
    EXPECT_DOUBLE_EQ(lastText(small)->font.size, 8);
}

// Esc quits without writing from the data boxes and from the key catcher; in the sigla box Text82
// neither Esc nor a letter ends the form.
TEST(FormKeys, EscEndsFromEveryBoxButTheSigla)
{
    for (const char* box : {"Text21", "Text13", "Text31", "Text2", "Text88"}) {
        Form f;
        onKeyPress(f, box, kKeyEsc);
        EXPECT_TRUE(f.quit) << box;
        EXPECT_FALSE(f.written) << box;
    }
    Form f;
    onKeyPress(f, "Text82", kKeyEsc);
    onKeyPress(f, "Text82", 'x');
    EXPECT_FALSE(f.quit);
}

// The key catcher stores a code in lastKey without quitting: 'x' (120) becomes 'X' (88) and '{'
// (123) becomes '[' (91), both a drop of 32; 'X', digits and Enter stay as they are.
TEST(FormKeys, KeyCatcherCodesAndTheEndAfterAFailedStart)
{
    struct Case {
        int key, lastKey;
    } cases[] = {{'x', 'X'}, {'X', 'X'}, {'5', '5'}, {kKeyEnter, kKeyEnter}, {'{', '['}};
    for (const auto& c : cases) {
        Form f;
        onKeyPress(f, "Text88", c.key);
        EXPECT_EQ(f.lastKey, c.lastKey) << c.key;
        EXPECT_FALSE(f.quit);
    }
    Form f;
    // kLastKeyQuit, as left by a failed start, makes the next key in the key catcher end the form,
    // whatever key it is.
    f.lastKey = kLastKeyQuit;
    onKeyPress(f, "Text88", 'q');
    EXPECT_TRUE(f.quit);
}

// A or a in the key catcher reads WXY again and restarts the first screen; before the key the form
// gets other data, fileStep 1, shown controls and a drawn line, all of which the reload must
// replace.
TEST(FormKeys, KeyAReloadsTheExchangeFileAndStartsOver)
{
    fixture::ScratchDir tmp("lix-form-core");
    for (int key : {'a', 'A'}) {
        Form f;
        f.exchangePath = tmp.path("WXY");
        ProjectData d;
        // The adjacent literals join only because LIX_EXAMPLES_DIR expands to a string literal.
        ASSERT_TRUE(readDataFile(LIX_EXAMPLES_DIR "/generic_deep_groove.lix", ReadMode::MainDataFile, d).ok);
        // The file is written with writeChildExchangeFile; the key reads it back.
        ASSERT_TRUE(writeChildExchangeFile(d, f.exchangePath).ok);
        firstDisplay(f, 1280);
        f.data.span = 1;
        f.data.loadCount = 6;
        f.fileStep = 1;
        f.show("Label21");
        f.setCaption("Text22", " 1");
        f.show("Text22");
        printAt(f, 30, "messaggio");

        onKeyPress(f, "Text88", key);
        // fileStep back to 0, and span and loadCount taken from the file rather than the 1 and 6
        // set before.
        EXPECT_EQ(f.fileStep, 0);
        EXPECT_DOUBLE_EQ(f.data.span, d.span);
        EXPECT_EQ(f.data.loadCount, d.loadCount);
        EXPECT_FALSE(f.quit);
        // The form shows what it now holds: the first screen of LixDati, and
        // one line that says the data were read again.
        EXPECT_TRUE(f.c("Label21").visible);
        EXPECT_EQ(f.text("Text22"), "");
        EXPECT_EQ(f.focus, "Text21");
        // The line of the reload at 50 (read_again.txt).
        const std::vector<std::string> message = reviewtest::textsAt(f, 50);
        ASSERT_EQ(message.size(), 1u);
        reviewtest::expectGolden("read_again.txt", "|" + message[0] + "|\n");
        // The line drawn before the key must be gone from the surface.
        bool old = false;
        for (const DrawOp& op : f.surface.ops())
            old = old || (op.kind == DrawOp::Text && op.text == "messaggio");
        EXPECT_FALSE(old);
    }
}

// During a point in progress, after groupDone, a click on these boxes moves the focus, sets
// keepTexts and hides Command18; Text27 in LixDati takes the focus but starts no correction.
TEST(FormClicks, CorrectionClicksKeepTheTextsAndHideTheConfirmation)
{
    struct Case {
        const char* box;
        Mode mode;
        bool corrects;
    } cases[] = {
        {"Text4", Mode::LixDati, true},   {"Text7", Mode::LixDati, true},  {"Text12", Mode::LixDati, true},
        {"Text13", Mode::LixDati, true},  {"Text20", Mode::LixDati, true}, {"Text11", Mode::LixDati, true},
        {"Text27", Mode::LixDati, false}, {"Text11", Mode::LixMod, true},  {"Text16", Mode::LixMod, true},
    };
    for (const auto& c : cases) {
        Form f(c.mode);
        f.data.loadCount = 2;
        f.loadIndex = 1;
        f.data.loadKind[1] = 1;
        f.loadInProgress = 1;
        f.show(c.box);
        groupDone(f);
        onClick(f, c.box);
        EXPECT_EQ(f.focus, c.box);
        EXPECT_EQ(f.keepTexts, c.corrects ? 1 : 0) << c.box;
        EXPECT_EQ(f.c("Command18").visible, !c.corrects) << c.box;
    }
    // A hidden or disabled box takes no click.
    Form f;
    // Text13 was never shown and Text14 is shown but disabled, so neither click moves the focus or
    // sets keepTexts.
    f.show("Text14");
    f.c("Text14").enabled = false;
    onClick(f, "Text13");
    onClick(f, "Text14");
    EXPECT_EQ(f.keepTexts, 0);
    EXPECT_TRUE(f.focus.empty());
}

// A correction click sets keepTexts, so the next nextField keeps "20" in Text16; in LixDati the
// confirmation then resets keepTexts and moves to point 2, where new fields come up empty.
TEST(FormClicks, ConfirmationAfterACorrectionEmptiesTheNextFieldsInLixDatiOnly)
{
    for (Mode m : {Mode::LixDati, Mode::LixMod}) {
        Form f(m);
        f.data.loadCount = 3;
        f.loadIndex = 1;
        f.show("Text15");
        f.setCaption("Text15", "62,5");
        f.setCaption("Text16", "20");
        groupDone(f);
        onClick(f, "Text15");
        ASSERT_EQ(f.keepTexts, 1);
        nextField(f, "Label16", "  alfa", "Text16");
        EXPECT_EQ(f.text("Text16"), "20") << "a later field keeps its text";
        if (m == Mode::LixMod)
            break;  // the LixMod confirmation belongs to the overview
        groupDone(f);
        // The click confirms point 1 of 3: keepTexts back to 0, loadIndex 2.
        onClick(f, "Command18");
        EXPECT_EQ(f.keepTexts, 0);
        EXPECT_EQ(f.loadIndex, 2);
        nextField(f, "Label16", "  alfa", "Text16");
        EXPECT_EQ(f.text("Text16"), "") << "after the confirmation new fields come up empty";
    }
}

// In LixMod, Esc in the key catcher does not quit while reviewItem is 49 or 50; with 48 it quits.
TEST(FormKeys, LixModKeyCatcherReturnsToTheOverviewAfterAnInversion)
{
    for (int item : {49, 50}) {
        Form f(Mode::LixMod);
        firstDisplay(f, 1280);
        f.reviewItem = item;
        onKeyPress(f, "Text88", kKeyEsc);
        EXPECT_FALSE(f.quit) << item;
    }
    Form f(Mode::LixMod);
    f.reviewItem = 48;
    onKeyPress(f, "Text88", kKeyEsc);
    EXPECT_TRUE(f.quit);
}
