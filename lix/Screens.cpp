// Fixed screens of the main program: title panel, start-up lines, help page, error screen, messages.
#include "Screens.h"

#include "DataFile.h"
#include "Menu.h"

namespace lix {

// The panel is drawn on a 210 x 148.5 scale: the frame sits 10 units inside each edge, the box
// spans x 31 to 179 and y 35 to 113.5, and the rule at y 60 cuts a 25-unit band from the top of
// the box.
void sMaschera(Surface& s)
{
    s.setScale(0, 0, 210, 148.5);
    s.setLineWidth(2);
    s.setForeColor(Color{150, 255, 255});
    s.setBackColor(kBlack);
    s.clear();
    s.rect(10, 10, 200, 138.5);
    const Color blue{0, 0, 200};
    const Color yellow{255, 240, 0};
    s.box(31, 35, 179, 113.5, blue);
    s.setForeColor(yellow);
    s.rect(31, 35, 179, 113.5);
    s.line(31, 60, 179, 60);
}

// Line width 1 is the same pen width that sScalV sets for every screen page.
void endMaschera(Surface& s)
{
    s.setForeColor(kBlack);
    s.setBackColor(kWindowColor);
    s.setLineWidth(1);
    s.clear();
}

// With lineStep 0, sL0y adds nothing to screenY, so the pen lands exactly on y; for y = 65 it goes
// to (0, 65).
void printMessageAt(LixState& st, double y, const std::string& text)
{
    TextPage& tp = st.page;
    tp.sScalV();
    tp.st.screenY = y;
    tp.st.lineStep = 0;
    tp.sL0y();
    tp.print(text);
}

void printStartupLines(LixState& st)
{
    printMessageAt(st, 65, msg::kStartup1);
    // 1.25 of the 4.5-unit screen line below the first one: 65 + 1.25 × 4.5 = 70.625.
    st.page.st.lineStep = 1.25;
    st.page.sL0y();
    st.page.print(msg::kStartup2);
}

// The text is placed with printAt at column 16, and sL0y only advances screenY; the lines fall at
// 70, 75.625 and, with a reason, 81.25.
void sErrorScreen(LixState& st, const std::string& reason)
{
    TextPage& tp = st.page;
    tp.sScalV();
    Surface& s = tp.screen();
    const double x = s.columnX(16);
    tp.st.screenY = 70;
    tp.st.lineStep = 0;
    tp.sL0y();
    s.printAt(x, tp.st.screenY, msg::kError1);
    tp.st.lineStep = 1.25;
    tp.sL0y();
    s.printAt(x, tp.st.screenY, msg::kError2);
    if (!reason.empty()) {
        tp.sL0y();
        s.printAt(x, tp.st.screenY, reason);
    }
    // Both codes are reset so that the abandoned command takes no further step after the error
    // screen.
    st.commandCode = kNoCommand;
    st.pendingStep = kNothingPending;
}

// CommandFailure is tested first; any exception that is neither of the two types gets the general
// line.
std::string failureReason(const std::exception& e, const ProjectData& d)
{
    if (dynamic_cast<const CommandFailure*>(&e))
        return e.what();
    if (dynamic_cast<const ArithmeticFault*>(&e)) {
        // The lives divide by the speed: say which datum it is.
        const std::string what = e.what();
        const std::string life = ": durata";
        // The suffix is only added when the speed is 0 and the message ends in ": durata", e.g.
        // "…: durata" becomes "…: durata (velocità di rotazione nulla)".
        if (d.speed == 0 && what.size() >= life.size() &&
            what.compare(what.size() - life.size(), life.size(), life) == 0)
            return what + msg::kSpeedZero;
        return what;
    }
    return msg::kUnexpectedFailure;
}

void sHelp(LixState& st)
{
    static const char* const lines[] = {
        "Il programma  Lix  tratta qualunque tipo di cuscinetti con due distinti obiettivi.",
        "",
        "   1)  Dati i carichi, calcolare la durata dei cuscinetti. Se richiesti, si calcolano",
        "anche i momenti flettenti nelle sezioni indicate dall'utente.",
        "La durata dei cuscinetti è calcolata anche per centri di spinta valutati con un",
        "procedimento dell'autore, alternativa prudente specie per campate corte.",
        "",
        "   2)  Prefissata la durata voluta, calcolare i carichi radiali ammissibili in una",
        "o due sezioni, ad esempio sulle sporgenze d'albero, in funzione dell'angolo",
        "di applicazione. E' possibile tabularli o diagrammarli nell'arco di 360°.",
        "I diagrammi sono disabilitati se il carico è nullo in alcune posizioni angolari.",
        "",
        "Per informazioni d'uso dettagliate si chiami il file HelpLix.",
        "",
    };
    sCommNo(st);
    TextPage& tp = st.page;
    // sScalV clears the surface and resets pen and font; the scale is then switched to 297 x 210
    // for the page.
    tp.sScalV();
    Surface& s = tp.screen();
    tp.st.screenY = 5;
    tp.st.lineStep = 0;
    tp.sL0y();
    s.setScale(0, 0, 297, 210);
    double y = 5;
    // Each line's y comes from currentY after the previous print, so the spacing is the surface's
    // own line advance and the empty strings leave blank lines.
    for (const char* line : lines) {
        s.printAt(s.columnX(8), y, line);
        y = s.currentY();
    }
    // The closing prompt goes 8 units below where the last line left the pen.
    y += 8;
    s.printAt(s.columnX(50), y, "Click o Invio per cancellare.");
}

void sAllDel(LixState& st)
{
    // The exchange file is kept while the input command is under way and deleted in every other
    // case.
    if (st.commandCode != kCmdInput)
        deleteExchangeFile();
    clearProjectData(st.data);
    st.page.st.siglaLine1.clear();
    st.page.st.siglaLine2.clear();
}

void clearForReading(LixState& st)
{
    // The variable-load fields are zeroed here before sAllDel clears the rest of the data set.
    st.data.variableCount = 0;
    st.data.variableIndex1 = 0;
    st.data.variableIndex2 = 0;
    sAllDel(st);
}

} // namespace lix
