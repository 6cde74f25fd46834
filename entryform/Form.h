// The entry form without widgets: the data set, the dialogue state, the controls
// by name and the free-text surface, shared by LixDati and LixMod.
//
// Every handler of the dialogue works on a Form. The Qt window (EntryForm) only
// mirrors the controls of the Form into widgets and feeds key presses and clicks
// back through onKeyPress/onClick; tests drive a Form directly or through the window.
#pragma once

#include "ProjectData.h"
#include "Surface.h"
#include "TextPage.h"

#include <map>
#include <string>

namespace lix::form {

enum class Mode { LixDati, LixMod };

// Back colours of the graphical buttons.
constexpr Color kChoiceCyan{0, 255, 255};
constexpr Color kChosenYellow{255, 255, 0};
constexpr Color kConfirmColor{128, 255, 255};
constexpr Color kReviewColor{255, 128, 255};

// One control of the form by its name ("Label2", "Text21", "Command18").
// For a label the caption is its text; for a text box, the typed text; for a
// button, its caption.
struct Control {
    std::string caption;
    bool visible = false;
    bool enabled = true;
    Color back{240, 240, 240};
    double fontSize = 10;
    // A box showing a stored number (perhaps rounded for display): the text
    // shown and the value behind it. While the box still holds that text,
    // Enter reads the value, not the rounded text.
    std::string shownText;
    double shownValue = 0;
    bool showsValue = false;
};

// The keys the dialogue handles.
constexpr int kKeyEnter = 13;
constexpr int kKeyEsc = 27;
// lastKey value after a failed start: the next key ends the program.
constexpr int kLastKeyQuit = 500;

// Codes of the dialogue state.
// bearingStep: the type buttons being reset, the step of arrangement and
// designation; 1..6 is the BearingKind chosen for the current bearing.
constexpr int kStepResetTypes = -1;
constexpr int kStepArrangement = 0;
// showChoiceButtons: the next sComm shows the kind or arrangement buttons.
constexpr int kChoiceButtonsDone = 0;
constexpr int kChoiceButtonsShow = 1;
// reviewMode of LixMod: data entered afresh (a restarted entry), an item of
// the overview opened, the overview itself.
constexpr int kReviewEntry = 0;
constexpr int kReviewItemOpen = 1;
constexpr int kReviewOverview = 2;
// reviewItem of LixMod: the item of the overview under way (none = 0).
constexpr int kItemNone = 0;
constexpr int kItemBearingS = 41;
constexpr int kItemBearingT = 42;
constexpr int kItemGeneralData = 43;  // the general data with loading point 1
constexpr int kItemTorques = 49;
constexpr int kItemHelices = 50;
constexpr int kItemSections = 51;
// Item of loading point i (1..6): point 1 is the item of the general data.
constexpr int itemOfPoint(int i) { return kItemBearingT + i; }
constexpr int pointOfItem(int item) { return item - kItemBearingT; }

// What a click on a box of the general data does while the loads are entered.
enum class GeneralDataClick {
    // The number of points (or the span from point 2 on) starts the whole entry over.
    RestartEntry,
    // The number of points or the variable-load boxes enter every load again;
    // span, speed and coaxial load are edited in place.
    RestartLoadsOrEdit,
};

// How the groups behave where LixDati and LixMod differ. The flow (Flow.cpp)
// gives each program its rules; the groups read them and never the mode,
// except to choose a text of their own.
struct ProgramRules {
    // The overview with its buttons Command19..Command29, its opened items and
    // the key catcher of the sign inversions.
    bool hasOverview = false;
    // Once the order numbers of the variable-load points are accepted their
    // boxes close; otherwise the general boxes stay open while the loads are
    // entered (each screen of the loads opens Text22..Text28 again).
    bool closeOrderNumbersOnAccept = true;
    // A number of points entered over a stored data set: the points 1..n are
    // cleared, speed and coaxial load are offered for confirmation.
    bool loadCountReentersStoredLoads = false;
    GeneralDataClick generalDataClicks = GeneralDataClick::RestartEntry;
    // The kind buttons of a point shown again mark its stored kind; those of a
    // variable-load point (always generic) are disabled.
    bool kindButtonsShowStoredKind = false;
    // The bearings step opens on the stored bearings for review: a new
    // arrangement or a type of the other family asks for both bearings again.
    // Otherwise it starts bearing S blank.
    bool reviewStoredBearings = false;
    // The section prompt shows the stored list; otherwise the text of the box.
    bool sectionsShowStoredList = false;
};

struct Form {
    explicit Form(Mode m = Mode::LixDati);

    Mode mode;
    bool lixMod() const { return mode == Mode::LixMod; }
    // The rules of the program (defined with the flow).
    const ProgramRules& rules() const;

    ProjectData data;
    Surface surface;
    std::string exchangePath = "WXY";

    // Dialogue state (16-bit integers in the old form).
    int loadIndex = 0;
    int bearingIndex = 0;
    int bearingStep = 0;
    int showChoiceButtons = 0;
    int keepTexts = 0;
    int loadInProgress = 0;
    int lastKey = 0;
    int fileStep = 0;

    // LixMod review state.
    int reviewMode = 0;
    int reviewItem = 0;
    int noKindHighlight = 0;
    int generalDataEdited = 0;
    int abscissaCheckIndex = 0;
    int bearingReentry = 0;

    // Free-text output state.
    double lineHeight = kScreenLineHeight;
    double lineStep = 0;
    double screenY = 0;
    double cursorX = 0;
    int outputDevice = 1;

    // Screen metrics, set by the window when it is first shown.
    int screenWidthPx = 1280;
    int baseFontSize = 10;

    // Controls by name; focus names the control that has the keyboard focus.
    std::map<std::string, Control> controls;
    std::string focus;

    // Set when the program must end (Esc, a key after a failed start, after writing).
    bool quit = false;
    // Set when the exchange file was written (the program then ends).
    bool written = false;
    // Set when writing the exchange file failed: the sigla prompt stays open,
    // Enter tries again and Esc ends without writing.
    bool writeFailed = false;

    Control& c(const std::string& name);
    Control& c(const std::string& prefix, int n) { return c(prefix + std::to_string(n)); }

    // Convenience for the handlers.
    void show(const std::string& name) { c(name).visible = true; }
    void hide(const std::string& name) { c(name).visible = false; }
    // A caption set by the program; a box that no longer shows its stored number forgets it.
    void setCaption(const std::string& name, const std::string& text)
    {
        Control& ctl = c(name);
        ctl.caption = text;
        if (ctl.showsValue && text != ctl.shownText)
            ctl.showsValue = false;
    }
    const std::string& text(const std::string& name) { return c(name).caption; }
    void setFocus(const std::string& name) { focus = name; }
};

// Position of a control as fractions of the screen: top and height of the
// screen height, left and width of the screen width.
struct Placement {
    double top = 0, left = 0, width = 0, height = 0;
};
// False for a name that has no place on the form.
bool controlPlacement(const std::string& name, Placement& p);
// Pixel rectangle of a placement on a screen of w x h pixels (at least one
// pixel wide and high, and inside the screen).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};
PixelRect placementPixels(const Placement& p, int w, int h);

// Number n of a control named prefix + n ("Text21", "Text" gives 21), or 0.
int controlNumber(const std::string& name, const std::string& prefix);

// First display: screen metrics, font sizes, fixed captions; the surface cleared.
void firstDisplay(Form& f, int screenWidthPx);

// Shared procedures.
// Clears and hides the dialogue; the key catcher Text88 is emptied but stays
// on the form (one pixel high) so that it can always take the focus.
void sLabNo(Form& f);
void sComm(Form& f);
void sScalV(Form& f);
void sL0y(Form& f);
void sLxy(Form& f);
// Message at y = Y / f lines lower / continued on the same line (joined to the
// text before it, so that it follows it with the real widths of the font).
void printAt(Form& f, double y, const std::string& text);
void printLower(Form& f, double lines, const std::string& text);
void printContinued(Form& f, const std::string& text);
// Print at x = cursorX on the current line.
void printAtX(Form& f, double x, const std::string& text);

// Reading a box: fp of its text, or the stored number behind it while the box
// still shows it unchanged (showValue); integer fields round halves to even
// and refuse values outside the 16-bit range (ok = false).
double readNumber(Form& f, const std::string& box);
int readInteger(Form& f, const std::string& box, bool& ok);
// Write back: fVq for numbers, " " + digits for integers.
void showNumber(Form& f, const std::string& box, double value);
void showInteger(Form& f, const std::string& box, int value);
// Write back of a stored number shown rounded: fVq(shown) in the box, and Enter
// on the unchanged box gives back `stored`.
void showValue(Form& f, const std::string& box, double shown, double stored);
// Show caption and box of a next field: the box is emptied unless keepTexts = 1.
void nextField(Form& f, const std::string& label, const std::string& caption, const std::string& box);
// Done: focus to the key catcher and Command18 shown.
void groupDone(Form& f);

// Events. The text of a box is in controls[name].caption when they are called.
void onKeyPress(Form& f, const std::string& control, int key);
void onClick(Form& f, const std::string& control);

} // namespace lix::form
