// Load diagrams: admissible variable radial load over the angle, on a logarithmic scale, on screen and paper.
#pragma once

#include "ProjectData.h"
#include "Surface.h"
#include "TextPage.h"

namespace lix {

// Label of the grid line at log10 L = j / 10: the preferred number of the R10
// series (1; 1.25; 1.6; 2; 2.5; 3.15; 4; 5; 6.3; 8 times a power of ten).
// Indices 0..15 are rounded to one decimal (1.3, 3.2, 12.5, 31.5), higher ones
// to whole numbers; below 0 the series goes on with two significant digits
// (0.8, 0.63, ..., 0.13, 0.1, 0.08, ...).
double r10Label(int j);

// Logarithmic load axis of one diagram: the box spans log10 L from t to u.
struct LoadAxis {
    double t = 0;
    double u = 0;
    int gridLines = 0;   // inner horizontal lines, every tenth of a decade
    int firstLabel = 0;  // tenth-of-decade index of the bottom edge
    int lastLabel = 0;   // index of the top inner line
    // Height of a load in the box (0 .. 350).
    double y(double load) const;
    // Height of the n-th line above the bottom edge.
    double lineY(int n) const;
};

// Axis for the smallest and largest load of the table drawn (both > 0).
LoadAxis loadAxis(double lmin, double lmax);

// Smallest and largest entry of the table of diagram 1 (varLoad1) or 2
// (varLoad2): indices 0..73, or 0..36 when directionState is 0. Throws
// std::runtime_error when an entry is 0 or less, or not finite: it has no place
// on a logarithmic axis.
void diagramRange(const ProjectData& d, int which, double& lmin, double& lmax);

// Printed layouts: one diagram in the larger layout, or two one above the other.
UserScale printedDiagramScale(int which, bool twoDiagrams);
UserScale screenDiagramScale();

// Draws diagram 1 or 2 on the screen page (cleared) or on the printed page
// under way, in the scale already set for the printer.
void drawDiagramScreen(const ProjectData& d, TextPage& page, int which);
void drawDiagramPrinted(const ProjectData& d, TextPage& page, int which);

// Printed diagrams: one page with its header, frame and rules and the diagram
// of each variable-load point, ended on page.printer(). Throws
// std::runtime_error, beginning no page, when a table entry has no place on
// the axis (diagramRange).
void printDiagrams(const ProjectData& d, TextPage& page);

// The two choices of the diagram command ("1" screen, "2" paper), on the
// screen page already set up.
void drawDiagramChoice(const ProjectData& d, TextPage& page);

} // namespace lix
