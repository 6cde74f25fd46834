// What the Python module asks of the Lix libraries, in one place: reading and saving data files,
// the calculation in the form of LixCalc --json, the screen report as text and the design studies.
#pragma once

#include "ProjectData.h"

#include <stdexcept>
#include <string>
#include <vector>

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

// ---- Design studies, as LixCalc --vary, --duty and --best run them ----------
// Each returns the text LixCalc --json prints for the study. A study or input
// the study refuses throws std::invalid_argument with LixCalc's message, a
// calculation fault that ends the study CalcFault.

// One JSON object per line, one line per value: the row of d with the
// parameter name (span, speed, coaxialLoad, z1..z6, alfa1..alfa6, Mt1..Mt6)
// set to the value as it stands. A value whose calculation faults gives a row
// with ok false and error "arithmetic"; the study goes on.
std::string variantStudyJson(const ProjectData& d, const std::string& name, const std::vector<double>& values);

// A load stage of a duty cycle: its data set, its share of the operating time
// in percent and a name for the output and for messages (may be empty).
struct DutyStageInput {
    ProjectData data;
    double share = 0;
    std::string name;
};

// The lives of each stage and the combined lives (Palmgren-Miner), as one
// JSON object whose "dutyCycle" is empty. CalcFault names the stage that faults.
std::string dutyCycleJson(const std::vector<DutyStageInput>& stages);

// The span in [from, to] with the largest smaller life of each method, as one
// JSON object whose "file" is empty.
std::string bestSpanJson(const ProjectData& d, double from, double to);

} // namespace lix::python
