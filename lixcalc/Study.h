// Design studies on Lix data sets: duty cycles (load spectra), variant studies of one parameter and the
// best bearing span. Plain data in, rows out; nothing is printed here (StudyOutput.h formats the rows).
#pragma once

#include "ProjectData.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace lix::batch {

// A number that is the whole text s ("-12.5", "+3", "1e3"), read with a point
// whatever the locale; false for anything else and for infinities and NaN.
bool numberOf(const std::string& s, double& v);

// A study that cannot be made: status is the exit status of LixCalc (2 a file
// that cannot be read, 3 a study or input that is refused, 1 a calculation
// fault that ends the study), what() the message for the user.
class StudyError : public std::runtime_error {
public:
    StudyError(int status, const std::string& message) : std::runtime_error(message), status(status) {}
    int status;
};

// ---- One calculated data set --------------------------------------------------

// Bearing loads and lives of one method (N, hours; kUnlimitedLife 1e30 for a
// bearing without equivalent load).
struct MethodLoads {
    double FrS = 0, FrT = 0, FaS = 0, FaT = 0, LhS = 0, LhT = 0;
};

// The smallest admissible load of one table over the whole turn (both
// directions of rotation) and where it is: angle in degrees, direction 1 the
// base and 2 the opposite direction of rotation. present only for a complete
// table (tableState 2).
struct TableMinimum {
    bool present = false;
    double load = 0;
    int angle = 0;
    int direction = 1;
};

// The results of sCalcGen on one data set, as LixCalc --json reports them.
struct CaseResult {
    bool ok = false;
    std::string fault;  // the arithmetic fault when !ok
    double totalAxialLoad = 0;
    MethodLoads conventional;
    bool hasCentres = false;  // the reaction-centre method was applied
    MethodLoads centres;
    int variableCount = 0;
    int tableState = 0;
    TableMinimum minimum1, minimum2;  // varLoad1, varLoad2 (variable loads only)
};

// Runs the general calculation on a copy of d; the copy as calculated (with
// the tables of a sweep) goes to calculated when given.
CaseResult calculateCase(const ProjectData& d, ProjectData* calculated = nullptr);

// ---- Variant study ----------------------------------------------------------

// NAME=FROM:TO:STEP. NAME: span, speed, coaxialLoad, z1..z6, alfa1..alfa6,
// Mt1..Mt6. STEP is not 0 and leads from FROM towards TO (FROM = TO gives one
// value).
struct VarySpec {
    std::string name;
    double from = 0, to = 0, step = 1;
};

// At most this many values in one study.
constexpr long kMaxVariants = 1000000;

// Reads NAME=FROM:TO:STEP; false with why when the text has another form.
bool parseVarySpec(const std::string& text, VarySpec& spec, std::string& why);

// The values of the study: FROM + k * STEP up to TO (within a millionth of a
// step), each rounded to 15 significant digits as a data file writes it.
std::vector<double> varyValues(const VarySpec& spec);

// Why the parameter does not apply to d (a point beyond loadCount, the torque
// of a generic load, the angle of a variable-load point, the speed of plain
// bearings), or an empty text when it applies.
std::string varyRefusal(const ProjectData& d, const std::string& name);

// d with the parameter set to value, as if written into the data file.
void setParameter(ProjectData& d, const std::string& name, double value);

// Unit of the parameter, for labels ("mm", "r.p.m.", "N", "deg", "Nm").
std::string parameterUnit(const std::string& name);

struct VariantRow {
    double value = 0;
    CaseResult result;  // !result.ok: the row of a value whose calculation faults
};

// One row per value. Throws StudyError (3) when the parameter does not apply.
std::vector<VariantRow> runVariantStudy(const ProjectData& d, const VarySpec& spec);
// The same for the values given, each used as it stands (no rounding).
std::vector<VariantRow> runVariantStudy(const ProjectData& d, const std::string& name,
                                        const std::vector<double>& values);

// ---- Duty cycle -------------------------------------------------------------

// One line of the duty-cycle file: the data file (as written there) and its
// share of the operating time in percent.
struct DutyLine {
    std::string file;
    double share = 0;
    int line = 0;  // line number in the CSV file, for messages
};

// The lines of a duty-cycle CSV text named name (for messages): "file,share"
// per line, a header line allowed, "#" starts a comment, quotes, blanks and
// CR LF handled. Throws StudyError (3) naming name and the line: a line of
// another form, a share that is no number or is not above 0, shares that do
// not add up to 100 (within 0.01), no stage.
std::vector<DutyLine> parseDutyCsv(const std::string& text, const std::string& name);

// One stage: its name, its data set and its share in percent.
struct DutyStage {
    std::string name;
    ProjectData data;
    double share = 0;
    int line = 0;  // line in the duty-cycle file; 0 when not from a file
};

// Reads the duty-cycle file and the data files of its stages, relative to the
// file's folder. Throws StudyError: 2 a file that cannot be read, 3 as
// parseDutyCsv.
std::vector<DutyStage> readDutyCycle(const std::string& path);

// Combined lives of one method: 1/L = sum q_i / L_i (Palmgren-Miner), q the
// shares as fractions; a stage of unlimited life adds nothing, all stages
// unlimited give kUnlimitedLife. Rounded as the engine rounds lives (four
// significant digits above 10000 h, else whole hours).
struct CombinedLives {
    double LhS = 0, LhT = 0;
};

struct DutyStageResult {
    std::string name;
    double share = 0;
    CaseResult result;
};

struct DutyResult {
    std::vector<DutyStageResult> stages;
    CombinedLives conventional;
    // The reaction-centre method applied to at least one stage; a stage where
    // it does not apply counts with its conventional lives, as its report
    // shows them alone.
    bool hasCentres = false;
    CombinedLives centres;
};

// The combined lives of the stages. Throws StudyError: 3 for stages whose
// bearings differ (arrangement, designations, types, C), a stage with variable
// loads, plain bearings, a share not above 0 or shares not adding up to 100;
// 1 when a stage's calculation faults (the message names the stage).
DutyResult runDutyCycle(const std::vector<DutyStage>& stages);

// The rule alone, on lives in hours: 1 / sum(q_i / L_i), rounded as above.
double minerLife(const std::vector<double>& lives, const std::vector<double>& fractions);

// ---- Best span --------------------------------------------------------------

struct BestSpec {
    double from = 0, to = 0;  // span range, mm, from < to
};

// Reads span=FROM:TO; false with why when the text has another form.
bool parseBestSpec(const std::string& text, BestSpec& spec, std::string& why);

// Why the range cannot be searched (not 0 < from < to, or not finite), or an
// empty text.
std::string bestRangeRefusal(const BestSpec& spec);

struct BestOfMethod {
    bool present = false;   // false: the method does not apply to the data set
    bool found = false;     // false: every span of the range faults
    double span = 0;        // mm, on the 0.1 mm grid or an end of the range
    double LhS = 0, LhT = 0;
    bool atLowerEnd = false, atUpperEnd = false;
    bool ownOk = false;     // the data set's own span calculates
    double ownLhS = 0, ownLhT = 0;
};

struct BestResult {
    double ownSpan = 0;
    BestOfMethod conventional, centres;
    int evaluations = 0;
};

// The span in [from, to] with the largest smaller life min(LhS, LhT), for
// each method: a scan of 400 intervals, then every 0.1 mm between the
// neighbours of the best scan point; of equal lives the shortest span wins.
// Throws StudyError (3) for a range bestRangeRefusal refuses, plain bearings
// and variable loads, (1) when every span faults.
BestResult findBestSpan(const ProjectData& d, const BestSpec& spec);

} // namespace lix::batch
