// Program flow of LixDati and LixMod: the start, reading and writing the
// exchange file, the sigla, the confirmation button, and where the dialogue
// goes when a group is finished.
#include "Flow.h"

#include "Bearings.h"
#include "GeneralLoads.h"
#include "Review.h"
#include "Sections.h"

#include "DataFile.h"
#include "Sigla.h"

#include <utility>

namespace lix::form {

namespace {

const char* const kNotIndependent = "   Programma non indipendente. Battere un tasto qualunque per uscire.";
const char* const kWriteFailed = "   Il file WXY non è stato scritto: ";
const char* const kWriteRetry = "   Invio sulla sigla per riprovare, Esc per uscire senza salvare.";
const char* const kReadAgain = "   I dati sono stati riletti dal file WXY.";
// LixMod: the overview confirmed without 1 to 6 loading points.
constexpr double kIncompleteY = 117;
const char* const kIncompleteLoadCount =
    "   Il numero di punti carichi deve essere da 1 a 6: click sul bottone dei dati generali e correggerlo.";
// The overview buttons of LixMod.
constexpr int kFirstReviewButton = 19;
constexpr int kLastReviewButton = 29;
// Where the line of the reload goes: LixDati's message line, below the overview in LixMod.
constexpr double kReadAgainY = 50;
constexpr double kReadAgainModY = 117;

// The rules of each program (constants, ready before any Form is made).
constexpr ProgramRules kLixDatiRules{};

constexpr ProgramRules lixModRules()
{
    ProgramRules r;
    r.hasOverview = true;
    r.closeOrderNumbersOnAccept = false;
    r.loadCountReentersStoredLoads = true;
    r.generalDataClicks = GeneralDataClick::RestartLoadsOrEdit;
    r.kindButtonsShowStoredKind = true;
    r.reviewStoredBearings = true;
    r.sectionsShowStoredList = true;
    return r;
}
constexpr ProgramRules kLixModRules = lixModRules();

} // namespace

const ProgramRules& Form::rules() const { return lixMod() ? kLixModRules : kLixDatiRules; }

bool itemOpen(const Form& f) { return f.lixMod() && f.reviewMode == kReviewItemOpen; }

bool storedItemShown(const Form& f) { return f.lixMod() && f.reviewMode != kReviewEntry; }

bool abscissaCheckUnderWay(const Form& f)
{
    return f.lixMod() && f.abscissaCheckIndex >= 1 && f.abscissaCheckIndex <= f.data.loadCount;
}

bool sApri(Form& f)
{
    const ReadMode mode = f.lixMod() ? ReadMode::LixMod : ReadMode::LixDati;
    const ReadResult r = readDataFile(f.exchangePath, mode, f.data);
    if (r.ok)
        return true;
    // Started without the main program (or its file is damaged): nothing to enter.
    sScalV(f);
    f.lastKey = kLastKeyQuit;
    printAt(f, 50, kNotIndependent);
    f.setFocus("Text88");
    return false;
}

void sSalva(Form& f)
{
    f.surface.clear();
    if (f.fileStep != 2) {
        sLabNo(f);
        f.setCaption("Label82", siglaPrompt(f.data.sigla));
        f.setCaption("Text82", f.data.sigla);
        f.show("Label82");
        f.show("Text82");
        f.setFocus("Text82");
        return;
    }
    // Without 1 to 6 loading points the calculation cannot take the data set:
    // it goes back to Lix as not complete.
    if (!loadCountComplete(f.data))
        f.data.dataComplete = 0;
    const FileResult r = writeChildExchangeFile(f.data, f.exchangePath);
    if (!r.ok) {
        // The entered data exist only here: keep the program open on the sigla
        // so that Enter tries again.
        printAt(f, 50, kWriteFailed);
        printLower(f, 1, "   " + r.message);
        printLower(f, 1, kWriteRetry);
        f.writeFailed = true;
        f.setFocus("Text82");
        return;
    }
    f.written = true;
    f.quit = true;
}

void siglaEnter(Form& f)
{
    const std::string text = f.text("Text82");
    const SiglaVerdict verdict = checkSigla(text);
    if (!verdict.accepted) {
        f.setCaption("Label82", verdict.message);
        if (verdict.clearBox)
            f.setCaption("Text82", "");
        f.setFocus("Text82");
        return;
    }
    f.data.sigla = text;
    f.fileStep = 2;
    sSalva(f);
}

namespace {

// The next loading point: its kind buttons with its heading. A restarted entry
// of LixMod shows them enabled and none of them marked yet.
void nextLoadPoint(Form& f)
{
    f.loadIndex += 1;
    if (f.lixMod())
        for (int n = 1; n <= 5; ++n)
            f.c("Command", n).enabled = true;
    sCarDel(f);
    f.showChoiceButtons = kChoiceButtonsShow;
    if (f.lixMod())
        f.noKindHighlight = 1;
    sComm(f);
    if (f.lixMod())
        f.noKindHighlight = 0;
}

// A loading point is complete: the next point, or after the last one the
// bearings (LixDati) or the overview (LixMod).
void loadPointConfirmed(Form& f)
{
    ProjectData& d = f.data;
    f.loadInProgress = 0;
    if (f.loadIndex < d.loadCount) {
        nextLoadPoint(f);
        return;
    }
    d.geometryDone = 1;
    d.loadsDone = 1;
    f.loadIndex = 0;
    // The points of the data set are 1..6 whatever the count says.
    for (int i = 1; i <= d.loadCount && i <= 6; ++i)
        if (d.loadKind[i] > 0)
            d.hasGearLoads = 1;
    if (f.lixMod()) {
        sQuadro(f);
        return;
    }
    f.bearingStep = kStepArrangement;
    d.bearingKindS = 0;
    sCusc(f);
}

// Both bearings are complete (or the bearings are plain): LixDati goes on to
// the sections or the sigla, LixMod back to the overview where it came from it.
void bearingsConfirmed(Form& f)
{
    ProjectData& d = f.data;
    bearingsClosingSteps(f);
    if (f.lixMod()) {
        if (f.bearingReentry != 0 || d.variableCount != 0)
            sQuadro(f);
        return;
    }
    if (d.variableCount != 0) {
        d.dataComplete = 1;
        f.fileStep = 1;
        sSalva(f);
    } else if (d.dataComplete == 0) {
        sAssMf(f);
    } else {
        sSalva(f);
    }
}

// LixMod: the overview confirmed: the sigla, once the calculation can take the data set.
void overviewConfirmed(Form& f)
{
    ProjectData& d = f.data;
    if (!loadCountComplete(d)) {
        // The calculation could not take it: the number of points is corrected first.
        printAt(f, kIncompleteY, kIncompleteLoadCount);
        f.setFocus("Text88");
        return;
    }
    d.geometryDone = d.loadsDone = d.bearingsDone = 1;
    d.dataComplete = 1;
    f.fileStep = 1;
    sSalva(f);
}

// LixMod: an opened item (not the sections, not a restarted entry) confirmed.
void itemConfirmed(Form& f)
{
    // The opened bearing T may have been given the designation of S.
    if (f.reviewItem == kItemBearingT)
        copySIntoTOnEqualDesignation(f.data);
    sQuadro(f);
}

bool reviewButtonNumber(const std::string& control, int& n)
{
    n = controlNumber(control, "Command");
    return n >= kFirstReviewButton && n <= kLastReviewButton;
}

} // namespace

void command18Click(Form& f)
{
    ProjectData& d = f.data;
    // In LixDati new fields come up empty again; in LixMod fields shown again
    // keep their texts.
    if (!f.lixMod())
        f.keepTexts = 0;
    if (f.lixMod()) {
        if (f.reviewMode == kReviewItemOpen && f.abscissaCheckIndex > 0) {
            if (!startAbscissaCheck(f))
                sQuadro(f);
            return;
        }
        if (f.reviewMode == kReviewItemOpen && f.reviewItem == kItemSections) {
            sQuadro(f);
            return;
        }
        if (f.reviewMode == kReviewOverview) {
            overviewConfirmed(f);
            return;
        }
    }
    // A bearing entered again from S in LixMod goes on with the bearings.
    if (!f.lixMod() || f.bearingReentry == 0) {
        if (f.lixMod() && f.reviewMode == kReviewItemOpen) {
            itemConfirmed(f);
            return;
        }
        // A restarted entry of LixMod returns to the overview after its last point or bearing T.
        if (f.lixMod() && f.reviewMode == kReviewEntry && f.reviewItem > kItemNone &&
            (f.bearingIndex == 2 || f.loadIndex == d.loadCount)) {
            sQuadro(f);
            return;
        }
        if (f.loadIndex != 0) {
            loadPointConfirmed(f);
            return;
        }
    }
    if (f.bearingIndex == 2 || d.arrangement == ArrangementPlain) {
        bearingsConfirmed(f);
        return;
    }
    bearingSConfirmed(f);
}

bool reviewClick(Form& f, const std::string& control)
{
    int n = 0;
    if (!f.lixMod() || !reviewButtonNumber(control, n))
        return false;
    switch (n) {
    case 19:
    case 20:
        f.reviewItem = n == 19 ? kItemBearingS : kItemBearingT;
        f.reviewMode = kReviewItemOpen;
        f.bearingIndex = n == 19 ? 1 : 2;
        sAssCusc(f);
        break;
    case 27:
        invertTorques(f);
        break;
    case 28:
        invertHelices(f);
        break;
    case 29:
        f.reviewMode = kReviewItemOpen;
        f.reviewItem = kItemSections;
        sAssMf(f);
        break;
    default:  // 21..26: general data with loading point 1, or loading point 2..6
        f.reviewItem = itemOfPoint(n - 20);
        f.reviewMode = kReviewItemOpen;
        sAssCar(f);
        break;
    }
    return true;
}

void variablePointKindFixed(Form& f) { sGeomCar(f); }

void sectionsDone(Form& f)
{
    if (f.lixMod())
        sQuadro(f);
    else
        sSalva(f);
}

void abscissaCheckDone(Form& f)
{
    // The sections follow the span: they are checked next when there are any.
    if (f.data.sectionCount > 0) {
        f.reviewMode = kReviewItemOpen;
        f.reviewItem = kItemSections;
        sAssMf(f);
    } else {
        sQuadro(f);
    }
}

bool loadCountComplete(const ProjectData& d) { return d.loadCount >= 1 && d.loadCount <= 6; }

void restartOnExchangeFile(Form& f)
{
    // Everything but the surface (its device) and the screen metrics starts afresh.
    Form fresh(f.mode);
    fresh.exchangePath = f.exchangePath;
    fresh.surface = std::move(f.surface);
    const int width = f.screenWidthPx;
    f = std::move(fresh);
    firstDisplay(f, width);
    startProgram(f);
    if (f.lastKey == kLastKeyQuit)
        return;  // the file could not be read: the message of the failed start stands
    const std::string focus = f.focus;
    printAt(f, f.lixMod() ? kReadAgainModY : kReadAgainY, kReadAgain);
    f.setFocus(focus);
}

void startLixDati(Form& f)
{
    sComm(f);
    if (!sApri(f))
        return;
    sGeomCar(f);
}

void startProgram(Form& f)
{
    if (f.lixMod())
        startLixMod(f);
    else
        startLixDati(f);
}

void startLixMod(Form& f)
{
    if (!sApri(f))
        return;  // sApri shows the failed start; the next key ends the program
    sQuadro(f);
}

} // namespace lix::form
