// Printed pages to a PDF file for the batch command; the only part of LixCalc that uses Qt.
#pragma once

#include "PrintedPages.h"

#include <string>

namespace lix::batch {

// Writes the pages as one A4-portrait PDF at path through the main program's
// PDF output. Without a Qt application it makes one for the call, on the
// offscreen platform unless QT_QPA_PLATFORM names another. Throws
// std::runtime_error "PATH: cannot write the PDF file (why)" when the file
// cannot be written (an existing file that may not be written is left
// untouched, no partly written file is left) or when this build has no PDF
// output.
void writePdfFile(const PrintedPageList& pages, const std::string& path);

// The part of writePdfFile that needs no Qt: throws the same error when path
// names something other than a file, a write-protected file, or a new file in
// a folder that is missing or may not be written.
void checkPdfTarget(const std::string& path);

} // namespace lix::batch
