// Painting a display list with QPainter: screen widgets, PDF pages and printer pages.
#pragma once

#include "Surface.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace lix {

// Family list for a font name of the drawings: "Ms Sans Serif" becomes a plain
// sans, "Symbol" a font with Greek letters, other names go to fontconfig with
// a metric twin behind them ("Arial" -> Liberation Sans, ...).
QStringList qtFontFamilies(const std::string& name);

// A QFont for a font of the display list, size in points (Qt converts points at
// the DPI of the device the font is used on).
QFont qtFont(const Font& f);
QFont qtFont(const std::string& name, double pointSize, bool bold);

// Device point of a user point drawn under scale s into the device rectangle area.
QPointF toDevice(const UserScale& s, const QRectF& area, double x, double y);

// Replays ops into the device rectangle area. Coordinates are mapped by each
// op's own scale; text and line widths are not scaled with the coordinates.
// penUnit is the device size of one line-width unit (1 pixel on the screen).
void paintOps(QPainter& p, const std::vector<DrawOp>& ops, const QRectF& area, double penUnit);

} // namespace lix
