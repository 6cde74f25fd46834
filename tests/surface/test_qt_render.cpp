// Painting of display lists: coordinate mapping, unscaled text, fonts for the named faces.
#include "QtRender.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace lix {
namespace {

// Bounding box of the pixels darker than mid grey.
QRect inkBox(const QImage& img)
{
    // An empty QRect united with a 1x1 rect becomes that rect, so the box grows from the first
    // dark pixel; an image with no dark pixel gives an empty box.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage paint(const Surface& s, QSize size = QSize(400, 300))
{
    QImage img(size, QImage::Format_RGB32);
    // 3780 dots per metre times 0.0254 m per inch is 96.0, which fixes how point sizes become
    // pixels in the text checks.
    img.setDotsPerMeterX(3780);  // 96 dpi
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    QPainter p(&img);
    paintOps(p, s.ops(), QRectF(0, 0, size.width(), size.height()), 1.0);
    p.end();
    return img;
}

TEST(QtRender, UserScalesMapToTheDeviceAreaEitherWayUp)
{
    // Device area with origin (10,20), 400 wide and 200 high.
    const QRectF area(10, 20, 400, 200);
    const UserScale down{-17.5, 0, 190, 125};
    EXPECT_EQ(toDevice(down, area, -17.5, 0), QPointF(10, 20));
    // The right edge -17.5 + 190 = 172.5 maps to x 10 + 400 = 410, and the bottom 125 maps to y 20
    // + 200 = 220.
    EXPECT_EQ(toDevice(down, area, 172.5, 125), QPointF(410, 220));
    Surface s;
    // setScale takes corners, top-left then bottom-right, so here y = 100 is the top and y = 0 the
    // bottom.
    s.setScale(0, 100, 50, 0);  // y grows upwards
    EXPECT_EQ(toDevice(s.scale(), area, 0, 0), QPointF(10, 220));
    EXPECT_EQ(toDevice(s.scale(), area, 50, 100), QPointF(410, 20));
}

TEST(QtRender, LinesBoxesAndTextLandWhereTheScaleSays)
{
    Surface s;
    // 100 by 75 units on the 400 by 300 image: 4 pixels per unit on both axes.
    s.setScale(0, 0, 100, 75);
    s.box(50, 0, 100, 37.5, Color{0, 0, 200});
    s.line(0, 50, 50, 50);
    const QImage img = paint(s);
    // Pixel (300,75) is unit (75,18.75), inside the box; the line at y 50 lands on pixel row 200,
    // and rows 10 pixels above and below stay white.
    EXPECT_EQ(QColor(img.pixel(300, 75)), QColor(0, 0, 200));
    EXPECT_EQ(qGray(img.pixel(100, 200)), 0);
    EXPECT_EQ(qGray(img.pixel(100, 190)), 255);
    EXPECT_EQ(qGray(img.pixel(100, 210)), 255);
}

TEST(QtRender, TextHasItsTopLeftAtThePositionAndIsNotScaled)
{
    // Two very different user scales: the text keeps its point size.
    for (const UserScale sc : {UserScale{0, 0, 1, 1}, UserScale{0, 0, 4000, 3000}}) {
        Surface s;
        s.setScale(sc);
        s.setFont("Arial", 24, false);
        // A quarter across and a third down is pixel (100,100) on the 400 by 300 image whatever
        // the scale; the ink starts a few pixels lower because capitals begin below the top of the
        // line.
        s.printAt(sc.width / 4, sc.height / 3, "HHH");
        const QImage img = paint(s);
        const QRect ink = inkBox(img);
        ASSERT_FALSE(ink.isEmpty());
        // 24 pt at 96 dpi: capitals about 23 px high.
        EXPECT_NEAR(ink.height(), 23, 4);
        EXPECT_NEAR(ink.left(), 100, 4);
        EXPECT_GE(ink.top(), 100);
        EXPECT_LE(ink.top(), 110);
    }
}

TEST(QtRender, PenWidthsArePixelsOfTheDevice)
{
    Surface s;
    // One unit here is 400,000 pixels, so a width scaled with the user scale would fill the image;
    // a band about 6 pixels high shows the width is in device pixels.
    s.setScale(0, 0, 0.001, 0.00075);
    s.setLineWidth(6);
    s.line(0, 0.0005, 0.001, 0.0005);
    const QRect ink = inkBox(paint(s));
    EXPECT_NEAR(ink.height(), 6, 1);
}

TEST(QtRender, NamedFontsResolveToInstalledFaces)
{
    // Symbol maps first to DejaVu Sans, whose Greek glyphs the loop below checks.
    EXPECT_EQ(qtFontFamilies("Symbol").front(), "DejaVu Sans");
    // The face lookup gives the same list for both spellings of the name, which differ only in
    // case.
    EXPECT_EQ(qtFontFamilies("Ms Sans Serif"), qtFontFamilies("MS Sans Serif"));
    const QFont greek = qtFont("Symbol", 12, false);
    for (char16_t c : {u'α', u'δ', u'η', u'Δ'})
        EXPECT_TRUE(QFontMetricsF(greek).inFontUcs4(c)) << int(c);
    const QString arial = QFontInfo(qtFont("Arial", 11, false)).family();
    // Either the face itself or its metric-compatible Liberation substitute is accepted.
    EXPECT_TRUE(arial == "Arial" || arial == "Liberation Sans") << arial.toStdString();
    const QString times = QFontInfo(qtFont("Times New Roman", 11, false)).family();
    EXPECT_TRUE(times == "Times New Roman" || times == "Liberation Serif") << times.toStdString();
    // The Font overload carries the bold flag and the point size through unchanged.
    const QFont bold = qtFont(Font{"Ms Sans Serif", 14, true});
    EXPECT_TRUE(bold.bold());
    EXPECT_DOUBLE_EQ(bold.pointSizeF(), 14);
}

} // namespace
} // namespace lix
