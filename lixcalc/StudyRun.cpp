// The studies and the CSV output as LixCalc runs them: files read, output printed, exit status.
#include "StudyRun.h"

#include "DataFile.h"
#include "LixCalc.h"
#include "PdfFile.h"
#include "Study.h"
#include "StudyOutput.h"

#include <filesystem>

#include <sys/stat.h>

namespace lix::batch {

namespace {

namespace fs = std::filesystem;

// Reads one file as a main data file; a failed read becomes a StudyError with the file-error
// status and the path before the message, so runStudy prints it and returns that status.
ProjectData readOne(const std::string& path)
{
    ProjectData d;
    const ReadResult read = readDataFile(path, ReadMode::MainDataFile, d);
    if (!read)
        throw StudyError(kExitFile, path + ": " + read.message);
    return d;
}

// Compares device and inode, so two different spellings of one path, or a link to it, still match.
// If either stat fails, for instance when the PDF does not exist yet, the answer is false.
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The checks run in a fixed order: the same-file refusal (usage status), then whether the target
// may be replaced, then the PDF is built in memory. The file is replaced only after the build
// succeeds, so a failed build leaves any existing file as it was. The document title is the stem
// of the PDF path: "out/chart.pdf" gives "chart".
int writeChart(const Options& o, const std::string& file, const ProjectData& d, const VarySpec& spec,
               const std::vector<VariantRow>& rows, std::ostream& err)
{
    if (sameFile(o.pdfTo, file)) {
        err << "LixCalc: " << o.pdfTo << ": the PDF file would overwrite the data file " << file << "\n";
        return kExitUsage;
    }
    if (const FileResult target = checkReplaceable(o.pdfTo); !target) {
        err << "LixCalc: " << target.message << "\n";
        return kExitFile;
    }
    PdfMaker maker;
    std::string pdf, why;
    if (!maker.make({variantChartPage(d, variantChart(spec, rows))}, fs::path(o.pdfTo).stem().string(), pdf, why)) {
        err << "LixCalc: " << o.pdfTo << ": cannot write the PDF file (" << why << ")\n";
        return kExitFile;
    }
    if (const FileResult written = replaceFileContents(o.pdfTo, pdf); !written) {
        err << "LixCalc: " << written.message << "\n";
        return kExitFile;
    }
    return kExitOk;
}

// The output format comes from o.output: JSON, then CSV, otherwise text. --vary and --best use
// only the first data file, so o.dataFiles must hold at least one name. Errors from reading the
// files leave as StudyError, and runStudy catches them.
int study(const Options& o, std::ostream& out, std::ostream& err)
{
    switch (o.study) {
    case Study::Duty: {
        // For --duty, studyArg names the duty-cycle file, not a data file.
        const DutyResult r = runDutyCycle(readDutyCycle(o.studyArg));
        out << (o.output == Output::Json ? dutyJson(o.studyArg, r)
                : o.output == Output::Csv ? dutyCsv(r)
                                          : dutyText(o.studyArg, r));
        return kExitOk;
    }
    case Study::Vary: {
        VarySpec spec;
        std::string why;
        parseVarySpec(o.studyArg, spec, why);
        const std::string& file = o.dataFiles.front();
        const ProjectData d = readOne(file);
        const std::vector<VariantRow> rows = runVariantStudy(d, spec);
        // Only --vary has a chart. A --pdf target is checked against the data file, which was read
        // above.
        if (o.output == Output::Pdf)
            return writeChart(o, file, d, spec, rows, err);
        out << (o.output == Output::Json ? variantJson(spec, rows)
                : o.output == Output::Csv ? variantCsv(spec, rows, d.variableCount != 0)
                                          : variantText(file, d, spec, rows));
        return kExitOk;
    }
    case Study::Best: {
        BestSpec spec;
        std::string why;
        parseBestSpec(o.studyArg, spec, why);
        const std::string& file = o.dataFiles.front();
        const BestResult r = findBestSpan(readOne(file), spec);
        out << (o.output == Output::Json ? bestJson(file, spec, r)
                : o.output == Output::Csv ? bestCsv(r)
                                          : bestText(file, spec, r));
        return kExitOk;
    }
    // No study was asked for: nothing is printed and the status is success.
    case Study::None:
        break;
    }
    return kExitOk;
}

} // namespace

// Only StudyError is caught here; any other exception goes on to the caller.
int runStudy(const Options& o, std::ostream& out, std::ostream& err)
{
    try {
        return study(o, out, err);
    } catch (const StudyError& e) {
        const bool named = o.study != Study::Duty || e.status == kExitFile ||
                           std::string(e.what()).rfind(o.studyArg, 0) == 0;
        err << "LixCalc: " << (named ? "" : o.studyArg + ": ") << e.what() << "\n";
        return e.status;
    }
}

// The header is written once. The loop stops early when out goes bad. The result is the highest
// status seen, so this relies on the numeric order of the kExit constants.
int runCsvOutput(const Options& o, const std::vector<std::string>& files, std::ostream& out, std::ostream& err)
{
    out << (o.tables ? tablesCsvHeader() : caseCsvHeader());
    int worst = kExitOk;
    for (std::size_t i = 0; i < files.size() && out; ++i) {
        const std::string& file = files[i];
        ProjectData d;
        if (const ReadResult read = readDataFile(file, ReadMode::MainDataFile, d); !read) {
            err << "LixCalc: " << file << ": " << read.message << "\n";
            // In case mode an unreadable file still gets a row, with status "file" and an empty
            // result, so each file has one row. The tables mode writes no row for it.
            if (!o.tables)
                out << caseCsvRow(file, "file", CaseResult());
            worst = std::max(worst, kExitFile);
            continue;
        }
        ProjectData calculated;
        // The tables are read from the calculated copy, not from d, which keeps the data as it was
        // read.
        const CaseResult c = calculateCase(d, &calculated);
        if (!c.ok)
            err << "LixCalc: " << file << ": " << c.fault << "\n";
        if (!o.tables) {
            out << caseCsvRow(file, c.ok ? "ok" : "arithmetic", c);
            worst = std::max(worst, c.ok ? kExitOk : kExitArithmetic);
            continue;
        }
        // In tables mode there are three refusals: an arithmetic fault, fixed loads only (usage
        // status), or tables that are not complete (tableState other than 2).
        if (!c.ok) {
            worst = std::max(worst, kExitArithmetic);
        } else if (d.variableCount == 0) {
            err << "LixCalc: " << file << ": --tables: fixed loads only, no tables of admissible loads\n";
            worst = std::max(worst, kExitUsage);
        } else if (calculated.tableState != 2) {
            err << "LixCalc: " << file
                << ": durata richiesta eccessiva per i cuscinetti nell'arco di 360° - the required life cannot be"
                   " reached over the whole turn; no tables\n";
            worst = std::max(worst, kExitArithmetic);
        } else {
            out << tablesCsvRows(file, calculated);
        }
    }
    return worst;
}

} // namespace lix::batch
