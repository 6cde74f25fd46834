// The command line of LixCalc: one table of options, parsed in one place.
#pragma once

#include <string>
#include <vector>

namespace lix::batch {

// What LixCalc prints on standard output. A new output (a report, a PDF) is
// a new value here, an entry in the option table and a case in runLixCalc.
enum class Output {
    Summary,  // the screen report as plain text (default, no option)
    Json,     // one JSON object
    Report,   // the screen report as plain text, page by page
    Pdf,      // nothing: the printed pages go to a PDF file (pdfTo)
};

struct Options {
    bool help = false;
    Output output = Output::Summary;
    std::string dataFile;  // the data file to read
    std::string saveTo;    // --save: write the data set as read, in the current format
    std::string pdfTo;     // --pdf: the PDF file of the printed pages
};

// One option: its name, the names of its arguments, one line of help, and
// what it does to Options with the argument values.
struct OptionSpec {
    const char* name;
    std::vector<const char*> args;
    const char* help;
    void (*apply)(Options& o, const std::vector<std::string>& values);
};

// Every option LixCalc knows, in the order --help lists them.
const std::vector<OptionSpec>& optionTable();

struct CommandLine {
    bool ok = false;
    std::string error;  // what is wrong, for one line on standard error
    Options options;
};

// Reads the arguments after the program name: options from the table and
// exactly one data file (not needed with --help). An option may set the data
// file itself; naming two data files, or two different outputs, is an error.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string helpText();

} // namespace lix::batch
