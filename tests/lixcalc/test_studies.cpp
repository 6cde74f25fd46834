// Tests of LixCalc's design studies and CSV output, and of the conventional forms of its options.
#include "CsvReader.h"
#include "DataFile.h"
#include "LixCalc.h"
#include "LixCalcRun.h"
#include "Options.h"
#include "Results.h"
#include "Study.h"
#include "StudyOutput.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace lix;
using namespace lix::batch;
namespace fs = std::filesystem;
using namespace lix::batch::test;

namespace {

// Directory of the example data files, taken from the build's LIX_EXAMPLES_DIR. Every example path
// in these tests is built as kExamples + "/" + name.
const std::string kExamples = LIX_EXAMPLES_DIR;

// Splits at '\n' with getline, so a trailing newline adds no empty last line. The sizes asserted
// below therefore count records only. A '\r' before the newline would stay in the line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Compares the object representation rather than using ==. Any differing bit fails, so 0.0 and
// -0.0 differ. Used wherever a study or CSV cell must reproduce a single run's double exactly, not
// just nearly.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A fresh directory for each instance. It is removed with everything in it when the instance goes
// out of scope.
class TempDir {
public:
    TempDir()
    {
        // The static counter plus the process id keep names apart, both within one run and between
        // test processes running at once. For example, the second TempDir in process 4242 is
        // lixcalc-study-4242-1.
        static int n = 0;
        path_ = fs::temp_directory_path() / ("lixcalc-study-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::create_directories(path_);
    }
    ~TempDir()
    {
        // Uses the error_code overload so that a failed removal is ignored instead of throwing
        // from a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Truncates and writes the bytes as given in binary mode, so "\r\n", lone '\r' and a
    // byte-order mark reach the file unchanged.
    void write(const std::string& name, const std::string& text) const { std::ofstream(file(name), std::ios::binary) << text; }

private:
    fs::path path_;
};

// EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
// returns a value. A read failure is recorded and the default ProjectData is returned.
ProjectData readExample(const std::string& name)
{
    ProjectData d;
    EXPECT_TRUE(readDataFile(kExamples + "/" + name, ReadMode::MainDataFile, d).ok) << name;
    return d;
}

// One generic radial load Kr in the middle of a 200 mm span, on two ball
// bearings of C = 30000 N that carry no axial load (both axially free).
ProjectData middleLoad(double kr, double speed)
{
    ProjectData d;
    d.arrangement = ArrangementBothFree;
    d.arrangementText = arrangementTextOf(d.arrangement);
    d.loadCount = 1;
    d.span = 200;
    d.speed = speed;
    // Both bearings get identical data. The symmetric load then gives the same radial load and
    // life on S and T, which the duty test relies on.
    for (int b = 1; b <= 2; ++b) {
        d.bearing(b, 2) = 30000;
        d.bearing(b, 4) = 0.56;
        d.bearing(b, 7) = 40;
    }
    d.bearingName[1] = "6208";
    d.bearingName[2] = "6208";
    d.bearingKindS = d.bearingKindT = BearingOtherBall;
    // 100 is half the span of 200, the middle named above; comp(1, 1) is the radial load Kr.
    d.param(1, 1) = 100;
    d.comp(1, 1) = kr;
    d.sigla = "prova";
    return d;
}

// An ASSERT failure here returns only from this helper, not from the calling test. The caller goes
// on and its own checks then fail on the unsaved file.
void save(const std::string& path, ProjectData d)
{
    ASSERT_TRUE(saveMainDataFile(path, d).ok) << path;
}

// A method that is null in the single run must be null in the study row too. Otherwise its six
// loads and lives must match bit for bit. The tag prefixes every failure message.
void expectSameLoads(const Json& row, const Json& single, const char* method, const std::string& tag)
{
    if (single[method].is_null()) {
        EXPECT_TRUE(row[method].is_null()) << tag << method;
        return;
    }
    for (const char* k : {"FrS", "FrT", "FaS", "FaT", "LhS", "LhT"})
        EXPECT_TRUE(sameBits(row[method][k].get<double>(), single[method][k].get<double>()))
            << tag << method << "." << k << ": " << row[method][k] << " vs " << single[method][k];
}

} // namespace

// The conventional forms of the options, parsed by getopt_long from the option table.
TEST(LixCalcOptions, ConventionalForms)
{
    using Files = std::vector<std::string>;
    // One row per command line: the arguments, whether parsing succeeds, and, for successes only,
    // the expected output mode, data files, PDF target and help/version flags. Among the
    // successes, "--js" stands as an abbreviation of --json, and words after "--" are files even
    // when they look like options. The expected fields of failing rows are never read.
    struct Case {
        std::vector<std::string> args;
        bool ok;
        Output output;
        Files files;
        const char* pdf;
        bool help, version;
    } cases[] = {
        {{"-h"}, true, Output::Summary, {}, "", true, false},
        {{"-V"}, true, Output::Summary, {}, "", false, true},
        {{"--pdf=o.pdf", "a.lix"}, true, Output::Pdf, {"a.lix"}, "o.pdf", false, false},
        {{"--report=a.lix", "b.lix"}, true, Output::Report, {"a.lix", "b.lix"}, "", false, false},
        {{"--js", "a.lix"}, true, Output::Json, {"a.lix"}, "", false, false},
        {{"--json", "--", "--report", "-x.lix"}, true, Output::Json, {"--report", "-x.lix"}, "", false, false},
        {{"a.lix", "--", "-"}, true, Output::Summary, {"a.lix", "-"}, "", false, false},
        {{"--csv", "a.lix", "b.lix"}, true, Output::Csv, {"a.lix", "b.lix"}, "", false, false},
        {{"--csv", "--tables", "a.lix"}, true, Output::Csv, {"a.lix"}, "", false, false},
        {{"--vary=span=100:200:10", "--pdf", "c.pdf", "a.lix"}, true, Output::Pdf, {"a.lix"}, "c.pdf", false, false},
        {{"--duty", "d.csv", "--json"}, true, Output::Json, {}, "", false, false},
        {{"--best", "span=100:300", "a.lix"}, true, Output::Summary, {"a.lix"}, "", false, false},
        // wrong
        {{"-x", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--json=yes", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--pdf"}, false, Output::Summary, {}, "", false, false},
        {{"--pdf=", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--", "--json"}, true, Output::Summary, {"--json"}, "", false, false},
        {{"--csv", "--json", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--tables", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--duty", "d.csv", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--duty", "d.csv", "--pdf", "o.pdf"}, false, Output::Summary, {}, "", false, false},
        {{"--vary", "span=1:2:1", "a.lix", "b.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--vary", "span=1:2:1", "-"}, false, Output::Summary, {}, "", false, false},
        {{"--vary", "span=1:2:1", "--best", "span=1:2", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--vary", "width=1:2:1", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--vary", "span=1:2", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--vary", "span=1:2:0", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--vary", "span=2:1:1", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--vary", "z7=1:2:1", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--best", "span=300:100", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--best", "speed=1:2", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--best", "span=1:2", "--pdf", "o.pdf", "a.lix"}, false, Output::Summary, {}, "", false, false},
        {{"--best", "span=1:2", "--save", "o.lix", "a.lix"}, false, Output::Summary, {}, "", false, false},
    };
    // Each failing parse must also make the whole program exit with kExitUsage. It must print the
    // parser's own error on standard error and nothing on standard output.
    for (const Case& c : cases) {
        const CommandLine cl = parseCommandLine(c.args);
        // Quotes each argument so that a failure message shows which row broke.
        std::string tag;
        for (const auto& a : c.args)
            tag += "'" + a + "' ";
        // ASSERT so that the options of a failed parse are never compared.
        ASSERT_EQ(cl.ok, c.ok) << tag << cl.error;
        if (!c.ok) {
            EXPECT_FALSE(cl.error.empty()) << tag;
            // Running the program on the same arguments checks that it reports exactly the error
            // the parser produced.
            const Outcome o = lixcalc(c.args);
            EXPECT_EQ(o.status, kExitUsage) << tag;
            EXPECT_NE(o.err.find(cl.error), std::string::npos) << tag << o.err;
            EXPECT_TRUE(o.out.empty()) << tag;
            continue;
        }
        EXPECT_EQ(cl.options.output, c.output) << tag;
        EXPECT_EQ(cl.options.dataFiles, c.files) << tag;
        EXPECT_EQ(cl.options.pdfTo, c.pdf) << tag;
        EXPECT_EQ(cl.options.help, c.help) << tag;
        EXPECT_EQ(cl.options.version, c.version) << tag;
    }
    // -h and -V answer on standard output with status 0, as --help and --version.
    EXPECT_EQ(lixcalc({"-h"}).out, lixcalc({"--help"}).out);
    EXPECT_EQ(lixcalc({"-V"}).out, lixcalc({"--version"}).out);
    EXPECT_EQ(lixcalc({"-h"}).status, kExitOk);
    // Every name in the option table must appear in the help text, so an option added to the table
    // without help text fails here.
    for (const OptionSpec& s : optionTable())
        EXPECT_NE(lixcalc({"-h"}).out.find(s.name), std::string::npos) << s.name;
}

// Every row of a variant study equals a single LixCalc --json run on the data
// file with that value written into it.
TEST(LixCalcVary, RowsEqualSingleRunsOfTheWrittenFile)
{
    // Each case gives an example file, a FROM:TO:STEP spec, the expected number of rows, and a
    // setter that writes the value into the field the name maps to. The setters fix that mapping:
    // z2 is loadParam[2], Mt1 is loadParam[13] and alfa2 is loadParam[8]. For example,
    // "span=100:200:25" yields 100, 125, 150, 175, 200, which is 5 rows, and "z2=100:180:40"
    // yields 3.
    struct Case {
        const char* file;
        const char* spec;
        std::size_t rows;
        // writes the value into the data set by hand: the field of the file
        void (*set)(ProjectData& d, double v);
    } cases[] = {
        {"helical_bevel_tapered_O.lix", "span=100:200:25", 5, [](ProjectData& d, double v) { d.span = v; }},
        {"worm_angular_contact.lix", "speed=0:3000:750", 5, [](ProjectData& d, double v) { d.speed = v; }},
        {"generic_deep_groove.lix", "coaxialLoad=-2000:2000:1000", 5,
         [](ProjectData& d, double v) { d.coaxialLoad = v; }},
        {"helical_bevel_tapered_O.lix", "z2=100:180:40", 3, [](ProjectData& d, double v) { d.loadParam[2] = v; }},
        {"helical_bevel_tapered_O.lix", "Mt1=-300:300:150", 5,
         [](ProjectData& d, double v) { d.loadParam[1 + 12] = v; }},
        {"generic_deep_groove.lix", "alfa2=0:0.3:0.1", 4, [](ProjectData& d, double v) { d.loadParam[2 + 6] = v; }},
        {"plain_bearings.lix", "span=50:150:50", 3, [](ProjectData& d, double v) { d.span = v; }},
        {"variable_two_points.lix", "z2=0:100:50", 3, [](ProjectData& d, double v) { d.loadParam[2] = v; }},
    };
    // One directory for all cases; variant.lix is overwritten for each row.
    TempDir dir;
    for (const Case& c : cases) {
        const std::string tag = std::string(c.file) + " " + c.spec + ": ";
        const std::string path = kExamples + "/" + c.file;
        // The study prints one JSON object per line, one per value of the range.
        const Outcome study = lixcalc({"--vary", c.spec, "--json", path});
        ASSERT_EQ(study.status, kExitOk) << tag << study.err;
        const std::vector<Json> rows = jsonLines(study.out);
        ASSERT_EQ(rows.size(), c.rows) << tag;
        for (const Json& row : rows) {
            const double v = row["value"].get<double>();
            // The example is re-read for every row so that one row's value never carries into the
            // next.
            ProjectData d = readExample(c.file);
            c.set(d, v);
            const std::string variant = dir.file("variant.lix");
            save(variant, d);
            const Outcome single = lixcalc({"--json", variant});
            const Json one = Json::parse(single.out);
            const std::string at = tag + "value " + row["value"].dump() + ": ";
            // ok and error must agree. A failed row has no numbers, so the comparison stops there.
            ASSERT_EQ(row["ok"], one["ok"]) << at;
            EXPECT_EQ(row["error"], one["error"]) << at;
            if (!one["ok"].get<bool>())
                continue;
            EXPECT_TRUE(sameBits(row["totalAxialLoad"].get<double>(), one["totalAxialLoad"].get<double>())) << at;
            expectSameLoads(row, one, "conventional", at);
            expectSameLoads(row, one, "reactionCentres", at);
            // Only data sets with variable loads have a variable section. When the single run has
            // none, the study row must not have one either.
            if (one["variable"].is_null()) {
                EXPECT_TRUE(row["variable"].is_null()) << at;
                continue;
            }
            // The smallest admissible load of each table, and where it is.
            EXPECT_EQ(row["variable"]["tableState"], one["variable"]["tableState"]) << at;
            // The study row holds only the minimum of each table, so the test finds it in the
            // single run's full table. Strict < keeps the first index among equal values.
            for (const char* t : {"varLoad1", "varLoad2"}) {
                const Json& table = one["variable"][t];
                std::size_t best = 0;
                for (std::size_t j = 1; j < table.size(); ++j)
                    if (table[j].get<double>() < table[best].get<double>())
                        best = j;
                const Json& m = row["variable"][t == std::string("varLoad1") ? "minimum1" : "minimum2"];
                EXPECT_TRUE(sameBits(m["load"].get<double>(), table[best].get<double>())) << at << t;
                // Table indices 0..36 are direction 1 and 37..73 are direction 2, with the angle
                // 10 times the position within the direction. For example, index 40 gives
                // direction 2, angle 30.
                EXPECT_EQ(m["angle"].get<int>(), static_cast<int>(10 * (best < 37 ? best : best - 37))) << at << t;
                EXPECT_EQ(m["direction"].get<int>(), best < 37 ? 1 : 2) << at << t;
            }
        }
    }
}

TEST(LixCalcVary, FaultRowsTextCsvAndRefusals)
{
    const std::string worm = kExamples + "/worm_angular_contact.lix";
    // speed 0 makes the life a division by zero: that row is marked, the study goes on
    const Outcome csv = lixcalc({"--vary", "speed=0:2000:1000", "--csv", worm});
    EXPECT_EQ(csv.status, kExitOk) << csv.err;
    const std::vector<std::string> lines = linesOf(csv.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("speed,status,totalAxialLoad,FrS_conv,", 0), 0u) << lines[0];
    // The faulted row keeps its value and the status "arithmetic", and every number cell is left
    // empty.
    EXPECT_EQ(lines[1], "0,arithmetic,,,,,,,,,,,,,");
    EXPECT_EQ(lines[2].rfind("1000,ok,", 0), 0u) << lines[2];
    // The text form names the fault in words and still prints the conventional results of the
    // other values.
    const Outcome text = lixcalc({"--vary", "speed=0:2000:1000", worm});
    EXPECT_NE(text.out.find("errore aritmetico"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Calcolo convenzionale - Conventional"), std::string::npos);

    // Specs the data file cannot take: a point the file lacks, or a parameter of another load kind
    // or bearing kind. Each must stop with kExitUsage before any output, and the message must name
    // the reason.
    struct Refusal {
        const char* file;
        const char* spec;
        const char* says;
    } refusals[] = {
        {"plain_bearings.lix", "z3=0:10:5", "no point 3"},
        {"generic_deep_groove.lix", "Mt1=0:10:5", "generic load"},
        {"variable_two_points.lix", "alfa1=0:90:45", "variable load"},
        {"plain_bearings.lix", "speed=500:1000:500", "plain bearings"},
    };
    for (const Refusal& r : refusals) {
        const Outcome o = lixcalc({"--vary", r.spec, kExamples + "/" + r.file});
        EXPECT_EQ(o.status, kExitUsage) << r.spec;
        EXPECT_NE(o.err.find(r.says), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty());
    }
    // An unreadable data file is a file error, not a usage error.
    EXPECT_EQ(lixcalc({"--vary", "span=1:2:1", kExamples + "/missing.lix"}).status, kExitFile);
}

// Values are those a data file carries: FROM + k * STEP to 15 digits.
TEST(LixCalcVary, ValuesOfTheRange)
{
    VarySpec s;
    std::string why;
    // 0:1:0.1 gives 11 values. In binary, 0 + 3 × 0.1 is 0.30000000000000004; rounding to 15
    // digits turns it into 0.3, so exact == holds.
    ASSERT_TRUE(parseVarySpec("alfa3=0:1:0.1", s, why)) << why;
    const std::vector<double> v = varyValues(s);
    ASSERT_EQ(v.size(), 11u);
    EXPECT_EQ(v[3], 0.3);
    EXPECT_EQ(v[10], 1.0);
    // A negative step counts down from a larger FROM. The refused "span=2:1:1" pairs a descending
    // range with a positive step.
    ASSERT_TRUE(parseVarySpec("speed=3000:1000:-1000", s, why)) << why;
    EXPECT_EQ(varyValues(s), (std::vector<double>{3000, 2000, 1000}));
    // FROM equal to TO gives the single value FROM.
    ASSERT_TRUE(parseVarySpec("span=5:5:1", s, why));
    EXPECT_EQ(varyValues(s).size(), 1u);
}

// A duty cycle of three stages worked by hand. One radial load Kr in the
// middle of the span, FrS = FrT = Kr/2, no axial load, so Fq = Fr; ball
// bearings, C = 30000 N, Lh = (C/Fq)^3 * 10^6 / (60 n):
//   stage 1, 50 %: Kr 6000 N,  n 1000: (30000/3000)^3 * 10^6 / 60000 = 16666.7 -> 16670 h
//   stage 2, 30 %: Kr 12000 N, n 1000: (30000/6000)^3 * 10^6 / 60000 =  2083.3 ->  2083 h
//   stage 3, 20 %: Kr 6000 N,  n 500:  (30000/3000)^3 * 10^6 / 30000 = 33333.3 -> 33330 h
// 1/L = 0.5/16670 + 0.3/2083 + 0.2/33330
//     = 2.99940e-5 + 1.44023e-4 + 6.00060e-6 = 1.80018e-4 per hour
// L = 5555.0 h -> 5555 h, the same for S and T. No reaction centres.
TEST(LixCalcDuty, ThreeStagesWorkedByHand)
{
    // The CSV below names the stage files without a directory. They live only in this temporary
    // directory, so the run must look for them beside the CSV.
    TempDir dir;
    save(dir.file("one.lix"), middleLoad(6000, 1000));
    save(dir.file("two.lix"), middleLoad(12000, 1000));
    save(dir.file("three.lix"), middleLoad(6000, 500));
    // The duty file mixes a byte-order mark, a quoted header row, a comment line, CRLF endings, a
    // trailing comment and blanks around a field. Exactly three stages must come out of it, so the
    // header row does not count as a stage.
    dir.write("duty.csv", "\xEF\xBB\xBF\"file\",\"share\"\r\n# stage, share in percent\r\none.lix, 50\r\n"
                          "\"two.lix\",30 # the overload\r\n  three.lix ,20\r\n");
    const Outcome o = lixcalc({"--duty", dir.file("duty.csv"), "--json"});
    ASSERT_EQ(o.status, kExitOk) << o.err;
    const Json j = Json::parse(o.out);
    ASSERT_EQ(j["stages"].size(), 3u);
    EXPECT_EQ(j["stages"][0]["conventional"]["LhS"], 16670.0);
    EXPECT_EQ(j["stages"][1]["conventional"]["LhS"], 2083.0);
    EXPECT_EQ(j["stages"][2]["conventional"]["LhT"], 33330.0);
    // Shares are reported in percent as written, 30 and not 0.3.
    EXPECT_EQ(j["stages"][1]["share"], 30.0);
    EXPECT_EQ(j["combined"]["conventional"]["LhS"], 5555.0);
    EXPECT_EQ(j["combined"]["conventional"]["LhT"], 5555.0);
    EXPECT_TRUE(j["combined"]["reactionCentres"].is_null());

    const Outcome text = lixcalc({"--duty", dir.file("duty.csv")});
    EXPECT_NE(text.out.find("Durata combinata"), std::string::npos);
    EXPECT_NE(text.out.find("LhS = 5555   LhT = 5555"), std::string::npos) << text.out;
    // Header, three stage rows and the combined row, whose share is 100.
    const std::vector<std::string> csv = linesOf(lixcalc({"--duty", dir.file("duty.csv"), "--csv"}).out);
    ASSERT_EQ(csv.size(), 5u);
    EXPECT_EQ(csv[4], "combined,,100,,,,,,5555,5555,,,,,,,");

    // The rule alone: an unlimited stage adds nothing.
    EXPECT_EQ(minerLife({16670, kUnlimitedLife}, {0.5, 0.5}), 33340);
    // In the line above, 1/L = 0.5/16670 + 0 = 1/33340. With every stage unlimited the sum is
    // zero, and the result is kUnlimitedLife itself.
    EXPECT_EQ(minerLife({kUnlimitedLife}, {1}), kUnlimitedLife);
}

TEST(LixCalcDuty, BadFilesAndStagesSayWhereAndWhy)
{
    // Each stage file below differs from a.lix in one thing, so each case isolates one check.
    TempDir dir;
    save(dir.file("a.lix"), middleLoad(6000, 1000));
    save(dir.file("b.lix"), middleLoad(8000, 1500));
    ProjectData otherC = middleLoad(6000, 1000);
    // Raises bearing 2's load rating C from 30000 to 32000.
    otherC.bearing(2, 2) = 32000;
    save(dir.file("otherC.lix"), otherC);
    ProjectData otherName = middleLoad(6000, 1000);
    otherName.bearingName[1] = "6308";
    save(dir.file("otherName.lix"), otherName);
    ProjectData otherArrangement = middleLoad(6000, 1000);
    otherArrangement.arrangement = ArrangementSBlocked;
    otherArrangement.arrangementText = arrangementTextOf(otherArrangement.arrangement);
    save(dir.file("otherArrangement.lix"), otherArrangement);
    // Speed 0 makes the life a division by zero, as in the vary test.
    save(dir.file("slow.lix"), middleLoad(6000, 0));
    fs::copy_file(kExamples + "/variable_two_points.lix", dir.file("variable.lix"));
    // Content that is not a data file, for the read error case.
    dir.write("broken.lix", "1,2,3\r\n");

    // Each case gives the CSV text, the exit status and a text that must appear on standard error.
    // Shares must each be above 0 before the sum is checked, so 105 and -5 are refused even though
    // they add up to 100. A sum of 99.998 is accepted, while 99 is refused.
    struct Case {
        const char* csv;
        int status;
        const char* says;
    } cases[] = {
        {"a.lix,50\nb.lix,49\n", kExitUsage, "line 2: the shares add up to 99 %, not 100 %"},
        {"a.lix,100\nb.lix,0\n", kExitUsage, "line 2: the share 0 is not above 0"},
        {"a.lix,105\nb.lix,-5\n", kExitUsage, "line 2: the share -5 is not above 0"},
        {"a.lix,50.004\nb.lix,49.994\n", kExitOk, ""},
        {"a.lix,50\nb.lix,fifty\n", kExitUsage, "line 2: the share \"fifty\" is no number"},
        {"a.lix,50,x\nb.lix,50\n", kExitUsage, "line 1: expected file,share (3 fields)"},
        {"a.lix,50\n\"b.lix,50\n", kExitUsage, "line 2: a quote that is never closed"},
        {"# nothing\n", kExitUsage, "no load stage"},
        {"a.lix,50\notherC.lix,50\n", kExitUsage, "stage 2 (otherC.lix, line 2): the bearings differ from those of "
                                                  "stage 1 (a.lix, line 1): the load rating C"},
        {"a.lix,50\notherName.lix,50\n", kExitUsage, "the designations"},
        {"a.lix,50\notherArrangement.lix,50\n", kExitUsage, "the arrangement"},
        {"a.lix,50\nvariable.lix,50\n", kExitUsage, "stage 2 (variable.lix, line 2): a data set with variable loads"},
        {"a.lix,50\nmissing.lix,50\n", kExitFile, "line 2: "},
        {"a.lix,50\nbroken.lix,50\n", kExitFile, "broken.lix"},
        {"a.lix,50\nslow.lix,50\n", kExitArithmetic, "stage 2 (slow.lix, line 2): errore aritmetico"},
    };
    for (const Case& c : cases) {
        // Every case rewrites duty.csv, while the stage files stay in the same directory.
        dir.write("duty.csv", c.csv);
        const Outcome o = lixcalc({"--duty", dir.file("duty.csv")});
        EXPECT_EQ(o.status, c.status) << c.csv << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << c.csv << o.err;
        // Every error message names the duty file. For the ok case, find("") returns 0 and the
        // check passes trivially.
        EXPECT_NE(o.err.find(c.status == kExitOk ? "" : "duty.csv"), std::string::npos) << o.err;
        if (c.status != kExitOk) {
            EXPECT_TRUE(o.out.empty()) << c.csv;
        }
    }
    // A duty file that cannot be read is itself a file error, named in the message.
    const Outcome missing = lixcalc({"--duty", dir.file("none.csv")});
    EXPECT_EQ(missing.status, kExitFile);
    EXPECT_NE(missing.err.find("none.csv"), std::string::npos);
}

TEST(LixCalcCsv, ReaderHandlesQuotesBlanksCommentsAndLineEnds)
{
    // Each case gives the text, the expected fields of each record, and the line of the expected
    // error, if any. The cases cover the following rules. A lone '\r' ends a line, and blanks
    // around unquoted fields are dropped. A doubled quote inside quotes is one quote, and quoted
    // fields may hold line ends. '#' starts a comment only outside quotes, and empty trailing
    // fields are kept. A quote after a closing quote, or inside an unquoted field, is an error on
    // its line.
    struct Case {
        const char* text;
        std::vector<std::vector<std::string>> records;
        int errorLine;  // 0: no error
    } cases[] = {
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, 0},
        {"a,b\rc,d", {{"a", "b"}, {"c", "d"}}, 0},
        {"  a  ,\tb \n", {{"a", "b"}}, 0},
        {"\"a, \"\"quoted\"\"\" , 5\n", {{"a, \"quoted\"", "5"}}, 0},
        {"\"two\r\nlines\",1\nx,2\n", {{"two\r\nlines", "1"}, {"x", "2"}}, 0},
        {"# only a comment\n\n   \nx,1 # and one here\n", {{"x", "1"}}, 0},
        {"\"#not a comment\",1", {{"#not a comment", "1"}}, 0},
        {"a,,\n", {{"a", "", ""}}, 0},
        {",\n", {{"", ""}}, 0},
        {"x,1\n\"open,2\n", {}, 2},
        {"\"a\"b,1\n", {}, 1},
        {"a\"b,1\n", {}, 1},
    };
    for (const Case& c : cases) {
        const CsvText t = readCsv(c.text);
        EXPECT_EQ(t.ok, c.errorLine == 0) << c.text << t.error;
        if (!t.ok) {
            EXPECT_EQ(t.errorLine, c.errorLine) << c.text;
            continue;
        }
        ASSERT_EQ(t.records.size(), c.records.size()) << c.text;
        for (std::size_t k = 0; k < t.records.size(); ++k)
            EXPECT_EQ(t.records[k].fields, c.records[k]) << c.text;
    }
    EXPECT_EQ(readCsv("a\n\nb\n").records[1].line, 3);
    // csvField must quote whatever the reader would otherwise change: commas, quotes, leading
    // blanks, a leading '#' and line breaks. Each value must read back unchanged.
    for (const char* f : {"plain", "a,b", "say \"hi\"", " lead", "#x", "two\nlines"}) {
        const CsvText back = readCsv(csvField(f));
        ASSERT_TRUE(back.ok) << f;
        EXPECT_EQ(back.records.at(0).fields.at(0), f);
    }
}

// The CSV of a normal run holds the numbers of --json; --tables the tables.
TEST(LixCalcCsv, RowsOfTheRunAndTables)
{
    const std::string helical = kExamples + "/helical_bevel_tapered_O.lix";
    const std::string variable = kExamples + "/variable_two_points.lix";
    // The unreadable file in the middle sets the status to kExitFile. The other files are still
    // calculated, one row each after the header.
    const Outcome csv = lixcalc({"--csv", helical, kExamples + "/missing.lix", variable});
    EXPECT_EQ(csv.status, kExitFile);
    const std::vector<std::string> lines = linesOf(csv.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "file,status,totalAxialLoad,FrS_conv,FrT_conv,FaS_conv,FaT_conv,LhS_conv,LhT_conv,"
                        "FrS_rc,FrT_rc,FaS_rc,FaT_rc,LhS_rc,LhT_rc");
    EXPECT_EQ(lines[2], kExamples + "/missing.lix,file,,,,,,,,,,,,,");
    const Json one = Json::parse(lixcalc({"--json", helical}).out);
    std::vector<std::string> cells;
    // A plain split at commas is enough here, because the 15-cell check below confirms that the
    // row has no quoted cells.
    std::istringstream row(lines[1]);
    for (std::string cell; std::getline(row, cell, ',');)
        cells.push_back(cell);
    // Cells 3..8 are the conventional method and 9..14 the reaction centres, each in the order of
    // names.
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(cells[1], "ok");
    EXPECT_TRUE(sameBits(std::stod(cells[2]), one["totalAxialLoad"].get<double>()));
    const char* names[] = {"FrS", "FrT", "FaS", "FaT", "LhS", "LhT"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(sameBits(std::stod(cells[3 + k]), one["conventional"][names[k]].get<double>())) << names[k];
        EXPECT_TRUE(sameBits(std::stod(cells[9 + k]), one["reactionCentres"][names[k]].get<double>())) << names[k];
    }

    const Outcome tables = lixcalc({"--csv", "--tables", variable});
    EXPECT_EQ(tables.status, kExitOk) << tables.err;
    const std::vector<std::string> t = linesOf(tables.out);
    // The header plus 2 directions × 37 angles.
    ASSERT_EQ(t.size(), 75u);
    EXPECT_EQ(t[0], "file,direction,angle,Kr1,Kr2,LhS,LhT");
    const Json vj = Json::parse(lixcalc({"--json", variable}).out)["variable"];
    std::vector<std::string> first;
    std::istringstream firstRow(t[1]);
    for (std::string cell; std::getline(firstRow, cell, ',');)
        first.push_back(cell);
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first[0], variable);
    // The first row is direction 1, angle 0, and its four numbers are index 0 of the JSON tables.
    EXPECT_EQ(first[1] + "," + first[2], "1,0");
    const char* columns[] = {"varLoad1", "varLoad2", "varLifeS", "varLifeT"};
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(sameBits(std::stod(first[3 + k]), vj[columns[k]][0].get<double>())) << columns[k];
    // t[38] holds index 37, the first entry of direction 2. t[74] holds index 73, angle (73 - 37)
    // × 10 = 360.
    EXPECT_EQ(t[38].rfind(variable + ",2,0,", 0), 0u) << t[38];
    EXPECT_EQ(t[74].rfind(variable + ",2,360,", 0), 0u) << t[74];
    const Outcome fixed = lixcalc({"--csv", "--tables", helical});
    EXPECT_EQ(fixed.status, kExitUsage);
    // Tables exist only for variable loads, so a data set with fixed loads is refused.
    EXPECT_NE(fixed.err.find("fixed loads only"), std::string::npos);
}

// The best span is the best of every 0.1 mm of the range.
TEST(LixCalcBest, AgreesWithAFullScanAndNamesTheEnds)
{
    const ProjectData d = readExample("helical_bevel_tapered_O.lix");
    const BestResult best = findBestSpan(d, BestSpec{120, 200});
    ASSERT_TRUE(best.conventional.found);
    ASSERT_TRUE(best.centres.present);
    double bestConv = -1, bestCentres = -1;
    ProjectData v = d;
    // The reference scan covers spans 120.0 to 200.0 as k / 10, which avoids summing 0.1
    // repeatedly. It keeps the largest value, over all spans, of the smaller of the two lives.
    for (int k = 1200; k <= 2000; ++k) {
        v.span = k / 10.0;
        const CaseResult c = calculateCase(v);
        ASSERT_TRUE(c.ok);
        bestConv = std::max(bestConv, std::min(c.conventional.LhS, c.conventional.LhT));
        bestCentres = std::max(bestCentres, std::min(c.centres.LhS, c.centres.LhT));
    }
    // Exact equality means the search must reach a span whose calculated life equals the scan's
    // best to the bit.
    EXPECT_EQ(std::min(best.conventional.LhS, best.conventional.LhT), bestConv);
    EXPECT_EQ(std::min(best.centres.LhS, best.centres.LhT), bestCentres);
    // In this range the best lies strictly inside, so neither end is flagged.
    EXPECT_FALSE(best.conventional.atLowerEnd || best.conventional.atUpperEnd);
    // ownSpan and ownLhS describe the data file's own span and its life, reported beside the best.
    EXPECT_EQ(best.ownSpan, 180);
    EXPECT_DOUBLE_EQ(best.conventional.ownLhS, 113600);

    // Narrowed to spans below the best, the best is the upper end, and said so.
    const Outcome end = lixcalc({"--best", "span=100:130", kExamples + "/helical_bevel_tapered_O.lix"});
    // The range 100..130 lies below the best, so the answer is its upper end, 130. The JSON form
    // still reports the file's own span of 180.
    EXPECT_EQ(end.status, kExitOk) << end.err;
    EXPECT_NE(end.out.find("l = 130 mm"), std::string::npos) << end.out;
    EXPECT_NE(end.out.find("at the upper end of the range"), std::string::npos) << end.out;
    const Json j = Json::parse(lixcalc({"--best", "span=100:130", "--json", kExamples + "/helical_bevel_tapered_O.lix"}).out);
    EXPECT_EQ(j["conventional"]["atEnd"], "upper");
    EXPECT_EQ(j["conventional"]["own"]["span"], 180.0);

    // Plain bearings and variable loads are refused, as in the vary refusals.
    EXPECT_EQ(lixcalc({"--best", "span=100:200", kExamples + "/plain_bearings.lix"}).status, kExitUsage);
    EXPECT_EQ(lixcalc({"--best", "span=100:200", kExamples + "/variable_two_points.lix"}).status, kExitUsage);
}

// The chart page: the page header with the sigla, the captions, the
// parameter's name, a box as the load diagrams' and one curve per bearing and
// method.
TEST(LixCalcVary, ChartPage)
{
    const ProjectData d = readExample("helical_bevel_tapered_O.lix");
    VarySpec spec;
    std::string why;
    // From 100 to 200 in steps of 5 gives 21 values, which is 20 steps per curve.
    ASSERT_TRUE(parseVarySpec("span=100:200:5", spec, why));
    const std::vector<DrawOp> page = variantChartPage(d, variantChart(spec, runVariantStudy(d, spec)));
    std::string texts;
    int thin = 0, thick = 0;
    for (const DrawOp& op : page) {
        if (op.kind == DrawOp::Text)
            texts += op.text + "\n";
        // Only lines drawn with the chart's scale, whose top is 750, are counted. A width above 3
        // counts as thick.
        if (op.kind == DrawOp::Line && op.scale.top == 750)
            (op.lineWidth > 3 ? thick : thin) += 1;
    }
    EXPECT_NE(texts.find(d.sigla), std::string::npos) << texts;
    EXPECT_NE(texts.find("span [mm]"), std::string::npos);
    EXPECT_NE(texts.find("Curva a tratti: centri di spinta calcolati"), std::string::npos);
    EXPECT_NE(texts.find("Lh  [h]"), std::string::npos);
    EXPECT_NE(texts.find("pag. 1"), std::string::npos);
    EXPECT_GE(thick, 2 * 20);  // the curves of T: 20 steps continuous, and dashes

#ifdef LIXCALC_HAS_PDF
    // This part runs only when the build has PDF support.
    TempDir dir;
    const std::string pdf = dir.file("chart.pdf");
    // the program, which finds its PDF module beside itself
    const std::string command = std::string(LIXCALC_EXE) + " --vary span=100:200:5 --pdf " + pdf + " " + kExamples +
                                "/helical_bevel_tapered_O.lix > " + dir.file("out.txt");
    // Runs the built program through the shell, with standard output redirected to out.txt.
    EXPECT_EQ(std::system(command.c_str()), 0);
    // Writing a PDF must print nothing on standard output.
    EXPECT_EQ(fs::file_size(dir.file("out.txt")), 0u);
    std::ifstream in(pdf, std::ios::binary);
    // The file must begin with the PDF signature "%PDF-".
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
#endif
}
