// Program flow of the entry form: reading and writing the exchange file, the
// sigla of the data set, the start of LixDati and its confirmation button.
#include "Form.h"

#include "DataFile.h"

namespace lix::form {

namespace {

const char* const kNotIndependent = "   Programma non indipendente. Battere un tasto qualunque per uscire.";
const char* const kSiglaConfirm = "  SIGLA (Invio se va bene, o correggere e Invio)";
const char* const kSiglaNew = "  SIGLA (Invio a vuoto se non si dà)";
const char* const kSiglaNoQuotes = " Sigla  -   NIENTE VIRGOLETTE !";
const char* const kWriteFailed = "   Il file WXY non è stato scritto: ";
const char* const kWriteRetry = "   Invio sulla sigla per riprovare, Esc per uscire senza salvare.";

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
            f.showChoiceButtons = 1;
            sComm(f);
            return;
        }
        d.geometryDone = 1;
        d.loadsDone = 1;
        f.loadIndex = 0;
        f.bearingStep = 0;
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

void startLixDati(Form& f)
{
    sComm(f);
    if (!sApri(f))
        return;
    sGeomCar(f);
}

} // namespace lix::form
