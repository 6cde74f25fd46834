// Text, JSON and CSV of the design studies and of the CSV output of a normal LixCalc run.
#include "StudyOutput.h"

#include "CsvReader.h"
#include "Numbers.h"
#include "Results.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lix::batch {

namespace {

using Json = nlohmann::ordered_json;

// The order of these names must match loadValues; loadsJson, loadColumns, loadCells and
// loadsHeader all rely on the two lining up by index.
const char* const kLoadNames[] = {"FrS", "FrT", "FaS", "FaT", "LhS", "LhT"};

std::vector<double> loadValues(const MethodLoads& m)
{
    return {m.FrS, m.FrT, m.FaS, m.FaT, m.LhS, m.LhT};
}

Json loadsJson(const MethodLoads& m)
{
    Json j = Json::object();
    const std::vector<double> v = loadValues(m);
    for (int k = 0; k < 6; ++k)
        j[kLoadNames[k]] = v[k];
    return j;
}

Json minimumJson(const TableMinimum& m)
{
    // An absent minimum (incomplete table or no second point) becomes JSON null rather than an
    // object.
    if (!m.present)
        return nullptr;
    return Json{{"load", m.load}, {"angle", m.angle}, {"direction", m.direction}};
}

std::string dump(const Json& j)
{
    // Indent -1 puts each object on one line, so variantJson yields one object per line. The
    // replace handler substitutes invalid UTF-8 in file names or faults instead of throwing.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string loadColumns(const char* suffix)
{
    // For example, loadColumns("_conv") gives
    // ",FrS_conv,FrT_conv,FaS_conv,FaT_conv,LhS_conv,LhT_conv".
    std::string t;
    for (const char* n : kLoadNames)
        t += std::string(",") + n + suffix;
    return t;
}

std::string loadCells(const CaseResult& c, bool centres)
{
    std::string t;
    // A faulted case, or centres asked for but not applied, still writes six empty cells, so every
    // row keeps the header's column count.
    const bool present = c.ok && (!centres || c.hasCentres);
    for (const double v : loadValues(centres ? c.centres : c.conventional))
        t += "," + (present ? numberText(v) : std::string());
    return t;
}

// ---- Text ----

// A life as the text tables show it: whole hours, or "illimitata".
std::string lifeText(double h)
{
    // Lives at or above kUnlimitedLife print as the word instead of the 1e30 marker.
    return h >= kUnlimitedLife ? " illimitata" : fVq(h);
}

std::string rightAligned(const std::string& s, std::size_t width)
{
    // Width in characters: the degree sign and other UTF-8 letters count once.
    std::size_t chars = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so the two-byte degree
    // sign counts as one character.
    for (const unsigned char c : s)
        chars += (c & 0xC0) != 0x80;
    // Text that fills or exceeds the width still gets one leading space, so the row grows rather
    // than merging two columns. For example, "12345" at width 10 gets five spaces.
    return chars >= width ? " " + s : std::string(width - chars, ' ') + s;
}

std::string loadsText(const MethodLoads& m)
{
    std::string t;
    t += rightAligned(fVq(fq1(m.FrS)), 10) + rightAligned(fVq(fq1(m.FrT)), 10);
    t += rightAligned(fVq(fq1(m.FaS)), 10) + rightAligned(fVq(fq1(m.FaT)), 10);
    // Loads take 10 characters and lives 11, the same widths loadsHeader uses, so the headings sit
    // over their numbers.
    t += rightAligned(lifeText(m.LhS), 11) + rightAligned(lifeText(m.LhT), 11);
    return t;
}

std::string loadsHeader()
{
    std::string t;
    for (int k = 0; k < 4; ++k)
        t += rightAligned(kLoadNames[k], 10);
    return t + rightAligned("LhS", 11) + rightAligned("LhT", 11);
}

const char* const kMethodsLine =
    "Calcolo convenzionale - Conventional ratings; Centri di spinta calcolati - Rated reaction centres";
const char* const kUnits = "Carichi in N, durate in ore - Loads in N, lives in hours";

std::string minimumText(const TableMinimum& m)
{
    // An absent minimum keeps the 19-character width of the load and angle columns, showing only
    // "-".
    if (!m.present)
        return rightAligned("-", 10) + rightAligned("", 9);
    // Direction 2 is marked "b" and anything else "a", as the legend in variantText explains. For
    // example, angle 30 in direction 2 gives "30° b".
    return rightAligned(fVq(m.load), 10) + rightAligned(std::to_string(m.angle) + (m.direction == 2 ? "° b" : "° a"), 9);
}

} // namespace

std::string numberText(double v)
{
    // Non-finite values become empty cells; kUnlimitedLife is finite and so prints as "1e+30".
    if (!std::isfinite(v))
        return "";
    char buf[64];
    // to_chars without a format gives the shortest text that reads back to the same double, with a
    // point regardless of locale; 64 bytes is ample for any double.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// ---- CSV of a normal run ----

std::string caseCsvHeader()
{
    return "file,status,totalAxialLoad" + loadColumns("_conv") + loadColumns("_rc") + "\n";
}

std::string caseCsvRow(const std::string& file, const std::string& status, const CaseResult& c)
{
    // A faulted case leaves totalAxialLoad empty but still gets its twelve load cells from
    // loadCells, so the row matches caseCsvHeader.
    return csvField(file) + "," + csvField(status) + "," + (c.ok ? numberText(c.totalAxialLoad) : "") +
           loadCells(c, false) + loadCells(c, true) + "\n";
}

std::string tablesCsvHeader()
{
    return "file,direction,angle,Kr1,Kr2,LhS,LhT\n";
}

std::string tablesCsvRows(const std::string& file, const ProjectData& d)
{
    std::string t;
    // 74 rows: j 0..36 are the base direction at 0..360° in 10° steps, and j 37..73 the opposite
    // direction. For example, j = 40 is direction 2 at 30°.
    for (int j = 0; j <= 73; ++j) {
        const bool base = j < 37;
        t += csvField(file) + "," + (base ? "1" : "2") + "," + std::to_string(10 * (base ? j : j - 37)) + "," +
             numberText(d.varLoad1[j]) + "," + (d.variableIndex2 != 0 ? numberText(d.varLoad2[j]) : "") + "," +
             numberText(d.varLifeS[j]) + "," + numberText(d.varLifeT[j]) + "\n";
    }
    return t;
}

// ---- Variant study ----

std::string variantText(const std::string& file, const ProjectData& d, const VarySpec& spec,
                        const std::vector<VariantRow>& rows)
{
    // With variable loads the centres columns are replaced by the minimum-load columns, both in
    // the headings and in each row.
    const bool variable = d.variableCount != 0;
    std::string t = "STUDIO DI VARIANTE - VARIANT STUDY: " + spec.name + " [" + parameterUnit(spec.name) + "]" +
                    fVq(spec.from) + " ..." + fVq(spec.to) + ", passo - step" + fVq(spec.step) + "\n";
    t += "File: " + file + "\n";
    if (!d.sigla.empty())
        t += "Sigla: " + d.sigla + "\n";
    t += std::string(kMethodsLine) + "\n" + kUnits + "\n";
    if (variable)
        t += "Carico ammissibile minimo sull'arco di 360° e suo angolo (a: rotazione base, b: opposta) - "
             "smallest admissible load over the turn and its angle (a: base, b: opposite rotation)\n";
    // The 12-character value column plus two spaces equals the 14-space indent of the heading
    // line, keeping the load columns aligned.
    t += "\n" + rightAligned(spec.name, 12) + rightAligned("", 2) + "Calcolo convenzionale - Conventional";
    t += variable ? "" : std::string(26, ' ') + "Centri di spinta - Reaction centres";
    t += "\n" + std::string(14, ' ') + loadsHeader() + (variable ? "" : loadsHeader());
    if (variable)
        t += rightAligned("Kr1 min", 10) + rightAligned("alfa", 9) +
             (d.variableIndex2 != 0 ? rightAligned("Kr2 min", 10) + rightAligned("alfa", 9) : "");
    t += "\n";
    for (const VariantRow& r : rows) {
        t += rightAligned(fVq(r.value), 12) + "  ";
        const CaseResult& c = r.result;
        if (!c.ok) {
            // A faulting value shows its fault text in place of the numbers.
            t += "  " + c.fault + "\n";
            continue;
        }
        t += loadsText(c.conventional);
        if (!variable)
            t += c.hasCentres ? loadsText(c.centres) : "  -";
        else {
            // Minima exist only for a complete table (tableState 2), so any other state prints the
            // message instead.
            if (c.tableState != 2)
                t += "  durata richiesta non raggiunta - required life not reached";
            else {
                t += minimumText(c.minimum1);
                if (d.variableIndex2 != 0)
                    t += minimumText(c.minimum2);
            }
        }
        t += "\n";
    }
    return t;
}

std::string variantJson(const VarySpec& spec, const std::vector<VariantRow>& rows)
{
    std::string t;
    for (const VariantRow& r : rows) {
        const CaseResult& c = r.result;
        Json j = Json::object();
        j["parameter"] = spec.name;
        j["value"] = r.value;
        j["ok"] = c.ok;
        // The error is always "arithmetic", whatever c.fault says. A faulted row keeps every key
        // with null, so all lines share one set of keys.
        j["error"] = c.ok ? Json() : Json("arithmetic");
        j["totalAxialLoad"] = c.ok ? Json(c.totalAxialLoad) : Json();
        j["conventional"] = c.ok ? loadsJson(c.conventional) : Json();
        j["reactionCentres"] = c.ok && c.hasCentres ? loadsJson(c.centres) : Json();
        // "variable" is null both for a faulted row and for a data set without variable loads.
        if (!c.ok || c.variableCount == 0)
            j["variable"] = nullptr;
        else
            j["variable"] = Json{{"tableState", c.tableState},
                                 {"minimum1", minimumJson(c.minimum1)},
                                 {"minimum2", minimumJson(c.minimum2)}};
        t += dump(j);
    }
    return t;
}

std::string variantCsv(const VarySpec& spec, const std::vector<VariantRow>& rows, bool variable)
{
    std::string t = csvField(spec.name) + ",status,totalAxialLoad" + loadColumns("_conv") + loadColumns("_rc");
    if (variable)
        t += ",tableState,Kr1min,angle1,direction1,Kr2min,angle2,direction2";
    t += "\n";
    for (const VariantRow& r : rows) {
        const CaseResult& c = r.result;
        // Status is "ok" or "arithmetic"; the numeric cells follow caseCsvRow's layout.
        t += numberText(r.value) + "," + (c.ok ? "ok" : "arithmetic") + "," +
             (c.ok ? numberText(c.totalAxialLoad) : "") + loadCells(c, false) + loadCells(c, true);
        if (variable) {
            // The seven variable-load columns are always written: tableState is empty when the row
            // faulted, and each absent minimum gives three empty cells.
            t += "," + (c.ok ? std::to_string(c.tableState) : std::string());
            for (const TableMinimum* m : {&c.minimum1, &c.minimum2})
                t += m->present ? "," + numberText(m->load) + "," + std::to_string(m->angle) + "," +
                                      std::to_string(m->direction)
                                : std::string(",,,");
        }
        t += "\n";
    }
    return t;
}

VariantChart variantChart(const VarySpec& spec, const std::vector<VariantRow>& rows)
{
    // The axis spans spec.from..spec.to, not the row values. Faulted rows stay in as points with
    // ok false, so the chart can leave gaps.
    VariantChart chart{spec.name, parameterUnit(spec.name), spec.from, spec.to, {}};
    chart.points.reserve(rows.size());
    for (const VariantRow& r : rows) {
        const CaseResult& c = r.result;
        chart.points.push_back(ChartPoint{r.value, c.ok, c.hasCentres, c.conventional.LhS, c.conventional.LhT,
                                          c.centres.LhS, c.centres.LhT});
    }
    return chart;
}

// ---- Duty cycle ----

std::string dutyText(const std::string& dutyFile, const DutyResult& r)
{
    std::string t = "CICLO DI CARICO - DUTY CYCLE: " + dutyFile + "\n";
    t += std::string(kMethodsLine) + "\n" + kUnits + "\n\n";
    t += "Fase - Stage   Quota % - Share %   File\n";
    for (std::size_t k = 0; k < r.stages.size(); ++k)
        t += rightAligned(std::to_string(k + 1), 12) + rightAligned(fVq(r.stages[k].share), 20) + "   " +
             r.stages[k].name + "\n";
    t += "\n" + std::string(14, ' ') + "Calcolo convenzionale - Conventional";
    // The centres columns appear only when some stage applied the method. A stage without centres
    // shows a note, matching its use of conventional lives in the combination.
    t += r.hasCentres ? std::string(26, ' ') + "Centri di spinta - Reaction centres" : "";
    t += "\n" + rightAligned("Fase", 12) + "  " + loadsHeader() + (r.hasCentres ? loadsHeader() : "") + "\n";
    for (std::size_t k = 0; k < r.stages.size(); ++k) {
        const CaseResult& c = r.stages[k].result;
        t += rightAligned(std::to_string(k + 1), 12) + "  " + loadsText(c.conventional);
        if (r.hasCentres)
            t += c.hasCentres ? loadsText(c.centres) : "  (come convenzionale - as conventional)";
        t += "\n";
    }
    t += "\nDurata combinata (regola di Palmgren-Miner) - Combined life (Palmgren-Miner rule):\n";
    t += "Calcolo convenzionale - Conventional:  LhS =" + lifeText(r.conventional.LhS) +
         "   LhT =" + lifeText(r.conventional.LhT) + "\n";
    if (r.hasCentres)
        t += "Centri di spinta - Reaction centres:   LhS =" + lifeText(r.centres.LhS) +
             "   LhT =" + lifeText(r.centres.LhT) + "\n";
    return t;
}

std::string dutyJson(const std::string& dutyFile, const DutyResult& r)
{
    Json stages = Json::array();
    for (const DutyStageResult& s : r.stages)
        stages.push_back(Json{{"file", s.name},
                              {"share", s.share},
                              {"totalAxialLoad", s.result.totalAxialLoad},
                              {"conventional", loadsJson(s.result.conventional)},
                              {"reactionCentres", s.result.hasCentres ? loadsJson(s.result.centres) : Json()}});
    Json j = Json::object();
    j["dutyCycle"] = dutyFile;
    j["stages"] = std::move(stages);
    j["combined"] = Json{
        {"conventional", Json{{"LhS", r.conventional.LhS}, {"LhT", r.conventional.LhT}}},
        {"reactionCentres", r.hasCentres ? Json{{"LhS", r.centres.LhS}, {"LhT", r.centres.LhT}} : Json()}};
    return dump(j);
}

std::string dutyCsv(const DutyResult& r)
{
    std::string t = "stage,file,share,totalAxialLoad" + loadColumns("_conv") + loadColumns("_rc") + "\n";
    for (std::size_t k = 0; k < r.stages.size(); ++k) {
        const DutyStageResult& s = r.stages[k];
        t += std::to_string(k + 1) + "," + csvField(s.name) + "," + numberText(s.share) + "," +
             numberText(s.result.totalAxialLoad) + loadCells(s.result, false) + loadCells(s.result, true) + "\n";
    }
    // The share is written as 100, since runDutyCycle accepts only shares summing to 100 within
    // 0.01.
    t += "combined,,100,,,,,," + numberText(r.conventional.LhS) + "," + numberText(r.conventional.LhT) + ",,,,,";
    t += r.hasCentres ? "," + numberText(r.centres.LhS) + "," + numberText(r.centres.LhT) : std::string(",,");
    return t + "\n";
}

// ---- Best span ----

namespace {

const char* endOf(const BestOfMethod& m)
{
    // When both flags are set, "lower" is reported.
    return m.atLowerEnd ? "lower" : m.atUpperEnd ? "upper" : nullptr;
}

} // namespace

std::string bestText(const std::string& file, const BestSpec& spec, const BestResult& r)
{
    std::string t = "CAMPATA MIGLIORE - BEST SPAN: l da - from" + fVq(spec.from) + " a - to" + fVq(spec.to) +
                    " mm\nFile: " + file + "\n";
    t += "Massima la minore delle due durate - the larger of the smaller of the two lives\n";
    for (const bool centres : {false, true}) {
        const BestOfMethod& m = centres ? r.centres : r.conventional;
        if (!m.present)
            continue;
        t += centres ? "\nCentri di spinta calcolati - Rated reaction centres:\n"
                     : "\nCalcolo convenzionale - Conventional ratings:\n";
        // found is false when every span of the range faulted for this method, so only the notice
        // is printed.
        if (!m.found) {
            t += "  nessuna campata calcolabile - no span of the range calculates\n";
            continue;
        }
        t += "  l =" + fVq(m.span) + " mm:   LhS =" + lifeText(m.LhS) + "   LhT =" + lifeText(m.LhT) + "\n";
        if (m.atLowerEnd)
            t += "  al limite inferiore dell'intervallo - at the lower end of the range\n";
        if (m.atUpperEnd)
            t += "  al limite superiore dell'intervallo - at the upper end of the range\n";
        // The data set's own span is shown for comparison; its calculation can fault even when the
        // best span was found.
        t += "  l del file - span of the file" + fVq(r.ownSpan) + " mm:   ";
        t += m.ownOk ? "LhS =" + lifeText(m.ownLhS) + "   LhT =" + lifeText(m.ownLhT) + "\n"
                     : "errore aritmetico - arithmetic fault\n";
    }
    return t;
}

std::string bestJson(const std::string& file, const BestSpec& spec, const BestResult& r)
{
    const auto method = [&r](const BestOfMethod& m) -> Json {
        // A method that does not apply becomes null. Within an applicable method, span and lives
        // are null when no span calculated, and "own" is null when the own span faulted.
        if (!m.present)
            return nullptr;
        Json j = Json::object();
        j["span"] = m.found ? Json(m.span) : Json();
        j["LhS"] = m.found ? Json(m.LhS) : Json();
        j["LhT"] = m.found ? Json(m.LhT) : Json();
        j["atEnd"] = endOf(m) ? Json(endOf(m)) : Json();
        j["own"] = m.ownOk ? Json{{"span", r.ownSpan}, {"LhS", m.ownLhS}, {"LhT", m.ownLhT}} : Json();
        return j;
    };
    Json j = Json::object();
    j["file"] = file;
    j["from"] = spec.from;
    j["to"] = spec.to;
    j["conventional"] = method(r.conventional);
    j["reactionCentres"] = method(r.centres);
    j["evaluations"] = r.evaluations;
    return dump(j);
}

std::string bestCsv(const BestResult& r)
{
    std::string t = "method,span,LhS,LhT,atEnd,ownSpan,ownLhS,ownLhT\n";
    for (const bool centres : {false, true}) {
        const BestOfMethod& m = centres ? r.centres : r.conventional;
        // Methods that do not apply get no row, so the CSV has zero to two data rows after the
        // header.
        if (!m.present)
            continue;
        t += std::string(centres ? "rc" : "conv") + "," + (m.found ? numberText(m.span) : "") + "," +
             (m.found ? numberText(m.LhS) : "") + "," + (m.found ? numberText(m.LhT) : "") + "," +
             (endOf(m) ? endOf(m) : "") + "," + numberText(r.ownSpan) + "," +
             (m.ownOk ? numberText(m.ownLhS) : "") + "," + (m.ownOk ? numberText(m.ownLhT) : "") + "\n";
    }
    return t;
}

} // namespace lix::batch
