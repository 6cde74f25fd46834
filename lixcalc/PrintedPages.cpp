// The pages the print commands of Lix put on paper, made without a window: schema and report, then the load diagrams.
#include "PrintedPages.h"

#include "Diagram.h"
#include "Engine.h"
#include "Report.h"
#include "Schema.h"

#include <stdexcept>

namespace lix::batch {

bool printSchemaAndReport(const ProjectData& d, const CalcResults& r, TextPage& page)
{
    // Checked before the printer is cleared, so a refused data set leaves the printer's pages
    // untouched.
    if (d.tableState < 0)
        return false;
    Printer& printer = page.printer();
    page.st.pageNumber = 0;
    printer.clearPages();
    printSchema(d, page);
    printReport(d, r, page);
    // The report may leave its last page open; closing it puts that page into printer.pages().
    if (printer.hasOpenPage())
        printer.endPage();
    return true;
}

bool diagramsPrintable(const ProjectData& d, std::string* why)
{
    // The reason is stored only when the caller passed a pointer.
    const auto no = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (d.variableCount <= 0)
        return no("no variable loads");
    if (d.tableState != 2 || d.angleStep != 10)
        return no("the tables of admissible loads are not complete");
    // The check sDiagrSt makes before it begins its page.
    try {
        double lmin = 0, lmax = 0;
        // Only the throw matters here: diagramRange raises std::runtime_error for an entry not
        // above 0, and the limits it fills are discarded.
        diagramRange(d, 1, lmin, lmax);
        if (d.variableIndex2 != 0)
            diagramRange(d, 2, lmin, lmax);
    } catch (const std::runtime_error&) {
        return no("an admissible load of the tables is not above 0");
    }
    return true;
}

void printDiagramPage(const ProjectData& d, TextPage& page)
{
    printDiagrams(d, page);
    if (page.printer().hasOpenPage())
        page.printer().endPage();
}

PrintedPages printedPages(const ProjectData& data)
{
    // A copy, because calculate changes the data set; the caller's data stays as read.
    ProjectData d = data;
    CalcResults r;
    calculate(d, r);
    Surface screen;
    Printer printer;
    TextPage page(screen, printer, d);
    PrintedPages out;
    out.lifeReachable = printSchemaAndReport(d, r, page);
    if (!out.lifeReachable)
        return out;
    // Without variable loads, diagrams stays false and noDiagrams empty.
    if (d.variableCount > 0) {
        out.diagrams = diagramsPrintable(d, &out.noDiagrams);
        if (out.diagrams)
            printDiagramPage(d, page);
    }
    // Taken after the diagram page, so the list holds the "P" pages followed by that page.
    out.pages = printer.pages();
    return out;
}

} // namespace lix::batch
