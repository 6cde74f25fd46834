// The command line of LixCalc: one table of options, parsed in one place.
#include "Options.h"

namespace lix::batch {

const std::vector<OptionSpec>& optionTable()
{
    static const std::vector<OptionSpec> table = {
        {"--help", {}, "show this help and exit",
         [](Options& o, const std::vector<std::string>&) { o.help = true; }},
        {"--json", {}, "print the results as one JSON object instead of the report text",
         [](Options& o, const std::vector<std::string>&) { o.output = Output::Json; }},
        {"--report", {"FILE"}, "print the screen report of the data file FILE as plain text, pages separated by a form feed",
         [](Options& o, const std::vector<std::string>& v) {
             o.output = Output::Report;
             o.dataFile = v[0];
         }},
        {"--pdf", {"OUT"}, "write the printed pages of Lix (schema, report, load diagrams) as one A4 PDF file OUT",
         [](Options& o, const std::vector<std::string>& v) {
             o.output = Output::Pdf;
             o.pdfTo = v[0];
         }},
        {"--save", {"OUT"}, "write the data set as read to OUT in the current file format (upgrades older files)",
         [](Options& o, const std::vector<std::string>& v) { o.saveTo = v[0]; }},
    };
    return table;
}

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    std::string positional;
    bool outputChosen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-') {
            const OptionSpec* spec = nullptr;
            for (const OptionSpec& s : optionTable())
                if (a == s.name)
                    spec = &s;
            if (!spec) {
                cl.error = "unknown option " + a;
                return cl;
            }
            if (i + spec->args.size() >= args.size()) {
                cl.error = std::string(spec->name) + " needs " + std::to_string(spec->args.size()) + " argument(s)";
                return cl;
            }
            std::vector<std::string> values(args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                            args.begin() + static_cast<std::ptrdiff_t>(i + 1 + spec->args.size()));
            const std::string before = cl.options.dataFile;
            const Output outputBefore = cl.options.output;
            spec->apply(cl.options, values);
            if (!before.empty() && cl.options.dataFile != before) {
                cl.error = "more than one data file";
                return cl;
            }
            if (cl.options.output != outputBefore) {
                if (outputChosen) {
                    cl.error = "choose one output: --json, --report or --pdf";
                    return cl;
                }
                outputChosen = true;
            }
            i += spec->args.size();
        } else {
            if (!positional.empty()) {
                cl.error = "more than one data file";
                return cl;
            }
            positional = a;
        }
    }
    if (!positional.empty()) {
        if (!cl.options.dataFile.empty()) {
            cl.error = "more than one data file";
            return cl;
        }
        cl.options.dataFile = positional;
    }
    if (!cl.options.help && cl.options.dataFile.empty()) {
        cl.error = "no data file given";
        return cl;
    }
    cl.ok = true;
    return cl;
}

std::string helpText()
{
    std::string t =
        "Usage: LixCalc [OPTION]... FILE\n"
        "Reads the Lix data file FILE, runs the general calculation of the shaft\n"
        "(bearing loads, equivalent loads and lives by the conventional method and,\n"
        "where it applies, by computed reaction centres; with variable-load points\n"
        "the 360-degree tables of admissible radial loads) and the bending moments\n"
        "at the sections of the data set, and prints the results.\n"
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
        t += head + s.help + "\n";
    }
    t +=
        "\n"
        "Output:\n"
        "  By default (and with --report) the pages of the Lix screen report as\n"
        "  plain text, one line per line of the page, pages separated by a form\n"
        "  feed: general data, loading points, bearing data, loads, equivalent\n"
        "  loads and lives by both methods, bending moments, variable-load tables.\n"
        "  Numbers are rounded and written as the reports write them (decimal comma).\n"
        "  With --json one object with the keys ok, error, totalAxialLoad, KzS, KzT,\n"
        "  conventional, reactionCentres (null unless computed), loadComp (42\n"
        "  numbers), sections (one per section of the data set; empty with\n"
        "  variable loads, whose report shows no moments) and variable (null with\n"
        "  fixed loads only). A section's status is 0 in the loaded field, 1 out of\n"
        "  it, 2 out of it for the reaction centres only. Loads in N,\n"
        "  lengths in mm, angles in degrees, lives in hours (1e+30: unlimited),\n"
        "  moments in N*mm. Numbers read back to the same double.\n"
        "  With --pdf nothing on standard output: OUT gets the pages the Lix\n"
        "  command \"P\" prints (shaft schema and report, A4 portrait) and, with\n"
        "  variable loads and complete tables, the page of the load diagrams after\n"
        "  them, numbered on (else one line on standard error tells why there is\n"
        "  no diagram page). When the required life cannot be reached over the\n"
        "  whole turn, Lix asks for a smaller one instead of printing: LixCalc\n"
        "  writes no PDF and ends with status 1.\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  1  arithmetic fault in the calculation (\"error\": \"arithmetic\"); with\n"
        "     --pdf also a required life that cannot be reached (no PDF written)\n"
        "  2  data file unreadable, or --save or --pdf could not write (\"error\":\n"
        "     \"file\"); with --pdf also a data set the schema cannot draw\n"
        "  3  wrong command line\n";
    return t;
}

} // namespace lix::batch
