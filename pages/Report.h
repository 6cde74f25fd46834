// The data and results report: screen pages one screen at a time and the printed report, from finished results.
#pragma once

#include "ProjectData.h"
#include "Results.h"
#include "TextPage.h"

namespace lix {

// Captions of the required-life prompt.
// The life cannot be reached over the whole turn.
inline constexpr const char* kLifeTooHighCaption =
    "   Durata richiesta eccessiva per i cuscinetti nell'arco di 360°.  Input valore minore o a vuoto per rinuncia.";
// Offered after the variable-load tables.
inline constexpr const char* kLifeChangeCaption =
    "   Input la durata minima richiesta se volete cambiarla. Altrimenti Invio a vuoto.";

// Where the screen report stands. The main program keeps it as one number
// (reportPage): 0 or 1 the start, 2..4 a page, 100 * page + n the n-th further
// screen of a page too long for the window.
struct ReportPosition {
    int page = 1;    // 1 title and loading points 1..3, 2 points 4..6, 3 bearings, 4 moments or tables
    int screen = 0;  // 0 the first screen of the page
};
ReportPosition reportPosition(int reportPage);

// What follows a screen of the report.
struct ReportScreen {
    int next = 0;                  // reportPage of the next key; 0: the report has ended
    bool offerLifeChange = false;  // the tables were shown: the next key offers another required life
};

// Draws the screen of the screen report at reportPage on page.screen(), from
// the data set and the results of its calculation (calculate: the moments at
// the sections included). A page too long for the window goes on over further
// screens, each headed "  (seguito)". The page state (page.st) is left as the
// page left it. An ArithmeticFault (a value without text, a moment fault of
// the calculation) reaches the caller with the screen unchanged.
ReportScreen drawReportScreen(const ProjectData& d, const CalcResults& r, TextPage& page, int reportPage);

// The printed report, after the schema has drawn its band of page 1 (printSchema):
// general data and loading points on page 1, bearings and results after,
// every page ended on page.printer().
void printReport(const ProjectData& d, const CalcResults& r, TextPage& page);

} // namespace lix
