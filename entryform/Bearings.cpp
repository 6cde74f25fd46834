// Bearings S and T of the entry form: arrangement, designation, type, the data
// fields of each type with their explanations, the clearance class, plain
// bearings, the confirmation steps, and the review of a bearing in LixMod.
#include "Bearings.h"

#include "Cp1252.h"
#include "Numbers.h"

#include <cmath>
#include <string>
#include <vector>

namespace lix::form {

namespace {

// Texts of the prompts, notices and explanations; each is printed or set as a caption by the
// functions below.
const char* const kStartHeading = "     Click la disposizione dei cuscinetti. Un doppio click correttivo fa tornare agli input del cuscinetto S.";
const char* const kCCaption = "  C  [N]   coefficiente di carico dinamico";
const char* const kPlainRefused = "Non è possibile analizzare carichi variabili per cuscinetti radenti.";
const char* const kPlainLine1 = "Il programma assume che ambedue i cuscinetti siano radenti e non calcolerà le durate,";
const char* const kPlainLine2 = "limitandosi a dare i carichi radiali agenti sui cuscinetti.";
const char* const kEqualLine1 = "La sigla del cuscinetto T è uguale a quella del cuscinetto S.";
const char* const kEqualLine2 = "Click su « Conferma » per assumerne i dati automaticamente. Altrimenti correggere la sigla.";
const char* const kTypeHint = "     Click sul tipo. Caselle assenti o inattive se incompatibili con la disposizione.";
const char* const kObliqueSameType = "     Per cuscinetti obliqui il tipo di T deve essere uguale al tipo di S.";
const char* const kRefused3 = "Per cuscinetti obliqui a corona singola, o in coppia orientati nello stesso senso:   è d'obbligo disposizione a O o a X !";
const char* const kRefused6 = "Per cuscinetti obliqui a corona singola, o doppi orientati nello stesso senso:   è d'obbligo disposizione a O o a X !";
const char* const kNotice2a = "L'opzione vale per cuscinetti a sfere orientabili, oppure per gli obliqui a 2 corone serie ISO 32 e 33,";
const char* const kNotice2b = "oppure per gli obliqui a corona singola montati in coppia a corone contrapposte.";
const char* const kNotice3a = "L'opzione vale per cuscinetti a sfere obliqui a corona singola, oppure in coppia orientati nello stesso senso.";
const char* const kNotice3b = "( Per cuscinetti in coppia a corone contrapposte o obliqui a 2 corone serie ISO 32 e 33:  click su « tipi diversi ». )";
const char* const kNotice4 = "L'opzione è valida solo per i tipi provvisti di orletti di vincolo assiale, quali gli NJ.";
const char* const kNotice5 = "L'opzione vale per cuscinetti orientabili a rulli, oppure per cuscinetti a rulli conici doppi a corone contrapposte.";
const char* const kNotice6a = "L'opzione vale per cuscinetti a rulli conici a corona singola, oppure doppi orientati nello stesso senso.";
const char* const kNotice6b = "( Per cuscinetti doppi a corone contrapposte: click su « tipi diversi a rulli ». )";
const char* const kClickIfDifferent = "    Click se diverso:";
const char* const kClearanceNormal = "  Classe di giuoco interno: normale";
const char* const kClearanceC3 = "  Classe di giuoco interno: C3";
const char* const kClearanceC4 = "  Classe di giuoco interno: C4";
const char* const kC0Caption = "  C0  [N]   coefficiente di carico statico";
const char* const kX2Caption = "  X2";
const char* const kY1Caption = "  Y1";
const char* const kY2Caption = "  Y2";
const char* const kZCaption = "  Z  coefficiente per le mutue azioni assiali tra i due cuscinetti";
const char* const kDCaption = "    d  [mm]   diametro dell'albero sede interna del cuscinetto";
const char* const kCCaptionStart = " c";
const char* const kCCaptionMiddle = "  [mm]   spostamento del centro di spinta dalla mezzeria di ";
const char* const kHeader = "Carico dinamico equivalente:  Fq = X Fr + Y Fa   -   Indicazioni con riserva di controllo.";
const char* const kExplain1 = "Il programma determina e sceglie  X1  e  Y1  o  X2  e  Y2  in base a  C0  e alla classe di giuoco.";
const char* const kExplainX1Always = "E' sempre automaticamente X1 = 1. I tipi seguenti sono accomunati soltanto perché richiedono input analoghi.";
const char* const kExplain2a = "Per cuscinetti orientabili a sfere:  Y1 da catalogo,  X2 = 0,65,  Y2 da catalogo.";
const char* const kExplain2b = "Per cuscinetti obliqui a 2 corone di sfere, serie 32 e 33:  Y1 = 0,73,  X2 = 0,62,  Y2 = 1,17.";
const char* const kExplain3a = "Il programma assume automaticamente  X1 = 1,  Y1 = 0. Altri coefficienti da catalogo, ad es.:  X2 = 0,35,  Y2 = 0,57.";
const char* const kExplain3b = "Un coefficiente  Z = 0,5  viene assunto automaticamente per tener conto delle mutue azioni assiali";
const char* const kExplain3c = "nelle Fa sui cuscinetti. Cataloghi diversi danno indicazioni diverse anche a causa di strutture diverse.";
const char* const kExplain3d = "Per riscontrarne i risultati si parta dalla forza assiale indipendente dalle mutue azioni:  KzS  o  KzT.";
const char* const kExplain4Free = "Opzione valida con:  X1 = 1 automatico  -  Y1 = 0  -  X2 = 1  -  Y2 = 0";
const char* const kExplain4OX = "Opzione valida per i due cuscinetti a rulli cilindrici con orletti di vincolo assiale, quali gli NJ.";
const char* const kExplain4TFree = "Opzione valida per T libero assialmente con:  X1 = 1 automatico  -  Y1 = 0  -  X2 = 1  -  Y2 = 0.";
const char* const kExplain4SBlocked = "Opzione per cuscinetto S bloccato valida se di tipo NUP o NJ+HJ";
const char* const kExplain4SFree = "Opzione valida per S libero assialmente con:  X1 = 1 automatico  -  Y1 = 0  -  X2 = 1  -  Y2 = 0.";
const char* const kExplain4TBlocked = "Opzione per cuscinetto T bloccato valida se di tipo NUP o NJ+HJ";
const char* const kExplain4a = "X1 = 1 automatico  -  Y1 = 0,  X2 = 0,92  -  Y2 = 0,6 per le serie 10, 2, 3 e 4  -  Y2 = 0,4 per le altre.";
const char* const kExplain4b = "Risultati validi nel campo:  Fa/Fr < 0,5 per esecuzione EC, Fa/Fr < 0,4 per gli altri.";
const char* const kExplain5a = "Per cuscinetti orientabili a rulli:   Y1 da catalogo,  X2 = 0,67,  Y2 da catalogo.";
const char* const kExplain5b = "Per cuscinetti a rulli conici contrapposti:  dati da catalogo.";
const char* const kExplain6a = "Il programma assume automaticamente  X1 = 1,  Y1 = 0.  Altri coefficienti, usualmente:";
const char* const kExplain6b = "ISO  X2 = 0,4,  Y2 da catalogo,  Timken (cono interno rotante)  X2 = 0.53,  Y2 = « K » di catalogo.";
const char* const kExplain6c = "Input un coefficiente  Z  per le mutue azioni assiali:  ad es.  Z = 0,5  ISO,  Z = 0,47  Timken.";
const char* const kTHeading = "     Attenzione: un cambiamento della disposizione farebbe tornare al cuscinetto S dall'inizio";
const char* const kModHeading = "     Un doppio click correttivo fa tornare agli input del cuscinetto S.";
const char* const kModTypeHint = "     Una modifica del tipo richiederà la reintroduzione dei dati a partire dal cuscinetto S.";
const char* const kModDesignationOblique = "Se la scelta è per un tipo non obliquo a 1 corona,";
const char* const kModDesignationOther = "Se la scelta è per un tipo obliquo a 1 corona di sfere o rulli,";
const char* const kModDesignationLine2 = "click sulla disposizione e ricominciare dal cuscinetto S.";

// Designation that the data file can carry, refused with a notice of our own.
const char* const kDesignationRefused =
    "La sigla del cuscinetto non può contenere virgolette né caratteri speciali: correggere la sigla.";

// Heights of the free text of this group.
constexpr double kNoticeY = 105;
constexpr double kExplainY = 100;
constexpr double kEqualY = 95;
constexpr double kPlainY = 55;
constexpr double kModDesignationY = 90;
// Step that printLower gets between successive explanation lines in sCuscChiar.
constexpr double kExplainStep = 0.8;

// Back-off value of the arrangement while none is chosen.
constexpr int kNoArrangement = -10;


// X2 of a deep-groove ball bearing for its clearance class.
constexpr double kX2Normal = 0.56;
// The clearance codes kept in clearanceS/T select X2: 2 takes kX2Normal, 3 takes kX2C3, 4 takes
// kX2C4. cEnter sets the normal pair, and clearanceClick steps through them.
constexpr double kX2C3 = 0.46;
constexpr double kX2C4 = 0.44;
// Z taken for a pair of angular-contact ball bearings.
constexpr double kZAngularContact = 0.5;

// bearingIndex 1 is S and 2 is T. Any other value means no bearing is current, and the handlers
// below then do nothing.
bool validBearing(const Form& f) { return f.bearingIndex == 1 || f.bearingIndex == 2; }

std::string letter(int b) { return b == 1 ? "S" : "T"; }

// Returns a reference, so callers write the field of S or T through the index. Any b other than 1
// reaches T.
Integer& clearanceOf(ProjectData& d, int b) { return b == 1 ? d.clearanceS : d.clearanceT; }
Integer& kindOf(ProjectData& d, int b) { return b == 1 ? d.bearingKindS : d.bearingKindT; }

// Kinds 3 and 6 are the ones entered as a pair with the same type for S and T. isRoller covers
// kinds 4..6.
bool isOblique(int kind) { return kind == BearingAngularContactBall || kind == BearingTaperedRoller; }
bool isRoller(int kind) { return kind >= BearingCylindricalRoller && kind <= BearingTaperedRoller; }

// Kinds 1..6 map to Command12..Command17: kind 3 gives "Command14". bearingsClick maps back with
// command - 11.
std::string typeButton(int kind) { return "Command" + std::to_string(11 + kind); }

// Next field of the bearing: the boxes of the bearing rows may have been
// greyed by the loads that used them before.
void askField(Form& f, const std::string& label, const std::string& caption, const std::string& box)
{
    // Enabled after nextField, because an earlier load step may have left the box greyed.
    nextField(f, label, caption, box);
    f.c(box).enabled = true;
}

// The bearing is complete: Command18 confirms it; boxes shown again keep their texts.
void bearingDone(Form& f)
{
    groupDone(f);
    // keepTexts is set after groupDone so that boxes shown again keep the values just entered.
    f.keepTexts = 1;
}

void hideField(Form& f, int n)
{
    f.hide("Label" + std::to_string(n));
    f.hide("Text" + std::to_string(n));
}

// Code 3 gives C3 and 4 gives C4. Both 2 (normal) and 0 (not given) show the normal class.
std::string clearanceText(int cls)
{
    switch (cls) {
    case 3: return kClearanceC3;
    case 4: return kClearanceC4;
    default: return kClearanceNormal;
    }
}

// For T (b = 2) this gives " cT" followed by the middle text and "T", naming the bearing twice.
std::string shiftCaption(int b) { return kCCaptionStart + letter(b) + kCCaptionMiddle + letter(b); }

// Data of the current bearing cleared, its designation and letter kept: the
// fields of a newly chosen type are entered from scratch, so nothing of an
// earlier type (a C0, a clearance class) is left to the calculation.
void clearBearingData(Form& f)
{
    // Slots 1..8 of the current bearing are zeroed. bearingName[b + 4] is that bearing's
    // calculated description line (5 for S, 6 for T). The designations in 1..4 stay.
    const int b = f.bearingIndex;
    for (int s = kSlotRoller; s <= kSlotC0; ++s)
        f.data.bearing(b, s) = 0;
    f.data.bearingName[b + 4].clear();
    clearanceOf(f.data, b) = 0;
}

void hideBearingFields(Form& f)
{
    // Rows 11..18 lose their captions before they are hidden, so a row shown again never shows a
    // value of the previous type.
    for (int n = 11; n <= 18; ++n) {
        f.setCaption("Label" + std::to_string(n), "");
        f.setCaption("Text" + std::to_string(n), "");
        hideField(f, n);
    }
}

void setTypeButtons(Form& f, bool visible, bool enabled)
{
    // Covers only the six rolling-bearing kinds. BearingNone has no button.
    for (int k = BearingDeepGrooveBall; k <= BearingTaperedRoller; ++k) {
        Control& b = f.c(typeButton(k));
        b.visible = visible;
        b.enabled = enabled;
    }
}

// Notice printed when a type is chosen.
void typeNotice(Form& f, int kind)
{
    // A deep-groove ball bearing gets no notice. The cylindrical-roller notice appears only under
    // an O or X arrangement.
    switch (kind) {
    case BearingOtherBall:
        printAt(f, kNoticeY, kNotice2a);
        printLower(f, 0.8, kNotice2b);
        break;
    case BearingAngularContactBall:
        printAt(f, kNoticeY, kNotice3a);
        printLower(f, 1, kNotice3b);
        break;
    case BearingCylindricalRoller:
        if (f.data.arrangement == ArrangementO || f.data.arrangement == ArrangementX)
            printAt(f, kNoticeY, kNotice4);
        break;
    case BearingOtherRoller:
        printAt(f, kNoticeY, kNotice5);
        break;
    case BearingTaperedRoller:
        printAt(f, kNoticeY, kNotice6a);
        printLower(f, 1, kNotice6b);
        break;
    default:
        break;
    }
}

// Type button k (1..6) for the current bearing.
void chooseType(Form& f, int k)
{
    // A type click that repeats the current bearingStep keeps the data already entered; any other
    // type clears them first. Clearing comes before the oblique check, so a refused oblique type
    // still leaves the bearing without data.
    ProjectData& d = f.data;
    const int b = f.bearingIndex;
    // A new type starts its data afresh (also after a new designation, when
    // the type buttons come back with bearingStep = -1).
    if (f.bearingStep != k) {
        clearBearingData(f);
        hideBearingFields(f);
        // The bearing is no longer complete: no confirmation before its new data.
        f.hide("Command18");
    }
    if (isOblique(k)) {
        f.surface.clear();
        // Codes 2..5 (S blocked, T blocked, both free, plain) do not allow an oblique type. The
        // kind and step stay unchanged and focus goes to Text88.
        if (d.arrangement >= ArrangementSBlocked) {
            printAt(f, kNoticeY, k == BearingAngularContactBall ? kRefused3 : kRefused6);
            f.setFocus("Text88");
            return;
        }
    }
    f.showChoiceButtons = kChoiceButtonsDone;
    // sComm is called twice, first with the reset step and then with the chosen kind. The kind is
    // stored between the two calls.
    f.bearingStep = kStepResetTypes;
    sComm(f);
    kindOf(d, b) = static_cast<Integer>(k);
    f.bearingStep = k;
    sComm(f);
    // The oblique flag and the roller flag come from the chosen kind alone. Example: k = 6 sets
    // both to 1, k = 4 sets oblique 0 and roller 1.
    d.obliqueBearings = isOblique(k) ? 1 : 0;
    d.bearing(b, kSlotRoller) = isRoller(k) ? 1 : 0;
    f.surface.clear();
    typeNotice(f, k);
    sCusc(f);
}

// The stored bearings are shown for review, not entered again.
bool storedBearingsUnderReview(const Form& f) { return f.rules().reviewStoredBearings && f.bearingReentry == 0; }

// Arrangement chosen a second time: back to the start of bearing S.
void restartFromS(Form& f)
{
    // kNoArrangement (-10) is negative, so the next arrangement click is taken as a first choice.
    f.data.arrangement = kNoArrangement;
    f.bearingStep = kStepArrangement;
    // The arrangement step of a review keeps the bearings: S is cleared here.
    if (f.rules().reviewStoredBearings) {
        f.reviewMode = kReviewEntry;
        f.bearingIndex = 1;
        sCuscDel(f);
    }
    sCusc(f);
}

// Plain bearings are refused when variable loads are set. Otherwise all sixteen slots and both
// clearances are zeroed, and Command18 is shown at once, since no bearing data are asked.
void choosePlain(Form& f)
{
    ProjectData& d = f.data;
    f.surface.clear();
    if (d.variableCount != 0) {
        printAt(f, kNoticeY, kPlainRefused);
        f.setFocus("Text88");
        return;
    }
    d.arrangement = ArrangementPlain;
    d.arrangementText = arrangementTextOf(ArrangementPlain);
    f.showChoiceButtons = kChoiceButtonsDone;
    sComm(f);
    printAt(f, kPlainY, kPlainLine1);
    printLower(f, 0.9, kPlainLine2);
    for (int b = 1; b <= 2; ++b)
        for (int slot = kSlotRoller; slot <= kSlotC0; ++slot)
            d.bearing(b, slot) = 0;
    d.clearanceS = 0;
    d.clearanceT = 0;
    f.setFocus("Text88");
    f.show("Command18");
}

void arrangementClick(Form& f, int arrangement)
{
    // The checks run in order: first a review, then an arrangement already chosen, then a plain
    // arrangement, then a first rolling-bearing choice.
    if (storedBearingsUnderReview(f)) {
        // Any change of the arrangement asks for both bearings again.
        f.bearingReentry = 1;
        sCusc(f);
        return;
    }
    // Any arrangement code of 0 or above means one was already chosen. A second click, even on the
    // same button, restarts from S rather than switching.
    if (f.data.arrangement >= 0) {
        restartFromS(f);
        return;
    }
    if (arrangement == ArrangementPlain) {
        choosePlain(f);
        return;
    }
    f.data.arrangement = static_cast<Integer>(arrangement);
    f.data.arrangementText = arrangementTextOf(arrangement);
    f.showChoiceButtons = kChoiceButtonsDone;
    sComm(f);
}

// LixMod: S of an angular-contact pair has changed its type within the
// family. T must be of the same type: it follows S (type and roller flag, its
// other data cleared, its designation kept) and its data are asked again after
// S, as in a re-entry.
void pairFollowsS(Form& f)
{
    ProjectData& d = f.data;
    d.bearingKindT = d.bearingKindS;
    for (int s = kSlotRoller; s <= kSlotC0; ++s)
        d.bearing(2, s) = 0;
    d.bearing(2, kSlotRoller) = d.bearing(1, kSlotRoller);
    d.bearingName[6].clear();
    d.clearanceT = 0;
    f.bearingReentry = 2;
}

void typeClick(Form& f, int k)
{
    if (storedBearingsUnderReview(f)) {
        // In a review a type of the other family (angular-contact pair or
        // single bearings) changes both bearings: they are entered again.
        const bool sameFamily = isOblique(k) ? f.data.obliqueBearings != 0 : f.data.obliqueBearings != 1;
        if (!sameFamily) {
            f.bearingReentry = 1;
            sCusc(f);
            return;
        }
        const int before = f.data.bearingKindS;
        chooseType(f, k);
        // T follows only when S is current and its kind really became the new oblique k. A type
        // refused by chooseType leaves bearingKindS unchanged, so nothing follows.
        if (f.bearingIndex == 1 && isOblique(k) && f.data.bearingKindS == k && before != k)
            pairFollowsS(f);
        return;
    }
    chooseType(f, k);
}

// Enter in Text31: the designation of the current bearing.
void designationEnter(Form& f)
{
    // An empty box does nothing. A designation containing a double quote, or one that utf8ToCp1252
    // cannot convert, is refused and the box keeps its text for correction.
    ProjectData& d = f.data;
    const std::string text = f.text("Text31");
    if (text.empty())
        return;
    std::string cp1252, bad;
    if (text.find('"') != std::string::npos || !utf8ToCp1252(text, cp1252, bad)) {
        // The data file could not carry it, and the data set would be lost at the end.
        f.surface.clear();
        printAt(f, kEqualY, kDesignationRefused);
        f.setFocus("Text31");
        return;
    }
    const int b = f.bearingIndex;
    // Names 3 and 4 are always reset to the letters, whatever they held.
    d.bearingName[3] = "S";
    d.bearingName[4] = "T";
    d.bearingName[b] = text;
    f.surface.clear();
    if (b == 2 && d.bearingName[2] == d.bearingName[1]) {
        // T equal to S: the confirmation copies S.
        printAt(f, kEqualY, kEqualLine1);
        printLower(f, 1.25, kEqualLine2);
        f.hide("Label11");
        f.hide("Text11");
        f.hide("Label34");
        // The reset step makes sCuscDel skip clearing, so T keeps the designation just typed while
        // its rows are hidden. The type buttons are hidden but left enabled.
        f.bearingStep = kStepResetTypes;
        sCuscDel(f);
        setTypeButtons(f, false, true);
        f.show("Command18");
        f.setFocus("Text88");
        return;
    }
    f.setCaption("Label34", kTypeHint);
    f.show("Label33");
    f.show("Label34");
    f.bearingStep = kStepResetTypes;
    sCuscDel(f);
    sComm(f);
    setTypeButtons(f, true, true);
    f.setFocus("Text88");
    // Bearing S is offered all six types.
    if (b == 1)
        return;
    // T of a non-oblique S cannot be oblique alone, so the buttons of kinds 3 and 6 (Command14,
    // Command17) are hidden.
    if (!isOblique(d.bearingKindS)) {
        f.hide("Command14");
        f.hide("Command17");
        return;
    }
    // An angular-contact pair: T is of the type of S and C is asked at once.
    f.setCaption("Label34", kObliqueSameType);
    // The buttons stay visible but disabled. T's step is set straight to S's kind, so no type
    // click is needed before C.
    setTypeButtons(f, true, false);
    d.obliqueBearings = 1;
    clearBearingData(f);
    f.bearingStep = d.bearingKindS;
    sComm(f);
    // Only a tapered-roller pair (kind 6) has the roller flag. An angular-contact pair gets 0.
    d.bearing(2, kSlotRoller) = d.bearingKindS == BearingTaperedRoller ? 1 : 0;
    sCusc(f);
}

void cEnter(Form& f)
{
    ProjectData& d = f.data;
    const int b = f.bearingIndex;
    const double c = readNumber(f, "Text11");
    d.bearing(b, kSlotC) = c;
    showNumber(f, "Text11", c);
    f.surface.clear();
    // The explanation of the type is printed on the surface just cleared, before the next row is
    // asked.
    sCuscChiar(f);
    switch (f.bearingStep) {
    case BearingDeepGrooveBall:
        f.setCaption("Label12", kClickIfDifferent);
        f.show("Label12");
        // A deep-groove bearing starts as normal clearance (code 2) with its X2; clicking Text12
        // changes the class. The next row asks for C0 instead of Y1.
        d.bearing(b, kSlotX2) = kX2Normal;
        f.setCaption("Text12", kClearanceNormal);
        f.show("Text12");
        f.c("Text12").enabled = true;
        clearanceOf(d, b) = 2;
        askField(f, "Label13", kC0Caption, "Text13");
        break;
    case BearingAngularContactBall:
        // For an angular-contact pair the Y1 slot holds Z, fixed at 0.5. Row 12 is hidden and X2
        // is asked next in row 13.
        d.bearing(b, kSlotY1) = kZAngularContact;
        hideField(f, 12);
        askField(f, "Label13", kX2Caption, "Text13");
        break;
    default:
        // The remaining kinds (2, 4, 5, 6) ask row 12: Z for tapered rollers, Y1 for the others.
        askField(f, "Label12", f.bearingStep == BearingTaperedRoller ? kZCaption : kY1Caption, "Text12");
        break;
    }
}

void y1Enter(Form& f)
{
    const double v = readNumber(f, "Text12");
    f.data.bearing(f.bearingIndex, kSlotY1) = v;
    showNumber(f, "Text12", v);
    askField(f, "Label13", kX2Caption, "Text13");
}

void text13Enter(Form& f)
{
    const double v = readNumber(f, "Text13");
    // Row 13 holds C0 for a deep-groove bearing and X2 for every other kind. Row 14 follows as the
    // bore or as Y2.
    const bool deepGroove = f.bearingStep == BearingDeepGrooveBall;
    f.data.bearing(f.bearingIndex, deepGroove ? kSlotC0 : kSlotX2) = v;
    showNumber(f, "Text13", v);
    askField(f, "Label14", deepGroove ? kDCaption : kY2Caption, "Text14");
}

void text14Enter(Form& f)
{
    ProjectData& d = f.data;
    const int b = f.bearingIndex;
    const double v = readNumber(f, "Text14");
    if (f.bearingStep == BearingDeepGrooveBall) {
        d.bearing(b, kSlotBore) = v;
        // The bore is stored as typed and shown rounded to two decimals: fq2(25.004) =
        // floor(2500.4 + 0.5) / 100 = 25. A deep-groove bearing is complete with it.
        showValue(f, "Text14", fq2(v), v);
        bearingDone(f);
        return;
    }
    d.bearing(b, kSlotY2) = v;
    showNumber(f, "Text14", v);
    // An angular-contact bearing always asks for the bore. The other kinds ask for it only with a
    // nonzero Y2.
    if (f.bearingStep == BearingAngularContactBall || v != 0) {
        askField(f, "Label15", kDCaption, "Text15");
        return;
    }
    // Without Y2 the bore is not needed; a bore shown from before would no
    // longer be what the data set holds.
    d.bearing(b, kSlotBore) = 0;
    hideField(f, 15);
    hideField(f, 16);
    bearingDone(f);
}

void boreEnter(Form& f)
{
    const int b = f.bearingIndex;
    const double v = readNumber(f, "Text15");
    f.data.bearing(b, kSlotBore) = v;
    showValue(f, "Text15", fq2(v), v);
    // Only a pair of oblique bearings needs the shift c of the reaction centre. Any other kind is
    // complete with the bore.
    if (f.data.obliqueBearings == 0) {
        bearingDone(f);
        return;
    }
    askField(f, "Label16", shiftCaption(b), "Text16");
}

void shiftEnter(Form& f)
{
    // Only the magnitude is kept: a typed -3 is stored and shown as 3.
    const double v = std::fabs(readNumber(f, "Text16"));
    f.data.bearing(f.bearingIndex, kSlotShift) = v;
    showNumber(f, "Text16", v);
    bearingDone(f);
}

// Click on Text12 of a deep-groove ball bearing: the next clearance class.
void clearanceClick(Form& f)
{
    ProjectData& d = f.data;
    const int b = f.bearingIndex;
    f.setFocus("Text13");
    f.keepTexts = 1;
    f.hide("Command18");
    Integer& cls = clearanceOf(d, b);
    // The class cycles normal → C3 → C4 → normal, and X2 follows each step. Code 0 (not given)
    // counts as normal and goes to C3.
    switch (cls) {
    case 3:
        cls = 4;
        d.bearing(b, kSlotX2) = kX2C4;
        break;
    case 4:
        cls = 2;
        d.bearing(b, kSlotX2) = kX2Normal;
        break;
    default:  // normal (or not given, read as normal)
        cls = 3;
        d.bearing(b, kSlotX2) = kX2C3;
        break;
    }
    f.setCaption("Text12", clearanceText(cls));
}

void designationClick(Form& f)
{
    f.hide("Command18");
    if (storedBearingsUnderReview(f)) {
        f.surface.clear();
        // The message depends on the pair flag: it names the types outside the current family that
        // need a new arrangement choice.
        printAt(f, kModDesignationY, f.data.obliqueBearings != 0 ? kModDesignationOblique : kModDesignationOther);
        printLower(f, 1, kModDesignationLine2);
    }
}

// The arrangement buttons under the heading of the bearing step.
void askArrangement(Form& f, const char* heading)
{
    f.setCaption("Label32", heading);
    f.show("Label32");
    f.showChoiceButtons = kChoiceButtonsShow;
    sComm(f);
}

// LixMod: start of the re-entry of both bearings.
void startReentry(Form& f)
{
    ProjectData& d = f.data;
    // The step is set before the deletions, so sCuscDel clears data and names. T is cleared before
    // S, leaving S current.
    f.bearingStep = kStepArrangement;
    d.bearingKindS = 0;
    d.bearingKindT = 0;
    sLabNo(f);
    f.surface.clear();
    f.bearingIndex = 2;
    sCuscDel(f);
    f.bearingIndex = 1;
    sCuscDel(f);
    askArrangement(f, kStartHeading);
    // The arrangement is set back after the buttons are shown. bearingReentry 2 stops a later
    // sCusc from starting the re-entry again, since that branch needs 1.
    d.arrangement = kNoArrangement;
    f.bearingReentry = 2;
}

void askC(Form& f)
{
    f.setCaption("Label11", kCCaption);
    f.show("Label11");
    f.setCaption("Text11", "");
    f.show("Text11");
    f.c("Text11").enabled = true;
    f.setFocus("Text11");
}

// A number of the data set shown in its box (rounded to `shown` where the
// box shows it rounded).
void fillField(Form& f, int n, const std::string& caption, double value, double shown)
{
    // The label caption comes first, then the box shows `shown` while `value` is passed along, and
    // both are made visible and enabled.
    f.setCaption("Label" + std::to_string(n), caption);
    showValue(f, "Text" + std::to_string(n), shown, value);
    f.show("Label" + std::to_string(n));
    f.show("Text" + std::to_string(n));
    f.c("Text" + std::to_string(n)).enabled = true;
}

void fillField(Form& f, int n, const std::string& caption, double value) { fillField(f, n, caption, value, value); }

} // namespace

void sCusc(Form& f)
{
    // Under the review rule, a requested re-entry (1) restarts both bearings. The arrangement step
    // shows the buttons without clearing S, and a later step asks C of the current bearing.
    if (f.rules().reviewStoredBearings) {
        if (f.bearingReentry == 1) {
            startReentry(f);
        } else if (f.bearingStep == kStepArrangement) {
            sLabNo(f);
            f.surface.clear();
            askArrangement(f, kModHeading);
        } else if (f.bearingIndex > 0 && f.bearingStep > kStepArrangement) {
            askC(f);
        }
        return;
    }
    if (f.bearingStep == kStepArrangement) {
        sLabNo(f);
        f.surface.clear();
        // Outside a review the arrangement step always starts at S and clears it before the
        // buttons are shown.
        f.bearingIndex = 1;
        sCuscDel(f);
        askArrangement(f, kStartHeading);
        f.data.arrangement = kNoArrangement;
    } else if (f.bearingStep > kStepArrangement) {
        askC(f);
    }
}

void sCuscDel(Form& f)
{
    // With the reset step the data and names stay, and only the rows are hidden. Otherwise the
    // slots, the description line, the designation and the letter of the current bearing are
    // cleared.
    if (f.bearingStep != kStepResetTypes && validBearing(f)) {
        clearBearingData(f);
        f.data.bearingName[f.bearingIndex].clear();
        f.data.bearingName[f.bearingIndex + 2].clear();
    }
    hideBearingFields(f);
}

void sCuscChiar(Form& f)
{
    const int b = f.bearingIndex;
    const int arrangement = f.data.arrangement;
    std::vector<const char*> lines;
    // A step outside the kinds 1..6 prints nothing.
    switch (f.bearingStep) {
    case BearingDeepGrooveBall:
        lines = {kHeader, kExplain1};
        break;
    case BearingOtherBall:
        lines = {kHeader, kExplainX1Always, kExplain2a, kExplain2b};
        break;
    case BearingAngularContactBall:
        lines = {kHeader, kExplain3a, kExplain3b, kExplain3c, kExplain3d};
        break;
    case BearingCylindricalRoller:
        // The first line depends on how the arrangement holds the bearing axially.
        if (arrangement == ArrangementBothFree) {
            lines = {kExplain4Free};
            break;
        }
        if (arrangement == ArrangementO || arrangement == ArrangementX) {
            lines = {kExplain4OX};
        } else if (arrangement == ArrangementSBlocked) {
            if (b == 2) {
                lines = {kExplain4TFree};
                break;
            }
            lines = {kExplain4SBlocked};
        } else if (arrangement == ArrangementTBlocked) {
            if (b == 1) {
                lines = {kExplain4SFree};
                break;
            }
            lines = {kExplain4TBlocked};
        }
        lines.insert(lines.end(), {kHeader, kExplain4a, kExplain4b});
        break;
    case BearingOtherRoller:
        lines = {kHeader, kExplainX1Always, kExplain5a, kExplain5b};
        break;
    case BearingTaperedRoller:
        lines = {kHeader, kExplain6a, kExplain6b, kExplain6c};
        break;
    default:
        return;
    }
    // Every case that reaches here has filled at least one line, so front() has an element.
    printAt(f, kExplainY, lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i)
        printLower(f, kExplainStep, lines[i]);
}

void sAssCusc(Form& f)
{
    ProjectData& d = f.data;
    // Setting loadIndex to 0 routes later Enter and click events to the bearing handlers.
    f.loadIndex = 0;
    f.bearingStep = kStepArrangement;
    sCusc(f);
    // A stored plain arrangement is only shown: Command11 marked, clearances zeroed, and the group
    // done with no bearing rows.
    if (d.arrangement == ArrangementPlain) {
        f.c("Command11").back = kChosenYellow;
        d.arrangementText = arrangementTextOf(ArrangementPlain);
        f.showChoiceButtons = kChoiceButtonsDone;
        sComm(f);
        printAt(f, kPlainY, kPlainLine1);
        printLower(f, 0.9, kPlainLine2);
        d.clearanceS = 0;
        d.clearanceT = 0;
        groupDone(f);
        return;
    }
    if (!validBearing(f))
        return;
    const int b = f.bearingIndex;
    f.showChoiceButtons = kChoiceButtonsDone;
    sComm(f);
    f.bearingStep = kStepResetTypes;
    sComm(f);
    // The step becomes the stored kind of the current bearing, so the explanation and the rows
    // below match its type.
    f.bearingStep = kindOf(d, b);
    sCuscChiar(f);
    sComm(f);
    f.setCaption("Text31", d.bearingName[b]);
    f.setCaption("Label34", d.obliqueBearings != 0 ? kObliqueSameType : kModTypeHint);
    f.show("Label33");
    f.show("Label34");
    setTypeButtons(f, true, true);
    for (int n = 11; n <= 14; ++n) {
        f.setCaption("Label" + std::to_string(n), "");
        f.setCaption("Text" + std::to_string(n), "");
        f.show("Label" + std::to_string(n));
        f.show("Text" + std::to_string(n));
    }
    if (b == 2 && d.obliqueBearings == 0) {
        f.hide("Command14");
        f.hide("Command17");
    } else if (b == 2) {
        // The pair must be equal: T's type and roller flag are S's, never one without the other.
        d.bearingKindT = d.bearingKindS;
        d.bearing(2, kSlotRoller) = d.bearing(1, kSlotRoller);
        setTypeButtons(f, false, true);
        if (d.bearingKindS >= BearingDeepGrooveBall && d.bearingKindS <= BearingTaperedRoller) {
            Control& only = f.c(typeButton(d.bearingKindS));
            only.visible = true;
            only.enabled = false;
        }
    }
    const int kind = f.bearingStep;
    fillField(f, 11, kCCaption, d.bearing(b, kSlotC));
    // Rows are filled in the order they are entered. Row 12 shows the clearance class for a
    // deep-groove bearing, is hidden for an angular-contact one, and shows Y1 or Z for the others.
    if (kind == BearingDeepGrooveBall) {
        f.setCaption("Label12", kClickIfDifferent);
        f.setCaption("Text12", clearanceText(clearanceOf(d, b)));
        f.c("Text12").enabled = true;
        fillField(f, 13, kC0Caption, d.bearing(b, kSlotC0));
        fillField(f, 14, kDCaption, d.bearing(b, kSlotBore), fq2(d.bearing(b, kSlotBore)));
    } else {
        if (kind == BearingAngularContactBall)
            hideField(f, 12);
        else
            fillField(f, 12, kind == BearingTaperedRoller ? kZCaption : kY1Caption, d.bearing(b, kSlotY1));
        fillField(f, 13, kX2Caption, d.bearing(b, kSlotX2));
        fillField(f, 14, kY2Caption, d.bearing(b, kSlotY2));
        if (kind == BearingAngularContactBall || d.bearing(b, kSlotY2) != 0) {
            fillField(f, 15, kDCaption, d.bearing(b, kSlotBore), fq2(d.bearing(b, kSlotBore)));
            if (d.obliqueBearings != 0)
                fillField(f, 16, shiftCaption(b), d.bearing(b, kSlotShift));
        } else {
            // Without Y2 the bore is zeroed, by the same rule as text14Enter.
            d.bearing(b, kSlotBore) = 0;
        }
    }
    groupDone(f);
}

bool bearingsEnter(Form& f, const std::string& box)
{
    // Returns false when a load is current or no bearing is, so other handlers can take the key.
    // Rows 11..16 return true even when no type is chosen yet, and then nothing happens.
    if (f.loadIndex != 0 || !validBearing(f))
        return false;
    if (box == "Text31") {
        designationEnter(f);
        return true;
    }
    const int n = controlNumber(box, "Text");
    if (n < 11 || n > 16)
        return false;
    const int kind = f.bearingStep;
    if (kind < BearingDeepGrooveBall || kind > BearingTaperedRoller)
        return true;
    switch (n) {
    case 11:
        cEnter(f);
        break;
    case 12:
        // Row 12 is skipped for a deep-groove bearing (its clearance is clicked, not typed) and
        // for an angular-contact one (row hidden).
        if (kind != BearingDeepGrooveBall && kind != BearingAngularContactBall)
            y1Enter(f);
        break;
    case 13:
        text13Enter(f);
        break;
    case 14:
        text14Enter(f);
        break;
    case 15:
        if (kind != BearingDeepGrooveBall)
            boreEnter(f);
        break;
    case 16:
        if (f.data.obliqueBearings != 0 && isOblique(kind))
            shiftEnter(f);
        break;
    default:
        break;
    }
    return true;
}

bool bearingsClick(Form& f, const std::string& control)
{
    if (f.loadIndex != 0)
        return false;
    const int command = controlNumber(control, "Command");
    // Command6..Command11 give arrangements 0..5, so Command11 is plain, as sAssCusc marks it.
    // Command12..Command17 give kinds 1..6.
    if (command >= 6 && command <= 11) {
        arrangementClick(f, command - 6);
        return true;
    }
    if (command >= 12 && command <= 17) {
        if (!validBearing(f))
            return false;
        typeClick(f, command - 11);
        return true;
    }
    if (!validBearing(f))
        return false;
    if (control == "Text31") {
        designationClick(f);
        return true;
    }
    // The clearance click acts only at a step of 1 or below and never for plain bearings.
    if (control == "Text12" && f.bearingStep <= BearingDeepGrooveBall && f.data.arrangement != ArrangementPlain) {
        clearanceClick(f);
        return true;
    }
    // The other boxes of a bearing are corrected as every field is.
    return false;
}

void bearingSConfirmed(Form& f)
{
    ProjectData& d = f.data;
    f.surface.clear();
    // The kind is read before the step is reset. With the reset step, sCuscDel leaves T's data in
    // place and only hides the rows.
    const int chosen = f.bearingStep;
    f.bearingStep = kStepResetTypes;
    sComm(f);
    f.bearingIndex = 2;
    sCuscDel(f);
    f.bearingStep = kStepArrangement;
    sComm(f);
    d.bearingKindS = static_cast<Integer>(chosen);
    for (int k = BearingDeepGrooveBall; k <= BearingTaperedRoller; ++k)
        f.hide(typeButton(k));
    f.setCaption("Label32", kTHeading);
    f.show("Label32");
    f.hide("Command18");
}

void copySIntoTOnEqualDesignation(ProjectData& d)
{
    // Equal designations copy S's clearance, kind and all eight slots into T, replacing whatever T
    // held.
    if (d.bearingName[1] != d.bearingName[2])
        return;
    d.clearanceT = d.clearanceS;
    d.bearingKindT = d.bearingKindS;
    for (int s = kSlotRoller; s <= kSlotC0; ++s)
        d.bearing(2, s) = d.bearing(1, s);
}

void bearingsClosingSteps(Form& f)
{
    ProjectData& d = f.data;
    d.bearingsDone = 1;
    // The copy comes first, so a shift taken from S is also zeroed below when the bearings are not
    // an oblique pair.
    copySIntoTOnEqualDesignation(d);
    if (d.obliqueBearings == 0) {
        d.bearing(1, kSlotShift) = 0;
        d.bearing(2, kSlotShift) = 0;
    }
    if (d.arrangement == ArrangementPlain) {
        // Plain bearings have no rolling-bearing type.
        d.bearingKindS = BearingNone;
        d.bearingKindT = BearingNone;
        d.obliqueBearings = 0;
    }
}

} // namespace lix::form
