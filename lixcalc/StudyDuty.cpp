// The duty cycle: the lives of each load stage and their combination by the Palmgren-Miner rule.
#include "DataFile.h"
#include "Numbers.h"
#include "Results.h"
#include "Study.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lix::batch {

namespace {

namespace fs = std::filesystem;

// "stage 2 (peak.lix, line 4)"; a stage without a name or line is "stage 2".
std::string stageName(const DutyStage& s, std::size_t k)
{
    std::string t = "stage " + std::to_string(k + 1);
    if (s.name.empty() && s.line <= 0)
        return t;
    t += " (" + s.name;
    if (s.line > 0)
        t += (s.name.empty() ? "line " : ", line ") + std::to_string(s.line);
    return t + ")";
}

// What differs between the bearings of a and b, or an empty text.
std::string bearingDifference(const ProjectData& a, const ProjectData& b)
{
    // The checks run in a fixed order and only the first mismatch is named, so two stages
    // differing in both arrangement and C report only "the arrangement".
    if (a.arrangement != b.arrangement)
        return "the arrangement";
    if (a.bearingName[1] != b.bearingName[1] || a.bearingName[2] != b.bearingName[2])
        return "the designations";
    if (a.bearingKindS != b.bearingKindS || a.bearingKindT != b.bearingKindT)
        return "the types";
    if (a.bearingData[3] != b.bearingData[3] || a.bearingData[4] != b.bearingData[4])
        return "the load rating C";
    return "";
}

} // namespace

double minerLife(const std::vector<double>& lives, const std::vector<double>& fractions)
{
    double damage = 0;
    // Pairs lives with fractions only up to the shorter of the two vectors.
    for (std::size_t i = 0; i < lives.size() && i < fractions.size(); ++i)
        if (lives[i] < kUnlimitedLife)
            damage += fractions[i] / lives[i];
    // Written as !(damage > 0) so that no stages, all-unlimited stages and a NaN sum all give
    // kUnlimitedLife.
    if (!(damage > 0))
        return kUnlimitedLife;
    const double life = 1 / damage;
    return life > 10000 ? fs4(life) : fq0(life);
}

std::vector<DutyStage> readDutyCycle(const std::string& path)
{
    // Opened in binary so CR LF line ends reach parseDutyCsv unchanged, which handles them itself.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    if (!in || in.bad())
        throw StudyError(2, path + ": the duty-cycle file cannot be read");
    const std::vector<DutyLine> lines = parseDutyCsv(text.str(), path);
    // Relative stage files are resolved against this folder. For a bare file name the parent is
    // empty, and folder / l.file is then just the name.
    const fs::path folder = fs::path(path).parent_path();
    std::vector<DutyStage> stages;
    for (const DutyLine& l : lines) {
        DutyStage s;
        // The name keeps the text as written in the CSV, not the resolved path, so reports and
        // messages show what the user wrote.
        s.name = l.file;
        s.share = l.share;
        s.line = l.line;
        const fs::path file = fs::path(l.file).is_absolute() ? fs::path(l.file) : folder / l.file;
        const ReadResult read = readDataFile(file.string(), ReadMode::MainDataFile, s.data);
        if (!read)
            throw StudyError(2, path + ": line " + std::to_string(l.line) + ": " + file.string() + ": " +
                                    read.message);
        stages.push_back(std::move(s));
    }
    return stages;
}

DutyResult runDutyCycle(const std::vector<DutyStage>& stages)
{
    if (stages.empty())
        throw StudyError(3, "no load stage");
    // All shares and bearings are checked in this first pass, before any stage is calculated, so
    // refused input never costs a calculation.
    double sum = 0;
    for (std::size_t k = 0; k < stages.size(); ++k) {
        const DutyStage& s = stages[k];
        // The negated comparison also rejects a NaN share.
        if (!(s.share > 0))
            throw StudyError(3, stageName(s, k) + ": the share is not above 0");
        sum += s.share;
        if (s.data.variableCount != 0)
            throw StudyError(3, stageName(s, k) + ": a data set with variable loads cannot be a stage");
        if (s.data.arrangement == ArrangementPlain)
            throw StudyError(3, stageName(s, k) + ": plain bearings have no lives to combine");
        // Each stage is compared with the first only; a difference between two later stages is
        // always also a difference from stage 1.
        if (k > 0)
            if (const std::string what = bearingDifference(stages[0].data, s.data); !what.empty())
                throw StudyError(3, stageName(s, k) + ": the bearings differ from those of " + stageName(stages[0], 0) +
                                        ": " + what);
    }
    // Tolerance of 0.01 %: for example, 33.33 three times sums to 99.99 and passes, while 99.98 is
    // refused.
    if (!(std::fabs(sum - 100) <= 0.01))
        throw StudyError(3, "the shares add up to " + std::to_string(sum) + " %, not 100 %");

    DutyResult out;
    std::vector<double> fractions, convS, convT, centS, centT;
    for (std::size_t k = 0; k < stages.size(); ++k) {
        const DutyStage& s = stages[k];
        DutyStageResult r{s.name, s.share, calculateCase(s.data)};
        // The first stage that faults ends the whole study with status 1; the results of earlier
        // stages are dropped.
        if (!r.result.ok)
            throw StudyError(1, stageName(s, k) + ": " + r.result.fault);
        out.hasCentres = out.hasCentres || r.result.hasCentres;
        // A stage without reaction centres feeds its conventional lives into the centres
        // combination, so every stage counts in both sums.
        const MethodLoads& c = r.result.hasCentres ? r.result.centres : r.result.conventional;
        fractions.push_back(s.share / 100);
        convS.push_back(r.result.conventional.LhS);
        convT.push_back(r.result.conventional.LhT);
        centS.push_back(c.LhS);
        centT.push_back(c.LhT);
        out.stages.push_back(std::move(r));
    }
    out.conventional = {minerLife(convS, fractions), minerLife(convT, fractions)};
    // When no stage has centres, out.centres keeps its zero lives.
    if (out.hasCentres)
        out.centres = {minerLife(centS, fractions), minerLife(centT, fractions)};
    return out;
}

} // namespace lix::batch
