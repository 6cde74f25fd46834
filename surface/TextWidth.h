// Widths of texts as the renderer sets them, measured without a display.
#pragma once

#include "Surface.h"

#include <string>

namespace lix {

// Sum of the advance widths of the characters of text (UTF-8) in font f, in
// ems, without kerning. The advances are those of the faces the renderer uses
// for the font names of the drawings: Liberation Sans for "Ms Sans Serif",
// "Arial" and unknown names, Liberation Serif for "Times New Roman" (metric
// twins of the Windows fonts) and DejaVu Sans for "Symbol". A character
// missing from the tables counts as wide as the widest one of its face.
double textEms(const Font& f, const std::string& text);

// Width in user units of text drawn in font f under scale on a device of the
// given size: an upper bound of the width the renderer draws (kerning only
// narrows a text; advances hinted to whole pixels may each grow by half a
// pixel, which is allowed for).
double textWidth(const Font& f, const std::string& text, const UserScale& scale, const DeviceMetrics& device);

// The same on the surface s, under its scale and on its device.
double textWidth(const Surface& s, const Font& f, const std::string& text);

// Height of one em of font f in user units of scale (positive also when y
// grows upwards).
double emHeight(const Font& f, const UserScale& scale, const DeviceMetrics& device);

} // namespace lix
