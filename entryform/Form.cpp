// The entry form without widgets: its controls, the first display, the shared
// procedures of the field dialogue and the dispatcher of key presses and clicks.
#include "Form.h"

#include "Bearings.h"
#include "Flow.h"
#include "GeneralLoads.h"
#include "Review.h"
#include "Sections.h"

#include "Numbers.h"
#include "TextPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lix::form {

namespace {

// Widest screen that still gets the small fonts.
constexpr int kSmallScreenLimit = 1271;

// Name of the design font of the form.
constexpr const char* kFormFont = "Ms Sans Serif";

// Inclusive at both ends: inRange(n, 21, 28) holds for 21 and for 28.
bool inRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

void setFormFont(Form& f)
{
    f.surface.setFont(kFormFont, f.baseFontSize, true);
}

bool isCommand(const std::string& name, int& n) { return (n = controlNumber(name, "Command")) > 0; }
bool isTextBox(const std::string& name, int& n) { return (n = controlNumber(name, "Text")) > 0; }
bool isLabel(const std::string& name, int& n) { return (n = controlNumber(name, "Label")) > 0; }

} // namespace

// Gives the number that follows the prefix, or 0 when the name is not the prefix followed by
// digits only. For example, "Text82" with "Text" gives 82, while "Text", "Text8a" and "Label82"
// give 0. Because 0 means no match, "Command0" is not taken as a command by isCommand. The n >
// 1000 guard keeps n from overflowing: a digit that comes after the value has passed 1000 makes
// the result 0.
int controlNumber(const std::string& name, const std::string& prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    int n = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || n > 1000)
            return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// mode is set in the initializer list before the body runs, so rules() below already sees the
// right program. The body creates the Label/Text pairs 1–9, 11–28, 31 and 82, the single labels,
// Text88 and Command1–18. It ends with sLabNo, so a new form starts with every field hidden and
// empty.
Form::Form(Mode m) : mode(m)
{
    auto add = [this](const std::string& name) { controls[name] = Control{}; };
    auto addPair = [&](int n) {
        add("Label" + std::to_string(n));
        add("Text" + std::to_string(n));
    };
    for (int n = 1; n <= 9; ++n)
        addPair(n);
    add("Label10");
    for (int n = 11; n <= 28; ++n)
        addPair(n);
    addPair(31);
    for (int n = 32; n <= 34; ++n)
        add("Label" + std::to_string(n));
    add("Label49");
    add("Label50");
    addPair(82);
    add("Text88");
    for (int n = 1; n <= 18; ++n)
        add("Command" + std::to_string(n));
    // The overview buttons Command19–29 get their colour and font size only in a program whose
    // rules have an overview; LixDati never styles them.
    if (rules().hasOverview) {
        for (int n = 19; n <= 29; ++n) {
            Control& b = c("Command", n);
            b.back = kReviewColor;
            b.fontSize = 8;
        }
    }
    // The key catcher stays on the form (one pixel high at its bottom edge) so
    // that it can always take the focus.
    c("Text88").visible = true;
    c("Text88").fontSize = 9.6;
    // The same page scale is set again by firstDisplay and sScalV, so the surface matches the text
    // pages both before and after the first display.
    surface.setScale(screenPageScale());
    sLabNo(*this);
}

// operator[] inserts a default Control for any name not yet in the map, so looking up an unknown
// name yields a fresh control instead of failing.
Control& Form::c(const std::string& name) { return controls[name]; }

// Gives a control's position as fractions of the form's height (top, height) and width (left,
// width). It returns false for names that have no fixed place. The static map is built once, on
// the first call.
bool controlPlacement(const std::string& name, Placement& p)
{
    static const std::map<std::string, Placement> fixed = [] {
        std::map<std::string, Placement> m;
        auto put = [&m](const std::string& n, double top, double left, double width, double height) {
            m[n] = Placement{top, left, width, height};
        };
        put("Label49", .01, .03, .97, .03);
        put("Label50", .038, .03, .97, .03);
        put("Label32", .05, .03, .97, .04);
        // Four equal columns 0.2375 apart: Label21–24 with Text21–24 on one row, and Label25–28
        // with Text25–28 on the row below.
        const double quarter[4] = {.03, .2675, .505, .7425};
        for (int i = 0; i < 4; ++i) {
            put("Label" + std::to_string(21 + i), .075, quarter[i], .2275, .03);
            put("Text" + std::to_string(21 + i), .1, quarter[i], .2275, .02);
            put("Label" + std::to_string(25 + i), .155, quarter[i], .2275, .03);
            put("Text" + std::to_string(25 + i), .18, quarter[i], .2275, .02);
        }
        const double sixth[6] = {.03, .18667, .34333, .5, .65667, .81333};
        for (int i = 0; i < 6; ++i) {
            put("Command" + std::to_string(6 + i), .1, sixth[i], .14667, .033);
            put("Command" + std::to_string(12 + i), .26, sixth[i], .14667, .033);
        }
        const double fifth[5] = {.03, .22, .41, .6, .79};
        for (int i = 0; i < 5; ++i)
            put("Command" + std::to_string(1 + i), .26, fifth[i], .18, .033);
        // Full-width rows.
        for (int n = 1; n <= 9; ++n) {
            // Each row sits 0.08 of the height lower than the one before: Label3 is at 0.155 +
            // 0.16 = 0.315.
            put("Label" + std::to_string(n), .155 + .08 * (n - 1), .03, .97, .03);
            put("Text" + std::to_string(n), .18 + .08 * (n - 1), .03, .94, .02);
        }
        // Paired rows 3 to 7.
        const double labelTops[5] = {.315, .395, .475, .555, .635};
        const double textTops[5] = {.34, .42, .5, .58, .66};
        for (int n = 11; n <= 20; ++n) {
            // Two boxes share each row: Text11 and Text12 are on row 0 (top 0.34), with the odd
            // number on the left half (0.03) and the even number on the right (0.505).
            const int row = (n - 11) / 2;
            const bool odd = n % 2 == 1;
            put("Label" + std::to_string(n), labelTops[row], odd ? .03 : .5, .46, .03);
            put("Text" + std::to_string(n), textTops[row], odd ? .03 : .505, .465, .02);
        }
        put("Label31", .155, .03, .46, .03);
        put("Text31", .18, .03, .465, .02);
        put("Label33", .18, .65, .3, .04);
        put("Label34", .23, .03, .97, .04);
        put("Label2", .235, .03, .97, .03);
        put("Text2", .26, .03, .94, .02);
        put("Label82", .31, .1, .8, .04);
        put("Text82", .34, .1, .82, .03);
        put("Label10", .875, .03, .9, .03);
        put("Command18", .9, .8, .16, .033);
        // The key catcher sits on the bottom edge with a tiny height. placementPixels raises it to
        // 1 pixel and keeps it inside the window.
        put("Text88", .99999, .04, .8, .000001);
        // Overview buttons of LixMod, on the lines of the overview.
        const double reviewTops[11] = {.123, .198, .292, .369, .4273, .48, .537, .593, .652, .712, .776};
        for (int i = 0; i < 11; ++i) {
            // Command19 and Command21 get taller, slightly further left buttons than the other
            // overview buttons.
            const bool big = i == 0 || i == 2;
            put("Command" + std::to_string(19 + i), reviewTops[i], big ? .03 : .0315, .022, big ? .01 : .007);
        }
        return m;
    }();
    auto it = fixed.find(name);
    if (it == fixed.end())
        return false;
    p = it->second;
    return true;
}

// Rounds each size to the nearest pixel with a minimum of 1, then clamps the position so the
// control lies fully inside w × h. Text88 at h = 768: top 0.99999 × 768 rounds to 768, and the
// clamp to 768 − 1 gives y = 767. Command18 at w = 1024: x = 819, width = 164.
PixelRect placementPixels(const Placement& p, int w, int h)
{
    PixelRect r;
    r.width = std::max(1, static_cast<int>(std::lround(p.width * w)));
    r.height = std::max(1, static_cast<int>(std::lround(p.height * h)));
    r.x = std::min(static_cast<int>(std::lround(p.left * w)), std::max(0, w - r.width));
    r.y = std::min(static_cast<int>(std::lround(p.top * h)), std::max(0, h - r.height));
    return r;
}

void firstDisplay(Form& f, int screenWidthPx)
{
    f.screenWidthPx = screenWidthPx;
    // Widths up to 1270 pixels get base size 8 (for example 1024), and 1271 or more get size 10
    // (for example 1280). All other font sizes are derived from this base.
    const bool small = screenWidthPx < kSmallScreenLimit;
    f.baseFontSize = small ? 8 : 10;
    const double base = f.baseFontSize;

    f.surface.setScale(screenPageScale());
    setFormFont(f);
    f.surface.clear();
    f.c("Text88").caption.clear();

    for (int n = 1; n <= 28; ++n) {
        f.c("Label", n).fontSize = base;
        f.c("Text", n).fontSize = base;
    }
    f.c("Label31").fontSize = base;
    f.c("Text31").fontSize = base;
    f.c("Label49").fontSize = base;
    f.c("Label50").fontSize = base;
    for (int n = 1; n <= 18; ++n)
        f.c("Command", n).fontSize = base;
    f.c("Label32").fontSize = base + 2;
    f.c("Label34").fontSize = base + 2;
    f.c("Label33").fontSize = base + 4;
    f.c("Label82").fontSize = small ? 10 : 12;
    f.c("Text82").fontSize = small ? 10 : 12;
    f.c("Text88").fontSize = 9.6;

    // Label21–24 keep these captions, because sLabNo only hides labels 21–28 and never clears
    // them.
    f.setCaption("Label21", "  Numero di punti carichi (6 max.)");
    f.setCaption("Label22", "       l [mm]  campata");
    f.setCaption("Label23", "   n [r.p.m.]  velocità in giri/min");
    f.setCaption("Label24", " Kz-est [N]  car. coassiale est.");

    static const char* const buttons[18] = {
        "Ruota cilindrica",   "Ruota conica",         "Vite perpetua",
        "Ruota a vite",       "carico generico",      "Disp. a O",
        "Disp. a X",          "S fermo assialmente",  "T fermo assialmente",
        "S e T liberi assialm.", "cuscinetti radenti", "rigidi a Sfere",
        "tipi diversi a Sfere", "obliqui a Sfere",    "a Rulli cilindrici",
        "tipi diversi a Rulli", "a Rulli conici",      "click per conferma",
    };
    // Command1–18 keep these captions for the whole run, since sLabNo hides these buttons without
    // clearing them.
    for (int n = 1; n <= 18; ++n)
        f.setCaption("Command" + std::to_string(n), buttons[n - 1]);
    f.c("Command18").back = kConfirmColor;
}

// Hides the fields of the form. The groups then show only what they need. The exceptions are as
// follows. Labels 21–28 and Command1–18 keep their captions. Every text box is emptied and stops
// claiming a shown value. Text88 stays visible so that it can take the focus. Command19–29 are
// cleared only where the program has an overview.
void sLabNo(Form& f)
{
    for (auto& [name, ctl] : f.controls) {
        int n = 0;
        if (isLabel(name, n)) {
            if (inRange(n, 21, 28)) {
                ctl.visible = false;
            } else if (inRange(n, 1, 20) || inRange(n, 29, 35) || inRange(n, 41, 50) || n == 82) {
                ctl.caption.clear();
                ctl.visible = false;
            }
        } else if (isTextBox(name, n)) {
            ctl.caption.clear();
            ctl.showsValue = false;
            // The key catcher is emptied but stays on the form to take the focus.
            if (n != 88)
                ctl.visible = false;
        } else if (isCommand(name, n)) {
            if (inRange(n, 1, 18)) {
                ctl.visible = false;
            } else if (f.rules().hasOverview && inRange(n, 19, 29)) {
                ctl.caption.clear();
                ctl.visible = false;
            }
        }
    }
}

// Updates the choice buttons from the dialogue state, in the numbered steps below. The first step
// that applies returns, so the order of the checks matters.
void sComm(Form& f)
{
    ProjectData& d = f.data;
    // 1. Type choice of a bearing under way.
    if (f.bearingStep > kStepArrangement) {
        if (f.bearingStep <= BearingTaperedRoller)
            f.c("Command", 11 + f.bearingStep).back = kChosenYellow;
        // Bearing T without oblique bearings loses two type buttons. Otherwise T copies S's kind,
        // and only S's button stays, shown but disabled: bearingKindS 3 leaves Command14 shown and
        // disabled.
        if (f.bearingIndex == 2 && d.obliqueBearings == 0) {
            f.hide("Command14");
            f.hide("Command17");
        } else if (f.bearingIndex == 2) {
            d.bearingKindT = d.bearingKindS;
            for (int n = 12; n <= 17; ++n)
                f.hide("Command" + std::to_string(n));
            if (d.bearingKindS >= 1 && d.bearingKindS <= 6) {
                Control& b = f.c("Command", 11 + d.bearingKindS);
                b.visible = true;
                b.enabled = false;
            }
        }
        return;
    }
    // 2., 3. Available choices in cyan.
    if (f.bearingStep == kStepArrangement) {
        for (int n = 1; n <= 11; ++n)
            f.c("Command", n).back = kChoiceCyan;
    }
    for (int n = 12; n <= 17; ++n)
        f.c("Command", n).back = kChoiceCyan;
    // kStepResetTypes only recolours the buttons and stops there.
    if (f.bearingStep == kStepResetTypes)
        return;

    // 4. Kind buttons and heading of a new loading point.
    bool highlightKind = false;
    // showChoiceButtons is set to kChoiceButtonsDone below, so the kind buttons and the heading
    // are built once for each point.
    if (f.loadIndex > 0 && f.showChoiceButtons == kChoiceButtonsShow) {
        const std::string digit = std::to_string(f.loadIndex);
        const bool variablePoint = f.loadIndex == d.variableIndex1 || f.loadIndex == d.variableIndex2;
        const bool showStoredKind = f.rules().kindButtonsShowStoredKind;
        for (int n = 1; n <= 5; ++n) {
            f.show("Command" + std::to_string(n));
            if (showStoredKind)
                f.c("Command", n).enabled = !variablePoint;
        }
        if (f.lixMod())
            f.setCaption("Label2", "  CARICO N." + digit
                + ".  Click sul tipo che si vuol scegliere. Ciò azzera gli eventuali dati successivi.");
        else
            f.setCaption("Label2", "  CARICO N." + digit
                + ".  Click sul tipo. Una eventuale correzione azzera i dati successivi.");
        f.show("Label2");
        f.showChoiceButtons = kChoiceButtonsDone;
        f.setFocus("Text88");
        // A variable-load point does not wait for a click: its kind is forced, marked, and handed
        // to variablePointKindFixed, which shows its fields at once.
        if (variablePoint) {
            f.setCaption("Label2", "  CARICO N." + digit + ". Generico quale Carico Radiale Variabile.");
            d.loadKind[f.loadIndex] = LoadGeneric;
            f.loadInProgress = 1;
            f.c("Command5").back = kChosenYellow;
            variablePointKindFixed(f);
        }
        // The kind of a point shown again is marked as well (unless asked not to).
        highlightKind = showStoredKind && f.noKindHighlight != 1;
    } else if (f.loadIndex > 0) {
        highlightKind = true;
    }
    // 5. The kind of the current point in yellow.
    if (highlightKind) {
        if (f.loadIndex <= 6) {
            // The table maps a kind to its button. Kinds 3 and 5 both mark Command3, and kinds 4
            // and 6 both mark Command4. Kinds outside 0–6, and points above 6, mark nothing.
            static const char* const kindButton[7] = {"Command5", "Command1", "Command2", "Command3",
                                                       "Command4", "Command3", "Command4"};
            const int kind = d.loadKind[f.loadIndex];
            if (kind >= 0 && kind <= 6)
                f.c(kindButton[kind]).back = kChosenYellow;
        }
        return;
    }
    if (f.loadIndex > 0)
        return;
    // 6. Arrangement buttons.
    if (f.bearingIndex > 0 && f.showChoiceButtons == kChoiceButtonsShow) {
        for (int n = 6; n <= 11; ++n)
            f.show("Command" + std::to_string(n));
        return;
    }
    // 7. Arrangement chosen: designation of the bearing.
    if (f.bearingIndex > 0 && f.bearingStep == kStepArrangement) {
        if (d.arrangement >= 0 && d.arrangement <= 5)
            f.c("Command", 6 + d.arrangement).back = kChosenYellow;
        // Arrangement 5 marks its button but asks for no bearing designation.
        if (d.arrangement <= 4) {
            f.setCaption("Label31", "  Sigla del cuscinetto senza aggiunte");
            f.show("Label31");
            f.setCaption("Text31", "");
            f.show("Text31");
            f.setFocus("Text31");
            f.setCaption("Label33", f.bearingIndex == 2 ? "Cuscinetto T" : "Cuscinetto S");
            f.show("Label33");
            f.hide("Label34");
        }
    }
}

// The free text is a screen page of the main program's text pages: the same
// scale (190 x 125 units, left edge at x = -17.5), line height and positioning.
void sScalV(Form& f)
{
    f.lineHeight = kScreenLineHeight;
    setFormFont(f);
    f.surface.setScale(screenPageScale());
    f.outputDevice = 1;
    f.surface.clear();
}

void sL0y(Form& f) { screenLineFeed(f.surface, f.screenY, f.lineStep, f.lineHeight); }

void sLxy(Form& f) { screenTab(f.surface, f.cursorX, f.screenY); }

// Prints at an absolute height y, with lineStep reset so that no line step left from an earlier
// call is added. printLower then continues from that point, as sSalva does with its lines below
// the failed-write message.
void printAt(Form& f, double y, const std::string& text)
{
    f.screenY = y;
    f.lineStep = 0;
    sL0y(f);
    setFormFont(f);
    f.surface.print(text);
}

void printLower(Form& f, double lines, const std::string& text)
{
    f.lineStep = lines;
    sL0y(f);
    setFormFont(f);
    f.surface.print(text);
}

void printContinued(Form& f, const std::string& text)
{
    setFormFont(f);
    f.surface.printContinued(text);
}

void printAtX(Form& f, double x, const std::string& text)
{
    f.cursorX = x;
    sLxy(f);
    setFormFont(f);
    f.surface.print(text);
}

// Opens from the check below: an unedited box returns the stored value, not the text. If a box
// holds 12.3456 but shows a rounded text, pressing Enter without editing still returns 12.3456.
// Any typed change makes the caption differ from shownText, and then the caption is parsed.
double readNumber(Form& f, const std::string& box)
{
    const Control& ctl = f.c(box);
    // Walking through a box with Enter keeps its value, also where the box
    // shows it rounded.
    if (ctl.showsValue && ctl.caption == ctl.shownText)
        return ctl.shownValue;
    std::string s = ctl.caption;
    return fp(s);
}

// Round-to-nearest-even gives 2.5 → 2 and 3.5 → 4. The result must fit in a 16-bit signed range
// (−32768 to 32767). For 40000, or for a value that is not finite, ok is false and the function
// returns 0.
int readInteger(Form& f, const std::string& box, bool& ok)
{
    const double v = readNumber(f, box);
    // Default rounding: to the nearest integer, halves to the even neighbour.
    const double r = std::nearbyint(v);
    ok = std::isfinite(r) && r >= std::numeric_limits<std::int16_t>::min()
        && r <= std::numeric_limits<std::int16_t>::max();
    return ok ? static_cast<int>(r) : 0;
}

void showNumber(Form& f, const std::string& box, double value) { showValue(f, box, value, value); }

// Records the shown text and the stored value together so that readNumber can tell whether the
// user has edited the box. showNumber passes the same value for both.
void showValue(Form& f, const std::string& box, double shown, double stored)
{
    f.setCaption(box, fVq(shown));
    Control& ctl = f.c(box);
    ctl.shownText = ctl.caption;
    ctl.shownValue = stored;
    ctl.showsValue = true;
}

// Does not set showsValue, so readNumber parses this text like a typed one.
void showInteger(Form& f, const std::string& box, int value) { f.setCaption(box, " " + std::to_string(value)); }

// With keepTexts set by a correction click, the box keeps its earlier text; otherwise each new
// field starts empty.
void nextField(Form& f, const std::string& label, const std::string& caption, const std::string& box)
{
    f.setCaption(label, caption);
    f.show(label);
    if (f.keepTexts == 0)
        f.setCaption(box, "");
    f.show(box);
    f.setFocus(box);
}

// Command18 comes back here. onClick hides it during a correction, so a group can only be
// confirmed after it has been walked to its end.
void groupDone(Form& f)
{
    f.setFocus("Text88");
    f.show("Command18");
}

// Does nothing once the program is quitting.
void onKeyPress(Form& f, const std::string& control, int key)
{
    if (f.quit)
        return;
    if (control == "Text88") {
        // While LixMod is inverting torques or helices, every key in the catcher goes to
        // keyCatcherLixMod, Esc included.
        if (f.rules().hasOverview && (f.reviewItem == kItemTorques || f.reviewItem == kItemHelices)) {
            keyCatcherLixMod(f, key);
            return;
        }
        // After a failed start, sApri leaves lastKey at kLastKeyQuit, so any key then ends the
        // program.
        if (key == kKeyEsc || f.lastKey == kLastKeyQuit) {
            f.quit = true;
            return;
        }
        // Codes above 90 lose 32, so 97 and 65 both become 65, and both cases of the key restart
        // on the exchange file.
        f.lastKey = key > 90 ? key - 32 : key;
        if (f.lastKey == 65)
            restartOnExchangeFile(f);
        return;
    }
    if (control == "Text82") {
        if (key == kKeyEnter)
            siglaEnter(f);
        else if (key == kKeyEsc && f.writeFailed)
            f.quit = true;
        return;
    }
    int n = 0;
    if (!isTextBox(control, n))
        return;
    if (key == kKeyEsc) {
        f.quit = true;
        return;
    }
    // Enter is offered to each group in turn, and the first group that claims the box stops the
    // chain. Sections get whatever the other two leave.
    if (key == kKeyEnter) {
        if (generalLoadsEnter(f, control))
            return;
        if (bearingsEnter(f, control))
            return;
        sectionsEnter(f, control);
    }
}

void onClick(Form& f, const std::string& control)
{
    if (f.quit)
        return;
    auto it = f.controls.find(control);
    // Clicks on unknown, hidden or disabled controls are ignored, so a click fed in from a test
    // can only reach a control the user could click.
    if (it == f.controls.end() || !it->second.visible || !it->second.enabled)
        return;
    int n = 0;
    if (isCommand(control, n)) {
        if (n == 18) {
            command18Click(f);
        } else if (inRange(n, 1, 17)) {
            // Command1–17 are offered first to the general loads and then to the bearings.
            if (!generalLoadsClick(f, control))
                bearingsClick(f, control);
        } else if (inRange(n, 19, 29)) {
            reviewClick(f, control);  // the overview buttons, where the program has them
        }
        return;
    }
    // A click on the key catcher does nothing.
    if (!isTextBox(control, n) || n == 88)
        return;
    // A click gives the box the focus; the groups may then take the click.
    f.setFocus(control);
    if (generalLoadsClick(f, control) || bearingsClick(f, control) || sectionsClick(f, control))
        return;
    // Correction: the boxes shown again keep their texts until the group is confirmed.
    // Text11 too: the walk that Label10 invites after it would otherwise come
    // to boxes emptied while their values stay stored.
    const bool correctable = inRange(n, 4, 7) || inRange(n, 11, 20);
    // A correction keeps the texts of the boxes shown again until the group is confirmed. It also
    // hides Command18, which only groupDone shows again.
    if (correctable) {
        f.keepTexts = 1;
        f.hide("Command18");
    }
}

} // namespace lix::form
