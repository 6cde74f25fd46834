// Tests of the LixCalc command: options, JSON and text output, runs of many files, exit status, saving, PDF files.
#include "CalcRun.h"
#include "DataFile.h"
#include "JsonOutput.h"
#include "LixCalc.h"
#include "LixCalcRun.h"
#include "Options.h"
#include "PrintedPages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lix;
using namespace lix::batch;
namespace fs = std::filesystem;
using namespace lix::batch::test;

namespace {

const std::string kExamples = LIX_EXAMPLES_DIR;

// Keys in the order the object holds them. Json is nlohmann::ordered_json, which keeps the order
// read, so comparing these lists also checks the order LixCalc wrote.
std::vector<std::string> keysOf(const Json& j)
{
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items())
        keys.push_back(k);
    return keys;
}

// Counts line feeds, so text whose last line has no '\n' counts one short, and a check for one
// line means exactly one '\n'.
std::size_t lines(const std::string& s)
{
    std::size_t n = 0;
    for (char c : s)
        n += c == '\n';
    return n;
}

// Compares the bytes of the two doubles, so 0.0 and -0.0 differ and a round trip must be exact to
// the last bit.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A fresh folder under the system temp directory, named by process id and a per-process counter so
// the TempDirs of one process get distinct names. It is removed with everything in it on
// destruction, with errors ignored.
class TempDir {
public:
    TempDir()
    {
        path_ = fs::temp_directory_path() /
                ("lixcalc-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    // Function-local static, shared by every TempDir of the process.
    static int& counter()
    {
        static int n = 0;
        return n;
    }
    fs::path path_;
};

// A small fixed-load data set: one generic load; the caller spoils it as wanted.
ProjectData smallShaft()
{
    ProjectData d;
    d.arrangement = ArrangementBothFree;
    d.arrangementText = arrangementTextOf(d.arrangement);
    d.loadCount = 1;
    d.span = 200;
    d.speed = 1000;
    // Both bearings, b 1 and 2, get identical entries 2, 4 and 7.
    for (int b = 1; b <= 2; ++b) {
        d.bearing(b, 2) = 30000;
        d.bearing(b, 4) = 0.56;
        d.bearing(b, 7) = 40;
    }
    d.bearingKindS = d.bearingKindT = BearingOtherBall;
    d.param(1, 1) = 100;
    d.comp(1, 1) = 6000;
    d.sigla = "prova";
    return d;
}

} // namespace

// Each row gives a command line and, when it parses, the expected output mode, data files, save
// path and help flag. Options may stand before or after the files, and "-" is kept as a file name.
// Rows that must fail: --save without a value, an unknown option, no data file, --pdf together
// with --json or --report, an empty --save or --pdf path, and --save with more than one file or
// with "-".
TEST(LixCalcOptions, CommandLines)
{
    using Files = std::vector<std::string>;
    struct Case {
        std::vector<std::string> args;
        bool ok;
        Output output;
        Files files;
        const char* save;
        bool help;
    } cases[] = {
        {{"a.lix"}, true, Output::Summary, {"a.lix"}, "", false},
        {{"--json", "a.lix"}, true, Output::Json, {"a.lix"}, "", false},
        {{"a.lix", "--json"}, true, Output::Json, {"a.lix"}, "", false},
        {{"--save", "out.lix", "a.lix"}, true, Output::Summary, {"a.lix"}, "out.lix", false},
        {{"--help"}, true, Output::Summary, {}, "", true},
        {{"--version"}, true, Output::Summary, {}, "", false},
        {{"-"}, true, Output::Summary, {"-"}, "", false},
        {{"a.lix", "b.lix", "-", "c.lix"}, true, Output::Summary, {"a.lix", "b.lix", "-", "c.lix"}, "", false},
        {{"--json", "a.lix", "b.lix"}, true, Output::Json, {"a.lix", "b.lix"}, "", false},
        {{"a.lix", "--report", "b.lix", "c.lix"}, true, Output::Report, {"a.lix", "b.lix", "c.lix"}, "", false},
        {{"--pdf", "o.pdf", "a.lix"}, true, Output::Pdf, {"a.lix"}, "", false},
        {{"--pdf", "o.pdf", "a.lix", "b.lix"}, true, Output::Pdf, {"a.lix", "b.lix"}, "", false},
        {{"a.lix", "--save"}, false, Output::Summary, {}, "", false},
        {{"--bogus", "a.lix"}, false, Output::Summary, {}, "", false},
        {{"--json"}, false, Output::Summary, {}, "", false},
        {{}, false, Output::Summary, {}, "", false},
        {{"--json", "--pdf", "o.pdf", "a.lix"}, false, Output::Summary, {}, "", false},
        {{"--pdf", "o.pdf", "--report", "a.lix"}, false, Output::Summary, {}, "", false},
        {{"--save", "", "a.lix"}, false, Output::Summary, {}, "", false},
        {{"--pdf", "", "a.lix"}, false, Output::Summary, {}, "", false},
        {{"--save", "out.lix", "a.lix", "b.lix"}, false, Output::Summary, {}, "", false},
        {{"--save", "out.lix", "-"}, false, Output::Summary, {}, "", false},
    };
    for (const Case& c : cases) {
        const CommandLine cl = parseCommandLine(c.args);
        std::string tag;
        for (const auto& a : c.args)
            tag += "'" + a + "' ";
        ASSERT_EQ(cl.ok, c.ok) << tag << cl.error;
        if (!c.ok) {
            // A rejected line must always carry an error message.
            EXPECT_FALSE(cl.error.empty()) << tag;
            continue;
        }
        EXPECT_EQ(cl.options.output, c.output) << tag;
        EXPECT_EQ(cl.options.dataFiles, c.files) << tag;
        EXPECT_EQ(cl.options.saveTo, c.save) << tag;
        // save is set exactly when a save path was given; "" in the table means none.
        EXPECT_EQ(cl.options.save, *c.save != 0) << tag;
        EXPECT_EQ(cl.options.help, c.help) << tag;
        // pdfTo holds the path only for the --pdf rows, all of which use o.pdf.
        EXPECT_EQ(cl.options.pdfTo, c.output == Output::Pdf ? "o.pdf" : "") << tag;
    }
}

TEST(LixCalcOptions, HelpListsEveryOptionAndTheExitStatus)
{
    // --help must name every option of optionTable and the exit status, in lines of at most 80
    // characters. --version prints one line such as "LixCalc 1.2" or "LixCalc 1.2.3". An unknown
    // option gives the usage status, one line on standard error and nothing on standard output.
    const Outcome o = lixcalc({"--help"});
    EXPECT_EQ(o.status, kExitOk);
    for (const OptionSpec& s : optionTable())
        EXPECT_NE(o.out.find(s.name), std::string::npos) << s.name;
    EXPECT_NE(o.out.find("Exit status"), std::string::npos);
    // An immediately called lambda splits the help text into lines.
    for (const std::string& line : [&] {
             std::vector<std::string> all;
             std::istringstream in(o.out);
             for (std::string l; std::getline(in, l);)
                 all.push_back(l);
             return all;
         }())
        EXPECT_LE(line.size(), 80u) << line;
    const Outcome version = lixcalc({"--version"});
    EXPECT_EQ(version.status, kExitOk);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("LixCalc [0-9]+\\.[0-9]+(\\.[0-9]+)?\n"))) << version.out;
    const Outcome bad = lixcalc({"--bogus"});
    EXPECT_EQ(bad.status, kExitUsage);
    EXPECT_EQ(lines(bad.err), 1u);
    EXPECT_TRUE(bad.out.empty());
}

TEST(LixCalcJson, NumbersReadBackExactly)
{
    // Twelve values go into loadComp[1] to loadComp[12], among them -0.0, the smallest subnormal
    // 5e-324, the largest double, a NaN and infinity. jsonReport must write one line that reads
    // back bit for bit, with null in place of the two non-finite values.
    const double values[] = {0.0, -0.0, 1.0, -3.0, 0.1, 1.0 / 3, 121500.00000000001, 1e30, 5e-324,
                             1.7976931348623157e308, std::nan(""), HUGE_VAL};
    ProjectData d;
    for (std::size_t i = 0; i < std::size(values); ++i)
        d.loadComp[static_cast<int>(i) + 1] = values[i];
    CalcRun run;
    run.ok = true;
    const std::string file = "naïve \"x\"\n\xff.lix";  // quotes, a line break and a byte that is not UTF-8
    const std::string line = jsonReport(d, run, RunError::None, &file);
    ASSERT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1);  // one line
    const Json j = Json::parse(line);
    // The byte 0xff is not UTF-8, so the file name comes back with EF BF BD, the UTF-8 form of
    // U+FFFD, in its place, while the quotes and the line break survive as escapes.
    EXPECT_EQ(j["file"], "naïve \"x\"\n\xef\xbf\xbd.lix");
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const Json& v = j["loadComp"][i];
        if (!std::isfinite(values[i])) {
            EXPECT_TRUE(v.is_null()) << i;  // JSON has no inf or nan
            continue;
        }
        EXPECT_TRUE(sameBits(v.get<double>(), values[i])) << v.dump();
    }
    // Whole numbers keep a ".0", so 1 is written 1.0 and -3 as -3.0, and 1e30 appears as 1e+30.
    EXPECT_NE(line.find("\"loadComp\":[0.0,-0.0,1.0,-3.0,0.1,"), std::string::npos) << line;
    EXPECT_NE(line.find(",1e+30,"), std::string::npos) << line;
}

TEST(LixCalcJson, ExampleFilesGiveTheEngineResults)
{
    // Every .lix file in the examples folder runs through the command with --json and again in
    // process through runCalculation. The JSON must hold the same numbers bit for bit, with its
    // keys in the fixed order. The counters check that the examples reach reaction centres,
    // sections and variable-load tables.
    const std::vector<std::string> topKeys = {"ok", "error", "totalAxialLoad", "KzS", "KzT", "conventional",
                                              "reactionCentres", "loadComp", "sections", "variable"};
    const char* blockKeys[] = {"FrS", "FrT", "alfaS", "alfaT", "FiS", "FiT", "FaS", "FaT", "FqS", "FqT", "cS",
                               "cT",  "dlS", "dlT",   "Y2S",   "Y2T", "LhS", "LhT", "RSx", "RSy", "RTx", "RTy"};
    // Result slots of the first 18 block keys; the last four, RSx to RTy, come from reactionComp
    // instead.
    const int slotOf[] = {FrS, FrT, alfaS, alfaT, FiS, FiT, FaS, FaT, FqS, FqT, cS, cT, dlS, dlT, Y2S, Y2T, LhS, LhT};
    int files = 0, withCentres = 0, withSections = 0, withTables = 0;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() != ".lix")
            continue;
        ++files;
        const std::string path = entry.path().string();
        const Outcome o = lixcalc({"--json", path});
        ASSERT_EQ(o.status, kExitOk) << path << o.err;
        EXPECT_TRUE(o.err.empty());
        const Json j = Json::parse(o.out);
        EXPECT_EQ(keysOf(j), topKeys) << path;
        EXPECT_EQ(j["ok"], true);
        EXPECT_TRUE(j["error"].is_null());

        // the same calculation in process
        ProjectData d;
        ASSERT_TRUE(readDataFile(path, ReadMode::MainDataFile, d)) << path;
        const CalcRun run = runCalculation(d);
        ASSERT_TRUE(run.ok);
        const CalcResults& r = run.results;
        EXPECT_TRUE(sameBits(j["totalAxialLoad"].get<double>(), r.totalAxialLoad));
        EXPECT_TRUE(sameBits(j["KzT"].get<double>(), r.resultSet[KzT]));
        for (int blk = 0; blk < 2; ++blk) {
            const Json& b = j[blk == 0 ? "conventional" : "reactionCentres"];
            // reactionCentres is null unless reactionCentresComputed is 1.
            if (blk == 1 && r.reactionCentresComputed != 1) {
                EXPECT_TRUE(b.is_null()) << path;
                continue;
            }
            withCentres += blk;
            // The conventional block has 22 keys; reactionCentres has one more, "settled", after
            // them.
            ASSERT_EQ(b.size(), blk == 0 ? 22u : 23u) << path;
            const std::vector<std::string> keys = keysOf(b);
            for (int s = 0; s < 22; ++s) {
                EXPECT_EQ(keys[static_cast<std::size_t>(s)], blockKeys[s]);
                // The reaction-centres block reads slots 18 further on. For the last four keys the
                // index is 4 * blk + s - 17: in the conventional block RSx (s 18) reads
                // reactionComp[1] and RTy (s 21) reads reactionComp[4], while in the
                // reaction-centres block RSx reads reactionComp[5].
                const double expected = s < 18 ? r.resultSet[slotOf[s] + 18 * blk] : r.reactionComp[4 * blk + s - 17];
                EXPECT_TRUE(sameBits(b[blockKeys[s]].get<double>(), expected)) << path << " " << blockKeys[s];
            }
            if (blk == 1) {
                EXPECT_EQ(b["settled"], r.reactionCentresSettled);
            }
        }
        ASSERT_EQ(j["loadComp"].size(), 42u);
        // loadComp is 1-based in the data and 0-based in the JSON array, so element i - 1 holds
        // loadComp[i].
        for (int i = 1; i <= 42; ++i)
            EXPECT_TRUE(sameBits(j["loadComp"][static_cast<std::size_t>(i - 1)].get<double>(), d.loadComp[i]));
        const Json& sections = j["sections"];
        ASSERT_EQ(sections.size(), run.sections.size());
        // Without variable loads, the sections listed are exactly the d.sectionCount defined ones.
        if (d.variableCount == 0) {
            EXPECT_EQ(static_cast<int>(sections.size()), d.sectionCount) << path;
        }
        for (std::size_t s = 0; s < run.sections.size(); ++s) {
            ++withSections;
            const Json& sec = sections[s];
            EXPECT_EQ(keysOf(sec), (std::vector<std::string>{"z", "status", "conventional", "reactionCentres"}));
            EXPECT_EQ(sec["status"], run.sections[s].status);
            // A section without a conventional result has null in its place.
            if (run.sections[s].hasConventional) {
                EXPECT_TRUE(sameBits(sec["conventional"]["Mfyz"].get<double>(), run.sections[s].conventional.Mfyz));
            } else {
                EXPECT_TRUE(sec["conventional"].is_null());
            }
        }
        const Json& v = j["variable"];
        if (d.variableCount == 0) {
            EXPECT_TRUE(v.is_null());
        } else {
            ++withTables;
            EXPECT_EQ(keysOf(v), (std::vector<std::string>{"tableState", "angleStep", "directionState", "varLoad1",
                                                           "varLoad2", "varLifeS", "varLifeT"}));
            EXPECT_EQ(v["tableState"], d.tableState);
            for (const char* t : {"varLoad1", "varLoad2", "varLifeS", "varLifeT"})
                ASSERT_EQ(v[t].size(), 74u);
            for (int k = 0; k <= 73; ++k)
                EXPECT_EQ(v["varLoad1"][static_cast<std::size_t>(k)].get<double>(), d.varLoad1[k]);
        }
    }
    // At least five example files, and each kind of output seen at least once.
    EXPECT_GE(files, 5);
    EXPECT_GT(withCentres, 0);
    EXPECT_GT(withSections, 0);
    EXPECT_GT(withTables, 0);
}

TEST(LixCalcFailures, ArithmeticFaultAndUnreadableFile)
{
    // Three failures: a data set whose gear makes the calculation fault, a missing file, and a
    // folder given as a file. Each one still writes a JSON object with the same ten keys, ok
    // false, the error word and null results. It also writes one line on standard error and exits
    // with its own status.
    TempDir dir;
    ProjectData d = smallShaft();
    d.loadKind[1] = LoadCylindricalGear;  // a gear with diameter 0
    d.param(1, 3) = 100;
    const std::string bad = dir.file("bad.lix");
    ASSERT_TRUE(writeDataFile(bad, d, 0));

    struct Case {
        std::string file;
        int status;
        const char* error;
    } cases[] = {
        {bad, kExitArithmetic, "arithmetic"},
        {dir.file("missing.lix"), kExitFile, "file"},
        {kExamples, kExitFile, "file"},  // a folder
    };
    for (const Case& c : cases) {
        const Outcome o = lixcalc({"--json", c.file});
        EXPECT_EQ(o.status, c.status) << c.file;
        EXPECT_EQ(lines(o.err), 1u) << c.file << ": " << o.err;
        const Json j = Json::parse(o.out);
        EXPECT_EQ(j["ok"], false);
        EXPECT_EQ(j["error"], c.error);
        EXPECT_EQ(j.size(), 10u);
        for (const char* k : {"totalAxialLoad", "conventional", "loadComp", "sections", "variable"})
            EXPECT_TRUE(j[k].is_null()) << k;
        // the text form prints nothing on standard output
        const Outcome t = lixcalc({c.file});
        EXPECT_EQ(t.status, c.status);
        EXPECT_TRUE(t.out.empty());
    }
}

TEST(LixCalcSave, UpgradesAnOlderFileAndKeepsTheResults)
{
    // --save writes the data set as read in the current format, whose third line starts with
    // "898,". Running --json on the saved file must give output equal byte for byte to the first
    // run. A save into a missing folder exits with the file status and one error line.
    TempDir dir;
    const std::string older = kExamples + "/older_format.lix";
    const std::string saved = dir.file("upgraded.lix");
    const Outcome first = lixcalc({"--json", "--save", saved, older});
    ASSERT_EQ(first.status, kExitOk) << first.err;
    std::ifstream in(saved, std::ios::binary);
    std::string line1, line2, line3;
    std::getline(in, line1);
    std::getline(in, line2);
    std::getline(in, line3);
    EXPECT_EQ(line3.substr(0, 4), "898,");
    // the saved file is the data set as read: the same results from it
    const Outcome again = lixcalc({"--json", saved});
    ASSERT_EQ(again.status, kExitOk);
    EXPECT_EQ(again.out, first.out);

    const Outcome cannot = lixcalc({"--save", dir.file("no/such/folder/x.lix"), older});
    EXPECT_EQ(cannot.status, kExitFile);
    EXPECT_EQ(lines(cannot.err), 1u);
}

TEST(LixCalcText, SummaryWithTheLabelsOfTheReports)
{
    // The text output must contain each of these headings and values as the printed reports word
    // them. With the whole 6000 on S, T shows FqT = 0 and an unlimited life.
    TempDir dir;
    ProjectData d = smallShaft();
    d.param(1, 1) = 0;  // the load stands over S: T carries nothing
    d.sectionCount = 1;
    d.sectionZ[9] = 0;
    const std::string path = dir.file("over-s.lix");
    ASSERT_TRUE(writeDataFile(path, d, 0));
    const Outcome o = lixcalc({path});
    ASSERT_EQ(o.status, kExitOk) << o.err;
    for (const char* label :
         {"   L I X   -   Durata cuscinetti e calcolo momenti flettenti per carichi dati", "prova",
          "Giri/min - Speed:   n = 1000 r.p.m.", "PUNTI CARICHI - LOADING POINTS", "#1 -",
          "DATI DEI CUSCINETTI - BEARING DATA:", "Cuscinetti S e T liberi assialmente  -  Both bearings axially free.",
          "CARICO EQUIVALENTE E DURATA - EQUIVALENT LOAD AND BEARING LIFE", "FrS = 6000", "FqT = 0",
          "LhT = illim.", "Spinta assiale - Axial load :  Fa = 0", "MOMENTI FLETTENTI [Nm]", "Mfxz = 0"})
        EXPECT_NE(o.out.find(label), std::string::npos) << label << "\n" << o.out;
    // decimal comma in the variable-load tables and the opposite sense
    const Outcome v = lixcalc({kExamples + "/variable_two_points.lix"});
    ASSERT_EQ(v.status, kExitOk);
    EXPECT_NE(v.out.find("Senso di rotazione opposto"), std::string::npos);
    EXPECT_NE(v.out.find("Durata minima richiesta, ore (minimum required life, hours):"), std::string::npos);
    // The variable-load report runs past 37 lines.
    EXPECT_EQ(lines(v.out) > 37, true);
}

TEST(LixCalcCommand, RunsAsAProgram)
{
    // Runs the built program through the shell. --json on an example must exit 0 with ok true, and
    // a missing file must exit with kExitFile. WIFEXITED rules out a run ended by a signal.
    const std::string cmd = std::string("\"") + LIXCALC_EXE + "\" --json \"" + kExamples +
                            "/generic_deep_groove.lix\" 2>/dev/null";
    // popen reads standard output to the end while standard error goes to /dev/null, and pclose
    // returns the wait status.
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int status = ::pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Json::parse(out)["ok"], true);

    const std::string missing = std::string("\"") + LIXCALC_EXE + "\" /nonexistent/x.lix >/dev/null 2>&1";
    const int s2 = std::system(missing.c_str());
    ASSERT_TRUE(WIFEXITED(s2));
    EXPECT_EQ(WEXITSTATUS(s2), kExitFile);
}

namespace {

// How a test runs the LixCalc program through the shell: a command before it
// (an environment variable, a wrapper program), where its standard output
// goes (a file of dir when empty; "&-" closes it) and where its input comes from.
struct Launch {
    Launch(std::string before_ = "", std::string stdoutTo_ = "", std::string stdinFrom_ = "/dev/null")
        : before(std::move(before_)), stdoutTo(std::move(stdoutTo_)), stdinFrom(std::move(stdinFrom_))
    {
    }
    std::string before;
    std::string stdoutTo;
    std::string stdinFrom;
};

// The whole file as bytes; a file that cannot be opened reads as an empty string.
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Exit status, standard output and standard error of the LixCalc program.
Outcome runProgram(const std::vector<std::string>& args, const TempDir& dir, const Launch& shell = {})
{
    // Every argument is put in double quotes. Standard error always goes to stderr.txt. Standard
    // output goes to stdout.txt unless stdoutTo is set, which is pasted after '>' as it stands, so
    // "&-" gives ">&-" and closes it.
    std::string cmd = shell.before + " \"" + LIXCALC_EXE + "\"";
    for (const auto& a : args)
        cmd += " \"" + a + "\"";
    const std::string outFile = dir.file("stdout.txt"), errFile = dir.file("stderr.txt");
    cmd += (shell.stdoutTo.empty() ? " >\"" + outFile + "\"" : " >" + shell.stdoutTo) + " 2>\"" + errFile + "\" <\"" +
           shell.stdinFrom + "\"";
    // stdout.txt is removed first, so a run that closes or redirects standard output reads back as
    // empty rather than as an earlier run's text.
    std::remove(outFile.c_str());
    const int status = std::system(cmd.c_str());
    // -1 stands for a run that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outFile), slurp(errFile)};
}

struct PdfPages {
    int count = -1;                          // /Count of the page tree
    std::vector<std::pair<double, double>> sizes;  // /MediaBox width and height of each page, pt
};

// Reads the page tree of a PDF whose dictionaries are plain text (as Qt writes them).
PdfPages pdfPages(const std::string& path)
{
    // The file is read whole and searched with regexes. The first /Type /Pages dictionary gives
    // /Count, so "/Type /Pages /Kids [3 0 R] /Count 2" gives 2. Each /MediaBox [x1 y1 x2 y2] adds
    // a size of x2 - x1 by y2 - y1.
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PdfPages p;
    std::smatch m;
    // [^>]* keeps the match inside the dictionary, so a /Count after its first '>' is not taken.
    if (std::regex_search(pdf, m, std::regex(R"(/Type\s*/Pages\b[^>]*/Count\s+(\d+))")))
        p.count = std::stoi(m[1]);
    const std::regex box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box); it != std::sregex_iterator(); ++it)
        p.sizes.emplace_back(std::stod((*it)[3]) - std::stod((*it)[1]), std::stod((*it)[4]) - std::stod((*it)[2]));
    return p;
}

// True when a text operation on the page equals text exactly.
bool pageHasText(const std::vector<DrawOp>& page, const std::string& text)
{
    for (const DrawOp& op : page)
        if (op.kind == DrawOp::Text && op.text == text)
            return true;
    return false;
}

} // namespace

// The PDF holds exactly the pages of the print sequence: "P" (schema and
// report) and, with complete variable-load tables, the diagram page numbered on.
TEST(LixCalcPdf, PrintedPagesInOneA4File)
{
#ifndef LIXCALC_HAS_PDF
    GTEST_SKIP() << "LixCalc built without Qt writes no PDF";
#endif
    // For two example files the pages are built twice: in process, printing schema and report of
    // the calculated data, and as printedPages would print them. printedPages must add one diagram
    // page for the variable-load file only. The PDF the program writes must then hold that many
    // pages, each A4 portrait.
    TempDir dir;
    struct Case {
        const char* file;
        bool diagrams;
    } cases[] = {{"helical_bevel_tapered_O.lix", false}, {"variable_two_points.lix", true}};
    for (const Case& c : cases) {
        const std::string path = kExamples + "/" + c.file;
        ProjectData d;
        ASSERT_TRUE(readDataFile(path, ReadMode::MainDataFile, d)) << path;

        // calculate works on a copy, so printedPages receives d as it was read.
        ProjectData calculated = d;
        CalcResults results;
        calculate(calculated, results);
        Surface screen;
        Printer printer;
        TextPage page(screen, printer, calculated);
        ASSERT_TRUE(printSchemaAndReport(calculated, results, page));
        const PrintedPageList& reportPages = printer.pages();

        const PrintedPages printed = printedPages(d);
        ASSERT_TRUE(printed.lifeReachable);
        EXPECT_EQ(printed.diagrams, c.diagrams) << c.file;
        ASSERT_EQ(printed.pages.size(), reportPages.size() + (c.diagrams ? 1 : 0)) << c.file;
        if (!c.diagrams) {
            EXPECT_EQ(printed.pages.size(), 2u) << c.file;
        } else {
            const auto& last = printed.pages.back();
            // The diagram page carries the number of the last page, and the Kr labels appear on it
            // but not on the first page.
            EXPECT_TRUE(pageHasText(last, "pag. " + std::to_string(printed.pages.size())));
            EXPECT_TRUE(pageHasText(last, "Kr  #1"));
            EXPECT_TRUE(pageHasText(last, "Kr  #3"));
            EXPECT_FALSE(pageHasText(printed.pages.front(), "Kr  #1"));
        }

        const std::string out = dir.file(std::string(c.file) + ".pdf");
        const Outcome o = runProgram({"--pdf", out, path}, dir);
        ASSERT_EQ(o.status, kExitOk) << c.file << ": " << o.err;
        EXPECT_TRUE(o.out.empty());
        const PdfPages pdf = pdfPages(out);
        EXPECT_EQ(pdf.count, static_cast<int>(printed.pages.size())) << c.file;
        ASSERT_EQ(pdf.sizes.size(), printed.pages.size()) << c.file;
        // A4 portrait in points is 210 / 25.4 * 72 = 595.3 wide and 297 / 25.4 * 72 = 841.9 high,
        // checked within 1 pt.
        for (const auto& [w, h] : pdf.sizes) {  // A4 portrait: 210 x 297 mm
            EXPECT_NEAR(w, 210 / 25.4 * 72, 1) << c.file;
            EXPECT_NEAR(h, 297 / 25.4 * 72, 1) << c.file;
        }
    }
}

// A --pdf that fails leaves no file and says why in one line, with the
// system's reason where the file cannot be written: a missing folder, a file
// in place of a folder, a pipe, a full disk (a small file system of its own,
// where the test may mount one), a folder that may not be written (as an
// unprivileged user when the test runs as root).
TEST(LixCalcPdf, FailuresSayWhyAndLeaveNoFile)
{
    // Each case names the output, the data file, the exit status and a text the single error line
    // must contain. After every run the output must exist exactly as before: no file is left
    // behind, the pipe stays in place, and no "no" folder is created.
    TempDir dir;
    const std::string good = kExamples + "/helical_bevel_tapered_O.lix";

    ProjectData gear = smallShaft();
    gear.loadKind[1] = LoadCylindricalGear;  // a gear with diameter 0
    gear.param(1, 3) = 100;
    const std::string fault = dir.file("fault.lix");
    ASSERT_TRUE(writeDataFile(fault, gear, 0));

    ProjectData variable;
    ASSERT_TRUE(readDataFile(kExamples + "/variable_two_points.lix", ReadMode::MainDataFile, variable));
    variable.requiredLife = 1e15;  // beyond any bearing
    const std::string tooLong = dir.file("too-long.lix");
    ASSERT_TRUE(writeDataFile(tooLong, variable, 0));

    // A plain file where the path needs a folder, so plain/x.pdf cannot be created.
    std::ofstream(dir.file("plain")) << "x";
    // A named pipe at the output path, which the program must refuse as not a regular file.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0644), 0);
    const std::string small = dir.file("small"), locked = dir.file("locked");
    fs::create_directories(small);
    fs::create_directories(locked);
    // locked may be read and entered by everyone but written by no one.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string mountSmall = "mount -t tmpfs -o size=16k none \"" + small + "\"";
    // Probes whether a 16 KiB tmpfs can be mounted in a private mount namespace. Where unshare or
    // mount is refused, the full-disk case is skipped.
    const bool canMount = std::system(("unshare -m " + mountSmall + " 2>/dev/null").c_str()) == 0;
    // The shell mounts the small file system in its own namespace and then execs the program with
    // its arguments. The trailing sh becomes $0, so "$@" holds the program path and what follows.
    const Launch fullDisk("unshare -m sh -c '" + mountSmall + " && exec \"$@\"' sh");
    // As root the permission bits would not stop the write, so the program runs under another user
    // and group id. Otherwise it runs as it is.
    const Launch unprivileged(::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "");
#ifdef LIXCALC_HAS_PDF
    const bool pdf = true;
#else
    const bool pdf = false;
#endif

    struct Case {
        std::string out, data;
        int status;
        const char* says;
        bool possible = true;
        Launch shell = {};
    } cases[] = {
        {dir.file("no/such/folder/x.pdf"), good, kExitFile, "No such file or directory"},
        {dir.file("plain/x.pdf"), good, kExitFile, "Not a directory"},
        {dir.file("pipe"), good, kExitFile, "not a regular file"},
        {dir.file("x.pdf"), dir.file("missing.lix"), kExitFile, "missing.lix"},
        {dir.file("x.pdf"), fault, kExitArithmetic, "aritmetico"},
        {dir.file("x.pdf"), tooLong, kExitArithmetic, "required life cannot be reached"},
        {small + "/x.pdf", good, kExitFile, "No space left on device", pdf && canMount, fullDisk},
        {locked + "/x.pdf", good, kExitFile, "Permission denied", pdf, unprivileged},
    };
    for (const Case& c : cases) {
        // Cases that the build or the system cannot set up are reported on standard error and
        // skipped.
        if (!c.possible) {
            std::cerr << "not here: " << c.says << "\n";
            continue;
        }
        // Only the pipe exists before its run.
        const bool before = fs::exists(c.out);  // the pipe
        const Outcome o = runProgram({"--pdf", c.out, c.data}, dir, c.shell);
        EXPECT_EQ(o.status, c.status) << c.out << " " << c.data << ": " << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(lines(o.err), 1u) << o.err;
        EXPECT_TRUE(o.out.empty());
        EXPECT_EQ(fs::exists(c.out), before) << c.out;
        EXPECT_FALSE(fs::exists(dir.file("no")));
    }
}

// An output path that names a data file of the run is refused before anything
// is written: the same name, a symbolic or a hard link to it, the PDF of one
// data file landing on another, two data files with one PDF name.
TEST(LixCalcPdf, RefusesAnOutputThatIsADataFile)
{
    // Five ways for the PDF path to hit a data file of the run: the file itself, a symbolic link
    // and a hard link to it, a folder where the PDF of named.pdf would be named.pdf, and two data
    // files of one name in different folders. Each must exit with the usage status and one error
    // line, while the data file, named.pdf and the link stay unchanged and no shaft.pdf appears.
    TempDir dir;
    const std::string data = dir.file("shaft.lix"), other = dir.file("sub/shaft.lix");
    fs::create_directories(dir.file("sub"));
    fs::copy_file(kExamples + "/plain_bearings.lix", data);
    fs::copy_file(data, other);
    fs::copy_file(data, dir.file("named.pdf"));
    fs::create_symlink("shaft.lix", dir.file("link.pdf"));
    fs::create_hard_link(data, dir.file("hard.pdf"));
    const std::string before = slurp(data);
    // dir.file("") gives the folder path with a trailing separator, which makes --pdf name a
    // folder.
    struct Case {
        std::vector<std::string> args;
    } cases[] = {
        {{"--pdf", data, data}},
        {{"--pdf", dir.file("link.pdf"), data}},
        {{"--pdf", dir.file("hard.pdf"), data}},
        {{"--pdf", dir.file(""), dir.file("named.pdf")}},  // into the folder: named.pdf itself
        {{"--pdf", dir.file(""), data, other}},            // both give shaft.pdf
    };
    for (const Case& c : cases) {
        const Outcome o = runProgram(c.args, dir);
        EXPECT_EQ(o.status, kExitUsage) << c.args[1] << ": " << o.err;
        EXPECT_EQ(lines(o.err), 1u) << o.err;
        EXPECT_EQ(slurp(data), before);
        EXPECT_EQ(slurp(dir.file("named.pdf")), before);
        EXPECT_TRUE(fs::is_symlink(dir.file("link.pdf")));
        EXPECT_FALSE(fs::exists(dir.file("shaft.pdf")));
    }
}

// Many data files in one run: one PDF per file in the folder, named after the
// data file, with the pages of a run of that file alone; Qt started once.
TEST(LixCalcPdf, OneFilePerDataFileIntoAFolder)
{
#ifndef LIXCALC_HAS_PDF
    GTEST_SKIP() << "LixCalc built without Qt writes no PDF";
#endif
    // Names come on standard input through "-": two examples with a missing file between them. The
    // missing one gives the file status and one error line naming it. The other two still get a
    // PDF each, named after the data file, with as many pages as printedPages gives for that file
    // alone.
    TempDir dir;
    const std::string out = dir.file("out");
    fs::create_directories(out);
    std::ofstream(dir.file("names.txt")) << kExamples << "/helical_bevel_tapered_O.lix\n"
                                         << dir.file("missing.lix") << "\n"
                                         << kExamples << "/variable_two_points.lix\n";
    // Default command and standard output, with standard input read from names.txt.
    const Launch fromList("", "", dir.file("names.txt"));
    const Outcome o = runProgram({"--pdf", out, "-"}, dir, fromList);
    EXPECT_EQ(o.status, kExitFile) << o.err;
    EXPECT_EQ(lines(o.err), 1u) << o.err;
    EXPECT_NE(o.err.find("missing.lix"), std::string::npos);
    EXPECT_TRUE(o.out.empty());
    std::vector<std::string> written;
    for (const auto& e : fs::directory_iterator(out))
        written.push_back(e.path().filename().string());
    // directory_iterator gives no order, so the names are sorted before comparing.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"helical_bevel_tapered_O.pdf", "variable_two_points.pdf"}));
    for (const auto& name : {"helical_bevel_tapered_O", "variable_two_points"}) {
        ProjectData d;
        ASSERT_TRUE(readDataFile(kExamples + "/" + name + ".lix", ReadMode::MainDataFile, d));
        EXPECT_EQ(pdfPages(out + "/" + name + ".pdf").count, static_cast<int>(printedPages(d).pages.size())) << name;
    }
}

// A run that loads no Qt library: every output but --pdf (the dynamic loader
// names each object it loads); --pdf does load Qt, which shows the check sees it.
TEST(LixCalcCommand, QtOnlyForPdf)
{
    // LD_DEBUG=files is a glibc loader setting whose lines go to standard error and so into
    // stderr.txt. The libstdc++ check fails if that output is missing, so an absent libQt6 cannot
    // come from silence.
    TempDir dir;
    const std::string good = kExamples + "/variable_two_points.lix";
    struct Case {
        std::vector<std::string> args;
        bool qt;
    } cases[] = {
        {{"--json", good}, false},
        {{"--report", good}, false},
        {{good}, false},
        {{"--save", dir.file("saved.lix"), good}, false},
        {{"--help"}, false},
        {{"--version"}, false},
#ifdef LIXCALC_HAS_PDF
        {{"--pdf", dir.file("x.pdf"), good}, true},
#endif
    };
    for (const Case& c : cases) {
        const Outcome o = runProgram(c.args, dir, {"LD_DEBUG=files"});
        EXPECT_EQ(o.status, kExitOk) << c.args[0];
        EXPECT_NE(o.err.find("file=libstdc++"), std::string::npos) << "the loader said nothing";
        EXPECT_EQ(o.err.find("file=libQt6") != std::string::npos, c.qt) << c.args[0];
    }
}

// Output that is lost is no success: a full device, a closed standard output.
// With nothing to print (--pdf), a closed standard output is no failure.
TEST(LixCalcCommand, LostOutputIsAFailure)
{
    // /dev/full fails every write with ENOSPC, and "&-" closes standard output, giving EBADF.
    // Either one must turn a run that would succeed into the file status, with a message naming
    // standard output. A missing data file under /dev/full also exits with the file status. --save
    // with --pdf prints nothing, so with standard output closed it exits 0 with empty standard
    // error and writes both files.
    TempDir dir;
    const std::string good = kExamples + "/variable_two_points.lix";
    struct Case {
        std::vector<std::string> args;
        std::string stdoutTo;
        int status;
        const char* says;
    } cases[] = {
        {{"--json", good}, "/dev/full", kExitFile, "standard output: No space left on device"},
        {{"--report", good}, "/dev/full", kExitFile, "standard output: No space left on device"},
        {{"--json", good, good}, "/dev/full", kExitFile, "standard output: No space left on device"},
        {{"--help"}, "/dev/full", kExitFile, "standard output: No space left on device"},
        {{"--json", good}, "&-", kExitFile, "standard output: Bad file descriptor"},
        {{good}, "&-", kExitFile, "standard output: Bad file descriptor"},
        {{"--json", dir.file("missing.lix")}, "/dev/full", kExitFile, "standard output"},
        {{"--save", dir.file("saved.lix"), "--pdf", dir.file("x.pdf"), good}, "&-", kExitOk, ""},
    };
    for (const Case& c : cases) {
        const Launch shell("", c.stdoutTo);
        const Outcome o = runProgram(c.args, dir, shell);
        EXPECT_EQ(o.status, c.status) << c.args[0] << " >" << c.stdoutTo << ": " << o.err;
        if (*c.says) {
            EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        } else {
            EXPECT_TRUE(o.err.empty()) << o.err;
        }
    }
#ifndef LIXCALC_HAS_PDF
    // Built without PDF support, the two output files are not checked.
    return;
#endif
    EXPECT_TRUE(fs::exists(dir.file("x.pdf")));
    EXPECT_TRUE(fs::exists(dir.file("saved.lix")));
}

// --save through a symbolic link writes the file it leads to and keeps the
// link; an empty output path is a wrong command line.
TEST(LixCalcSave, ThroughALinkAndNotToAnEmptyPath)
{
    // --save to link.lix must overwrite real/shaft.lix, the file the link leads to, and keep
    // link.lix a symbolic link. Afterwards real must still hold that single file.
    TempDir dir;
    const std::string older = kExamples + "/older_format.lix";
    fs::create_directories(dir.file("real"));
    fs::copy_file(older, dir.file("real/shaft.lix"));
    fs::create_symlink("real/shaft.lix", dir.file("link.lix"));

    const Outcome saved = runProgram({"--save", dir.file("link.lix"), older}, dir);
    ASSERT_EQ(saved.status, kExitOk) << saved.err;
    EXPECT_TRUE(fs::is_symlink(dir.file("link.lix")));
    // The offset of the third line is taken from the older file's first two CRLF line breaks and
    // read in the saved file, so the first two lines of both must have the same length. For lines
    // of 10 and 15 bytes, each followed by CRLF, the 4 bytes at offset 29 must be "898,".
    EXPECT_EQ(slurp(dir.file("real/shaft.lix")).substr(slurp(older).find("\r\n", slurp(older).find("\r\n") + 2) + 2, 4),
              "898,");  // line 3 of the current format
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("real")), fs::directory_iterator()), 1);

    // An empty save path is refused as a usage error with one line.
    const Outcome empty = runProgram({"--save", "", older}, dir);
    EXPECT_EQ(empty.status, kExitUsage);
    EXPECT_EQ(lines(empty.err), 1u);
}

// Many data files in one run, as one table: good files, an unreadable one in
// the middle, a faulting one, names on standard input, an empty list. Each
// JSON line is the object of a run of that file alone with "file" in front;
// each report is the report alone under its heading; the status is the worst.
TEST(LixCalcMany, EveryFileInTurnAndTheWorstStatus)
{
    // Each case runs in --json and in --report mode. The expected output is built from runs of
    // each file alone. For JSON it is that file's object with "file" put first. For reports it is
    // each good file's report under a "==> name <==" heading, with a form feed line between
    // reports and failed files left out. Standard error has one line per failing file.
    TempDir dir;
    ProjectData gear = smallShaft();
    gear.loadKind[1] = LoadCylindricalGear;  // a gear with diameter 0
    gear.param(1, 3) = 100;
    const std::string fault = dir.file("fault.lix");
    ASSERT_TRUE(writeDataFile(fault, gear, 0));
    const std::string a = kExamples + "/helical_bevel_tapered_O.lix", b = kExamples + "/variable_two_points.lix",
                      missing = dir.file("missing.lix");

    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        Names args;        // data files on the command line
        std::string input; // standard input
        Names files;       // the files worked, in order
        int status;
    } cases[] = {
        {"good files", {a, b}, "", {a, b}, kExitOk},
        {"unreadable in the middle", {a, missing, b}, "", {a, missing, b}, kExitFile},
        {"faulting", {fault, a}, "", {fault, a}, kExitArithmetic},
        {"fault and unreadable", {fault, missing}, "", {fault, missing}, kExitFile},
        {"names on standard input", {a, "-"}, b + "\n\n" + fault + "\n", {a, b, fault}, kExitArithmetic},
        {"one name on standard input", {"-"}, a + "\n", {a}, kExitOk},
        {"empty list", {"-"}, "", {}, kExitOk},
    };
    // The blank line in the standard-input row is skipped, so b and fault follow a. The status is
    // the worst one seen, and an unreadable file outranks an arithmetic fault.
    for (const Case& c : cases) {
        for (const char* mode : {"--json", "--report"}) {
            Names args = c.args;
            args.insert(args.begin(), mode);
            const Outcome o = lixcalc(args, c.input);
            EXPECT_EQ(o.status, c.status) << c.name << " " << mode;
            std::size_t failures = 0;
            std::string report;
            std::vector<Json> expected;
            for (const std::string& f : c.files) {
                const Outcome alone = lixcalc({mode, f});
                failures += alone.status != kExitOk;
                if (std::string(mode) == "--json") {
                    Json j = Json::parse(alone.out);
                    Json withFile = Json::object();
                    withFile["file"] = f;
                    // update() appends the keys of j after "file" in j's order, since ordered_json
                    // keeps insertion order.
                    withFile.update(j);
                    expected.push_back(withFile);
                } else if (alone.status == kExitOk) {
                    report += (report.empty() ? "" : "\f\n") + ("==> " + f + " <==\n") + alone.out;
                }
            }
            EXPECT_EQ(lines(o.err), failures) << c.name << " " << mode << ": " << o.err;
            if (std::string(mode) == "--json") {
                const std::vector<Json> got = jsonLines(o.out);
                ASSERT_EQ(got.size(), expected.size()) << c.name;
                for (std::size_t i = 0; i < got.size(); ++i) {
                    EXPECT_EQ(got[i], expected[i]) << c.name << " " << i;
                    // Every line starts with the key "file".
                    EXPECT_EQ(keysOf(got[i]).front(), "file");
                }
            } else {
                EXPECT_TRUE(o.out == report) << c.name;
            }
        }
    }
}
