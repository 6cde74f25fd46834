// Design studies on Lix data sets: one calculated data set, the variant study and the best span.
#include "Study.h"

#include "Engine.h"
#include "Numbers.h"
#include "Results.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace lix::batch {

namespace {

// Each result is a base index plus the block offset B, so one call picks the six values of one
// method.
MethodLoads methodLoads(const CalcResults& r, int B)
{
    return {r.resultSet[FrS + B], r.resultSet[FrT + B], r.resultSet[FaS + B],
            r.resultSet[FaT + B], r.resultSet[LhS + B], r.resultSet[LhT + B]};
}

// Entries 0..36 are direction 1 and 37..73 direction 2, at 10° steps; the strict < keeps the first
// of equal minima. For example best = 40 gives angle 30 and direction 2.
TableMinimum tableMinimum(const IndexedArray<double, 0, 73>& t)
{
    TableMinimum m;
    m.present = true;
    int best = 0;
    for (int j = 1; j <= 73; ++j)
        if (t[j] < t[best])
            best = j;
    m.load = t[best];
    m.angle = 10 * (best < 37 ? best : best - 37);
    m.direction = best < 37 ? 1 : 2;
    return m;
}


// A value as a data file carries it: 15 significant digits.
double asInFile(double v)
{
    // Goes through the text a data file would hold, so a study value is exactly what a saved file
    // would read back.
    return std::strtod(fileNumberText(v).c_str(), nullptr);
}

// The point number of z3, alfa3, Mt3 (0 when name is not of that form).
int pointOf(const std::string& name, const std::string& prefix)
{
    // Exactly one character must follow the prefix: "z" and "z12" give 0.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const char c = name.back();
    return c >= '1' && c <= '6' ? c - '0' : 0;
}

// Parameter p (1 abscissa, 2 angle, 3 torque) of the point named, or 0.
void pointParameter(const std::string& name, int& point, int& p)
{
    point = 0;
    p = 0;
    const struct {
        const char* prefix;
        int p;
    } kinds[] = {{"z", 1}, {"alfa", 2}, {"Mt", 3}};
    // Only one prefix can match a name of that form, so the values set stay those of that match.
    for (const auto& k : kinds)
        if (const int i = pointOf(name, k.prefix)) {
            point = i;
            p = k.p;
        }
}

bool knownParameter(const std::string& name)
{
    int point, p;
    pointParameter(name, point, p);
    return point != 0 || name == "span" || name == "speed" || name == "coaxialLoad";
}

} // namespace

// A number of the whole text s ("-12.5", "1e3"), locale-independent.
bool numberOf(const std::string& s, double& v)
{
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars takes a leading '-' but not '+', so one '+' is skipped; leading spaces still
    // fail.
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, v);
    // The whole text must be used and the value finite: "1.5mm", "" and "inf" are refused.
    return ec == std::errc() && end == last && std::isfinite(v);
}

// Works on a copy: on an ArithmeticFault, ok stays false with the fault text, and *calculated is
// not touched.
CaseResult calculateCase(const ProjectData& data, ProjectData* calculated)
{
    CaseResult c;
    ProjectData d = data;
    CalcResults r;
    try {
        sCalcGen(d, r);
    } catch (const ArithmeticFault& e) {
        c.fault = e.what();
        return c;
    }
    c.ok = true;
    c.totalAxialLoad = r.totalAxialLoad;
    c.conventional = methodLoads(r, kConventionalBlock);
    c.hasCentres = r.reactionCentresComputed == 1;
    if (c.hasCentres)
        c.centres = methodLoads(r, kCentresBlock);
    c.variableCount = d.variableCount;
    c.tableState = d.tableState;
    // Minima only when the tables are complete (tableState 2).
    if (d.variableCount != 0 && d.tableState == 2) {
        c.minimum1 = tableMinimum(d.varLoad1);
        if (d.variableIndex2 != 0)
            c.minimum2 = tableMinimum(d.varLoad2);
    }
    if (calculated)
        *calculated = std::move(d);
    return c;
}

// ---- Variant study ------------------------------------------------------------

bool parseVarySpec(const std::string& text, VarySpec& spec, std::string& why)
{
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) {
        why = "expected NAME=FROM:TO:STEP";
        return false;
    }
    // The name is everything before the first '='.
    spec.name = text.substr(0, eq);
    if (!knownParameter(spec.name)) {
        why = "unknown parameter " + spec.name + " (span, speed, coaxialLoad, z1..z6, alfa1..alfa6, Mt1..Mt6)";
        return false;
    }
    const std::string range = text.substr(eq + 1);
    const std::size_t c1 = range.find(':');
    const std::size_t c2 = c1 == std::string::npos ? c1 : range.find(':', c1 + 1);
    // Exactly two colons and three numbers: "span=100:200:10" gives from 100, to 200, step 10; an
    // empty field fails numberOf.
    if (c2 == std::string::npos || range.find(':', c2 + 1) != std::string::npos ||
        !numberOf(range.substr(0, c1), spec.from) || !numberOf(range.substr(c1 + 1, c2 - c1 - 1), spec.to) ||
        !numberOf(range.substr(c2 + 1), spec.step)) {
        why = "expected NAME=FROM:TO:STEP with three numbers";
        return false;
    }
    // STEP must point from FROM toward TO; FROM equal to TO passes with any nonzero STEP and gives
    // one value.
    if (spec.step == 0 || (spec.to - spec.from) * spec.step < 0) {
        why = "STEP must lead from FROM to TO";
        return false;
    }
    // The 1e-6 absorbs binary rounding: for 0:0.3:0.1 the quotient is 2.9999999999999996, which
    // still counts 4 values.
    const double count = std::floor((spec.to - spec.from) / spec.step + 1e-6) + 1;
    // The negated test also refuses an infinite count, as when TO - FROM overflows.
    if (!(count <= static_cast<double>(kMaxVariants))) {
        why = "more than " + std::to_string(kMaxVariants) + " values";
        return false;
    }
    return true;
}

std::vector<double> varyValues(const VarySpec& spec)
{
    // The same count as parseVarySpec; k < kMaxVariants bounds the loop even for a spec that was
    // not parsed.
    const long count = static_cast<long>(std::floor((spec.to - spec.from) / spec.step + 1e-6)) + 1;
    std::vector<double> values;
    for (long k = 0; k < count && k < kMaxVariants; ++k)
        values.push_back(asInFile(spec.from + static_cast<double>(k) * spec.step));
    return values;
}

// An empty text accepts the parameter; the checks follow the order of the messages.
std::string varyRefusal(const ProjectData& d, const std::string& name)
{
    int point, p;
    pointParameter(name, point, p);
    if (name == "speed" && d.arrangement == ArrangementPlain)
        return "plain bearings: the speed enters no result";
    // span and coaxialLoad are always accepted; speed is refused only for plain bearings.
    if (point == 0)
        return knownParameter(name) ? "" : "unknown parameter " + name;
    if (point > d.loadCount)
        return "the data set has " + std::to_string(d.loadCount) + " loading point(s), no point " +
               std::to_string(point);
    if (p == 3 && d.loadKind[point] == LoadGeneric)
        return "point " + std::to_string(point) + " is a generic load: it has no torque";
    // The angle of a point with a variable load is swept by the tables, so varying it is refused.
    const bool variablePoint =
        d.variableCount != 0 && (point == d.variableIndex1 || (d.variableIndex2 != 0 && point == d.variableIndex2));
    if (p == 2 && variablePoint)
        return "point " + std::to_string(point) + " carries the variable load: its angle runs over the whole turn";
    return "";
}

// A name of no known form changes nothing; varyRefusal is the check before this.
void setParameter(ProjectData& d, const std::string& name, double value)
{
    int point, p;
    pointParameter(name, point, p);
    if (point != 0)
        d.param(point, p) = value;
    else if (name == "span")
        d.span = value;
    else if (name == "speed")
        d.speed = value;
    else if (name == "coaxialLoad")
        d.coaxialLoad = value;
}

std::string parameterUnit(const std::string& name)
{
    int point, p;
    pointParameter(name, point, p);
    if (p == 2)
        return "°";
    if (p == 3)
        return "Nm";
    if (name == "speed")
        return "giri/min - r.p.m.";
    if (name == "coaxialLoad")
        return "N";
    // Abscissas and span both fall through to millimetres.
    return "mm";
}

std::vector<VariantRow> runVariantStudy(const ProjectData& d, const VarySpec& spec)
{
    return runVariantStudy(d, spec.name, varyValues(spec));
}

std::vector<VariantRow> runVariantStudy(const ProjectData& d, const std::string& name,
                                        const std::vector<double>& values)
{
    // Refused before any calculation, with StudyError code 3.
    if (const std::string why = varyRefusal(d, name); !why.empty())
        throw StudyError(3, "--vary " + name + ": " + why);
    std::vector<VariantRow> rows;
    rows.reserve(values.size());
    // One copy is reused: each step overwrites only the varied parameter, the others stay as in d.
    ProjectData v = d;
    for (const double value : values) {
        setParameter(v, name, value);
        rows.push_back(VariantRow{value, calculateCase(v)});
    }
    return rows;
}

// ---- Best span ------------------------------------------------------------------

bool parseBestSpec(const std::string& text, BestSpec& spec, std::string& why)
{
    const std::size_t eq = text.find('=');
    const std::size_t colon = text.find(':');
    // Only span may be named, and the first colon must come after the '='.
    if (eq == std::string::npos || text.substr(0, eq) != "span" || colon == std::string::npos || colon < eq ||
        !numberOf(text.substr(eq + 1, colon - eq - 1), spec.from) || !numberOf(text.substr(colon + 1), spec.to)) {
        why = "expected span=FROM:TO with two numbers";
        return false;
    }
    // On success why is left empty.
    why = bestRangeRefusal(spec);
    return why.empty();
}

std::string bestRangeRefusal(const BestSpec& spec)
{
    // The negated tests also refuse a NaN bound.
    if (!(spec.from > 0) || !(spec.to > spec.from) || !std::isfinite(spec.to))
        return "the range must have 0 < FROM < TO";
    return "";
}

BestResult findBestSpan(const ProjectData& d, const BestSpec& spec)
{
    if (const std::string why = bestRangeRefusal(spec); !why.empty())
        throw StudyError(3, "--best: " + why);
    if (d.arrangement == ArrangementPlain)
        throw StudyError(3, "--best: plain bearings have no lives");
    if (d.variableCount != 0)
        throw StudyError(3, "--best: a data set with variable loads (the lives of the fixed loads alone would "
                            "decide); try --vary span");
    BestResult best;
    best.ownSpan = d.span;

    // Results by span: each span is calculated once, and evaluations counts the distinct
    // calculations.
    std::map<double, CaseResult> known;
    ProjectData v = d;
    const auto at = [&](double span) -> const CaseResult& {
        auto it = known.find(span);
        if (it == known.end()) {
            setParameter(v, "span", span);
            it = known.emplace(span, calculateCase(v)).first;
            ++best.evaluations;
        }
        return it->second;
    };
    // A span of the 0.1 mm grid, or an end of the range.
    const auto grid = [&](double x) {
        if (x <= spec.from)
            return asInFile(spec.from);
        if (x >= spec.to)
            return asInFile(spec.to);
        return asInFile(std::round(x * 10) / 10);
    };

    // The data set's own span, calculated outside the cache and not counted in evaluations.
    const CaseResult own = calculateCase(d);
    const int scan = 400;
    std::vector<double> spans;
    for (int k = 0; k <= scan; ++k)
        spans.push_back(grid(spec.from + (spec.to - spec.from) * k / scan));
    // grid never decreases as x grows, so the rounding duplicates of a narrow range sit next to
    // each other and unique removes them all.
    spans.erase(std::unique(spans.begin(), spans.end()), spans.end());

    bool anyCentres = own.ok && own.hasCentres;
    for (const double s : spans)
        anyCentres = anyCentres || (at(s).ok && at(s).hasCentres);

    for (const bool centres : {false, true}) {
        BestOfMethod& m = centres ? best.centres : best.conventional;
        // The conventional method is always present, centres only when some case computed them.
        m.present = !centres || anyCentres;
        if (!m.present)
            continue;
        // A case without centres falls back to its conventional loads.
        const auto loads = [centres](const CaseResult& c) { return centres && c.hasCentres ? c.centres : c.conventional; };
        const auto smaller = [&](const CaseResult& c) {
            // A faulted case gets -1, below any non-negative life.
            return c.ok ? std::min(loads(c).LhS, loads(c).LhT) : -1.0;
        };
        std::size_t bestK = 0;
        // The strict > keeps the smallest span among equal lives.
        for (std::size_t k = 1; k < spans.size(); ++k)
            if (smaller(at(spans[k])) > smaller(at(spans[bestK])))
                bestK = k;
        // Every scan point faulted: found stays false for this method.
        if (smaller(at(spans[bestK])) < 0)
            continue;
        // Every 0.1 mm between the neighbours of the best scan point.
        const double lo = spans[bestK == 0 ? 0 : bestK - 1];
        const double hi = spans[std::min(bestK + 1, spans.size() - 1)];
        double bestSpan = spans[bestK];
        // Steps by rounding x*10+1 to stay on the 0.1 mm grid without drift: lo 149, hi 151 gives
        // 149.0, 149.1, … 151.0.
        for (double x = std::ceil(lo * 10) / 10; x <= hi + 1e-9; x = std::round(x * 10 + 1) / 10) {
            const double s = grid(x);
            const double l = smaller(at(s)), b = smaller(at(bestSpan));
            // Equal lives go to the smaller span.
            if (l > b || (l == b && s < bestSpan))
                bestSpan = s;
        }
        // Lives are rounded to four digits, so the best value may hold over a
        // stretch of spans; a stretch that reaches an end of the range means
        // the best lies at that end.
        const double bestValue = smaller(at(bestSpan));
        // FROM is tested first and TO second, so when both ends reach the best value TO is taken.
        for (const double end : {asInFile(spec.from), asInFile(spec.to)})
            if (smaller(at(end)) == bestValue)
                bestSpan = end;
        const CaseResult& r = at(bestSpan);
        m.found = true;
        m.span = bestSpan;
        m.LhS = loads(r).LhS;
        m.LhT = loads(r).LhT;
        m.atLowerEnd = bestSpan == asInFile(spec.from);
        m.atUpperEnd = bestSpan == asInFile(spec.to);
        m.ownOk = own.ok;
        if (own.ok) {
            m.ownLhS = loads(own).LhS;
            m.ownLhT = loads(own).LhT;
        }
    }
    // Conventional is always present, so this means every scanned span faulted; StudyError code 1.
    if (!best.conventional.found)
        throw StudyError(1, "--best: the calculation faults at every span of the range");
    return best;
}

} // namespace lix::batch
