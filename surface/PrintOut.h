// Finished printer pages to a PDF file in A4 portrait and, when the system has one, to the default printer.
#pragma once

#include "Surface.h"

#include <ctime>
#include <string>
#include <vector>

namespace lix {

using PageList = std::vector<std::vector<DrawOp>>;

// Writes the pages as one A4-portrait PDF at path (each page's ops in their own
// user scale over the whole sheet). Throws std::runtime_error when the file
// cannot be written; a partly written file is removed.
void writePagesPdf(const PageList& pages, const std::string& path);

// The same PDF document in memory, titled title. Throws std::runtime_error
// when Qt cannot make it.
std::string pagesPdf(const PageList& pages, const std::string& title);

// Prints the pages on the system's default printer, one job per page. Returns
// the printer's name, or an empty string when the system has no default
// printer (not an error). Throws std::runtime_error when the printer refuses.
std::string printPagesOnDefaultPrinter(const PageList& pages);

// File name "<label>-<yyyymmdd-hhmmss>.pdf" for local time t: the label is
// reduced to letters, digits, '-', '_' and '.', other runs become one '_',
// at most 40 characters; an empty result becomes "Lix".
std::string printFileName(const std::string& label, std::time_t t);

struct PrintOutcome {
    std::string pdfPath;      // absolute path of the PDF written
    std::string printerName;  // default printer that got the pages, empty for none
};

// Writes the pages into directory under printFileName(label, now) (a "-2",
// "-3" ... before ".pdf" when that name is taken) and sends them to the
// default printer when there is one. Throws std::runtime_error on failure.
PrintOutcome printPages(const PageList& pages, const std::string& label,
                        const std::string& directory = ".");

// One line telling where the pages went, for the screen or the console.
std::string printOutcomeLine(const PrintOutcome& outcome);

} // namespace lix
