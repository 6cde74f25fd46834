// Report content written once for both devices: the blocks shared by the screen pages and the printed pages.
#pragma once

#include "ProjectData.h"
#include "Results.h"
#include "TextPage.h"

#include <string>

namespace lix::report {

// Number texts of the report: rounded as named, then the display text.
std::string fmtI(double q);
std::string fmtD1(double q);
std::string fmtD2(double q);
std::string fmtD3(double q);
std::string fmtD4(double q);
std::string fmtD5(double q);
std::string fmtS4(double q);
std::string fmtS5(double q);
std::string fmtRaw(double q);

// Line positioning on the active device of a text page (screen or paper), for
// the report of a data set and the results of its calculation.
class Writer {
public:
    Writer(const ProjectData& d, const CalcResults& r, TextPage& tp) : d(d), r(r), tp(tp) {}

    const ProjectData& d;
    const CalcResults& r;
    TextPage& tp;

    bool paper() const { return tp.st.outputDevice == 2; }
    Surface& dev() { return tp.device(); }
    double y() const { return paper() ? tp.st.printerY : tp.st.screenY; }
    void setY(double v) { (paper() ? tp.st.printerY : tp.st.screenY) = v; }
    double lineHeight() const { return tp.st.lineHeight; }

    // Line feed of n line heights; x back to 0.
    void step(double n);
    // Text starting at x on the current line.
    void at(double x, const std::string& text);
    // Greek letter ("a", "d", "h", "D") at x, then text right after it.
    void greek(double x, const char* letter, const std::string& text);
    // Number right-aligned on its last integer digit at x.
    void number(double x, double q);
    // Horizontal line across the text width at the current line.
    void rule();
    void line(double x1, double y1, double x2, double y2);
    // Text size: the screen keeps its font name and weight, paper prints Arial.
    void fontSize(double screenSize, double paperSize);
};

// Four lines of general data; the first one after a feed of firstStep.
void generalData(Writer& w, double firstStep);
// Heading of the loading points (with or without the required life).
void loadHeading(Writer& w);
// Block of loading point i.
void loadBlock(Writer& w, int i);
// Required life line (variable loads), after a feed of 1.5.
void requiredLifeLine(Writer& w);

// Plain bearings: the heading lines of the bearing data (first line at the current line).
void plainBearingHeading(Writer& w);
// Plain bearings: "CARICHI SUI CUSCINETTI" and the radial loads (first line at the current line).
void plainBearingLoads(Writer& w);
// Rolling bearings: heading, arrangement and the data rows of S and T.
void rollingBearingData(Writer& w);
// Results with fixed loads: equivalent loads and lives by both methods,
// the axial-thrust block with arrangement 4, the line between the columns.
void fixedResults(Writer& w);
// Axial thrust on the shaft (first line at the current line).
void axialThrust(Writer& w);
// Bending moments: headings and every section of r.sections (headings start at
// the current line). A moment fault of the calculation (r.momentFault) is
// thrown where its section would stand.
void bendingMoments(Writer& w);
// Variable-load tables, both senses of rotation, starting at the current line;
// the line between the halves runs from topY down.
void variableTables(Writer& w, double topY);

} // namespace lix::report
