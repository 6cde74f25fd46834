// The work of the LixCalc command, callable without a process (tests).
#include "LixCalc.h"

#include "CalcRun.h"
#include "DataFile.h"
#include "JsonOutput.h"
#include "PdfFile.h"
#include "PrintedPages.h"
#include "ReportText.h"

#include <stdexcept>

namespace lix::batch {

namespace {

int fail(const Options& o, std::ostream& out, RunError error, int status)
{
    if (o.output == Output::Json)
        out << jsonReport(ProjectData(), CalcRun(), error) << "\n";
    return status;
}

// --pdf: the pages Lix prints for "P" and, when it can, for the diagrams, as
// one PDF file; d as read, since Lix prints what it read.
int writePrintedPdf(const Options& o, const ProjectData& d, std::ostream& err)
{
    PrintedPages printed;
    try {
        printed = printedPages(d);
    } catch (const ArithmeticFault& e) {
        err << "LixCalc: " << e.what() << "\n";
        return kExitArithmetic;
    } catch (const std::runtime_error& e) {
        err << "LixCalc: " << o.dataFile << ": cannot print the data set: " << e.what() << "\n";
        return kExitFile;
    }
    if (!printed.lifeReachable) {
        err << "LixCalc: " << o.dataFile
            << ": durata richiesta eccessiva per i cuscinetti nell'arco di 360° - the required life cannot be"
               " reached over the whole turn; no PDF written\n";
        return kExitArithmetic;
    }
    if (!printed.noDiagrams.empty() && !printed.diagrams)
        err << "LixCalc: " << o.dataFile << ": no load diagrams printed: " << printed.noDiagrams << "\n";
    try {
        writePdfFile(printed.pages, o.pdfTo);
    } catch (const std::runtime_error& e) {
        err << "LixCalc: " << e.what() << "\n";
        return kExitFile;
    }
    return kExitOk;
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

    if (o.output == Output::Pdf)
        return writePrintedPdf(o, d, err);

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
    case Output::Report:
        // The pages of the screen report, drawn by the report's own code.
        out << screenReportText(d);
        break;
    case Output::Pdf:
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
