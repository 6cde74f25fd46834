// The command line of LixCalc: one table of options, parsed in one place.
#pragma once

#include <string>
#include <vector>

namespace lix::batch {

// What LixCalc prints on standard output. A new output (a report, a PDF) is
// a new value here, an entry in the option table and a case in runLixCalc.
enum class Output {
    Summary,  // the screen report as plain text (default, no option)
    Json,     // one JSON object per data file
    Report,   // the screen report as plain text, page by page
    Pdf,      // nothing: the printed pages go to PDF files (pdfTo)
};

// The data-file name that stands for a list of names on standard input.
constexpr const char* kNamesFromInput = "-";

struct Options {
    bool help = false;
    bool version = false;
    Output output = Output::Summary;
    std::vector<std::string> dataFiles;  // in the order given; kNamesFromInput: names read from standard input
    bool save = false;
    std::string saveTo;  // --save: write the data set as read, in the current format
    std::string pdfTo;   // --pdf: the PDF file, or the folder of the PDF files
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

// Reads the arguments after the program name: options from the table and the
// data files (at least one, unless --help or --version). --report FILE names a
// data file too. Two different outputs, an empty output path, or --save with
// other than one data file named on the command line are errors.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string helpText();

// The text of --version.
std::string versionText();

} // namespace lix::batch
