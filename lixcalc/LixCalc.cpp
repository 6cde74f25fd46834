// The work of the LixCalc command, callable without a process (tests).
#include "LixCalc.h"

#include "CalcRun.h"
#include "DataFile.h"
#include "JsonOutput.h"
#include "ReportText.h"
#include "TextSummary.h"

namespace lix::batch {

namespace {

int fail(const Options& o, std::ostream& out, RunError error, int status)
{
    if (o.output == Output::Json)
        out << jsonReport(ProjectData(), CalcRun(), error) << "\n";
    return status;
}

} // namespace

int runLixCalc(const Options& o, std::ostream& out, std::ostream& err)
{
    // Read as the main program reads a data file: into a cleared data set.
    ProjectData d;
    const ReadResult read = readDataFile(o.dataFile, ReadMode::MainDataFile, d);
    if (!read) {
        err << "LixCalc: " << o.dataFile << ": " << read.message << "\n";
        return fail(o, out, RunError::File, kExitFile);
    }

    if (!o.saveTo.empty()) {
        ProjectData copy = d;
        const FileResult saved = saveMainDataFile(o.saveTo, copy);
        if (!saved) {
            err << "LixCalc: " << o.saveTo << ": " << saved.message << "\n";
            return fail(o, out, RunError::File, kExitFile);
        }
    }

    const CalcRun run = runCalculation(d);
    if (!run.ok) {
        err << "LixCalc: " << run.fault << "\n";
        return fail(o, out, RunError::Arithmetic, kExitArithmetic);
    }

    switch (o.output) {
    case Output::Json:
        out << jsonReport(d, run, RunError::None) << "\n";
        break;
    case Output::Summary:
        out << textSummary(d, run);
        break;
    case Output::Report:
        out << screenReportText(d);
        break;
    }
    return kExitOk;
}

int lixCalcMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CommandLine cl = parseCommandLine(args);
    if (!cl.ok) {
        err << "LixCalc: " << cl.error << " (LixCalc --help tells more)\n";
        return kExitUsage;
    }
    if (cl.options.help) {
        out << helpText();
        return kExitOk;
    }
    return runLixCalc(cl.options, out, err);
}

} // namespace lix::batch
