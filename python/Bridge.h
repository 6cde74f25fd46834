// What the Python module asks of the Lix libraries, in one place: reading and saving data files,
// the calculation in the form of LixCalc --json, and the screen report as text.
#pragma once

#include "ProjectData.h"

#include <stdexcept>
#include <string>

namespace lix::python {

// The engine's arithmetic fault; what() is its reason, as LixCalc prints it.
struct CalcFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A data file that is there but cannot be read as one; what() is the
// reader's message (file, line and item).
struct DataFileFault : std::runtime_error {
    DataFileFault(const std::string& message, std::string path)
        : std::runtime_error(message), path(std::move(path)) {}
    std::string path;
};

// A failure of the system: a file or folder that cannot be opened or written.
// err is the errno when it is known, else 0; what() says what went wrong.
struct SystemFault : std::runtime_error {
    SystemFault(int err, const std::string& message, std::string path)
        : std::runtime_error(message), err(err), path(std::move(path)) {}
    int err;
    std::string path;
};

// Reads the data file at path as LixCalc reads it (into a cleared data set,
// as the main program opens a file). Throws SystemFault when the file cannot
// be opened, DataFileFault when its text is not a data file.
ProjectData readDataSet(const std::string& path);

// Writes d to path in the current format, atomically, as LixCalc --save does
// (d itself is left as it is). Throws std::invalid_argument when a value of d
// cannot be stored, SystemFault when the file cannot be written.
void saveDataSet(const std::string& path, const ProjectData& d);

// The text of the data file of d as saveDataSet writes it.
std::string dataFileText(const ProjectData& d);

// The calculation of d (the caller's copy), as LixCalc runs it for a data file: the
// text of the JSON object LixCalc --json prints for it (one line). Throws
// CalcFault on an arithmetic fault.
std::string calculationJson(ProjectData d);

// The pages of the screen report of d as LixCalc --report prints them. Throws
// CalcFault on an arithmetic fault.
std::string reportText(ProjectData d);

// Whether a text can stand in a data file (Windows-1252, no double quote, no
// line break); when not, why says which character is in the way.
bool storableText(const std::string& utf8, std::string& why);

// The design studies (lix.vary, lix.duty, lix.best_span) come here once the
// study library of LixCalc exists: one call per study, rows as JSON text.

} // namespace lix::python
