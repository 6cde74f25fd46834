// The width estimate of texts against the widths Qt draws them with, on the screen and on paper.
#include "QtRender.h"
#include "TextWidth.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lix;

namespace {

// Width in pixels that Qt gives text in font f on a device of the given resolution.
double qtWidth(const Font& f, const std::string& text, double dpi)
{
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    device.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    return QFontMetricsF(qtFont(f), &device).horizontalAdvance(QString::fromStdString(text));
}

// The estimate in pixels: a scale of one unit per pixel.
double estimate(const Font& f, const std::string& text, double dpi)
{
    const DeviceMetrics device{4000, 4000, dpi};
    return textWidth(f, text, UserScale{0, 0, 4000, 4000}, device);
}

std::string everyCharacter()
{
    std::string s;
    for (char c = 32; c < 127; ++c)
        s.push_back(c);
    return s + "àèéìòùÀÈÉÌÒÙßäöüç°±²³µ·×÷«»€–—‘’“”…αβδηΔ";
}

} // namespace

TEST(TextWidth, EstimateIsAnUpperBoundOfWhatQtDraws)
{
    const std::vector<std::string> texts = {
        everyCharacter(),
        "LhT = 314700000000000",
        std::string(89, 'W'),
        std::string(60, 'i') + std::string(20, '1'),
        "Giri/min - Speed:   n = 1E+307 r.p.m.",
        "Albero isostatico - Isostatic shaft.    Unità di misura - Unit system:  mm , N , Nm , DEG",
        "Scegliere i risultati più sfavorevoli tra i seguenti -",
        "Y2S = f(Fa,C0) = 1,916",
        "ßm' = 12,5",
        "α", "δ", "η", "Δ",
        "",
    };
    // Pairs that kerning draws much closer: the estimate stays above them.
    const std::string kerned = "AVAVAVAV To Ty Wa";
    const std::vector<Font> fonts = {
        {"Ms Sans Serif", 7.8, true},  {"Ms Sans Serif", 8, false}, {"Ms Sans Serif", 10, false},
        {"Ms Sans Serif", 12, true},   {"Ms Sans Serif", 14, true}, {"Ms Sans Serif", 16, true},
        {"Arial", 9, false},           {"Arial", 10, false},        {"Arial", 11, false},
        {"Symbol", 12, false},         {"Symbol", 15, true},        {"Times New Roman", 11, false},
        {"Times New Roman", 16, true},
    };
    for (double dpi : {72.0, 96.0, 120.0, 300.0, 600.0})
        for (const Font& f : fonts)
            for (const std::string& t : texts) {
                EXPECT_GE(estimate(f, kerned, dpi), qtWidth(f, kerned, dpi));
                const double qt = qtWidth(f, t, dpi);
                const double est = estimate(f, t, dpi);
                EXPECT_GE(est, qt) << f.name << " " << f.size << (f.bold ? " bold" : "") << " at " << dpi
                                   << " dpi: " << t;
                // Close enough that a text is made smaller only when it has to be:
                // a few per cent, and the allowance for hinting of 0.6 pixels a character
                // over advances that hinting may have rounded down by as much.
                EXPECT_LE(est, qt * 1.05 + 1.2 * static_cast<double>(QString::fromStdString(t).size()) + 1)
                    << f.name << " " << f.size << " at " << dpi << " dpi: " << t;
            }
}

TEST(TextWidth, UserUnitsFollowTheScaleAndTheDevice)
{
    const Font arial{"Arial", 11, false};
    // A4 page at 300 dpi in millimetres: 11 points of "W" (0.944 em) are 3.66 mm,
    // plus the allowance of 0.6 dots per character.
    const DeviceMetrics a4{2480, 3508, 300};
    const UserScale mm{-30, -10, 210, 297};
    EXPECT_NEAR(textWidth(arial, "W", mm, a4), (1933.0 / 2048 * 11 * 300 / 72 + 0.6) * 210 / 2480, 1e-12);
    EXPECT_NEAR(textWidth(arial, "WW", mm, a4), 2 * textWidth(arial, "W", mm, a4), 1e-12);
    EXPECT_NEAR(emHeight(arial, mm, a4), 11 * 25.4 / 72, 1e-3);
    // y growing upwards gives the same height.
    EXPECT_NEAR(emHeight(arial, UserScale{0, 297, 210, -297}, a4), 11 * 25.4 / 72, 1e-3);
    // Broken UTF-8 is measured byte by byte at the widest advance, never skipped.
    EXPECT_GT(textEms(arial, "\xC3"), textEms(arial, "W"));
    EXPECT_EQ(textEms(arial, ""), 0);
}
