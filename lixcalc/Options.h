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
    Csv,      // one CSV row per data file (or per angle with tables, or per study row)
};

// A design study instead of one calculation per data file.
enum class Study {
    None,
    Duty,  // --duty DUTY.csv: combined lives of a load spectrum
    Vary,  // --vary NAME=FROM:TO:STEP FILE: one row per value of a parameter
    Best,  // --best span=FROM:TO FILE: the span of the longest smaller life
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
    Study study = Study::None;
    std::string studyArg;  // DUTY.csv, NAME=FROM:TO:STEP or span=FROM:TO
    bool tables = false;   // --tables with --csv: the admissible-load tables
};

// One option: its long name, its short letter (0: none), the names of its
// arguments (none or one), one line of help, and what it does to Options with
// the argument values. The parser (getopt_long) and --help are both made from
// the table.
struct OptionSpec {
    const char* name;
    char shortName;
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

// Reads the arguments after the program name with getopt_long: options from
// the table, in the forms --name VALUE, --name=VALUE, a unique abbreviation of
// the name, and -x for the options with a letter; "--" ends the options; the
// data files, in the order given (at least one, unless --help, --version or
// --duty). --report FILE names a data file too. Two different outputs, an
// empty option value, --save with other than one data file named on the
// command line, two studies, a study with the wrong data files or output, a
// study argument of the wrong form, and --tables without --csv are errors.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string helpText();

// The text of --version.
std::string versionText();

} // namespace lix::batch
