// Text pages of the main program: line positioning on the screen page and on printed pages.
#include "TextPage.h"

#include "Numbers.h"
#include "Results.h"
#include "TextWidth.h"
#include "Utf8.h"

#include <algorithm>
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

// Right edge of the text lines, the frame of the printed page.
constexpr double kFrameRight = 157;
// Room left between a text and a line or the frame to its right.
constexpr double kClearance = 0.5;
// Smallest size a text is set in to fit its place.
constexpr double kSmallestSize = 1;

std::string withoutTrailingBlanks(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace

UserScale screenPageScale()
{
    // 190 x 125 units, y downwards, left edge moved to -17.5.
    return UserScale{-17.5, 0, 190, 125};
}

UserScale printedPageScale()
{
    // A4 in millimetres, top edge moved to -10 and left edge to -30.
    return UserScale{-30, -10, 210, 297};
}

void screenLineFeed(Surface& screen, double& screenY, double lineStep, double lineHeight)
{
    screenY += lineStep * lineHeight;
    screen.moveTo(0, screenY);
}

void screenTab(Surface& screen, double x, double screenY) { screen.moveTo(x, screenY); }

void fitTextsToTheirPlaces(std::vector<DrawOp>& ops, const UserScale& page, const DeviceMetrics& device)
{
    for (DrawOp& t : ops) {
        if (t.kind != DrawOp::Text || !(t.scale == page))
            continue;
        const std::string shown = withoutTrailingBlanks(t.text);
        if (shown.empty())
            continue;
        const bool letter = t.font.name == "Symbol";
        const double em = emHeight(t.font, page, device);
        double limit = kFrameRight - kClearance;
        for (const DrawOp& u : ops) {
            if (&u == &t || !(u.scale == page) || u.x1 <= t.x1)
                continue;
            if (u.kind == DrawOp::Text && !u.text.empty() && std::fabs(u.y1 - t.y1) <= 1 && !letter)
                limit = std::min(limit, u.x1);
            // A vertical line across the letters of the text (not only its leading).
            if (u.kind == DrawOp::Line && u.x1 == u.x2 && std::max(u.y1, u.y2) >= t.y1 + 0.2 * em &&
                std::min(u.y1, u.y2) <= t.y1 + 0.9 * em)
                limit = std::min(limit, u.x1 - kClearance);
        }
        const double room = limit - t.x1;
        const double width = textWidth(t.font, shown, page, device);
        if (width <= room || room <= 0)
            continue;
        Font f = t.font;
        f.size = std::max(kSmallestSize, std::floor(t.font.size * room / width * 10) / 10);
        while (f.size > kSmallestSize && textWidth(f, shown, page, device) > room)
            f.size = std::max(kSmallestSize, f.size - 0.1);
        t.font.size = f.size;
    }
}

double shownValue(double q)
{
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
    return st.outputDevice == 2 ? printer_.page() : screen_;
}

Font TextPage::textFont() const
{
    if (st.outputDevice == 2)
        return Font{"Arial", 11, false};
    if (st.screenWidthPx <= 1000)
        return Font{"Ms Sans Serif", 10, false};
    return Font{"Ms Sans Serif", static_cast<double>(st.baseFontSize + 2), true};
}

void TextPage::restoreTextFont()
{
    const Font f = textFont();
    device().setFont(f.name, f.size, f.bold);
}

void TextPage::sScalV()
{
    st.lineHeight = kScreenLineHeight;
    st.outputDevice = 1;
    // Every screen page starts from the same pen, whatever the schema or a
    // diagram left on the surface before it.
    screen_.setLineWidth(1);
    screen_.setForeColor(kBlack);
    restoreTextFont();
    screen_.setScale(screenPageScale());
    screen_.clear();
}

void TextPage::sL0y()
{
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
            endPrintedPage();
            st.pageBreak = 1;
            sPag();
        }
    } else {
        screenLineFeed(screen_, st.screenY, st.lineStep, st.lineHeight);
    }
}

void TextPage::sLxy()
{
    if (st.outputDevice == 2)
        printer_.page().moveTo(st.cursorX, st.printerY);
    else
        screenTab(screen_, st.cursorX, st.screenY);
}

void TextPage::sLq(const std::string& c)
{
    Surface& s = device();
    const double y = st.outputDevice == 2 ? st.printerY : st.screenY;
    if (st.outputDevice == 2 || st.screenWidthPx <= 1000)
        s.setFont("Symbol", 12, false);
    else
        s.setFont("Symbol", st.baseFontSize + 3, true);
    s.printAt(st.cursorX, y - 0.4, greek(c));
    restoreTextFont();
    s.moveTo(st.cursorX + (st.outputDevice == 2 ? 2.8 : 2.6), y);
}

void TextPage::sDl(double q)
{
    const std::string text = fVqNoPad(shownValue(q));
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
    const std::vector<std::string> ch = utf8Characters(data_.sigla);
    st.siglaLine1.clear();
    st.siglaLine2.clear();
    if (ch.size() < 90) {
        st.siglaLine1 = data_.sigla;
        splitSiglaByWidth();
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

void TextPage::splitSiglaByWidth()
{
    // A sigla of one line that would run past the frame: the first line ends
    // at the last blank that keeps it inside, or, in a word too long for a
    // line, at the last character that fits.
    const Font font = textFont();
    const UserScale scale = st.outputDevice == 2 ? printedPageScale() : screenPageScale();
    const DeviceMetrics dev = device().device();
    const double room = kFrameRight - kClearance;
    if (textWidth(font, withoutTrailingBlanks(st.siglaLine1), scale, dev) <= room)
        return;
    const std::vector<std::string> ch = utf8Characters(st.siglaLine1);
    std::size_t fits = 0;  // characters that fit on the line
    std::string head;
    while (fits < ch.size() && textWidth(font, withoutTrailingBlanks(head + ch[fits]), scale, dev) <= room)
        head += ch[fits++];
    if (fits == 0)
        return;  // not even one character: the line is set smaller instead
    std::size_t p = fits;
    for (std::size_t i = fits; i > 1; --i)
        if (ch[i - 1] == " ") {
            p = i;
            break;
        }
    std::string first, rest;
    for (std::size_t i = 0; i < ch.size(); ++i)
        (i < p ? first : rest) += ch[i];
    st.siglaLine1 = first;
    st.siglaLine2 = rest;
}

void TextPage::sPag()
{
    st.outputDevice = 2;
    st.lineHeight = 4.3;
    sSigla();
    Surface& p = printer_.page();
    p.setFont("Arial", 11, false);
    p.setScale(printedPageScale());
    p.setLineWidth(2);
    st.pageNumber += 1;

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
    st.lineStep = 0.5;
    sL0y();
}

void TextPage::endPrintedPage()
{
    if (!printer_.hasOpenPage())
        return;
    const DeviceMetrics dev = printer_.page().device();
    printer_.endPage([&dev](std::vector<DrawOp>& ops) { fitTextsToTheirPlaces(ops, printedPageScale(), dev); });
}

void TextPage::print(const std::string& text)
{
    device().print(text);
}

void TextPage::printAtX(double x, const std::string& text)
{
    st.cursorX = x;
    sLxy();
    print(text);
}

} // namespace lix
