// LixMod: the overview of the data set with its review buttons and the two
// sign inversions.
#include "Review.h"

#include "Numbers.h"

#include <string>

namespace lix::form {

namespace {


// Heights of the overview lines on the 125-unit scale.
constexpr double kTitleY = 3;
constexpr double kTitleX = 30;
constexpr double kHintX = 10;
// Indexed by bearing number, 1 for S and 2 for T; entry 0 is not used.
constexpr double kBearingY[3] = {0, 15, 24};
constexpr double kRuleY = 31;
constexpr double kGeneralY = 36;
// Indexed by load point 2 to 6; point 1 is printed under the general-data line with printLower, so
// entries 0 and 1 are not used.
constexpr double kPointY[7] = {0, 0, 46, 53, 60, 67, 74};
constexpr double kTorquesY = 81.5;
constexpr double kHelicesY = 89;
constexpr double kSectionsY = 97;
// The warning sits at 105 when the sections line is printed at 97; with variable loads that line
// is not printed, so the warning moves up to 98.
constexpr double kWarningFixedY = 105;
constexpr double kWarningVariableY = 98;
constexpr double kInversionY = 50;
constexpr int kRuleLength = 82;

// A number as the old runtime printed it: sign or blank, the digits, a blank.
std::string plain(double q) { return generalText(q) + " "; }

// Shown as variable when i matches either of the two variable-load indexes.
bool isVariablePoint(const ProjectData& d, int i) { return i == d.variableIndex1 || i == d.variableIndex2; }

// Turns Command n into a blank button in the review colour, enabled and visible.
void showReviewButton(Form& f, int n)
{
    Control& b = f.c("Command", n);
    b.caption.clear();
    b.back = kReviewColor;
    b.enabled = true;
    b.visible = true;
}

// Text at y and x (the line feed of the free text lands at x = 0, then moves).
void printAtYX(Form& f, double y, double x, const std::string& text)
{
    f.screenY = y;
    f.lineStep = 0;
    sL0y(f);
    printAtX(f, x, text);
}

// Italian description of a bearing kind; an unlisted kind gives an empty string, so nothing is
// added to the line.
std::string bearingTypeText(int kind)
{
    switch (kind) {
    case BearingDeepGrooveBall: return "rigido a sfere";
    case BearingOtherBall: return "a sfere";
    case BearingAngularContactBall: return "obliquo a una corona di sfere, o due in tandem";
    case BearingCylindricalRoller: return "a rulli cilindrici";
    case BearingOtherRoller: return "a rulli";
    case BearingTaperedRoller: return "a rulli conici a una corona, o due in tandem";
    default: return "";
    }
}

// Clearance classes 2, 3 and 4 give normal, C3 and C4; any other class adds nothing.
std::string clearanceText(int cls)
{
    switch (cls) {
    case 2: return "   Giuoco normale";
    case 3: return "   Giuoco C3";
    case 4: return "   Giuoco C4";
    default: return "";
    }
}

// First line of bearing b (1 = S, 2 = T): arrangement, type and designation.
std::string bearingHeadLine(const ProjectData& d, int b)
{
    std::string line;
    if (b == 1) {
        const std::string& a = d.arrangementText;
        // Bearing S starts with the arrangement text up to its first "-"; with no dash, find gives
        // npos and the whole text is kept.
        line = a.substr(0, a.find("-")) + "  -   Cuscinetto  S  ";
    } else {
        line = "Cuscinetto  T  ";
    }
    const int kind = b == 1 ? d.bearingKindS : d.bearingKindT;
    // bearingName[1] and [2] are the designations; entries 3 and 4 serve as suffixes in the data
    // line.
    return line + bearingTypeText(kind) + "   -   Sigla  " + d.bearingName[b];
}

// Second line of bearing b: its load ratings, coefficients and diameters.
std::string bearingDataLine(const ProjectData& d, int b)
{
    const int kind = b == 1 ? d.bearingKindS : d.bearingKindT;
    std::string line = "C =" + fVq(d.bearing(b, kSlotC));
    // Deep-groove ball bearings show C, the clearance, C0 and the bore, and return early without
    // the X/Y factors.
    if (kind == BearingDeepGrooveBall) {
        line += clearanceText(b == 1 ? d.clearanceS : d.clearanceT);
        line += "   C0 =" + fVq(d.bearing(b, kSlotC0));
        line += "   d =" + fVq(fq2(d.bearing(b, kSlotBore)));
        return line;
    }
    if (d.obliqueBearings == 0)
        line += " ,  Y1 =" + fVq(d.bearing(b, kSlotY1));
    if (kind == BearingTaperedRoller)
        line += " ,  Z =" + fVq(d.bearing(b, kSlotY1));
    line += " ,  X2 =" + fVq(d.bearing(b, kSlotX2));
    line += " ,  Y2 =" + fVq(d.bearing(b, kSlotY2));
    line += " ,  d =" + fVq(fq2(d.bearing(b, kSlotBore)));
    // With oblique bearings, sQuadro sets bearingName[3] and [4] to "S" and "T", so the shift is
    // printed as "cS =" or "cT =".
    if (d.obliqueBearings != 0)
        line += " ,  c" + d.bearingName[b + 2] + " =" + fVq(fq3(d.bearing(b, kSlotShift)));
    return line;
}

std::string generalDataLine(const ProjectData& d)
{
    std::string line = "Dati generali:   Carichi ";
    line += d.variableCount != 0 ? "fissi e variabili" : "fissi";
    line += "   -   Numero punti carichi" + plain(d.loadCount);
    line += ",  L =" + fVq(d.span);
    line += " ,  n =" + fVq(d.speed);
    line += " ,  Kz-est =" + fVq(d.coaxialLoad);
    if (d.variableCount > 0)
        line += std::string(" ,  rotaz. base ") + (d.baseRotation == 1 ? "sinistra" : "destra");
    return line;
}

// Each text begins with " ,  " so it can follow the fixed/variable word directly.
std::string loadKindOverviewText(int kind)
{
    switch (kind) {
    case LoadGeneric: return " ,  generico";
    case LoadCylindricalGear: return " ,  ruota cilindrica";
    case LoadBevelGear: return " ,  ruota conica";
    case LoadDrivingWorm: return " ,  vite motrice";
    case LoadDrivenWorm: return " ,  vite condotta";
    case LoadDrivenWormWheel: return " ,  ruota a vite, condotta";
    case LoadDrivingWormWheel: return " ,  ruota a vite, motrice";
    default: return "";
    }
}

std::string loadPointLine(const ProjectData& d, int i)
{
    const int kind = d.loadKind[i];
    std::string line = "Carico N." + plain(i);
    line += isVariablePoint(d, i) ? " variabile" : " fisso";
    line += loadKindOverviewText(kind);
    if (i == d.variableIndex1)
        line += "  -  Durata minima richiesta" + fVq(d.requiredLife);
    if (i == d.variableIndex2)
        line += "  -  Rapporto al 1° carico variabile" + fVq(d.variableRatio);
    line += "  -  k =" + fVq(d.param(i, kParamAbscissa));
    // For variable points the line ends after k, with no gear data or components.
    if (isVariablePoint(d, i))
        return line;
    if (kind != LoadGeneric) {
        line += " ,  alfa_k =" + fVq(d.param(i, kParamAngle));
        line += " ,  Mt =" + fVq(d.param(i, kParamTorque));
        // Compares kind with numbers directly: kinds above 2 get d' and alfa_n, and kinds 3 to 6
        // also get Eta, so this relies on the numeric order of the load kinds.
        line += (kind > 2 ? " ,  d' =" : " ,  dm' =") + fVq(d.param(i, kParamDiameter));
        line += (kind < 3 ? " ,  alfa_t' =" : " ,  alfa_n =") + fVq(d.param(i, kParamPressureAngle));
        line += (kind < 3 ? " ,  ßm' =" : " ,  ßm =") + fVq(fq4(d.param(i, kParamHelix)));
        // Delta of a bevel gear and Eta of a worm pair share the kParamDeltaOrEta slot.
        if (kind == LoadBevelGear)
            line += " ,  delta =" + fVq(d.param(i, kParamDeltaOrEta));
        if (kind >= 3 && kind <= 6)
            line += " ,  Eta =" + fVq(fq3(d.param(i, kParamDeltaOrEta)));
    } else {
        line += " ,  Kr =" + fVq(d.comp(i, kCompRadial));
        line += " ,  Kt =" + fVq(d.comp(i, kCompTangential));
        line += " ,  Ka =" + fVq(d.comp(i, kCompAxial));
        // dKa is shown only when there is an axial component for it to apply to.
        if (d.comp(i, kCompAxial) != 0)
            line += " ,  dKa =" + fVq(d.param(i, kParamDiameter));
    }
    return line;
}

std::string sectionsLine(const ProjectData& d)
{
    if (d.sectionCount == 0)
        return "Nessuna richiesta di momenti flettenti";
    std::string line = "Ascisse di  " + plain(d.sectionCount) + "  sezioni in cui si richiede il momento flettente Mf:" + "    z =   ";
    // At most six abscissas are listed, read from sectionZ starting at kFirstSectionZ; for
    // example, a count of 2 prints sectionZ[kFirstSectionZ] and the next entry.
    for (int j = 1; j <= d.sectionCount && j <= 6; ++j)
        line += plain(d.sectionZ[kFirstSectionZ - 1 + j]) + "  ";
    return line;
}

// Parameter p of every loading point changes sign where it is not 0; true when one did.
bool invertParameter(ProjectData& d, int p)
{
    bool changed = false;
    for (int i = 1; i <= d.loadCount; ++i) {
        // Zeros are skipped, so the result is true only if some point had a non-zero value;
        // invertHelices uses a false result to report that there are no helical gears.
        if (d.param(i, p) != 0) {
            d.param(i, p) = -d.param(i, p);
            changed = true;
        }
    }
    return changed;
}

} // namespace

// Command27: the senses of rotation: every torque changes sign.
void invertTorques(Form& f)
{
    ProjectData& d = f.data;
    const bool changed = invertParameter(d, kParamTorque);
    sLabNo(f);
    sScalV(f);
    // The notes on the generic loads follow the first line even when it is not printed.
    f.screenY = kInversionY;
    f.lineStep = 0;
    if (changed)
        printAt(f, kInversionY, "I momenti torcenti sono stati cambiati di segno.");
    // One note is printed per fixed generic point, each one step lower than the last.
    for (int i = 1; i <= d.loadCount; ++i) {
        if (d.loadKind[i] == LoadGeneric && !isVariablePoint(d, i))
            printLower(f, 1, "Per controllare le componenti di carico introdotte sotto la voce «carico generico» click sul carico rispettivo.");
    }
    // Recording the item makes keyCatcherLixMod redraw the overview on the next key.
    f.reviewItem = kItemTorques;
    f.setFocus("Text88");
}

// Command28: the hands of the helices: every helix angle changes sign.
void invertHelices(Form& f)
{
    const bool changed = invertParameter(f.data, kParamHelix);
    sLabNo(f);
    sScalV(f);
    printAt(f, kInversionY, changed ? "Gli angoli d'elica sono stati cambiati di segno." : "Non ci sono ruote elicoidali.");
    f.reviewItem = kItemHelices;
    f.setFocus("Text88");
}

void sQuadro(Form& f)
{
    ProjectData& d = f.data;
    // Resets the re-entry and review state before drawing, so a later click starts from the
    // overview.
    f.bearingReentry = 0;
    f.reviewItem = kItemNone;
    f.reviewMode = kReviewOverview;
    sLabNo(f);
    sScalV(f);

    printAtYX(f, kTitleY, kTitleX, "CONTROLLO  O  MODIFICA  DEI  DATI  INTRODOTTI");
    // A step of 0.8 places the hint under the title.
    f.lineStep = 0.8;
    sL0y(f);
    printAtX(f, kHintX, "Click sul bottone a sinistra per riesaminare. Per modifiche dei dati generali click sul carico N.1.");

    printAt(f, d.variableCount != 0 ? kWarningVariableY : kWarningFixedY, "Avvertenza sulle conseguenze di modifiche:");
    printLower(f, 0.7, "  -  del tipo di cuscinetto, o radenti/non radenti: occorre input ex novo dei dati dei cuscinetti.");
    std::string loadsWarning = "  -  del numero di punti carichi";
    if (d.variableCount != 0)
        loadsWarning += " o di numeri relativi ai carichi variabili";
    printLower(f, 0.7, loadsWarning + ": occorre input ex novo dei dati dei carichi.");

    // Gives the shift suffixes used by bearingDataLine for oblique bearings.
    if (d.obliqueBearings != 0) {
        d.bearingName[3] = "S";
        d.bearingName[4] = "T";
    }
    for (int b = 1; b <= 2; ++b) {
        // Command19 and Command20 review bearings S and T; with a plain arrangement each prints
        // only one line.
        showReviewButton(f, b == 1 ? 19 : 20);
        if (d.arrangement == ArrangementPlain) {
            printAt(f, kBearingY[b], "Cuscinetti radenti");
            continue;
        }
        printAt(f, kBearingY[b], bearingHeadLine(d, b));
        printLower(f, 0.7, bearingDataLine(d, b));
    }

    printAt(f, kRuleY, std::string(kRuleLength, '_'));

    // Command21 serves both the general data and load N. 1, which is printed directly below; loads
    // 2 to 6 get Command22 to Command26.
    showReviewButton(f, 21);
    printAt(f, kGeneralY, generalDataLine(d));
    for (int i = 1; i <= d.loadCount && i <= 6; ++i) {
        if (i == 1) {
            printLower(f, 0.7, loadPointLine(d, i));
        } else {
            showReviewButton(f, 20 + i);
            printAt(f, kPointY[i], loadPointLine(d, i));
        }
    }

    showReviewButton(f, 27);
    printAt(f, kTorquesY, "Inversione del senso di rotazione (NB: per singoli errori di segno dei momenti torcenti andare ai singoli carichi).");
    showReviewButton(f, 28);
    printAt(f, kHelicesY, "Inversione del senso delle eliche (NB: per singoli errori di segno delle eliche andare ai singoli carichi).");
    // Command29, the sections line, appears only when there are no variable loads.
    if (d.variableCount == 0) {
        showReviewButton(f, 29);
        printAt(f, kSectionsY, sectionsLine(d));
    }

    f.show("Command18");
    // Esc in the key catcher ends the program from the overview as from any box.
    f.setFocus("Text88");
}

// The key value is ignored; any key redraws the overview, but only while an inversion result is on
// screen.
void keyCatcherLixMod(Form& f, int)
{
    if (f.reviewItem == kItemTorques || f.reviewItem == kItemHelices)
        sQuadro(f);
}

} // namespace lix::form
