// Paints the screen and printed report pages of the test data sets into PNG files, for looking at them.
#include "DataSets.h"
#include "OutputCommands.h"
#include "QtRender.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>

using namespace lix;

namespace {

// QImage stores resolution per metre, so 96 dpi becomes 96 / 0.0254 ≈ 3779 dots per metre. The
// path is printed so each written file can be found.
void savePng(const std::vector<DrawOp>& ops, int w, int h, double dpi, double penUnit, const std::string& file)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    paintOps(p, ops, QRectF(0, 0, w, h), penUnit);
    p.end();
    img.save(QString::fromStdString(file));
    std::printf("%s\n", file.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the QGuiApplication is built, so the program runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string dir = argc > 1 ? argv[1] : ".";
    for (const auto& set : test::goldenDataSets()) {
        LixState s;
        s.data = set.make();
        s.commandCode = 86;
        // Each sVidT call draws the next screen. Drawing goes on while commandCode stays 86 and
        // Label84 has no caption, and the cap of 12 ends the loop if neither changes.
        for (int n = 1; n <= 12 && s.commandCode == 86 && s.c("Label84").caption.empty(); ++n) {
            sVidT(s);
            savePng(s.screen.ops(), 1280, 900, 96, 1, dir + "/" + set.name + "_screen" + std::to_string(n) + ".png");
        }
        // A separate state that is calculated before sStT builds the printed pages. The screen
        // state above was never calculated.
        LixState p;
        p.data = set.make();
        calculateData(p);
        sStT(p);
        int n = 0;
        // 827 × 1169 px at 100 dpi is an A4 sheet. The pen unit is scaled by 100/300.
        for (const auto& page : p.printer.pages())
            savePng(page, 827, 1169, 100, 100.0 / 300, dir + "/" + set.name + "_print" + std::to_string(++n) + ".png");
    }
    return 0;
}
