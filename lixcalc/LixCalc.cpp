// The work of the LixCalc command, callable without a process (tests).
#include "LixCalc.h"

#include "CalcRun.h"
#include "DataFile.h"
#include "FdOutput.h"
#include "JsonOutput.h"
#include "PdfFile.h"
#include "PrintedPages.h"
#include "ReportText.h"
#include "StudyRun.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace lix::batch {

namespace {

namespace fs = std::filesystem;

std::string systemReason(int err)
{
    return std::generic_category().message(err);
}

// One data file of the run: its name, the name it is shown by when the run
// has several (nullptr when alone), and its PDF file with --pdf.
struct FileJob {
    const std::string& path;
    const std::string* label;
    std::string pdf;
};

int failed(const FileJob& job, Output output, std::ostream& out, RunError error, int status)
{
    if (output == Output::Json)
        out << jsonReport(ProjectData(), CalcRun(), error, job.label);
    return status;
}

// --pdf: the pages Lix prints for "P" and, when it can, for the diagrams, as
// one PDF file; d as read, since Lix prints what it read.
int writePrintedPdf(const FileJob& job, const ProjectData& d, PdfMaker& maker, std::ostream& err)
{
    // Nothing is made for a file that could not be written anyway.
    if (const FileResult target = checkReplaceable(job.pdf); !target) {
        err << "LixCalc: " << target.message << "\n";
        return kExitFile;
    }
    PrintedPages printed;
    try {
        printed = printedPages(d);
    } catch (const ArithmeticFault& e) {
        err << "LixCalc: " << job.path << ": " << e.what() << "\n";
        return kExitArithmetic;
    } catch (const std::runtime_error& e) {
        err << "LixCalc: " << job.path << ": cannot print the data set: " << e.what() << "\n";
        return kExitFile;
    }
    if (!printed.lifeReachable) {
        err << "LixCalc: " << job.path
            << ": durata richiesta eccessiva per i cuscinetti nell'arco di 360° - the required life cannot be"
               " reached over the whole turn; no PDF written\n";
        return kExitArithmetic;
    }
    if (!printed.noDiagrams.empty() && !printed.diagrams)
        err << "LixCalc: " << job.path << ": no load diagrams printed: " << printed.noDiagrams << "\n";
    std::string pdf, why;
    if (!maker.make(printed.pages, fs::path(job.pdf).stem().string(), pdf, why)) {
        err << "LixCalc: " << job.pdf << ": cannot write the PDF file (" << why << ")\n";
        return kExitFile;
    }
    if (const FileResult written = replaceFileContents(job.pdf, pdf); !written) {
        err << "LixCalc: " << written.message << "\n";
        return kExitFile;
    }
    return kExitOk;
}

int runFile(const Options& o, const FileJob& job, PdfMaker& maker, bool& reportsBefore, std::ostream& out,
            std::ostream& err)
{
    // Read as the main program reads a data file: into a cleared data set.
    ProjectData d;
    const ReadResult read = readDataFile(job.path, ReadMode::MainDataFile, d);
    if (!read) {
        err << "LixCalc: " << job.path << ": " << read.message << "\n";
        return failed(job, o.output, out, RunError::File, kExitFile);
    }

    if (o.save) {
        ProjectData copy = d;
        const FileResult saved = saveMainDataFile(o.saveTo, copy);
        if (!saved) {
            err << "LixCalc: " << o.saveTo << ": " << saved.message << "\n";
            return failed(job, o.output, out, RunError::File, kExitFile);
        }
    }

    if (o.output == Output::Pdf)
        return writePrintedPdf(job, d, maker, err);

    const CalcRun run = runCalculation(d);
    if (!run.ok) {
        err << "LixCalc: " << job.path << ": " << run.fault << "\n";
        return failed(job, o.output, out, RunError::Arithmetic, kExitArithmetic);
    }

    if (o.output == Output::Json) {
        out << jsonReport(d, run, RunError::None, job.label);
        return kExitOk;
    }
    // The pages of the screen report, drawn by the report's own code; a value
    // the report cannot show is an arithmetic fault there.
    std::string text;
    try {
        text = screenReportText(d);
    } catch (const ArithmeticFault& e) {
        err << "LixCalc: " << job.path << ": " << e.what() << "\n";
        return kExitArithmetic;
    }
    if (job.label) {
        if (reportsBefore)
            out << "\f\n";
        out << "==> " << *job.label << " <==\n";
    }
    out << text;
    reportsBefore = true;
    return kExitOk;
}

// The data files of the run, the names of "-" read from in. False when in
// cannot be read.
bool dataFiles(const Options& o, std::istream& in, std::vector<std::string>& files, bool& several)
{
    several = o.dataFiles.size() > 1;
    for (const std::string& f : o.dataFiles) {
        if (f != kNamesFromInput) {
            files.push_back(f);
            continue;
        }
        several = true;
        std::string line;
        while (std::getline(in, line))
            if (!line.empty())
                files.push_back(line);
        if (in.bad())
            return false;
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The PDF file of each data file: OUT itself for one data file named alone
// when OUT is no folder, else OUT/NAME.pdf. An output that is one of the data
// files (also through a link) or two data files with one PDF are a wrong
// command line; a missing folder for several files cannot be written.
int planPdfFiles(const std::string& out, const std::vector<std::string>& files, bool several,
                 std::vector<std::string>& pdfs, std::ostream& err)
{
    struct stat st {};
    const bool folder = ::stat(out.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!folder && !several) {
        pdfs = {out};
    } else {
        if (!folder) {
            err << "LixCalc: " << out << ": "
                << (::stat(out.c_str(), &st) == 0 ? systemReason(ENOTDIR) : systemReason(errno))
                << " (with several data files OUT is the folder of their PDF files)\n";
            return kExitFile;
        }
        for (const std::string& f : files)
            pdfs.push_back((fs::path(out) / fs::path(f).filename().replace_extension(".pdf")).string());
    }

    std::vector<std::pair<struct stat, const std::string*>> inputs;
    for (const std::string& f : files)
        if (struct stat in {}; ::stat(f.c_str(), &in) == 0)
            inputs.emplace_back(in, &f);
    std::set<std::string> names;
    for (const std::string& p : pdfs) {
        if (!names.insert(fs::path(p).lexically_normal().string()).second) {
            err << "LixCalc: " << p << ": two data files would give this PDF file\n";
            return kExitUsage;
        }
        struct stat target {};
        if (::stat(p.c_str(), &target) != 0)
            continue;
        for (const auto& [in, name] : inputs) {
            if (sameFile(target, in)) {
                err << "LixCalc: " << p << ": the PDF file would overwrite the data file " << *name << "\n";
                return kExitUsage;
            }
        }
    }
    return kExitOk;
}

} // namespace

int runLixCalc(const Options& o, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (o.study != Study::None)
        return runStudy(o, out, err);
    std::vector<std::string> files;
    bool several = false;
    if (!dataFiles(o, in, files, several)) {
        err << "LixCalc: standard input: cannot read the names of the data files\n";
        return kExitFile;
    }
    if (o.output == Output::Csv)
        return runCsvOutput(o, files, out, err);
    std::vector<std::string> pdfs;
    if (o.output == Output::Pdf) {
        if (const int status = planPdfFiles(o.pdfTo, files, several, pdfs, err); status != kExitOk)
            return status;
    }

    PdfMaker maker;
    bool reportsBefore = false;
    int worst = kExitOk;
    for (std::size_t i = 0; i < files.size() && out; ++i) {
        const FileJob job{files[i], several ? &files[i] : nullptr, pdfs.empty() ? std::string() : pdfs[i]};
        int status;
        try {
            status = runFile(o, job, maker, reportsBefore, out, err);
        } catch (const std::exception& e) {
            err << "LixCalc: " << job.path << ": " << e.what() << "\n";
            status = failed(job, o.output, out, RunError::File, kExitFile);
        }
        worst = std::max(worst, status);
    }
    return worst;
}

int lixCalcMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const CommandLine cl = parseCommandLine(args);
    int status = kExitOk;
    if (!cl.ok) {
        err << "LixCalc: " << cl.error << " (LixCalc --help tells more)\n";
        return kExitUsage;
    }
    if (cl.options.help)
        out << helpText();
    else if (cl.options.version)
        out << versionText();
    else
        status = runLixCalc(cl.options, in, out, err);

    // Output that did not reach its file is no success.
    if (!out.flush()) {
        err << "LixCalc: standard output: " << outputFailure(out.rdbuf()) << "\n";
        status = std::max(status, kExitFile);
    }
    return status;
}

} // namespace lix::batch

namespace lix::batch {

int lixCalcMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::istringstream nothing;
    return lixCalcMain(args, nothing, out, err);
}

} // namespace lix::batch
