// Drawing surface as a display list.
#include "Surface.h"

#include <cmath>

namespace lix {

void Surface::setScale(double x1, double y1, double x2, double y2)
{
    // Corners become origin and extent: setScale(0, 100, 100, 0) gives height -100, so y grows
    // upwards.
    scale_ = UserScale{x1, y1, x2 - x1, y2 - y1};
}

void Surface::clear()
{
    ops_.clear();
    ++clears_;
    curX_ = 0;
    curY_ = 0;
}

void Surface::setFont(const std::string& name, double size, bool bold)
{
    font_.name = name;
    font_.size = size;
    font_.bold = bold;
}

// Each op takes the scale, colour and line width in effect when it is drawn, so later setter calls
// never change recorded ops.
DrawOp Surface::makeOp(DrawOp::Kind k) const
{
    DrawOp op;
    op.kind = k;
    op.scale = scale_;
    op.color = fore_;
    op.lineWidth = lineWidth_;
    return op;
}

void Surface::line(double x1, double y1, double x2, double y2)
{
    line(x1, y1, x2, y2, fore_);
}

void Surface::line(double x1, double y1, double x2, double y2, Color c)
{
    DrawOp op = makeOp(DrawOp::Line);
    op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2;
    op.color = c;
    ops_.push_back(op);
    // The end point becomes the current position, so lineTo continues from it.
    curX_ = x2;
    curY_ = y2;
}

void Surface::lineTo(double x, double y)
{
    line(curX_, curY_, x, y);
}

void Surface::rect(double x1, double y1, double x2, double y2)
{
    DrawOp op = makeOp(DrawOp::Rect);
    op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2;
    ops_.push_back(op);
    curX_ = x2;
    curY_ = y2;
}

void Surface::box(double x1, double y1, double x2, double y2, Color fill)
{
    DrawOp op = makeOp(DrawOp::Box);
    op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2;
    op.fill = fill;
    // The outline takes the fill colour, so a box shows one colour whatever the fore colour.
    op.color = fill;
    ops_.push_back(op);
    curX_ = x2;
    curY_ = y2;
}

void Surface::point(double x, double y)
{
    DrawOp op = makeOp(DrawOp::Point);
    op.x1 = op.x2 = x;
    op.y1 = op.y2 = y;
    ops_.push_back(op);
    curX_ = x;
    curY_ = y;
}

double Surface::lineAdvance() const
{
    // Point size -> device pixels -> user units, with about 15 % leading.
    const double px = font_.size * dpi_ / 72.0 * 1.15;
    // Example: a 10 pt font at 300 dpi gives 10 * 300 / 72 * 1.15 ≈ 47.9 px; with scale height
    // 3508 on a 3508 px device, that is 47.9 user units. With a negative height the advance is
    // negative, so each line still moves down the page.
    return px * std::fabs(scale_.height) / devH_ * (scale_.height < 0 ? -1 : 1);
}

double Surface::charWidth() const
{
    const double px = font_.size * dpi_ / 72.0 * 0.5;
    // The signed scale width is used, so a right-to-left scale gives a negative width.
    return px * scale_.width / devW_;
}

void Surface::print(const std::string& text)
{
    DrawOp op = makeOp(DrawOp::Text);
    op.x1 = op.x2 = curX_;
    op.y1 = op.y2 = curY_;
    op.font = font_;
    op.text = text;
    ops_.push_back(op);
    // After each text, x returns to the scale's left edge, not to where the text started.
    curX_ = scale_.left;
    curY_ += lineAdvance();
}

void Surface::printContinued(const std::string& text)
{
    // Text is joined only when font name, size, boldness, colour and scale all match the last op;
    // line width is not compared. A joined text leaves the current position where the earlier
    // print put it.
    if (!ops_.empty()) {
        DrawOp& last = ops_.back();
        if (last.kind == DrawOp::Text && last.font.name == font_.name && last.font.size == font_.size
            && last.font.bold == font_.bold && last.color == fore_ && last.scale == scale_) {
            last.text += text;
            return;
        }
    }
    print(text);
}

} // namespace lix
