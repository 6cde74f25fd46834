// Painting a display list with QPainter: screen widgets, PDF pages and printer pages.
#include "QtRender.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace lix {

namespace {

QString lower(const std::string& s)
{
    // Names are trimmed and lower-cased, so " Arial " and "ARIAL" pick the same list.
    return QString::fromStdString(s).trimmed().toLower();
}

QColor qtColor(const Color& c)
{
    return QColor(c.r, c.g, c.b);
}

QPen pen(const DrawOp& op, double penUnit)
{
    QPen p(qtColor(op.color));
    // The width is at least one unit before scaling: width 0.5 at pen unit 2 gives 2 device units.
    // Only widths above 1 get round caps.
    p.setWidthF(std::max(1.0, op.lineWidth) * penUnit);
    p.setCapStyle(op.lineWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

} // namespace

QStringList qtFontFamilies(const std::string& name)
{
    const QString n = lower(name);
    // An empty name falls back to the same sans list as "Ms Sans Serif".
    if (n == "ms sans serif" || n.isEmpty())
        return {"Liberation Sans", "Arial", "DejaVu Sans", "Sans Serif"};
    if (n == "symbol")
        return {"DejaVu Sans", "Liberation Sans", "Sans Serif"};
    if (n == "arial")
        return {"Arial", "Liberation Sans", "DejaVu Sans"};
    if (n == "times new roman")
        return {"Times New Roman", "Liberation Serif", "DejaVu Serif"};
    // An unknown name is kept as given, untrimmed, and put first, with sans faces behind it.
    return {QString::fromStdString(name), "Liberation Sans", "DejaVu Sans"};
}

QFont qtFont(const std::string& name, double pointSize, bool bold)
{
    QFont f;
    f.setFamilies(qtFontFamilies(name));
    // A zero or negative size becomes 10 points.
    f.setPointSizeF(pointSize > 0 ? pointSize : 10);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont qtFont(const Font& f)
{
    return qtFont(f.name, f.size, f.bold);
}

QPointF toDevice(const UserScale& s, const QRectF& area, double x, double y)
{
    // A zero width or height counts as 1, so the division cannot be by zero. Example: left 0,
    // width 100, area width 2480 and x = 50 map to 1240.
    const double w = s.width != 0 ? s.width : 1;
    const double h = s.height != 0 ? s.height : 1;
    return QPointF(area.left() + (x - s.left) / w * area.width(),
                   area.top() + (y - s.top) / h * area.height());
}

void paintOps(QPainter& p, const std::vector<DrawOp>& ops, const QRectF& area, double penUnit)
{
    // save() and the restore() at the end leave the caller's pen, brush, font and hints as they
    // were.
    p.save();
    // Crisp one-pixel lines as the layouts were drawn for; smooth text.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBackgroundMode(Qt::TransparentMode);
    for (const DrawOp& op : ops) {
        const QPointF a = toDevice(op.scale, area, op.x1, op.y1);
        const QPointF b = toDevice(op.scale, area, op.x2, op.y2);
        switch (op.kind) {
        case DrawOp::Line:
            p.setPen(pen(op, penUnit));
            p.drawLine(a, b);
            break;
        case DrawOp::Rect:
            p.setPen(pen(op, penUnit));
            p.setBrush(Qt::NoBrush);
            // normalized() makes boxes given by reversed corners, as under a negative-height
            // scale, draw with a positive size.
            p.drawRect(QRectF(a, b).normalized());
            break;
        case DrawOp::Box:
            p.setPen(pen(op, penUnit));
            p.setBrush(qtColor(op.fill));
            p.drawRect(QRectF(a, b).normalized());
            // The brush is emptied again so a later op drawing with the current brush is not
            // filled.
            p.setBrush(Qt::NoBrush);
            break;
        case DrawOp::Point: {
            QPen pp = pen(op, penUnit);
            pp.setCapStyle(Qt::RoundCap);
            p.setPen(pp);
            p.drawPoint(a);
            break;
        }
        case DrawOp::Text: {
            const QFont f = qtFont(op.font);
            p.setFont(f);
            p.setPen(qtColor(op.color));
            // Metrics for the painter's device give the ascent in device units. Adding it moves
            // drawText's baseline down, so the op's point becomes the text's top-left corner.
            const QFontMetricsF fm(p.font(), p.device());
            // The position is the top-left corner of the text.
            p.drawText(QPointF(a.x(), a.y() + fm.ascent()), QString::fromStdString(op.text));
            break;
        }
        }
    }
    p.restore();
}

} // namespace lix
