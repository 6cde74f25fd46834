// Tests of the LixCalc command: options, JSON and text output, exit status, saving.
#include "CalcRun.h"
#include "DataFile.h"
#include "JsonOutput.h"
#include "LixCalc.h"
#include "MiniJson.h"
#include "Options.h"
#include "PrintedPages.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace lix;
using namespace lix::batch;
namespace fs = std::filesystem;

namespace {

const std::string kExamples = LIX_EXAMPLES_DIR;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome lixcalc(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = lixCalcMain(args, out, err);
    return {status, out.str(), err.str()};
}

std::size_t lines(const std::string& s)
{
    std::size_t n = 0;
    for (char c : s)
        n += c == '\n';
    return n;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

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

TEST(LixCalcOptions, CommandLines)
{
    struct Case {
        std::vector<std::string> args;
        bool ok;
        Output output;
        const char* file;
        const char* save;
        bool help;
    } cases[] = {
        {{"a.lix"}, true, Output::Summary, "a.lix", "", false},
        {{"--json", "a.lix"}, true, Output::Json, "a.lix", "", false},
        {{"a.lix", "--json"}, true, Output::Json, "a.lix", "", false},
        {{"--save", "out.lix", "a.lix"}, true, Output::Summary, "a.lix", "out.lix", false},
        {{"--help"}, true, Output::Summary, "", "", true},
        {{"-"}, true, Output::Summary, "-", "", false},
        {{"a.lix", "--save"}, false, Output::Summary, "", "", false},
        {{"--bogus", "a.lix"}, false, Output::Summary, "", "", false},
        {{"a.lix", "b.lix"}, false, Output::Summary, "", "", false},
        {{"--json"}, false, Output::Summary, "", "", false},
        {{}, false, Output::Summary, "", "", false},
        {{"--pdf", "o.pdf", "a.lix"}, true, Output::Pdf, "a.lix", "", false},
        {{"--json", "--pdf", "o.pdf", "a.lix"}, false, Output::Summary, "", "", false},
        {{"--pdf", "o.pdf", "--report", "a.lix"}, false, Output::Summary, "", "", false},
    };
    for (const Case& c : cases) {
        const CommandLine cl = parseCommandLine(c.args);
        std::string tag;
        for (const auto& a : c.args)
            tag += a + " ";
        ASSERT_EQ(cl.ok, c.ok) << tag << cl.error;
        if (!c.ok) {
            EXPECT_FALSE(cl.error.empty()) << tag;
            continue;
        }
        EXPECT_EQ(cl.options.output, c.output) << tag;
        EXPECT_EQ(cl.options.dataFile, c.file) << tag;
        EXPECT_EQ(cl.options.saveTo, c.save) << tag;
        EXPECT_EQ(cl.options.help, c.help) << tag;
        EXPECT_EQ(cl.options.pdfTo, c.output == Output::Pdf ? "o.pdf" : "") << tag;
    }
}

TEST(LixCalcOptions, HelpListsEveryOptionAndTheExitStatus)
{
    const Outcome o = lixcalc({"--help"});
    EXPECT_EQ(o.status, kExitOk);
    for (const OptionSpec& s : optionTable())
        EXPECT_NE(o.out.find(s.name), std::string::npos) << s.name;
    EXPECT_NE(o.out.find("Exit status"), std::string::npos);
    const Outcome bad = lixcalc({"--bogus"});
    EXPECT_EQ(bad.status, kExitUsage);
    EXPECT_EQ(lines(bad.err), 1u);
    EXPECT_TRUE(bad.out.empty());
}

TEST(LixCalcJson, NumbersReadBackExactly)
{
    for (double v : {0.0, -0.0, 1.0, -3.0, 0.1, 1.0 / 3, 121500.00000000001, 1e30, 5e-324, 1.7976931348623157e308}) {
        const std::string t = jsonNumber(v);
        double back = 0;
        const auto res = std::from_chars(t.data(), t.data() + t.size(), back);
        ASSERT_EQ(res.ec, std::errc()) << t;
        EXPECT_TRUE(sameBits(v, back)) << t;
    }
    EXPECT_EQ(jsonNumber(0.5), "0.5");
    EXPECT_EQ(jsonNumber(1e30), "1e+30");
    EXPECT_EQ(jsonNumber(std::nan("")), "null");
    EXPECT_EQ(jsonString("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\"");
}

TEST(LixCalcJson, ExampleFilesGiveTheEngineResults)
{
    const std::vector<std::string> topKeys = {"ok", "error", "totalAxialLoad", "KzS", "KzT", "conventional",
                                              "reactionCentres", "loadComp", "sections", "variable"};
    const char* blockKeys[] = {"FrS", "FrT", "alfaS", "alfaT", "FiS", "FiT", "FaS", "FaT", "FqS", "FqT", "cS",
                               "cT",  "dlS", "dlT",   "Y2S",   "Y2T", "LhS", "LhT", "RSx", "RSy", "RTx", "RTy"};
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
        const minijson::Value j = minijson::parse(o.out);
        EXPECT_EQ(j.keys(), topKeys) << path;
        EXPECT_TRUE(j["ok"].b);
        EXPECT_EQ(j["error"].kind, minijson::Value::Null);

        // the same calculation in process
        ProjectData d;
        ASSERT_TRUE(readDataFile(path, ReadMode::MainDataFile, d)) << path;
        const CalcRun run = runCalculation(d);
        ASSERT_TRUE(run.ok);
        const CalcResults& r = run.results;
        EXPECT_TRUE(sameBits(j["totalAxialLoad"].number, r.totalAxialLoad));
        EXPECT_TRUE(sameBits(j["KzT"].number, r.resultSet[KzT]));
        for (int blk = 0; blk < 2; ++blk) {
            const minijson::Value& b = j[blk == 0 ? "conventional" : "reactionCentres"];
            if (blk == 1 && r.reactionCentresComputed != 1) {
                EXPECT_EQ(b.kind, minijson::Value::Null) << path;
                continue;
            }
            withCentres += blk;
            ASSERT_EQ(b.members.size(), blk == 0 ? 22u : 23u) << path;
            for (int s = 0; s < 22; ++s) {
                EXPECT_EQ(b.members[static_cast<std::size_t>(s)].first, blockKeys[s]);
                const double expected = s < 18 ? r.resultSet[slotOf[s] + 18 * blk] : r.reactionComp[4 * blk + s - 17];
                EXPECT_TRUE(sameBits(b[blockKeys[s]].number, expected)) << path << " " << blockKeys[s];
            }
            if (blk == 1) {
                EXPECT_EQ(b["settled"].b, r.reactionCentresSettled);
            }
        }
        ASSERT_EQ(j["loadComp"].items.size(), 42u);
        for (int i = 1; i <= 42; ++i)
            EXPECT_TRUE(sameBits(j["loadComp"][static_cast<std::size_t>(i - 1)].number, d.loadComp[i]));
        const minijson::Value& sections = j["sections"];
        ASSERT_EQ(sections.items.size(), run.sections.size());
        if (d.variableCount == 0) {
            EXPECT_EQ(static_cast<int>(sections.items.size()), d.sectionCount) << path;
        }
        for (std::size_t s = 0; s < run.sections.size(); ++s) {
            ++withSections;
            const minijson::Value& sec = sections[s];
            EXPECT_EQ(sec.keys(), (std::vector<std::string>{"z", "status", "conventional", "reactionCentres"}));
            EXPECT_EQ(sec["status"].number, run.sections[s].status);
            if (run.sections[s].hasConventional) {
                EXPECT_TRUE(sameBits(sec["conventional"]["Mfyz"].number, run.sections[s].conventional.Mfyz));
            } else {
                EXPECT_EQ(sec["conventional"].kind, minijson::Value::Null);
            }
        }
        const minijson::Value& v = j["variable"];
        if (d.variableCount == 0) {
            EXPECT_EQ(v.kind, minijson::Value::Null);
        } else {
            ++withTables;
            EXPECT_EQ(v.keys(), (std::vector<std::string>{"tableState", "angleStep", "directionState", "varLoad1",
                                                          "varLoad2", "varLifeS", "varLifeT"}));
            EXPECT_EQ(v["tableState"].number, d.tableState);
            for (const char* t : {"varLoad1", "varLoad2", "varLifeS", "varLifeT"})
                ASSERT_EQ(v[t].items.size(), 74u);
            for (int k = 0; k <= 73; ++k)
                EXPECT_EQ(v["varLoad1"][static_cast<std::size_t>(k)].number, d.varLoad1[k]);
        }
    }
    EXPECT_GE(files, 5);
    EXPECT_GT(withCentres, 0);
    EXPECT_GT(withSections, 0);
    EXPECT_GT(withTables, 0);
}

TEST(LixCalcFailures, ArithmeticFaultAndUnreadableFile)
{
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
        const minijson::Value j = minijson::parse(o.out);
        EXPECT_FALSE(j["ok"].b);
        EXPECT_EQ(j["error"].text, c.error);
        EXPECT_EQ(j.keys().size(), 10u);
        for (const char* k : {"totalAxialLoad", "conventional", "loadComp", "sections", "variable"})
            EXPECT_EQ(j[k].kind, minijson::Value::Null) << k;
        // the text form prints nothing on standard output
        const Outcome t = lixcalc({c.file});
        EXPECT_EQ(t.status, c.status);
        EXPECT_TRUE(t.out.empty());
    }
}

TEST(LixCalcSave, UpgradesAnOlderFileAndKeepsTheResults)
{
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
    EXPECT_EQ(lines(v.out) > 37, true);
}

TEST(LixCalcCommand, RunsAsAProgram)
{
    const std::string cmd = std::string("\"") + LIXCALC_EXE + "\" --json \"" + kExamples +
                            "/generic_deep_groove.lix\" 2>/dev/null";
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
    EXPECT_TRUE(minijson::parse(out)["ok"].b);

    const std::string missing = std::string("\"") + LIXCALC_EXE + "\" /nonexistent/x.lix >/dev/null 2>&1";
    const int s2 = std::system(missing.c_str());
    ASSERT_TRUE(WIFEXITED(s2));
    EXPECT_EQ(WEXITSTATUS(s2), kExitFile);
}

namespace {

// Exit status and standard error of the LixCalc program.
Outcome runProgram(const std::vector<std::string>& args, const TempDir& dir)
{
    std::string cmd = std::string("\"") + LIXCALC_EXE + "\"";
    for (const auto& a : args)
        cmd += " \"" + a + "\"";
    const std::string outFile = dir.file("stdout.txt"), errFile = dir.file("stderr.txt");
    cmd += " >\"" + outFile + "\" 2>\"" + errFile + "\"";
    const int status = std::system(cmd.c_str());
    const auto slurp = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outFile), slurp(errFile)};
}

struct PdfPages {
    int count = -1;                          // /Count of the page tree
    std::vector<std::pair<double, double>> sizes;  // /MediaBox width and height of each page, pt
};

// Reads the page tree of a PDF whose dictionaries are plain text (as Qt writes them).
PdfPages pdfPages(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PdfPages p;
    std::smatch m;
    if (std::regex_search(pdf, m, std::regex(R"(/Type\s*/Pages\b[^>]*/Count\s+(\d+))")))
        p.count = std::stoi(m[1]);
    const std::regex box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box); it != std::sregex_iterator(); ++it)
        p.sizes.emplace_back(std::stod((*it)[3]) - std::stod((*it)[1]), std::stod((*it)[4]) - std::stod((*it)[2]));
    return p;
}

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
    TempDir dir;
    struct Case {
        const char* file;
        bool diagrams;
    } cases[] = {{"helical_bevel_tapered_O.lix", false}, {"variable_two_points.lix", true}};
    for (const Case& c : cases) {
        const std::string path = kExamples + "/" + c.file;
        ProjectData d;
        ASSERT_TRUE(readDataFile(path, ReadMode::MainDataFile, d)) << path;

        HeadlessShell shell;
        LixState report(shell);
        report.data = d;
        ASSERT_TRUE(printSchemaAndReport(report));
        const PrintedPageList& reportPages = report.printer.pages();

        const PrintedPages printed = printedPages(d);
        ASSERT_TRUE(printed.lifeReachable);
        EXPECT_EQ(printed.diagrams, c.diagrams) << c.file;
        ASSERT_EQ(printed.pages.size(), reportPages.size() + (c.diagrams ? 1 : 0)) << c.file;
        if (!c.diagrams) {
            EXPECT_EQ(printed.pages.size(), 2u) << c.file;
        } else {
            const auto& last = printed.pages.back();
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
        for (const auto& [w, h] : pdf.sizes) {  // A4 portrait: 210 x 297 mm
            EXPECT_NEAR(w, 210 / 25.4 * 72, 1) << c.file;
            EXPECT_NEAR(h, 297 / 25.4 * 72, 1) << c.file;
        }
    }
}

TEST(LixCalcPdf, FailuresLeaveNoFile)
{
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

    struct Case {
        std::string out, data;
        int status;
        const char* says;
    } cases[] = {
        {dir.file("no/such/folder/x.pdf"), good, kExitFile, "no such folder"},
        {dir.file(""), good, kExitFile, "not a file"},  // a folder
        {dir.file("x.pdf"), dir.file("missing.lix"), kExitFile, "missing.lix"},
        {dir.file("x.pdf"), fault, kExitArithmetic, "aritmetico"},
        {dir.file("x.pdf"), tooLong, kExitArithmetic, "required life cannot be reached"},
    };
    for (const Case& c : cases) {
        const Outcome o = runProgram({"--pdf", c.out, c.data}, dir);
        EXPECT_EQ(o.status, c.status) << c.out << " " << c.data << ": " << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(lines(o.err), 1u) << o.err;
        EXPECT_TRUE(o.out.empty());
        EXPECT_FALSE(fs::exists(dir.file("x.pdf")));
        EXPECT_FALSE(fs::exists(dir.file("no")));
    }
}
