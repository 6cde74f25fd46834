// The pages the print commands of Lix put on paper, made without a window: schema and report, then the load diagrams.
#pragma once

#include "ProjectData.h"
#include "Results.h"
#include "Surface.h"
#include "TextPage.h"

#include <string>
#include <vector>

namespace lix::batch {

using PrintedPageList = std::vector<std::vector<DrawOp>>;

// The print command "P" as the main program runs it, on a calculated data set
// (calculate): when the required life can be reached over the whole turn,
// pageNumber := 0 and the schema and the printed report on fresh printer
// pages, every page ended (page.printer().pages()). Returns false, printing
// nothing, when it cannot (tableState < 0). An ArithmeticFault of the report
// and the std::runtime_error of a data set the schema cannot scale reach the caller.
bool printSchemaAndReport(const ProjectData& d, const CalcResults& r, TextPage& page);

// Whether the load diagrams can go on paper after the calculation: variable
// loads and complete tables (tableState 2, angleStep 10, every entry drawn
// above 0). When not, why (one short English phrase) goes to why.
bool diagramsPrintable(const ProjectData& d, std::string* why = nullptr);

// The load-diagram page of the print choice "2", after the pages already on
// page.printer() (page numbers go on from them).
void printDiagramPage(const ProjectData& d, TextPage& page);

struct PrintedPages {
    bool lifeReachable = false;  // false: tableState < 0, no pages
    bool diagrams = false;       // the last page holds the load diagrams
    std::string noDiagrams;      // variable loads without a diagram page: why
    PrintedPageList pages;
};

// Everything the main program prints for a data set as read: the calculation
// (an ArithmeticFault reaches the caller), the pages of "P" and, when
// diagramsPrintable after them, the diagram page, in one list. Errors as
// printSchemaAndReport.
PrintedPages printedPages(const ProjectData& data);

} // namespace lix::batch
