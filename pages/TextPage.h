// Text pages of the main program: line positioning on the screen page and on printed pages.
#pragma once

#include "Printer.h"
#include "ProjectData.h"
#include "Surface.h"

#include <string>
#include <vector>

namespace lix {

struct OutputState {
    int outputDevice = 1;      // 1 screen, 2 printer
    double lineHeight = 4.5;   // 4.5 on the screen page, 4.3 on a printed page
    double lineStep = 0;       // lines the next line feed moves down
    double screenY = 0;
    double printerY = 0;
    double cursorX = 0;
    int pageNumber = 0;
    int pageBreak = 0;
    std::string siglaLine1;
    std::string siglaLine2;
    // Screen width in pixels and the base font size derived from it at start-up.
    int screenWidthPx = 1280;
    int baseFontSize = 12;
};

// q itself when a page can show it. A value that is infinite or not a number
// has no text: the output ends with an ArithmeticFault, as a fault of the
// calculation ends it, and the caller shows its error screen.
double shownValue(double q);

// User scales of the text pages: the screen page (x -17.5 .. 172.5, y 0 .. 125)
// and the printed page (x -30 .. 180, y -10 .. 287, millimetres).
UserScale screenPageScale();
UserScale printedPageScale();

// Line positioning of the screen page, written once for the main program's
// text pages and the entry form of LixDati and LixMod (which use the screen only).
constexpr double kScreenLineHeight = 4.5;
// Line feed: screenY moves lineStep line heights down and the position goes
// to x = 0 on that line.
void screenLineFeed(Surface& screen, double& screenY, double lineStep, double lineHeight);
// The position goes to x on the line at screenY.
void screenTab(Surface& screen, double x, double screenY);

// Sets every text of a text page (the ops drawn under page) that would run past
// its place in a smaller size of its font, just small enough to fit. A text's
// place ends where the next text of its line begins, at a vertical line drawn
// across it, and at the right edge of the frame (x = 157). The Greek letter
// that heads a label and the label read as one symbol: the letter's place is
// not cut short by its label. device is the one the page is drawn on.
void fitTextsToTheirPlaces(std::vector<DrawOp>& ops, const UserScale& page, const DeviceMetrics& device);

// Line positioning on the screen page (x -17.5 .. 172.5, y 0 .. 125 downwards)
// and on the printed page (x -30 .. 180, y -10 .. 287 downwards, millimetres).
class TextPage {
public:
    TextPage(Surface& screen, Printer& printer, const ProjectData& data);

    OutputState st;

    // Screen page set-up: line height, pen (width 1, black), screen font,
    // scale, device 1, clear.
    void sScalV();
    // Line feed by lineStep lines on the active device (page break on paper past 265).
    void sL0y();
    // Current position to (cursorX, current line) on the active device.
    void sLxy();
    // Greek letter c ("a", "d", "h", "D") at cursorX in the symbol font.
    void sLq(const std::string& c);
    // Number right-aligned on its last integer digit at cursorX (cursorX changes).
    void sDl(double q);
    // Start of a printed page with its header.
    void sPag();
    // Ends the printed page under way, its texts fitted to their places.
    void endPrintedPage();
    // Splits the sigla into siglaLine1 / siglaLine2: by count (90 characters or
    // more), and a sigla of one line also where it would run past the frame in
    // the text font of the active device.
    void sSigla();

    // The surface of the active device.
    Surface& device();
    Surface& screen() { return screen_; }
    Printer& printer() { return printer_; }
    // Prints text at the current position of the active device.
    void print(const std::string& text);
    // cursorX := x, tab there and print.
    void printAtX(double x, const std::string& text);
    // The text font of the active device (screen font of sScalV or "Arial" 11).
    void restoreTextFont();
    Font textFont() const;

private:
    void splitSiglaByWidth();

    Surface& screen_;
    Printer& printer_;
    const ProjectData& data_;
};

} // namespace lix
