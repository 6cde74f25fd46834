// Drawing surface as a display list: what was drawn since the last clear, in user coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lix {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
};

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
// Background of the main window.
constexpr Color kWindowColor{240, 240, 240};

// User scale: the drawing area runs from x = left to x = left + width and from
// y = top to y = top + height. A negative height makes y grow upwards.
struct UserScale {
    double left = 0, top = 0, width = 1, height = 1;
    bool operator==(const UserScale& o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

// Size of the device a surface is drawn on, in pixels (printer dots on paper).
struct DeviceMetrics {
    double widthPx = 1280, heightPx = 1024, dpi = 96;
};

struct Font {
    std::string name = "Ms Sans Serif";
    double size = 10;  // points
    bool bold = false;
};

// One recorded drawing operation. Coordinates are user coordinates of the scale
// in effect when it was drawn; line widths are in pixels of the screen (on paper
// one width unit is a printer dot of the old 300 dpi printers, 0.085 mm).
struct DrawOp {
    enum Kind { Line, Rect, Box, Point, Text };
    Kind kind = Line;
    UserScale scale;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color;        // pen colour (text colour for Text)
    Color fill;         // fill colour of a Box
    double lineWidth = 1;
    Font font;          // Text only
    std::string text;   // Text only, UTF-8
};

class Surface {
public:
    // Scale by corners: (x1, y1) is the top-left, (x2, y2) the bottom-right corner.
    void setScale(double x1, double y1, double x2, double y2);
    void setScale(const UserScale& s) { scale_ = s; }
    const UserScale& scale() const { return scale_; }

    // Drops everything drawn and paints the background colour.
    void clear();

    void setForeColor(Color c) { fore_ = c; }
    Color foreColor() const { return fore_; }
    void setBackColor(Color c) { back_ = c; }
    Color backColor() const { return back_; }
    void setLineWidth(double w) { lineWidth_ = w; }
    double lineWidth() const { return lineWidth_; }

    void setFont(const std::string& name, double size, bool bold);
    void setFontName(const std::string& name) { font_.name = name; }
    void setFontSize(double size) { font_.size = size; }
    void setFontBold(bool bold) { font_.bold = bold; }
    const Font& font() const { return font_; }

    // Current position (top-left corner of the next text, start of lineTo).
    void moveTo(double x, double y) { curX_ = x; curY_ = y; }
    double currentX() const { return curX_; }
    double currentY() const { return curY_; }

    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, Color c);
    // Line from the current position; the current position moves to its end.
    void lineTo(double x, double y);
    void rect(double x1, double y1, double x2, double y2);
    // Filled box with its outline, in the given colour.
    void box(double x1, double y1, double x2, double y2, Color fill);
    void point(double x, double y);
    // Transparent text with its top-left corner at the current position; the
    // current position then moves to the start of the next line.
    void print(const std::string& text);
    void printAt(double x, double y, const std::string& text) { moveTo(x, y); print(text); }
    // Text continuing the last text on its line: joined to the last op when that
    // is a text in the current font, else printed at the current position.
    void printContinued(const std::string& text);

    const std::vector<DrawOp>& ops() const { return ops_; }
    // Height of one text line of the current font in user units (approximate,
    // from the point size; a renderer with real metrics may differ slightly).
    double lineAdvance() const;
    // Average character width of the current font in user units (approximate,
    // half the point size): the unit of the text columns of a page.
    double charWidth() const;
    // x of text column n (1-based) of the current font: column 1 is the left edge.
    double columnX(int n) const { return scale_.left + (n - 1) * charWidth(); }

    // Number of clears so far (tests use it to tell pages apart).
    int clearCount() const { return clears_; }

    // Device size in pixels or printer dots, used by lineAdvance; set by the owner.
    void setDeviceSize(double widthPx, double heightPx, double dpi)
    {
        devW_ = widthPx; devH_ = heightPx; dpi_ = dpi;
    }
    DeviceMetrics device() const { return DeviceMetrics{devW_, devH_, dpi_}; }

private:
    DrawOp makeOp(DrawOp::Kind k) const;

    UserScale scale_;
    Color fore_ = kBlack;
    Color back_ = kWindowColor;
    double lineWidth_ = 1;
    Font font_;
    double curX_ = 0, curY_ = 0;
    std::vector<DrawOp> ops_;
    int clears_ = 0;
    double devW_ = 1280, devH_ = 1024, dpi_ = 96;
};

} // namespace lix
