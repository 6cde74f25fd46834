// Text pages of the main program: line positioning on the screen page and on printed pages.
#include "TextPage.h"

#include "Numbers.h"
#include "Results.h"
#include "Utf8.h"

#include <cmath>
#include <vector>

namespace lix {

namespace {

// Letters of the symbol font as Unicode Greek letters.
std::string greek(const std::string& c)
{
    static const char* const lower[26] = {
        "α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
        "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    static const char* const upper[26] = {
        "Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
        "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "ϒ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    std::string out;
    // Works byte by byte: the bytes of a multibyte UTF-8 character fall outside both ranges and
    // are copied unchanged, so "ab1" becomes "αβ1".
    for (char ch : c) {
        if (ch >= 'a' && ch <= 'z')
            out += lower[ch - 'a'];
        else if (ch >= 'A' && ch <= 'Z')
            out += upper[ch - 'A'];
        else
            out.push_back(ch);
    }
    return out;
}

} // namespace

double shownValue(double q)
{
    // NaN and infinities stop the page with an ArithmeticFault; any finite value is returned
    // unchanged.
    if (!std::isfinite(q))
        throw ArithmeticFault("valore senza rappresentazione nella pagina");
    return q;
}

TextPage::TextPage(Surface& screen, Printer& printer, const ProjectData& data)
    : screen_(screen), printer_(printer), data_(data)
{
}

Surface& TextPage::device()
{
    // Device 2 is the printer page; any other value means the screen.
    return st.outputDevice == 2 ? printer_.page() : screen_;
}

void TextPage::restoreTextFont()
{
    // The screen font depends on its width: up to 1000 px a fixed 10, wider screens baseFontSize +
    // 2 with the third argument true.
    if (st.outputDevice == 2)
        printer_.page().setFont("Arial", 11, false);
    else if (st.screenWidthPx <= 1000)
        screen_.setFont("Ms Sans Serif", 10, false);
    else
        screen_.setFont("Ms Sans Serif", st.baseFontSize + 2, true);
}

void TextPage::sScalV()
{
    // Screen pages use a 4.5-unit line, printed pages 4.3 (set in sPag).
    st.lineHeight = 4.5;
    st.outputDevice = 1;
    // Every screen page starts from the same pen, whatever the schema or a
    // diagram left on the surface before it.
    screen_.setLineWidth(1);
    screen_.setForeColor(kBlack);
    restoreTextFont();
    // 190 x 125 units, y downwards, left edge moved to -17.5.
    screen_.setScale(-17.5, 0, 172.5, 125);
    screen_.clear();
}

void TextPage::sL0y()
{
    // The pen moves down by lineStep × lineHeight; on paper, once it passes 265 the page is
    // closed. For example, printerY 263 with lineStep 1 and lineHeight 4.3 gives 267.3, so the
    // frame is closed half a line lower, at 269.45.
    if (st.outputDevice == 2) {
        st.printerY += st.lineStep * st.lineHeight;
        printer_.page().moveTo(0, st.printerY);
        if (st.printerY > 265) {
            // Close the frame of the page, end it and start the next one.
            st.printerY += 0.5 * st.lineHeight;
            Surface& p = printer_.page();
            p.line(-3, 15, -3, st.printerY);
            p.line(-3, st.printerY, 157, st.printerY);
            p.line(157, st.printerY, 157, 15);
            printer_.endPage();
            // pageBreak = 1 makes sPag draw the continuation band on the new page.
            st.pageBreak = 1;
            sPag();
        }
    } else {
        st.screenY += st.lineStep * st.lineHeight;
        screen_.moveTo(0, st.screenY);
    }
}

void TextPage::sLxy()
{
    // Moves to cursorX on the current line of whichever device is active.
    device().moveTo(st.cursorX, st.outputDevice == 2 ? st.printerY : st.screenY);
}

void TextPage::sLq(const std::string& c)
{
    Surface& s = device();
    const double y = st.outputDevice == 2 ? st.printerY : st.screenY;
    if (st.outputDevice == 2 || st.screenWidthPx <= 1000)
        s.setFont("Symbol", 12, false);
    else
        s.setFont("Symbol", st.baseFontSize + 3, true);
    // The letter is raised 0.4 units; afterwards the pen, but not cursorX, moves 2.8 (paper) or
    // 2.6 (screen) past it.
    s.printAt(st.cursorX, y - 0.4, greek(c));
    restoreTextFont();
    s.moveTo(st.cursorX + (st.outputDevice == 2 ? 2.8 : 2.6), y);
}

void TextPage::sDl(double q)
{
    const std::string text = fVqNoPad(shownValue(q));
    // n is the length of the fq0 text minus 1. cursorX moves left 1.9 per character beyond the
    // second, and stays moved: "123.45" gives n = 5 and a shift of 7.6. For n > 14 the shift is
    // fixed at 26.6, and for n of 0 or 1 there is none.
    const int n = static_cast<int>(generalText(fq0(q)).size()) - 1;
    if (n > 14)
        st.cursorX -= 26.6;
    else if (n >= 2)
        st.cursorX -= 1.9 * (n - 1);
    sLxy();
    print(text);
}

void TextPage::sSigla()
{
    // Characters are counted as UTF-8 characters, so a multibyte letter counts once toward the 90
    // and 70 limits.
    const std::vector<std::string> ch = utf8Characters(data_.sigla);
    st.siglaLine1.clear();
    st.siglaLine2.clear();
    if (ch.size() < 90) {
        st.siglaLine1 = data_.sigla;
        return;
    }
    std::size_t p = 0;  // 1-based position of the first blank at or after character 70
    for (std::size_t i = 69; i < ch.size(); ++i)
        if (ch[i] == " ") {
            p = i + 1;
            break;
        }
    for (std::size_t i = 0; i < ch.size(); ++i)
        (i < p ? st.siglaLine1 : st.siglaLine2) += ch[i];
}

void TextPage::sPag()
{
    st.outputDevice = 2;
    st.lineHeight = 4.3;
    sSigla();
    Surface& p = printer_.page();
    p.setFont("Arial", 11, false);
    p.setScale(-30, -10, 180, 287);
    p.setLineWidth(2);
    // The page number is increased before it is printed, so a count starting at 0 gives "pag.1" on
    // the first page.
    st.pageNumber += 1;

    // Header box from x −3 to 157 and y 8 to 16; the vertical at 140 separates the page-number
    // cell.
    p.line(-3, 8, 157, 8);
    p.line(157, 8, 157, 16);
    p.line(157, 16, -3, 16);
    p.line(-3, 16, -3, 8);
    p.line(140, 8, 140, 16);

    st.printerY = 10;
    p.printAt(5, 10, data_.variableCount != 0
                         ? "L I X   -   CARICHI RADIALI VARIABILI per durata dei cuscinetti imposta"
                         : "   L I X   -   Durata cuscinetti e calcolo momenti flettenti per carichi dati");
    st.cursorX = 143;
    p.printAt(143, 10, "pag." + generalText(st.pageNumber));

    st.printerY = 18;
    // A single sigla line is pushed 0.707 × 4.3 ≈ 3 units below y 18; two lines are printed at 18
    // and 22.3.
    st.lineStep = st.siglaLine2.empty() ? 0.707 : 0;
    sL0y();
    print(st.siglaLine1);
    if (!st.siglaLine2.empty()) {
        st.lineStep = 1;
        sL0y();
        print(st.siglaLine2);
    }

    if (st.pageBreak == 1) {
        st.pageBreak = 0;
        // On a continuation page a rule is drawn at 16 + 3 × 4.3 = 28.9, then "(seguito)" at 31,
        // then a second rule at 31 + 1.5 × 4.3 = 37.45.
        const double y = 16 + 3 * st.lineHeight;
        p.line(-3, y, 157, y);
        st.printerY = 31;
        st.lineStep = 0;
        sL0y();
        print("  (seguito)");
        st.lineStep = 1.5;
        sL0y();
        p.line(-3, st.printerY, 157, st.printerY);
    }
    // sL0y called inside sPag cannot start another page, because printerY here is far below 265.
    st.lineStep = 0.5;
    sL0y();
}

void TextPage::print(const std::string& text)
{
    device().print(text);
}

void TextPage::printAtX(double x, const std::string& text)
{
    // cursorX keeps x after the call, so later sLxy calls use the same column.
    st.cursorX = x;
    sLxy();
    print(text);
}

} // namespace lix
