// The printed report: general data and loading points on page 1 under the schema, bearings and results after.
#include "Report.h"

#include "ReportContent.h"

namespace lix {

namespace {

using report::Writer;

// Closes the frame of the page down to the current line and ends the page.
void closePage(Writer& w)
{
    const double y = w.y();
    w.line(-3, 15, -3, y);
    w.line(-3, y, 157, y);
    w.line(157, y, 157, 15);
    w.tp.endPrintedPage();
}

// Rule under the page header.
void headerRule(Writer& w)
{
    const double y = 16 + 3 * w.lineHeight();
    w.line(-3, y, 157, y);
}

} // namespace

void printReport(const ProjectData& d, const CalcResults& r, TextPage& tp)
{
    Writer w(d, r, tp);

    // Page 1: header, general data, the band of the schema, the loading points.
    tp.sPag();
    tp.st.printerY = 31;
    report::generalData(w, 0);
    headerRule(w);
    w.line(-3, 50, 157, 50);
    w.line(-3, 141, 157, 141);
    tp.st.lineHeight = d.loadCount > 5 ? 4.1 : 4.3;
    tp.st.printerY = 141;
    w.step(0.5);
    report::loadHeading(w);
    for (int i = 1; i <= d.loadCount && i <= 6; ++i)
        report::loadBlock(w, i);
    if (d.variableCount != 0)
        report::requiredLifeLine(w);
    w.step(1.5);
    closePage(w);

    // Page 2: bearings and results, continued by page breaks as needed.
    tp.sPag();
    headerRule(w);
    tp.st.printerY = 31;
    w.step(0);
    bool moments = d.sectionCount > 0;
    if (d.arrangement == ArrangementPlain) {
        report::plainBearingHeading(w);
        w.step(0.5);
        report::plainBearingLoads(w);
        w.step(1.5);
        report::axialThrust(w);
        w.step(1.5);
    } else {
        report::rollingBearingData(w);
        if (d.variableCount != 0) {
            moments = false;
            w.step(1.5);
            w.rule();
            const double y2 = w.y();
            w.step(0.5);
            w.step(0.5);
            if (d.tableState < 2) {
                w.at(0, std::string("Senso di rotazione base:  ") + (d.baseRotation == 1 ? "sinistro." : "destro."));
                w.step(1.5);
            } else {
                report::variableTables(w, y2);
            }
        } else {
            report::fixedResults(w);
        }
    }
    if (moments) {
        w.rule();
        w.step(0.5);
        report::bendingMoments(w);
        w.step(1.5);
    }
    closePage(w);
}

} // namespace lix
