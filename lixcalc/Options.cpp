// The command line of LixCalc: one table of options, parsed in one place.
#include "Options.h"

#ifndef LIX_VERSION
#define LIX_VERSION "unknown"
#endif

namespace lix::batch {

const std::vector<OptionSpec>& optionTable()
{
    static const std::vector<OptionSpec> table = {
        {"--help", {}, "show this help and exit",
         [](Options& o, const std::vector<std::string>&) { o.help = true; }},
        {"--version", {}, "show the version and exit",
         [](Options& o, const std::vector<std::string>&) { o.version = true; }},
        {"--json", {}, "print the results as JSON, one object per line and data file",
         [](Options& o, const std::vector<std::string>&) { o.output = Output::Json; }},
        {"--report", {"FILE"}, "print the screen report of the data file FILE (and of the FILEs after it) as plain "
                               "text, pages separated by a form feed",
         [](Options& o, const std::vector<std::string>& v) {
             o.output = Output::Report;
             o.dataFiles.push_back(v[0]);
         }},
        {"--pdf", {"OUT"}, "write the printed pages of Lix (schema, report, load diagrams) as one A4 PDF file OUT; "
                           "with several data files, or when OUT is a folder, one PDF per data file into OUT",
         [](Options& o, const std::vector<std::string>& v) {
             o.output = Output::Pdf;
             o.pdfTo = v[0];
         }},
        {"--save", {"OUT"}, "write the data set as read to OUT in the current file format (upgrades older files); "
                            "one data file only",
         [](Options& o, const std::vector<std::string>& v) {
             o.save = true;
             o.saveTo = v[0];
         }},
    };
    return table;
}

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    Options& o = cl.options;
    const auto wrong = [&cl](std::string why) {
        cl.error = std::move(why);
        return cl;
    };
    bool outputChosen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 2 || a[0] != '-') {
            o.dataFiles.push_back(a);  // a data file, or "-"
            continue;
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : optionTable())
            if (a == s.name)
                spec = &s;
        if (!spec)
            return wrong("unknown option " + a);
        if (i + spec->args.size() >= args.size())
            return wrong(std::string(spec->name) + " needs " + std::to_string(spec->args.size()) + " argument(s)");
        const std::vector<std::string> values(args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                              args.begin() + static_cast<std::ptrdiff_t>(i + 1 + spec->args.size()));
        for (std::size_t k = 0; k < values.size(); ++k)
            if (values[k].empty())
                return wrong(std::string(spec->name) + ": empty " + spec->args[k]);
        const Output outputBefore = o.output;
        spec->apply(o, values);
        if (o.output != outputBefore) {
            if (outputChosen)
                return wrong("choose one output: --json, --report or --pdf");
            outputChosen = true;
        }
        i += spec->args.size();
    }
    if (o.help || o.version) {
        cl.ok = true;
        return cl;
    }
    if (o.dataFiles.empty())
        return wrong("no data file given");
    if (o.save && (o.dataFiles.size() != 1 || o.dataFiles[0] == kNamesFromInput))
        return wrong("--save takes one data file");
    cl.ok = true;
    return cl;
}

std::string helpText()
{
    std::string t =
        "Usage: LixCalc [OPTION]... FILE...\n"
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
        std::string head = std::string("  ") + s.name;
        for (const char* a : s.args)
            head += std::string(" ") + a;
        if (head.size() < 16)
            head.append(16 - head.size(), ' ');
        else
            head += "\n" + std::string(16, ' ');
        // the help of an option, wrapped at 78 columns under its column
        std::string line;
        std::string words = s.help;
        std::size_t pos = 0;
        bool firstLine = true;
        while (pos < words.size()) {
            std::size_t end = words.find(' ', pos);
            if (end == std::string::npos)
                end = words.size();
            const std::string word = words.substr(pos, end - pos);
            if (!line.empty() && 16 + line.size() + 1 + word.size() > 78) {
                t += (firstLine ? head : std::string(16, ' ')) + line + "\n";
                firstLine = false;
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            pos = end + 1;
        }
        t += (firstLine ? head : std::string(16, ' ')) + line + "\n";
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
        "\n"
        "Exit status (the worst of the data files):\n"
        "  0  success\n"
        "  1  arithmetic fault in the calculation (\"error\": \"arithmetic\"); with\n"
        "     --pdf also a required life that cannot be reached (no PDF written)\n"
        "  2  data file unreadable, or --save or --pdf could not write (\"error\":\n"
        "     \"file\"); with --pdf also a data set the schema cannot draw; also\n"
        "     standard output that could not be written (full disk, closed)\n"
        "  3  wrong command line\n";
    return t;
}

std::string versionText()
{
    return std::string("LixCalc ") + LIX_VERSION + "\n";
}

} // namespace lix::batch
