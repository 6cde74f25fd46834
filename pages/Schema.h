// The dimensioned shaft schema: side view with bearings and loading points, cross-section with the load angles.
#pragma once

#include "ProjectData.h"
#include "Surface.h"
#include "TextPage.h"

#include <string>
#include <vector>

namespace lix {

// Horizontal placement of the side view: x(z) = 25 + (z - zmin) * g, g = 250 / (zmax - zmin).
struct SchemaGeometry {
    double zmin = 0, zmax = 0, g = 0;
    double x(double z) const { return 25 + (z - zmin) * g; }
    double xS() const { return x(0); }
    double xT(double span) const { return xS() + span * g; }
};

// Throws std::runtime_error when loadCount is outside 1..6 or the side view has
// no length (span and every abscissa 0): there is nothing to scale.
SchemaGeometry schemaGeometry(const ProjectData& d);

// A fixed loading point of the cross-section: its number and its angle (alfa_k,
// plus 360 when negative).
struct SectionAngle {
    int point = 0;
    double angle = 0;
};

// The fixed points in drawing order: increasing angle, equal angles in point
// order; the variable-load points are left out.
std::vector<SectionAngle> sortedSectionAngles(const ProjectData& d);

// Pens and fonts of one output device.
struct SchemaStyle {
    bool frame = false;          // frame around the figure (screen only)
    double frameWidth = 2;
    double normalWidth = 1;
    double shaftWidth = 5;
    double barWidth = 3;
    Font firstFont;              // font of the axis and bearing letters
};

// Style of the screen for a screen width in pixels and base font size.
SchemaStyle screenSchemaStyle(int screenWidthPx, int baseFontSize);
// Style of the printed page.
SchemaStyle printerSchemaStyle();

// User scales of the figure: screen x -40 .. 680, y 248 .. -248; the printed
// page x -133 .. 757, y 14270/33 .. -27310/33 (about 4.24 units per mm, the
// figure landing between the rules at 50 and 141 mm of the page text).
UserScale screenSchemaScale();
UserScale printerSchemaScale();

// Draws the figure on s in the scale already set.
void drawSchema(Surface& s, const ProjectData& d, const SchemaStyle& style);

// The schema on the screen page: clears the screen, device 1, screen scale and style.
void showSchema(const ProjectData& d, TextPage& page);

// The schema on the printed page under way (a fresh page; the printed report
// then starts the same page with its header, printReport).
void printSchema(const ProjectData& d, TextPage& page);

} // namespace lix
