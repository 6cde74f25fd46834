// What the Python module asks of the Lix libraries: every call into them is made here.
#include "Bridge.h"

#include "CalcRun.h"
#include "DataFile.h"
#include "JsonOutput.h"
#include "Cp1252.h"
#include "Results.h"
#include "Study.h"
#include "StudyOutput.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lix::python {

namespace {

std::string systemMessage(int err, const std::string& path)
{
    return "File \"" + path + "\": " + std::strerror(err);
}

// Runs a study, its StudyError turned into the bridge's faults: a refusal (3)
// into std::invalid_argument, a calculation fault (1) into CalcFault.
template <class Fn>
std::string study(Fn fn)
{
    try {
        return fn();
    } catch (const batch::StudyError& e) {
        if (e.status == 1)
            throw CalcFault(e.what());
        if (e.status == 2)
            throw SystemFault(0, e.what(), "");
        throw std::invalid_argument(e.what());
    }
}

} // namespace

ProjectData readDataSet(const std::string& path)
{
    ProjectData d;
    const ReadResult read = readDataFile(path, ReadMode::MainDataFile, d);
    if (read)
        return d;
    // The reader says what is wrong in words; a file that cannot be opened is
    // told by the system's reason, so that Python gets its errno.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw SystemFault(errno, systemMessage(errno, path), path);
    struct stat st {};
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    if (folder)
        throw SystemFault(EISDIR, systemMessage(EISDIR, path), path);
    throw DataFileFault(read.message, path);
}

std::string dataFileText(const ProjectData& d)
{
    ProjectData copy = d;
    copy.formatMarker = kFormatMarker;
    std::string text;
    if (const FileResult made = formatDataText(copy, 0, text); !made)
        throw std::invalid_argument(made.message);
    return text;
}

void saveDataSet(const std::string& path, const ProjectData& d)
{
    const std::string text = dataFileText(d);
    if (const FileResult written = replaceFileContents(path, text); !written)
        throw SystemFault(0, written.message, path);
}

std::string calculationJson(ProjectData d)
{
    const batch::CalcRun run = batch::runCalculation(d);
    if (!run.ok)
        throw CalcFault(run.fault);
    return batch::jsonReport(d, run, batch::RunError::None);
}

std::string reportText(ProjectData d)
{
    // As LixCalc: the calculation first, then the report's own pages.
    const batch::CalcRun run = batch::runCalculation(d);
    if (!run.ok)
        throw CalcFault(run.fault);
    try {
        return screenReportText(d);
    } catch (const ArithmeticFault& e) {
        throw CalcFault(e.what());
    }
}

std::string variantStudyJson(const ProjectData& d, const std::string& name, const std::vector<double>& values)
{
    return study([&] {
        batch::VarySpec spec;
        spec.name = name;
        return batch::variantJson(spec, batch::runVariantStudy(d, name, values));
    });
}

std::string dutyCycleJson(const std::vector<DutyStageInput>& stages)
{
    return study([&] {
        std::vector<batch::DutyStage> duty;
        duty.reserve(stages.size());
        for (const DutyStageInput& s : stages)
            duty.push_back(batch::DutyStage{s.name, s.data, s.share, 0});
        return batch::dutyJson("", batch::runDutyCycle(duty));
    });
}

std::string bestSpanJson(const ProjectData& d, double from, double to)
{
    return study([&] {
        batch::BestSpec spec;
        spec.from = from;
        spec.to = to;
        return batch::bestJson("", spec, batch::findBestSpan(d, spec));
    });
}

bool storableText(const std::string& utf8, std::string& why)
{
    for (const char c : utf8) {
        if (c == '"' || c == '\r' || c == '\n') {
            why = c == '"' ? "a double quote" : "a line break";
            return false;
        }
    }
    std::string bytes, bad;
    if (!utf8ToCp1252(utf8, bytes, bad)) {
        why = "the character " + bad + ", which Windows-1252 cannot carry";
        return false;
    }
    return true;
}

} // namespace lix::python
