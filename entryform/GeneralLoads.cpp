// General data of the shaft, the loading points and the parameters of each
// load kind, with the review of the same data in LixMod.
#include "GeneralLoads.h"
#include "GeneralLoadsTexts.h"

#include "Flow.h"

#include "Numbers.h"

#include <cmath>
#include <map>
#include <string>

namespace lix::form {

namespace {

using namespace loadtexts;

// Height of the heading of LixMod's point screens: above Label50 (top .038 of
// the screen), so that both read whole with the fonts of every screen size.
constexpr double kReviewTitleY = 0.5;

void enable(Form& f, const std::string& name, bool on) { f.c(name).enabled = on; }

void setEnabledRange(Form& f, int from, int to, bool on)
{
    for (int n = from; n <= to; ++n)
        enable(f, "Text" + std::to_string(n), on);
}

bool isVariablePoint(const Form& f, int i)
{
    return i > 0 && (i == f.data.variableIndex1 || i == f.data.variableIndex2);
}

bool isWorm(int kind) { return kind == LoadDrivingWorm || kind == LoadDrivenWorm; }
bool isWormPair(int kind) { return kind >= LoadDrivingWorm && kind <= LoadDrivingWormWheel; }
bool isGearKind(int kind) { return kind >= LoadCylindricalGear && kind <= LoadDrivingWormWheel; }

// Slot p of the parameters of the current loading point.
double& param(Form& f, int p) { return f.data.param(f.loadIndex, p); }
double& comp(Form& f, int p) { return f.data.comp(f.loadIndex, p); }

int currentKind(const Form& f) { return f.data.loadKind[f.loadIndex]; }

std::string captionAlfaK(int kind) { return std::string(kCaptionAlfaK) + (kind != LoadGeneric ? kAlfaKFromPoint : kAlfaKRadial); }
std::string captionFirstParam(int kind) { return kind == LoadGeneric ? kCaptionKr : kCaptionMt; }

std::string captionDiameter(int kind)
{
    if (kind == LoadCylindricalGear)
        return kCaptionDmCyl;
    if (kind == LoadBevelGear)
        return kCaptionDmBevel;
    return kCaptionDWorm;
}

std::string captionPressureAngle(int kind)
{
    if (kind == LoadCylindricalGear)
        return std::string(kCaptionAlfaT) + kAlfaTCylindrical;
    if (kind == LoadBevelGear)
        return std::string(kCaptionAlfaT) + kAlfaTBevel;
    return kCaptionAlfaN;
}

std::string captionHelix(int kind)
{
    if (kind == LoadCylindricalGear || kind == LoadBevelGear)
        return kCaptionHelixGear;
    return std::string(kCaptionHelixWorm) + (isWorm(kind) ? kHelixWormGamma : "") + kHelixLeftHand;
}

// Refuses the text of a box: emptied, and the field waits for a new entry.
void refuse(Form& f, const std::string& box)
{
    f.setCaption(box, "");
    f.setFocus(box);
}

// Shows a filled field of an opened item.
void showFilled(Form& f, const std::string& label, const std::string& caption, const std::string& box,
                const std::string& text)
{
    f.setCaption(label, caption);
    f.show(label);
    f.setCaption(box, text);
    f.show(box);
    enable(f, box, true);
}

// Shows a filled field of an opened item with a number of the data set
// (shown rounded to `shown` where the box shows it rounded).
void showFilledNumber(Form& f, const std::string& label, const std::string& caption, const std::string& box,
                      double value, double shown)
{
    showFilled(f, label, caption, box, "");
    showValue(f, box, shown, value);
}

void showFilledNumber(Form& f, const std::string& label, const std::string& caption, const std::string& box,
                      double value)
{
    showFilledNumber(f, label, caption, box, value, value);
}

// Asks a field with an empty box, whatever the correction mode.
void askEmpty(Form& f, const std::string& label, const std::string& caption, const std::string& box)
{
    f.setCaption(label, caption);
    f.show(label);
    f.setCaption(box, "");
    f.show(box);
    f.setFocus(box);
}

void hidePair(Form& f, int n)
{
    f.hide("Label" + std::to_string(n));
    f.hide("Text" + std::to_string(n));
}

// A general value changed while a loading point is entered: the fields of the
// point are walked again and keep their texts.
void walkPointAgain(Form& f)
{
    f.keepTexts = 1;
    f.hide("Command18");
    f.setFocus("Text11");
}

// The general data (and the variable-load options) are accepted: kind choice of point 1.
void startFirstPoint(Form& f, bool orderNumbersAccepted)
{
    const ProgramRules& rules = f.rules();
    if (orderNumbersAccepted && rules.closeOrderNumbersOnAccept) {
        setEnabledRange(f, 26, 28, false);
        printAt(f, 105, kOrderFixed);
    }
    f.bearingStep = kStepArrangement;
    f.loadIndex = 1;
    // The buttons of the first point come up with no kind marked.
    if (rules.kindButtonsShowStoredKind)
        f.noKindHighlight = 1;
    f.showChoiceButtons = kChoiceButtonsShow;
    sComm(f);
    if (rules.kindButtonsShowStoredKind)
        f.noKindHighlight = 0;
}

// Reset of the whole data set from the first box (or the span from point 2 on).
void resetAll(Form& f)
{
    f.loadIndex = 0;
    f.data.dataComplete = 0;
    f.loadInProgress = 0;
    sAllDel(f);
    sLabNo(f);
    sComm(f);
    sGeomCar(f);
}

// LixMod: the number of points or the variable-load points change; every load
// is entered again and the sections are dropped.
void restartLoads(Form& f, bool numberOfPoints)
{
    ProjectData& d = f.data;
    d.sectionCount = 0;
    for (int n = 1; n <= 14; ++n)
        d.sectionZ[n] = 0;
    d.dataComplete = 0;
    f.loadInProgress = 0;
    f.reviewMode = kReviewEntry;
    // Nothing of the review of the general data survives the restart.
    f.generalDataEdited = 0;
    f.abscissaCheckIndex = 0;
    if (numberOfPoints)
        for (int i = 1; i <= 6; ++i)
            d.loadKind[i] = 0;
    sLabNo(f);
    sComm(f);
    f.loadIndex = 0;
    sGeomCar(f);
}

// ---- General data ---------------------------------------------------------------

// A number of loading points that Text21 accepts and leads on from.
bool loadCountAccepted(const ProjectData& d)
{
    return d.loadCount >= 1 && d.loadCount <= 6 && !(d.variableCount > 0 && d.loadCount == 1);
}

void enterLoadCount(Form& f)
{
    ProjectData& d = f.data;
    sScalV(f);
    bool ok = false;
    const int n = readInteger(f, "Text21", ok);
    if (!ok || n < 1 || n > 6) {
        d.loadCount = 0;
        refuse(f, "Text21");
        return;
    }
    d.loadCount = static_cast<Integer>(n);
    if (d.variableCount > 0 && n == 1) {
        printAt(f, 50, kOneLoadVariable);
        f.setFocus("Text21");
        return;
    }
    showInteger(f, "Text21", n);
    const bool overStoredLoads = f.rules().loadCountReentersStoredLoads;
    if (overStoredLoads) {
        for (int i = 1; i <= n; ++i) {
            f.loadIndex = i;
            sCarDel(f);
        }
        f.loadIndex = 0;
    }
    // The span of the data set, when it has one, is offered for confirmation.
    f.setCaption("Text22", d.span != 0 ? fVq(d.span) : "");
    // So are speed and coaxial load when the loads are entered again over a
    // stored data set: the general data stay what they were unless they are changed.
    if (overStoredLoads) {
        if (d.speed != 0)
            showNumber(f, "Text23", d.speed);
        if (d.coaxialLoad != 0)
            showNumber(f, "Text24", d.coaxialLoad);
    }
    f.setFocus("Text22");
}

void enterSpan(Form& f)
{
    ProjectData& d = f.data;
    const double span = fq2(readNumber(f, "Text22"));
    // In a review a changed span asks for the check of every abscissa.
    if (itemOpen(f) && span != d.span)
        f.abscissaCheckIndex = 1;
    d.span = span;
    showNumber(f, "Text22", d.span);
    if (f.loadInProgress == 1)
        walkPointAgain(f);
    else
        f.setFocus("Text23");
}

void enterSpeed(Form& f)
{
    // The calculation divides by the speed: a speed of 0 or less is refused
    // here, the value stored before stays.
    const double speed = fq2(readNumber(f, "Text23"));
    if (!(speed > 0)) {
        refuse(f, "Text23");
        return;
    }
    f.data.speed = speed;
    showNumber(f, "Text23", f.data.speed);
    if (f.loadInProgress == 1)
        walkPointAgain(f);
    else
        f.setFocus("Text24");
}

void enterCoaxialLoad(Form& f)
{
    ProjectData& d = f.data;
    d.coaxialLoad = fs5(readNumber(f, "Text24"));
    showNumber(f, "Text24", d.coaxialLoad);
    // A value edited in place by a click (an opened item): its Enter completes the item again.
    if (f.rules().generalDataClicks == GeneralDataClick::RestartLoadsOrEdit && f.generalDataEdited == 1) {
        f.generalDataEdited = 0;
        groupDone(f);
        return;
    }
    if (f.loadInProgress == 1) {
        walkPointAgain(f);
        return;
    }
    // The boxes can be reached by a click before the number of loading points
    // is accepted: the points are asked only after it.
    if (!loadCountAccepted(d)) {
        if (d.loadCount == 1) {
            sScalV(f);
            printAt(f, 50, kOneLoadVariable);
        }
        f.setFocus("Text21");
        return;
    }
    if (d.variableCount == 0) {
        startFirstPoint(f, false);
        return;
    }
    f.setCaption("Label25", kClickToggle);
    f.show("Label25");
    f.show("Label26");
    d.baseRotation = 1;
    f.setCaption("Text25", kRotationLeft);
    f.show("Text25");
    if (d.loadCount > 2) {
        askEmpty(f, "Label26", kVariablePointsAsk, "Text26");
        return;
    }
    d.variableCount = 1;
    d.variableIndex2 = 0;
    f.setCaption("Label26", kVariablePoints);
    f.setCaption("Text26", kNotMoreThanOne);
    f.show("Text26");
    enable(f, "Text26", false);
    askEmpty(f, "Label27", kOrderSingle, "Text27");
}

void enterVariableCount(Form& f)
{
    ProjectData& d = f.data;
    bool ok = false;
    const int n = readInteger(f, "Text26", ok);
    // One or two points: any other answer would drop the analysis or ask for
    // points the calculation does not have.
    if (!ok || (n != 1 && n != 2)) {
        refuse(f, "Text26");
        return;
    }
    d.variableCount = static_cast<Integer>(n);
    showInteger(f, "Text26", n);
    if (n == 1) {
        d.variableIndex2 = 0;
        hidePair(f, 28);
    }
    askEmpty(f, "Label27", n == 1 ? kOrderSingle : kOrderFirst, "Text27");
    if (f.loadInProgress == 1)
        walkPointAgain(f);
}

void enterFirstOrderNumber(Form& f)
{
    ProjectData& d = f.data;
    bool ok = false;
    const int n = readInteger(f, "Text27", ok);
    if (!ok || n <= 0 || n > d.loadCount) {
        d.variableIndex1 = 0;
        refuse(f, "Text27");
        return;
    }
    d.variableIndex1 = static_cast<Integer>(n);
    showInteger(f, "Text27", n);
    if (d.variableCount == 1) {
        startFirstPoint(f, true);
        return;
    }
    askEmpty(f, "Label28", kOrderSecond, "Text28");
}

void enterSecondOrderNumber(Form& f)
{
    ProjectData& d = f.data;
    bool ok = false;
    const int n = readInteger(f, "Text28", ok);
    if (ok && d.variableIndex1 < n && n <= d.loadCount) {
        d.variableIndex2 = static_cast<Integer>(n);
        showInteger(f, "Text28", n);
        sScalV(f);
        startFirstPoint(f, true);
        return;
    }
    d.variableIndex2 = 0;
    refuse(f, "Text28");
    sScalV(f);
    printAt(f, 100, kSecondOrderBad1);
    printLower(f, 0.8, kSecondOrderBad2);
}

// ---- First fields of a loading point -----------------------------------------------

void enterAbscissa(Form& f)
{
    const int i = f.loadIndex;
    param(f, kParamAbscissa) = fq2(readNumber(f, "Text11"));
    showNumber(f, "Text11", param(f, kParamAbscissa));
    if (isVariablePoint(f, i)) {
        f.setCaption("Label12", i == f.data.variableIndex1 ? kCaptionLife : kCaptionRatio);
        f.show("Label12");
        if (f.keepTexts == 0)
            f.setCaption("Text12", "");
        f.show("Text12");
    }
    enable(f, "Text12", true);
    f.setFocus("Text12");
}

void enterSecondField(Form& f)
{
    ProjectData& d = f.data;
    const int i = f.loadIndex;
    const double v = readNumber(f, "Text12");
    if (i == d.variableIndex1) {
        // The sweep needs a positive life: a life of 0 h or less waits for a new entry.
        d.requiredLife = fq0(v);
        if (d.requiredLife <= 0) {
            refuse(f, "Text12");
            return;
        }
        showNumber(f, "Text12", d.requiredLife);
        groupDone(f);
        return;
    }
    if (i == d.variableIndex2) {
        d.variableRatio = fq4(v);
        showNumber(f, "Text12", d.variableRatio);
        d.tableState = 2;
        groupDone(f);
        return;
    }
    param(f, kParamAngle) = fq2(v);
    showNumber(f, "Text12", param(f, kParamAngle));
    nextField(f, "Label4", captionFirstParam(currentKind(f)), "Text4");
}

// ---- Parameters of the load kinds ------------------------------------------------------

// Stores the value of a box of the current point into slot `slot` and shows it back.
double storeParam(Form& f, const std::string& box, double& slot)
{
    slot = readNumber(f, box);
    showNumber(f, box, slot);
    return slot;
}

bool enterKindField(Form& f, const std::string& box)
{
    const int kind = currentKind(f);
    const bool generic = kind == LoadGeneric;
    const bool gear = isGearKind(kind);

    if (box == "Text4") {
        if (generic) {
            param(f, kParamTorque) = 0;
            storeParam(f, box, comp(f, kCompRadial));
            nextField(f, "Label5", kCaptionKt, "Text5");
        } else {
            storeParam(f, box, param(f, kParamTorque));
            nextField(f, "Label15", captionDiameter(kind), "Text15");
        }
        return true;
    }
    if (generic) {
        if (box == "Text5") {
            storeParam(f, box, comp(f, kCompTangential));
            nextField(f, "Label17", kCaptionKa, "Text17");
            return true;
        }
        if (box == "Text17") {
            if (storeParam(f, box, comp(f, kCompAxial)) != 0) {
                nextField(f, "Label18", kCaptionDKa, "Text18");
            } else {
                param(f, kParamDiameter) = 0;
                hidePair(f, 18);
                groupDone(f);
            }
            return true;
        }
        if (box == "Text18") {
            if (storeParam(f, box, param(f, kParamDiameter)) != 0)
                groupDone(f);
            else
                refuse(f, box);
            return true;
        }
        return false;
    }
    if (!gear)
        return false;
    if (box == "Text15") {
        storeParam(f, box, param(f, kParamDiameter));
        nextField(f, "Label16", captionPressureAngle(kind), "Text16");
        return true;
    }
    if (box == "Text16") {
        storeParam(f, box, param(f, kParamPressureAngle));
        nextField(f, "Label6", captionHelix(kind), "Text6");
        return true;
    }
    if (box == "Text6") {
        storeParam(f, box, param(f, kParamHelix));
        if (kind != LoadBevelGear)
            param(f, kParamDeltaOrEta) = 0;
        if (kind == LoadCylindricalGear)
            groupDone(f);
        else if (kind == LoadBevelGear)
            nextField(f, "Label7", kCaptionDelta, "Text7");
        else
            nextField(f, "Label19", kCaptionEta, "Text19");
        return true;
    }
    if (box == "Text7" && kind == LoadBevelGear) {
        storeParam(f, box, param(f, kParamDeltaOrEta));
        groupDone(f);
        return true;
    }
    if (!isWormPair(kind))
        return false;
    if (box == "Text19") {
        if (storeParam(f, box, param(f, kParamDeltaOrEta)) == 0)
            refuse(f, box);
        else
            nextField(f, "Label20", isWorm(kind) ? kCaptionRoleWorm : kCaptionRoleWheel, "Text20");
        return true;
    }
    if (box == "Text20") {
        bool ok = false;
        const int role = readInteger(f, box, ok);
        if (!ok || (role != 1 && role != 2)) {
            refuse(f, box);
            return true;
        }
        showInteger(f, box, role);
        // An even code is a worm wheel (4 driven, 6 driving), an odd one a worm (3 driving, 5 driven).
        const double half = kind / 2.0;
        const bool wheel = std::fabs(std::floor(half + 0.5) - half) < 0.001;
        int code = 0;
        if (wheel)
            code = role == 1 ? LoadDrivenWormWheel : LoadDrivingWormWheel;
        else
            code = role == 1 ? LoadDrivingWorm : LoadDrivenWorm;
        f.data.loadKind[f.loadIndex] = static_cast<Integer>(code);
        groupDone(f);
        return true;
    }
    return false;
}

// ---- LixMod: abscissa check after a change of the span ----------------------------------

void enterCheckedAbscissa(Form& f)
{
    ProjectData& d = f.data;
    const int i = f.abscissaCheckIndex;
    d.param(i, kParamAbscissa) = fq2(readNumber(f, "Text3"));
    showNumber(f, "Text3", d.param(i, kParamAbscissa));
    if (i >= d.loadCount) {
        f.abscissaCheckIndex = 0;
        abscissaCheckDone(f);
        return;
    }
    f.abscissaCheckIndex = i + 1;
    f.setCaption("Label3", std::string(kSpanCheckNextA) + " " + std::to_string(i + 1) + kSpanCheckNextB);
    showNumber(f, "Text3", d.param(i + 1, kParamAbscissa));
    f.setFocus("Text3");
}

// ---- Screens ------------------------------------------------------------------------------------

void generalDataScreen(Form& f)
{
    sLabNo(f);
    sScalV(f);
    if (!f.lixMod()) {
        f.setCaption("Label49", kGeneralHeading1);
        f.show("Label49");
    }
    f.setCaption("Label50", kGeneralHeading2);
    f.show("Label50");
    for (int n = 21; n <= 24; ++n) {
        f.show("Label" + std::to_string(n));
        f.show("Text" + std::to_string(n));
    }
    setEnabledRange(f, 21, 24, true);
    if (f.data.variableCount != 0)
        setEnabledRange(f, 25, 28, true);
    f.setFocus("Text21");
}

void pointScreen(Form& f)
{
    const int kind = currentKind(f);
    const bool stored = storedItemShown(f);
    if (!stored)
        sCarDel(f);
    // Points 2 to 6 of an item show the general data for information only.
    if (stored && f.reviewItem > kItemGeneralData)
        setEnabledRange(f, 21, 28, false);
    if (f.lixMod()) {
        printAt(f, 110, kReviewCorrections);
        if (f.reviewItem == kItemGeneralData) {
            printLower(f, 0.9, kReviewRestartNote);
            printAt(f, kReviewTitleY, kReviewTitleGeneral);
        } else if (f.reviewItem > kItemGeneralData) {
            printLower(f, 0.9, kReviewOtherPointNote);
            printAt(f, kReviewTitleY, kReviewInformative);
        }
    } else {
        f.setCaption("Label10", f.loadIndex > 1 ? kSpanRestartHint : kCorrectionHint);
        f.show("Label10");
    }
    f.setCaption("Label11", kCaptionK);
    f.show("Label11");
    f.show("Text11");
    enable(f, "Text11", true);
    f.setFocus("Text11");
    if (isVariablePoint(f, f.loadIndex))
        return;
    f.setCaption("Label12", captionAlfaK(kind));
    f.show("Label12");
    f.show("Text12");
    enable(f, "Text12", stored);
}

// Every field of the current point, filled from the data set (LixMod item).
void fillPointFields(Form& f)
{
    ProjectData& d = f.data;
    const int i = f.loadIndex;
    const int kind = d.loadKind[i];
    enable(f, "Text12", true);
    if (i == d.variableIndex1) {
        showFilledNumber(f, "Label12", kCaptionLife, "Text12", d.requiredLife);
        return;
    }
    if (i == d.variableIndex2) {
        showFilledNumber(f, "Label12", kCaptionRatio, "Text12", d.variableRatio);
        d.tableState = 2;
        return;
    }
    sGeomCar(f);
    showFilledNumber(f, "Label12", captionAlfaK(kind), "Text12", d.param(i, kParamAngle));
    if (kind != LoadGeneric) {
        showFilledNumber(f, "Label4", kCaptionMt, "Text4", d.param(i, kParamTorque));
        showFilledNumber(f, "Label15", captionDiameter(kind), "Text15", d.param(i, kParamDiameter));
        showFilledNumber(f, "Label16", captionPressureAngle(kind), "Text16", d.param(i, kParamPressureAngle));
        showFilledNumber(f, "Label6", captionHelix(kind), "Text6", d.param(i, kParamHelix));
        if (kind == LoadBevelGear)
            showFilledNumber(f, "Label7", kCaptionDelta, "Text7", d.param(i, kParamDeltaOrEta));
        if (isWormPair(kind)) {
            showFilledNumber(f, "Label19", kCaptionEta, "Text19", d.param(i, kParamDeltaOrEta), fq3(d.param(i, kParamDeltaOrEta)));
            const bool worm = isWorm(kind);
            const int role = (kind == LoadDrivingWorm || kind == LoadDrivenWormWheel) ? 1 : 2;
            showFilled(f, "Label20", worm ? kReviewRoleWorm : kReviewRoleWheel, "Text20", " " + std::to_string(role));
        }
        return;
    }
    d.param(i, kParamTorque) = 0;
    showFilledNumber(f, "Label4", kCaptionKr, "Text4", d.comp(i, kCompRadial));
    showFilledNumber(f, "Label5", kCaptionKt, "Text5", d.comp(i, kCompTangential));
    showFilledNumber(f, "Label17", kCaptionKa, "Text17", d.comp(i, kCompAxial));
    if (d.comp(i, kCompAxial) != 0) {
        showFilledNumber(f, "Label18", kCaptionDKa, "Text18", d.param(i, kParamDiameter));
    } else {
        d.param(i, kParamDiameter) = 0;
        hidePair(f, 18);
    }
}

bool isBox(const std::string& name, int from, int to)
{
    for (int n = from; n <= to; ++n)
        if (name == "Text" + std::to_string(n))
            return true;
    return false;
}

} // namespace

// ---- Entry points ------------------------------------------------------------------------------

void sGeomCar(Form& f)
{
    if (!f.rules().closeOrderNumbersOnAccept)
        setEnabledRange(f, 22, 28, true);
    if (f.loadIndex == 0)
        generalDataScreen(f);
    else if (f.loadIndex <= 6)
        pointScreen(f);
}

void sCarDel(Form& f)
{
    const int i = f.loadIndex;
    if (i >= 1 && i <= 6) {
        ProjectData& d = f.data;
        for (int p = kParamAbscissa; p <= kParamHelix; ++p)
            d.param(i, p) = 0;
        for (int p = kCompRadial; p <= kCompAxial; ++p)
            d.comp(i, p) = 0;
        // The ratio belongs to the second variable-load point and goes with it.
        if (i == d.variableIndex2)
            d.variableRatio = 0;
    }
    for (int n : {4, 5, 6, 7, 11, 12, 15, 16, 17, 18, 19, 20}) {
        const std::string k = std::to_string(n);
        f.setCaption("Label" + k, "");
        f.hide("Label" + k);
        f.setCaption("Text" + k, "");
        f.hide("Text" + k);
    }
    f.hide("Command18");
}

void sAllDel(Form& f)
{
    ProjectData& d = f.data;
    clearProjectData(d);
    d.variableIndex1 = 0;
    d.variableIndex2 = 0;
}

void sAssCar(Form& f)
{
    ProjectData& d = f.data;
    f.keepTexts = 1;
    f.bearingStep = kStepArrangement;
    f.bearingIndex = 0;
    f.loadIndex = 0;
    // An item is opened without changes of its general data.
    f.generalDataEdited = 0;
    sGeomCar(f);
    showInteger(f, "Text21", d.loadCount);
    showNumber(f, "Text22", d.span);
    showNumber(f, "Text23", d.speed);
    showNumber(f, "Text24", d.coaxialLoad);
    if (d.variableCount != 0) {
        f.setCaption("Label25", kClickToggle);
        f.setCaption("Text25", d.baseRotation == 1 ? kRotationLeft : kRotationRight);
        f.setCaption("Label26", kVariablePoints);
        showInteger(f, "Text26", d.variableCount);
        f.setCaption("Label27", d.variableCount == 1 ? kOrderSingle : kOrderFirst);
        showInteger(f, "Text27", d.variableIndex1);
        for (int n = 25; n <= 27; ++n) {
            f.show("Label" + std::to_string(n));
            f.show("Text" + std::to_string(n));
        }
        if (d.variableIndex2 != 0) {
            f.setCaption("Label28", kOrderSecond);
            showInteger(f, "Text28", d.variableIndex2);
            f.show("Label28");
            f.show("Text28");
        }
    }
    const int item = pointOfItem(f.reviewItem);
    f.loadIndex = item >= 1 && item <= 6 ? item : 1;
    f.showChoiceButtons = kChoiceButtonsShow;
    sComm(f);
    fillPointFields(f);
    showNumber(f, "Text11", d.param(f.loadIndex, kParamAbscissa));
    if (f.reviewItem > kItemGeneralData)
        setEnabledRange(f, 21, 28, false);
    // The item is shown complete: a change of the general data does not walk the point again.
    f.loadInProgress = 0;
    groupDone(f);
}

bool startAbscissaCheck(Form& f)
{
    ProjectData& d = f.data;
    if (d.loadCount < 1 || f.abscissaCheckIndex < 1 || f.abscissaCheckIndex > d.loadCount) {
        f.abscissaCheckIndex = 0;
        return false;
    }
    sLabNo(f);
    sScalV(f);
    printAt(f, 20, kSpanCheck1);
    if (d.sectionCount != 0)
        printLower(f, 0.8, kSpanCheck2);
    else
        printContinued(f, kSpanCheckEnd);
    f.setCaption("Label3", kSpanCheckFirst);
    showNumber(f, "Text3", d.param(f.abscissaCheckIndex, kParamAbscissa));
    f.show("Label3");
    f.show("Text3");
    enable(f, "Text3", true);
    f.setFocus("Text3");
    return true;
}

bool generalLoadsEnter(Form& f, const std::string& box)
{
    // A box that cannot take keys takes no Enter either.
    const Control& ctl = f.c(box);
    if (!ctl.visible || !ctl.enabled)
        return false;
    if (box == "Text3") {
        if (!abscissaCheckUnderWay(f))
            return false;
        enterCheckedAbscissa(f);
        return true;
    }
    static const std::map<std::string, void (*)(Form&)> generalBoxes{
        {"Text21", enterLoadCount},        {"Text22", enterSpan},
        {"Text23", enterSpeed},            {"Text24", enterCoaxialLoad},
        {"Text26", enterVariableCount},    {"Text27", enterFirstOrderNumber},
        {"Text28", enterSecondOrderNumber},
    };
    const auto general = generalBoxes.find(box);
    if (general != generalBoxes.end()) {
        general->second(f);
        return true;
    }
    // The fields of a loading point: only while a point is entered.
    if (f.loadIndex < 1 || f.loadIndex > 6)
        return false;
    if (box == "Text11") {
        enterAbscissa(f);
        return true;
    }
    if (box == "Text12") {
        enterSecondField(f);
        return true;
    }
    if (isVariablePoint(f, f.loadIndex))
        return false;
    if (isBox(box, 4, 7) || isBox(box, 15, 20))
        return enterKindField(f, box);
    return false;
}

bool generalLoadsClick(Form& f, const std::string& control)
{
    ProjectData& d = f.data;
    static const int kindOfButton[6] = {0, LoadCylindricalGear, LoadBevelGear, LoadDrivingWorm,
                                        LoadDrivenWormWheel, LoadGeneric};
    for (int n = 1; n <= 5; ++n) {
        if (control != "Command" + std::to_string(n))
            continue;
        if (f.loadIndex < 1 || f.loadIndex > 6)
            return false;
        if (n <= 4 && isVariablePoint(f, f.loadIndex)) {
            f.setFocus("Text11");
            return true;
        }
        f.loadInProgress = 1;
        d.loadKind[f.loadIndex] = static_cast<Integer>(kindOfButton[n]);
        sCarDel(f);
        sComm(f);
        sGeomCar(f);
        return true;
    }
    if (control == "Text25") {
        if (d.baseRotation == 1) {
            d.baseRotation = 2;
            f.setCaption("Text25", kRotationRight);
        } else {
            d.baseRotation = 1;
            f.setCaption("Text25", kRotationLeft);
        }
        if (f.loadInProgress == 1)
            walkPointAgain(f);
        else if (itemOpen(f))
            // An opened item stays complete: the toggle is the whole change.
            f.setFocus("Text88");
        else {
            const std::string next = d.loadCount > 2 ? "Text26" : "Text27";
            // Once the order numbers are accepted their boxes are closed.
            f.setFocus(f.c(next).visible && f.c(next).enabled ? next : "Text88");
        }
        return true;
    }
    if (control == "Text12") {
        if (f.loadIndex < 1 || f.loadIndex > 6)
            return false;
        f.keepTexts = 1;
        f.hide("Command18");
        return true;
    }
    if (f.rules().generalDataClicks == GeneralDataClick::RestartLoadsOrEdit) {
        if (control == "Text21" || isBox(control, 26, 28)) {
            restartLoads(f, control == "Text21");
            return true;
        }
        if (isBox(control, 22, 24)) {
            if (f.reviewMode == kReviewItemOpen)
                f.generalDataEdited = 1;
            f.hide("Command18");
            return true;
        }
        return false;
    }
    if (control == "Text21" || (control == "Text22" && f.loadIndex >= 2)) {
        resetAll(f);
        return true;
    }
    return false;
}

} // namespace lix::form
