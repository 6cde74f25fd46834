// The pages the print commands of Lix put on paper, made without a window: schema and report, then the load diagrams.
#include "PrintedPages.h"

#include "Diagram.h"
#include "Engine.h"
#include "Report.h"
#include "Schema.h"

#include <stdexcept>

namespace lix::batch {

bool printSchemaAndReport(LixState& s)
{
    sCalcGen(s.data, s.results);
    if (s.data.tableState < 0)
        return false;
    s.page.st.pageNumber = 0;
    s.printer.clearPages();
    sSchSt(s);
    sStT(s);
    if (s.printer.hasOpenPage())
        s.printer.endPage();
    return true;
}

bool diagramsPrintable(const ProjectData& d, std::string* why)
{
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
        diagramRange(d, 1, lmin, lmax);
        if (d.variableIndex2 != 0)
            diagramRange(d, 2, lmin, lmax);
    } catch (const std::runtime_error&) {
        return no("an admissible load of the tables is not above 0");
    }
    return true;
}

void printDiagrams(LixState& s)
{
    sDiagrSt(s);
    if (s.printer.hasOpenPage())
        s.printer.endPage();
}

PrintedPages printedPages(const ProjectData& data)
{
    HeadlessShell shell;
    LixState s(shell);
    s.data = data;
    PrintedPages out;
    out.lifeReachable = printSchemaAndReport(s);
    if (!out.lifeReachable)
        return out;
    if (data.variableCount > 0) {
        out.diagrams = diagramsPrintable(s.data, &out.noDiagrams);
        if (out.diagrams)
            printDiagrams(s);
    }
    out.pages = s.printer.pages();
    return out;
}

} // namespace lix::batch
