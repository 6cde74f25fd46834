// Program flow of the entry form: reading and writing the exchange file, the
// sigla of the data set, the start of LixDati and its confirmation button.
#include "Form.h"

#include "Cp1252.h"
#include "DataFile.h"

#include <utility>

namespace lix::form {

namespace {

const char* const kNotIndependent = "   Programma non indipendente. Battere un tasto qualunque per uscire.";
const char* const kSiglaConfirm = "  SIGLA (Invio se va bene, o correggere e Invio)";
const char* const kSiglaNew = "  SIGLA (Invio a vuoto se non si dà)";
const char* const kSiglaNoQuotes = " Sigla  -   NIENTE VIRGOLETTE !";
// A character that the exchange file (Windows-1252) cannot carry, named after the text.
const char* const kSiglaBadCharacter = " Sigla  -   CARATTERE NON AMMESSO: ";
const char* const kSiglaBadCharacterAlone = " Sigla  -   CARATTERE NON AMMESSO !";
const char* const kWriteFailed = "   Il file WXY non è stato scritto: ";
const char* const kWriteRetry = "   Invio sulla sigla per riprovare, Esc per uscire senza salvare.";
const char* const kReadAgain = "   I dati sono stati riletti dal file WXY.";
// Where the line of the reload goes: LixDati's message line, below the overview in LixMod.
constexpr double kReadAgainY = 50;
constexpr double kReadAgainModY = 117;

} // namespace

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
        f.setCaption("Label82", f.data.sigla.empty() ? kSiglaNew : kSiglaConfirm);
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
    if (text.find('"') != std::string::npos) {
        f.setCaption("Label82", kSiglaNoQuotes);
        f.setCaption("Text82", "");
        f.setFocus("Text82");
        return;
    }
    // Refused at once, the box kept for correction: the write would fail on it.
    std::string cp1252, bad;
    const bool lineBreak = text.find_first_of("\r\n") != std::string::npos;
    if (lineBreak || !utf8ToCp1252(text, cp1252, bad)) {
        // The character by name where it can be shown (a broken sequence cannot).
        std::string name = lineBreak ? "a capo" : bad;
        if (!name.empty() && name[0] == '\\')
            name.clear();
        f.setCaption("Label82", name.empty() ? kSiglaBadCharacterAlone : kSiglaBadCharacter + name);
        f.setFocus("Text82");
        return;
    }
    f.data.sigla = text;
    f.fileStep = 2;
    sSalva(f);
}

void confirmLixDati(Form& f)
{
    ProjectData& d = f.data;
    f.keepTexts = 0;
    if (f.loadIndex != 0) {
        // A loading point is complete.
        f.loadInProgress = 0;
        if (f.loadIndex < d.loadCount) {
            f.loadIndex += 1;
            sCarDel(f);
            f.showChoiceButtons = kChoiceButtonsShow;
            sComm(f);
            return;
        }
        d.geometryDone = 1;
        d.loadsDone = 1;
        f.loadIndex = 0;
        f.bearingStep = kStepArrangement;
        for (int i = 1; i <= d.loadCount && i <= 6; ++i)
            if (d.loadKind[i] > 0)
                d.hasGearLoads = 1;
        d.bearingKindS = 0;
        sCusc(f);
        return;
    }
    if (f.bearingIndex == 2 || d.arrangement == ArrangementPlain) {
        bearingsClosingSteps(f);
        if (d.variableCount != 0) {
            d.dataComplete = 1;
            f.fileStep = 1;
            sSalva(f);
        } else if (d.dataComplete == 0) {
            sAssMf(f);
        } else {
            sSalva(f);
        }
        return;
    }
    bearingSConfirmed(f);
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
    if (f.lixMod())
        startLixMod(f);
    else
        startLixDati(f);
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

} // namespace lix::form
