// The example data files of examples/, built as the data entry would leave them.
#pragma once

#include <string>
#include <vector>

namespace lix {

struct ExampleFile {
    std::string fileName;     // e.g. "helical_bevel_tapered_O.lix"
    std::string description;  // one line
    std::string bytes;        // the file as it is on disk
};

// Every example, written through the data-file writer (the older-format one is
// the writer's text with line 3 and the arrangement text of an older program).
std::vector<ExampleFile> buildExamples();

} // namespace lix
