// PDF output of the batch command in a build without Qt: refuses with a clear message.
#include "PdfFile.h"

#include <stdexcept>

namespace lix::batch {

void writePdfFile(const PrintedPageList&, const std::string& path)
{
    checkPdfTarget(path);
    throw std::runtime_error(path + ": cannot write the PDF file (this LixCalc was built without Qt)");
}

} // namespace lix::batch
