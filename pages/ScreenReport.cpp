// The screen report: one page per key press, continuation of long pages, and the required-life prompt.
#include "Report.h"

#include "ReportContent.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace lix {

namespace {

using report::Writer;

// Screen pages that do not fit the window go on over further key presses.
// reportPage then holds 100 * page + the number of the screen within the page.
constexpr int kContinuationBase = 100;
// Lowest top of a text line that still fits on the 125 units of the window.
constexpr double kLastTextTop = 120.5;
// Continuation screens: the mark at the top, the text going on below it.
constexpr double kMarkTop = 5;
constexpr double kResumeTop = kMarkTop + 1.5 * 4.5;
constexpr const char* kContinuationMark = "  (seguito)";

// Page 1: title, sigla, general data and loading points 1 to 3.
void drawFirstPage(Writer& w)
{
    const ProjectData& d = w.d;
    TextPage& tp = w.tp;
    tp.sScalV();
    Surface& scr = w.dev();
    scr.line(-3, 8, 157, 8);
    scr.line(157, 8, 157, 16);
    scr.line(157, 16, -3, 16);
    scr.line(-3, 16, -3, 8);
    tp.st.screenY = 10;
    w.at(10, d.variableCount != 0
                 ? "L I X   -   CARICHI RADIALI VARIABILI per durata dei cuscinetti imposta"
                 : "   L I X   -   Durata cuscinetti e calcolo momenti flettenti per carichi dati");
    tp.sSigla();
    tp.st.screenY = 15;
    w.step(0.7);
    w.at(0, tp.st.siglaLine1);
    if (!tp.st.siglaLine2.empty()) {
        w.step(1);
        w.at(0, tp.st.siglaLine2);
    }
    w.step(1.5);
    w.rule();
    report::generalData(w, 0.5);
    w.step(1.5);
    w.rule();
    w.step(0.5);
    report::loadHeading(w);
    const int last = std::min<int>(3, d.loadCount);
    for (int i = 1; i <= last; ++i)
        report::loadBlock(w, i);
    if (d.variableCount != 0 && d.loadCount <= 3)
        report::requiredLifeLine(w);
}

// Page 2: loading points 4 to loadCount.
void drawSecondPage(Writer& w)
{
    const ProjectData& d = w.d;
    w.tp.sScalV();
    w.setY(15);
    w.step(0);
    report::loadHeading(w);
    for (int i = 4; i <= d.loadCount && i <= 6; ++i)
        report::loadBlock(w, i);
    if (d.variableCount != 0)
        report::requiredLifeLine(w);
}

// Page 3: bearing data and, with fixed loads, the results.
void drawBearingPage(Writer& w)
{
    const ProjectData& d = w.d;
    w.tp.sScalV();
    if (d.arrangement == ArrangementPlain) {
        w.setY(15);
        w.step(0);
        report::plainBearingHeading(w);
        w.step(0.5);
        if (d.variableCount != 0)
            return;
        report::plainBearingLoads(w);
        w.step(1.5);
        report::axialThrust(w);
        w.step(1.5);
        return;
    }
    w.setY(5);
    w.step(0);
    report::rollingBearingData(w);
    if (d.variableCount == 0)
        report::fixedResults(w);
}

// Page 4 with fixed loads: the bending moments.
void drawMomentPage(Writer& w)
{
    w.tp.sScalV();
    w.dev().setFontSize(10);
    w.dev().setFontBold(true);
    w.tp.st.lineHeight = 3.5;
    w.setY(2);
    w.step(0);
    report::bendingMoments(w);
}

// Page 4 with variable loads: the tables.
void drawTablePage(Writer& w)
{
    w.tp.sScalV();
    w.dev().setFontSize(8);
    w.tp.st.lineHeight = 2.8;
    w.setY(2);
    w.step(0);
    report::variableTables(w, 0);
}

// Screen of a page: the drawing operations of the page, taken between two
// text lines and moved up under the continuation mark when it is not the first.
using OpList = std::vector<DrawOp>;

std::vector<OpList> splitIntoScreens(const OpList& ops)
{
    std::vector<OpList> screens;
    double start = -std::numeric_limits<double>::infinity();
    double shift = 0;
    for (;;) {
        // First text line (by its top) that falls below the window on this screen.
        double over = std::numeric_limits<double>::infinity();
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::Text && op.y1 >= start && op.y1 + shift > kLastTextTop)
                over = std::min(over, op.y1);
        // Cut a little above that line: a Greek letter sits 0.4 above its line.
        const double end = over - 1.0;

        OpList screen;
        for (DrawOp op : ops) {
            const double lo = std::min(op.y1, op.y2), hi = std::max(op.y1, op.y2);
            if (op.kind == DrawOp::Line && op.y1 != op.y2) {
                // A vertical line is shared by the screens it crosses.
                const double a = std::max(lo, start), b = std::min(hi, end);
                if (a > b)
                    continue;
                const bool down = op.y2 >= op.y1;
                op.y1 = (down ? a : b) + shift;
                op.y2 = (down ? b : a) + shift;
                screen.push_back(op);
                continue;
            }
            if (lo < start || lo >= end)
                continue;
            op.y1 += shift;
            op.y2 += shift;
            screen.push_back(op);
        }
        if (!screens.empty()) {
            // The continuation mark, in the font of the page's heading (the text
            // that follows it may be a small side caption).
            DrawOp mark;
            for (const DrawOp& op : ops)
                if (op.kind == DrawOp::Text) {
                    mark = op;
                    break;
                }
            mark.kind = DrawOp::Text;
            mark.x1 = mark.x2 = 0;
            mark.y1 = mark.y2 = kMarkTop;
            mark.text = kContinuationMark;
            screen.insert(screen.begin(), mark);
        }
        screens.push_back(std::move(screen));
        if (over == std::numeric_limits<double>::infinity())
            break;
        start = end;
        shift = kResumeTop - over;
    }
    return screens;
}

// Draws recorded operations again on the window.
void replay(Surface& target, const OpList& ops)
{
    for (const DrawOp& op : ops) {
        target.setScale(op.scale);
        target.setForeColor(op.color);
        target.setLineWidth(op.lineWidth);
        switch (op.kind) {
        case DrawOp::Line:
            target.line(op.x1, op.y1, op.x2, op.y2, op.color);
            break;
        case DrawOp::Rect:
            target.rect(op.x1, op.y1, op.x2, op.y2);
            break;
        case DrawOp::Box:
            target.box(op.x1, op.y1, op.x2, op.y2, op.fill);
            break;
        case DrawOp::Point:
            target.point(op.x1, op.y1);
            break;
        case DrawOp::Text:
            target.setFont(op.font.name, op.font.size, op.font.bold);
            target.moveTo(op.x1, op.y1);
            target.print(op.text);
            break;
        }
    }
}

} // namespace

ReportPosition reportPosition(int reportPage)
{
    ReportPosition at;
    if (reportPage >= 2 && reportPage <= 4) {
        at.page = reportPage;
    } else if (reportPage > kContinuationBase) {
        const int p = reportPage / kContinuationBase, n = reportPage % kContinuationBase;
        if (p >= 1 && p <= 4 && n >= 1) {
            at.page = p;
            at.screen = n;
        }
    }
    return at;
}

ReportScreen drawReportScreen(const ProjectData& d, const CalcResults& r, TextPage& page, int reportPage)
{
    const ReportPosition at = reportPosition(reportPage);
    const bool variable = d.variableCount != 0;

    // The page is drawn in full on a scratch surface, then shown one screen at a time.
    Surface& screen = page.screen();
    Surface scratch;
    scratch.setForeColor(screen.foreColor());
    scratch.setBackColor(screen.backColor());
    scratch.setLineWidth(screen.lineWidth());
    const DeviceMetrics dev = screen.device();
    scratch.setDeviceSize(dev.widthPx, dev.heightPx, dev.dpi);
    TextPage tp(scratch, page.printer(), d);
    tp.st = page.st;
    Writer w(d, r, tp);
    switch (at.page) {
    case 1: drawFirstPage(w); break;
    case 2: drawSecondPage(w); break;
    case 3: drawBearingPage(w); break;
    default:
        if (variable)
            drawTablePage(w);
        else
            drawMomentPage(w);
        break;
    }

    OpList drawn = scratch.ops();
    fitTextsToTheirPlaces(drawn, screenPageScale(), dev);
    const std::vector<OpList> screens = splitIntoScreens(drawn);
    const int shown = std::min<int>(at.screen, static_cast<int>(screens.size()) - 1);
    page.sScalV();
    replay(screen, screens[static_cast<std::size_t>(shown)]);
    screen.setScale(scratch.scale());
    screen.setFont(scratch.font().name, scratch.font().size, scratch.font().bold);
    page.st = tp.st;

    ReportScreen next;
    if (shown + 1 < static_cast<int>(screens.size())) {
        next.next = kContinuationBase * at.page + shown + 1;
        return next;
    }
    switch (at.page) {
    case 1:
        next.next = d.loadCount > 3 ? 2 : 3;
        break;
    case 2:
        next.next = 3;
        break;
    case 3:
        if (variable || d.sectionCount > 0)
            next.next = 4;
        break;
    default:
        if (variable) {
            // The next key opens the prompt for another required life.
            next.next = 4;
            next.offerLifeChange = true;
        }
        break;
    }
    return next;
}

} // namespace lix
