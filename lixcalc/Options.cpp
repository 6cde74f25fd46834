// The command line of LixCalc: one table of options, parsed in one place.
#include "Options.h"

#include "Study.h"

#include <getopt.h>

#ifndef LIX_VERSION
// The version printed by --version when the build defines none.
#define LIX_VERSION "unknown"
#endif

namespace lix::batch {

// Built once and shared by parseCommandLine and helpText. The position of an entry gives a
// long-only option its getopt code, and help lists the options in this order.
const std::vector<OptionSpec>& optionTable()
{
    static const std::vector<OptionSpec> table = {
        {"--help", 'h', {}, "show this help and exit",
         [](Options& o, const std::vector<std::string>&) { o.help = true; }},
        {"--version", 'V', {}, "show the version and exit",
         [](Options& o, const std::vector<std::string>&) { o.version = true; }},
        {"--json", 0, {}, "print the results as JSON, one object per line and data file",
         [](Options& o, const std::vector<std::string>&) { o.output = Output::Json; }},
        {"--report", 0, {"FILE"}, "print the screen report of the data file FILE (and of the FILEs after it) as "
                                  "plain text, pages separated by a form feed",
         [](Options& o, const std::vector<std::string>& v) {
             // --report also takes its value as the first data file, so "--report a b" reports a
             // and b.
             o.output = Output::Report;
             o.dataFiles.push_back(v[0]);
         }},
        {"--pdf", 0, {"OUT"}, "write the printed pages of Lix (schema, report, load diagrams) as one A4 PDF file "
                              "OUT; with several data files, or when OUT is a folder, one PDF per data file into "
                              "OUT; with --vary the chart of the lives",
         [](Options& o, const std::vector<std::string>& v) {
             o.output = Output::Pdf;
             // OUT is the PDF target, not a data file; planning one PDF or a folder happens at run
             // time.
             o.pdfTo = v[0];
         }},
        {"--csv", 0, {}, "print the results as CSV: a header row, then one row per data file (or per row of a "
                         "study)",
         [](Options& o, const std::vector<std::string>&) { o.output = Output::Csv; }},
        {"--tables", 0, {}, "with --csv: the tables of admissible variable loads, one row per angle",
         [](Options& o, const std::vector<std::string>&) { o.tables = true; }},
        {"--save", 0, {"OUT"}, "write the data set as read to OUT in the current file format (upgrades older "
                               "files); one data file only",
         [](Options& o, const std::vector<std::string>& v) {
             o.save = true;
             // Only recorded here; the one-data-file rule is checked after the loop.
             o.saveTo = v[0];
         }},
        {"--duty", 0, {"DUTY.csv"}, "duty cycle: the lives of each stage named in DUTY.csv (lines file,share in "
                                    "percent) and the combined lives (Palmgren-Miner); no FILE",
         [](Options& o, const std::vector<std::string>& v) {
             o.study = Study::Duty;
             // Each study keeps its raw argument; the argument is checked after the loop.
             o.studyArg = v[0];
         }},
        {"--vary", 0, {"NAME=FROM:TO:STEP"}, "variant study of one FILE: the loads and lives for each value of "
                                             "NAME (span, speed, coaxialLoad, z1..z6, alfa1..alfa6, Mt1..Mt6)",
         [](Options& o, const std::vector<std::string>& v) {
             o.study = Study::Vary;
             o.studyArg = v[0];
         }},
        {"--best", 0, {"span=FROM:TO"}, "the span in FROM..TO mm with the longest smaller life of FILE, for "
                                        "each method",
         [](Options& o, const std::vector<std::string>& v) {
             o.study = Study::Best;
             o.studyArg = v[0];
         }},
    };
    return table;
}

namespace {

// The values of getopt_long for the options without a letter: 256 + index.
constexpr int kLongOnly = 256;

std::string dashed(const OptionSpec& s)
{
    // "--help (-h)" for an option with a letter, the long name alone otherwise.
    return s.shortName ? std::string(s.name) + " (-" + s.shortName + ")" : std::string(s.name);
}

} // namespace

// Builds getopt_long's tables from optionTable, walks the arguments and applies each option's
// lambda, then checks the combinations. The first problem ends the parse with cl.ok false and the
// message in cl.error.
CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    Options& o = cl.options;
    // Stores the message and returns a copy of cl with ok still false, so each check can return
    // wrong(...) directly.
    const auto wrong = [&cl](std::string why) {
        cl.error = std::move(why);
        return cl;
    };

    // getopt_long's tables from the option table: "-" keeps the data files in
    // their place among the options (code 1), ":" reports a missing argument.
    const std::vector<OptionSpec>& table = optionTable();
    // The leading "-" makes getopt return each data file as code 1; ":" makes a missing argument
    // return ':' instead of '?'.
    std::string shortOptions = "-:";
    std::vector<option> longOptions;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const OptionSpec& s = table[i];
        const int has = s.args.empty() ? no_argument : required_argument;
        // An option with a letter answers with that letter, the others with kLongOnly plus their
        // index: --json at index 2 gives 258.
        const int code = s.shortName ? s.shortName : kLongOnly + static_cast<int>(i);
        // s.name + 2 skips the two dashes, since getopt_long takes long names without them.
        longOptions.push_back(option{s.name + 2, has, nullptr, code});
        if (s.shortName) {
            shortOptions += s.shortName;
            if (has == required_argument)
                shortOptions += ':';
        }
    }
    // getopt_long needs an all-zero entry to end its table.
    longOptions.push_back(option{nullptr, 0, nullptr, 0});

    // Writable copies for getopt_long's char* argv. args lack the program name, so "LixCalc" is
    // put first as argv[0].
    std::vector<std::string> copies;
    copies.reserve(args.size() + 1);
    copies.push_back("LixCalc");
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // argc counts the strings only, not the null ending argv.
    const int argc = static_cast<int>(copies.size());

    // getopt keeps its state in globals: start afresh, print nothing.
    optind = 0;
    opterr = 0;
    // Set once an option has changed o.output; a second change is a wrong command line.
    bool outputChosen = false;
    int code;
    while ((code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr)) != -1) {
        if (code == 1) {
            o.dataFiles.push_back(optarg);  // a data file, or "-"
            continue;
        }
        const std::string given = argv[optind - 1] ? argv[optind - 1] : "";
        // An unknown option, or a value given to an option that takes none.
        if (code == '?') {
            // optopt holds a letter and the argument is not a long option: an unknown short
            // option, named by its letter.
            if (optopt != 0 && optopt < kLongOnly && given.rfind("--", 0) != 0)
                return wrong(std::string("unknown option -") + static_cast<char>(optopt));
            const std::string name = given.substr(0, given.find('='));
            // "--json=1" gives name "--json". An option without arguments whose name starts with
            // it is reported as taking no value; the prefix match also covers abbreviations such
            // as "--js=1".
            if (given.find('=') != std::string::npos) {
                for (const OptionSpec& s : table)
                    if (s.args.empty() && std::string(s.name).rfind(name, 0) == 0)
                        return wrong(std::string(s.name) + " takes no value");
            }
            return wrong("unknown option " + name);
        }
        const OptionSpec* spec = nullptr;
        // The option is found by its letter, by its long-only code, or, for a missing argument
        // (':'), by optopt.
        for (std::size_t i = 0; i < table.size(); ++i) {
            const OptionSpec& s = table[i];
            if ((s.shortName && (code == s.shortName || (code == ':' && optopt == s.shortName))) ||
                code == kLongOnly + static_cast<int>(i) ||
                (code == ':' && optopt == kLongOnly + static_cast<int>(i)))
                spec = &s;
        }
        if (!spec)
            return wrong("unknown option " + given);
        if (code == ':')
            return wrong(dashed(*spec) + " needs " + spec->args[0]);
        std::vector<std::string> values;
        if (!spec->args.empty()) {
            values.push_back(optarg ? optarg : "");
            // "--save=" gives an empty optarg and "--save: empty OUT".
            if (values[0].empty())
                return wrong(std::string(spec->name) + ": empty " + spec->args[0]);
        }
        // Output is compared before and after apply. Repeating the same output option changes
        // nothing and passes; --csv after --json is refused.
        const Output outputBefore = o.output;
        const bool studyOption = spec->name == std::string("--duty") || spec->name == std::string("--vary") ||
                                 spec->name == std::string("--best");
        // Any second study option is refused, even the same one repeated, since only whether a
        // study was already set is checked.
        const Study studyBefore = o.study;
        spec->apply(o, values);
        if (o.output != outputBefore) {
            if (outputChosen)
                return wrong("choose one output: --json, --csv, --report or --pdf");
            outputChosen = true;
        }
        if (studyOption && studyBefore != Study::None)
            return wrong("choose one study: --duty, --vary or --best");
    }
    // After "--": data files only.
    for (int i = optind; i < argc; ++i)
        o.dataFiles.push_back(argv[i]);

    // --help and --version skip every check of the combinations, so they answer even beside a
    // command line that would be refused.
    if (o.help || o.version) {
        cl.ok = true;
        return cl;
    }
    // --tables needs --csv and no study.
    if (o.tables && (o.output != Output::Csv || o.study != Study::None))
        return wrong("--tables goes with --csv alone");
    // "-" may name any number of files, so it never counts as one data file.
    const bool oneFile = o.dataFiles.size() == 1 && o.dataFiles[0] != kNamesFromInput;
    switch (o.study) {
    case Study::None:
        break;
    case Study::Duty:
        // The stage files of --duty are named in DUTY.csv, not on the command line.
        if (!o.dataFiles.empty())
            return wrong("--duty takes no data file: the stages are named in " + o.studyArg);
        if (o.output != Output::Summary && o.output != Output::Json && o.output != Output::Csv)
            return wrong("--duty prints text, --json or --csv");
        break;
    case Study::Vary: {
        VarySpec spec;
        std::string why;
        // The spec is parsed now only to refuse a malformed one as a wrong command line; the
        // parsed spec is dropped here.
        if (!parseVarySpec(o.studyArg, spec, why))
            return wrong("--vary " + o.studyArg + ": " + why);
        if (!oneFile)
            return wrong("--vary takes one data file");
        // --vary takes every output except --report.
        if (o.output == Output::Report)
            return wrong("--vary prints text, --json, --csv or --pdf");
        break;
    }
    case Study::Best: {
        BestSpec spec;
        std::string why;
        // As for --vary, the spec is only checked here.
        if (!parseBestSpec(o.studyArg, spec, why))
            return wrong("--best " + o.studyArg + ": " + why);
        if (!oneFile)
            return wrong("--best takes one data file");
        if (o.output != Output::Summary && o.output != Output::Json && o.output != Output::Csv)
            return wrong("--best prints text, --json or --csv");
        break;
    }
    }
    // --save with a study is refused.
    if (o.study != Study::None && o.save)
        return wrong("--save goes with no study");
    // Every run except --duty needs at least one data file name, "-" counting as one.
    if (o.study != Study::Duty && o.dataFiles.empty())
        return wrong("no data file given");
    // --save writes one data set, so several files or "-" are refused.
    if (o.save && !oneFile)
        return wrong("--save takes one data file");
    cl.ok = true;
    return cl;
}

// Usage lines, then one entry per option built from optionTable, then fixed sections on output,
// studies and exit status.
std::string helpText()
{
    // Column where each option's help text starts; the head before it is padded with spaces up to
    // this column.
    constexpr std::size_t kHelpColumn = 24;
    std::string t =
        "Usage: LixCalc [OPTION]... FILE...\n"
        "  or:  LixCalc --duty DUTY.csv [--json | --csv]\n"
        "  or:  LixCalc --vary NAME=FROM:TO:STEP [--json | --csv | --pdf OUT] FILE\n"
        "  or:  LixCalc --best span=FROM:TO [--json | --csv] FILE\n"
        "Reads the Lix data files FILE, runs for each the general calculation of the\n"
        "shaft (bearing loads, equivalent loads and lives by the conventional method\n"
        "and, where it applies, by computed reaction centres; with variable-load\n"
        "points the 360-degree tables of admissible radial loads) and the bending\n"
        "moments at the sections of the data set, and prints the results. A FILE\n"
        "\"-\" stands for the names on standard input, one per line (empty lines\n"
        "are skipped). The files are worked in the order given; a file that cannot\n"
        "be read or whose calculation faults gets its message and the run goes on.\n"
        "\n"
        "Options:\n";
    for (const OptionSpec& s : optionTable()) {
        // For example "  -h, --help" for an option with a letter, "      --save OUT" without one,
        // before padding.
        std::string head = s.shortName ? std::string("  -") + s.shortName + ", " + s.name
                                       : std::string("      ") + s.name;
        for (const char* a : s.args)
            head += std::string(" ") + a;
        if (head.size() < kHelpColumn)
            head.append(kHelpColumn - head.size(), ' ');
        else
            head += "\n" + std::string(kHelpColumn, ' ');
        // the help of an option, wrapped at 78 columns under its column
        std::string line;
        std::string words = s.help;
        std::size_t pos = 0;
        bool firstLine = true;
        while (pos < words.size()) {
            // Words are split at each space; the last word ends at the end of the text.
            std::size_t end = words.find(' ', pos);
            if (end == std::string::npos)
                end = words.size();
            const std::string word = words.substr(pos, end - pos);
            // A line is written out before a word that would pass column 78. A 50-character line
            // and a 5-character word give 24 + 50 + 1 + 5 = 80, so the word starts the next line.
            // An empty line always takes the word, even one too long.
            if (!line.empty() && kHelpColumn + line.size() + 1 + word.size() > 78) {
                // Only the first line of a help carries the head; the following lines are indented
                // to the column.
                t += (firstLine ? head : std::string(kHelpColumn, ' ')) + line + "\n";
                firstLine = false;
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            pos = end + 1;
        }
        // The last words of the help, or the head alone when all fit on one line.
        t += (firstLine ? head : std::string(kHelpColumn, ' ')) + line + "\n";
    }
    t +=
        "\n"
        "Output:\n"
        "  By default (and with --report) the pages of the Lix screen report as\n"
        "  plain text, one line per line of the page, pages separated by a line\n"
        "  holding a form feed: general data, loading points, bearing data, loads,\n"
        "  equivalent loads and lives by both methods, bending moments,\n"
        "  variable-load tables. Numbers are rounded and written as the reports\n"
        "  write them (decimal comma). With several data files (or \"-\") each\n"
        "  report is headed by a line \"==> FILE <==\", and reports are separated\n"
        "  by a form feed line.\n"
        "  With --json one object per line (JSON Lines) with the keys ok, error,\n"
        "  totalAxialLoad, KzS, KzT, conventional, reactionCentres (null unless\n"
        "  computed), loadComp (42 numbers), sections (one per section of the data\n"
        "  set; empty with variable loads, whose report shows no moments) and\n"
        "  variable (null with fixed loads only); with several data files (or\n"
        "  \"-\") the key file, the name as given, comes first. A section's status\n"
        "  is 0 in the loaded field, 1 out of it, 2 out of it for the reaction\n"
        "  centres only. Loads in N, lengths in mm, angles in degrees, lives in\n"
        "  hours (1e+30: unlimited), moments in N*mm. Numbers read back to the\n"
        "  same double.\n"
        "  With --pdf nothing on standard output: OUT gets the pages the Lix\n"
        "  command \"P\" prints (shaft schema and report, A4 portrait) and, with\n"
        "  variable loads and complete tables, the page of the load diagrams after\n"
        "  them, numbered on (else one line on standard error tells why there is\n"
        "  no diagram page). With several data files, \"-\", or a folder OUT, the\n"
        "  PDF of FILE is OUT/NAME.pdf, NAME being the name of FILE without its\n"
        "  folder and its last suffix. An OUT that is a data file of the run, or\n"
        "  two data files of one NAME, are refused. When the required life cannot\n"
        "  be reached over the whole turn, Lix asks for a smaller one instead of\n"
        "  printing: LixCalc writes no PDF for that file and counts it as status 1.\n"
        "  With --csv a header row, then one row per data file: file, status (ok,\n"
        "  arithmetic, file), totalAxialLoad, and FrS, FrT, FaS, FaT, LhS, LhT of\n"
        "  both methods (_conv, _rc; empty when not computed); with --tables the\n"
        "  tables of admissible variable loads, one row per angle: file,\n"
        "  direction (1 base, 2 opposite), angle, Kr1, Kr2, LhS, LhT. Numbers with\n"
        "  a point, shortest form that reads back to the same double.\n"
        "\n"
        "Studies (text, --json or --csv):\n"
        "  --duty DUTY.csv: each line \"file,share\" names a data file, relative to\n"
        "  the folder of DUTY.csv, and its share of the operating time in percent\n"
        "  (a header line is allowed, \"#\" starts a comment). Each stage is\n"
        "  calculated on its own; the combined life of each bearing and method is\n"
        "  1 / sum(q / Lh) (Palmgren-Miner; an unlimited life adds nothing). The\n"
        "  shares must add up to 100 (within 0.01) and be above 0; the stages must\n"
        "  have the same arrangement, bearing designations, types and C, and no\n"
        "  variable loads.\n"
        "  --vary NAME=FROM:TO:STEP FILE: one row per value (FROM + k * STEP), as a\n"
        "  single run on FILE with that value written into it; a value whose\n"
        "  calculation faults gives a row marked \"arithmetic\". With variable loads\n"
        "  the smallest admissible load of each complete table and its angle.\n"
        "  --json: one object per value (JSON Lines). --pdf OUT: one A4 page, the\n"
        "  lives of S and T by both methods against NAME, logarithmic life axis.\n"
        "  --best span=FROM:TO FILE: for each method the span in FROM..TO (to\n"
        "  0.1 mm) with the largest smaller life, both lives there and at the\n"
        "  span of FILE; a best at an end of the range is named.\n"
        "\n"
        "Exit status (the worst of the data files):\n"
        "  0  success\n"
        "  1  arithmetic fault in the calculation (\"error\": \"arithmetic\"); with\n"
        "     --pdf also a required life that cannot be reached (no PDF written)\n"
        "  2  data file unreadable, or --save or --pdf could not write (\"error\":\n"
        "     \"file\"); with --pdf also a data set the schema cannot draw; also\n"
        "     standard output that could not be written (full disk, closed)\n"
        "  3  wrong command line; a study that is refused (shares, stages, a\n"
        "     parameter that does not apply, plain bearings or variable loads for\n"
        "     --best); --tables for fixed loads\n"
        "  A study exits at its first failure: 2 a file that cannot be read, 1 a\n"
        "  stage whose calculation faults, or every span of --best faulting.\n";
    return t;
}

std::string versionText()
{
    // The version set at build time, or "unknown".
    return std::string("LixCalc ") + LIX_VERSION + "\n";
}

} // namespace lix::batch
