// Paints the schema and the load diagrams of a few data sets into PNG files, for looking at them.
#include "DrawFixtures.h"
#include "QtRender.h"
#include "OutputCommands.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>

using namespace lix;
using namespace lix::test;

namespace {

// The image is RGB32 and filled white. Its resolution is set from dpi through 0.0254 metres per
// inch, so 96 dpi is about 3779 dots per metre. The ops are painted over the whole image, with
// penUnit scaling line widths. The painter is ended before saving, and the saved path is printed.
void savePng(const std::vector<DrawOp>& ops, int w, int h, double dpi, double penUnit, const std::string& file)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    paintOps(p, ops, QRectF(0, 0, w, h), penUnit);
    p.end();
    img.save(QString::fromStdString(file));
    std::printf("%s\n", file.c_str());
}

void saveScreen(const LixState& st, const std::string& file)
{
    // Screen images are 1280 by 900 at 96 dpi, with one pen unit per pixel.
    savePng(st.screen.ops(), 1280, 900, 96, 1, file);
}

void savePage(const std::vector<DrawOp>& ops, const std::string& file)
{
    // A4 at 100 dpi; a width unit is a dot of a 300 dpi printer.
    savePng(ops, 827, 1169, 100, 100.0 / 300, file);
}

// This builds one or two variable-load tables with both directions filled. The second table is
// half the first when count is 2 and zero otherwise. The second variable index is 4 only with two
// points.
void variableTables(ProjectData& d, int count)
{
    d.variableCount = static_cast<Integer>(count);
    d.variableIndex1 = 2;
    d.variableIndex2 = count == 2 ? 4 : 0;
    d.variableRatio = 0.5;
    d.tableState = 2;
    d.directionState = 1;
    d.baseRotation = 1;
    d.requiredLife = 20000;
    // j runs over 37 steps of 10 degrees from 0 to 360. varLoad1[j] holds the base direction and
    // varLoad1[j + 37] the opposite one, each a floored cosine around its own mean.
    for (int j = 0; j <= 36; ++j) {
        const double a = 10.0 * j * 3.14159265358979 / 180;
        d.varLoad1[j] = std::floor(2000 + 1500 * std::cos(a - 0.6));
        d.varLoad1[j + 37] = std::floor(1800 + 1200 * std::cos(a + 0.9));
    }
    for (int j = 0; j <= 73; ++j)
        d.varLoad2[j] = count == 2 ? d.varLoad1[j] * 0.5 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QGuiApplication is built, so the program runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The output folder is the first argument, defaulting to the current folder.
    const std::string dir = argc > 1 ? argv[1] : ".";

    struct Set {
        const char* name;
        double span;
        std::vector<Pt> pts;
        int variable;
    };
    // Each set gives a name, a span, the points handed to setPoints, and 0, 1 or 2 variable
    // tables.
    const Set sets[] = {
        {"overhang", 200, {{-60, 30}, {90, -45}, {150, 200}}, 0},
        {"inside", 300, {{0, 120}, {60, 10}, {150, 300}, {220, 120}, {280, -90}}, 1},
        {"six", 180, {{-40, 0}, {20, 60}, {70, 120}, {120, 180}, {170, 240}, {230, 330}}, 0},
    };
    for (const auto& set : sets) {
        LixState st;
        setPoints(st.data, set.span, set.pts);
        st.data.sigla = std::string("Schema di prova: ") + set.name;
        if (set.variable)
            variableTables(st.data, set.variable);
        sSchVid(st);
        saveScreen(st, dir + "/schema_screen_" + set.name + ".png");

        // Page numbering restarts at 0 before the schema is printed. The extra lines drawn before
        // endPage are a ruling at 16 plus three line heights, at 50 and at 141, and side lines at
        // x -3 and 157, so the frame around the schema can be judged in the image.
        st.page.st.pageNumber = 0;
        sSchSt(st);
        st.page.sPag();
        const double rule = 16 + 3 * st.page.st.lineHeight;
        Surface& p = st.printer.page();
        for (double y : {rule, 50.0, 141.0})
            p.line(-3, y, 157, y);
        p.line(-3, 15, -3, 160);
        p.line(157, 15, 157, 160);
        st.printer.endPage();
        savePage(st.printer.pages().back(), dir + "/schema_page_" + set.name + ".png");
    }

    for (int count : {1, 2}) {
        LixState st;
        setPoints(st.data, 300, {{0, 120}, {60, 10}, {150, 300}, {220, 120}});
        variableTables(st.data, count);
        sDiagrVid(st);
        saveScreen(st, dir + "/diagram_screen_" + std::to_string(count) + ".png");
        // The same diagram is drawn again on a 1000 pixel screen. pendingStep goes back to 0 so
        // that the call starts at the first diagram instead of moving on to the second.
        st.page.st.screenWidthPx = 1000;
        st.pendingStep = 0;
        sDiagrVid(st);
        saveScreen(st, dir + "/diagram_screen_small_" + std::to_string(count) + ".png");
        sDiagrSt(st);
        savePage(st.printer.pages().back(), dir + "/diagram_page_" + std::to_string(count) + ".png");
    }
    return 0;
}
