// Speed of LixCalc as whole processes: one --json run against a trivial program's start, a batch of
// data files in one run against one run per file, and PDF files in one run against one run each.
// Usage: bench_lixcalc [benchmark options]; the programs and the examples are found from the build.
#include "DataFile.h"
#include "ProjectData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn so that each child gets the environment of the benchmark process.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace lix;

// The three paths come from macros that the build must define; nothing here checks that they
// exist.
const std::string kLixCalc = LIXCALC_EXE;
const std::string kTrivial = TRIVIAL_EXE;
const std::string kExamples = LIX_EXAMPLES_DIR;

// Runs a program to its end with standard input from input and standard output
// to /dev/null; returns its exit status.
int run(const std::vector<std::string>& argv, const std::string& input = "/dev/null")
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 0 is opened read-only from input, so a batch can read its list of names there.
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    // Standard output is discarded so writing output is still paid for but never reaches a
    // terminal; standard error stays inherited.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // The program is given by path as args[0] with no PATH search, so argv[0] must be a full or
    // relative path.
    const int e = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (e != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1 rather than an exit status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Files {
    fs::path dir;
    std::vector<std::string> examples;   // the examples/ folder
    std::vector<std::string> generated;  // 400 data sets, one in four with variable loads
    std::string generatedList;           // their names, one per line
};

ProjectData readExample(const std::string& name)
{
    ProjectData d;
    if (!readDataFile(kExamples + "/" + name, ReadMode::MainDataFile, d))
        throw std::runtime_error("cannot read " + name);
    return d;
}

// The generated folder: the fixed-load examples with other speeds and loads,
// and every fourth file the two-point variable-load example with another
// required life and ratio (its tables computed by every run).
Files& files()
{
    // The static initialiser builds the folder once, on the first call; the benchmark lambdas
    // evaluate files() before the timing loop, so creating the 400 files is not measured.
    static Files f = [] {
        Files out;
        // The process id in the name keeps two concurrent benchmark runs from sharing a folder.
        out.dir = fs::temp_directory_path() / ("lix-bench-" + std::to_string(::getpid()));
        fs::create_directories(out.dir);
        for (const auto& e : fs::directory_iterator(kExamples))
            if (e.path().extension() == ".lix")
                out.examples.push_back(e.path().string());
        // Sorting fixes the order of the examples on the command line from run to run.
        std::sort(out.examples.begin(), out.examples.end());
        const std::vector<ProjectData> fixed = {
            readExample("helical_bevel_tapered_O.lix"), readExample("worm_angular_contact.lix"),
            readExample("generic_deep_groove.lix"), readExample("plain_bearings.lix"),
            readExample("older_format.lix")};
        const ProjectData variable = readExample("variable_two_points.lix");
        for (int i = 0; i < 400; ++i) {
            ProjectData d;
            // Indices 0, 4, 8 and so on give 100 variable-load files. For i = 12, the required
            // life is scaled by 0.5 + 0.05*2 = 0.6 and the ratio by 0.8 + 0.04*1 = 0.84.
            if (i % 4 == 0) {
                d = variable;
                d.requiredLife = variable.requiredLife * (0.5 + 0.05 * (i % 10));
                d.variableRatio = variable.variableRatio * (0.8 + 0.04 * (i % 11));
                // Resetting tableState to 0 marks the tables as not yet computed.
                d.tableState = 0;
            } else {
                // The other 300 files cycle through the five fixed examples; the speed grows by up
                // to 60 % (i % 13 = 12) and each component by up to 12 %.
                d = fixed[static_cast<std::size_t>(i) % fixed.size()];
                d.speed *= 1 + 0.05 * (i % 13);
                // Entries 1 to 42 are the seven components of all six loading points; for gears
                // and worms the engine recomputes Kr, Kt and Ka from the torque anyway.
                for (int n = 1; n <= 42; ++n)
                    d.loadComp[n] *= 1 + 0.02 * (i % 7);
            }
            char name[32];
            std::snprintf(name, sizeof name, "shaft%03d.lix", i);
            const std::string path = (out.dir / name).string();
            if (!saveMainDataFile(path, d))
                throw std::runtime_error("cannot write " + path);
            out.generated.push_back(path);
            out.generatedList += path + "\n";
        }
        // The names are also written to list.txt, and generatedList is then left holding the path
        // of that file, which batch feeds to standard input.
        const std::string list = (out.dir / "list.txt").string();
        std::FILE* fl = std::fopen(list.c_str(), "w");
        std::fputs(out.generatedList.c_str(), fl);
        std::fclose(fl);
        out.generatedList = list;
        return out;
    }();
    return f;
}

// The time to start and end a minimal process is the yardstick for the --json and --duty goals.
void trivialProcess(benchmark::State& state)
{
    for (auto _ : state)
        run({kTrivial});
}

void jsonOneFile(benchmark::State& state)
{
    const std::string file = kExamples + "/helical_bevel_tapered_O.lix";
    for (auto _ : state)
        if (run({kLixCalc, "--json", file}) != 0)
            state.SkipWithError("LixCalc failed");
}

// All files in one run (names on standard input) or one run per file.
void batch(benchmark::State& state, const std::vector<std::string>& names, const std::string& list, bool oneRun)
{
    for (auto _ : state) {
        if (oneRun) {
            std::vector<std::string> argv = {kLixCalc, "--json"};
            // Without a list, the names go on the command line; with one, "-" asks LixCalc to read
            // them from standard input. Exit statuses are not checked here.
            if (list.empty())
                argv.insert(argv.end(), names.begin(), names.end());
            else
                argv.push_back("-");
            run(argv, list.empty() ? "/dev/null" : list);
        } else {
            for (const std::string& n : names)
                run({kLixCalc, "--json", n});
        }
    }
    state.counters["files"] = static_cast<double>(names.size());
}

// PDF files of 20 data sets (the generated ones, five with variable loads).
void pdf(benchmark::State& state, bool oneRun)
{
    // The first 20 generated files include indices 0, 4, 8, 12 and 16, which are the five
    // variable-load ones.
    const std::vector<std::string> names(files().generated.begin(), files().generated.begin() + 20);
    const fs::path out = files().dir / "pdf";
    fs::create_directories(out);
    for (auto _ : state) {
        if (oneRun) {
            // In one run, --pdf takes an output folder followed by all the names; in a run per
            // file, it takes one output file per name.
            std::vector<std::string> argv = {kLixCalc, "--pdf", out.string()};
            argv.insert(argv.end(), names.begin(), names.end());
            if (run(argv) != 0)
                state.SkipWithError("LixCalc --pdf failed");
        } else {
            for (const std::string& n : names)
                if (run({kLixCalc, "--pdf", (out / fs::path(n).filename().replace_extension(".pdf")).string(), n}) != 0)
                    state.SkipWithError("LixCalc --pdf failed");
        }
    }
}

// Keeps the median real time of each benchmark, in seconds, for the summary.
class Collector : public benchmark::ConsoleReporter {
public:
    // Colour and the default layout go to a terminal; redirected output gets the tabular layout.
    Collector() : ConsoleReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}
    std::map<std::string, double> median;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The base reporter still prints every run; this override only copies out the medians.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                median[r.run_name.function_name] = r.GetAdjustedRealTime() / 1e3;  // ms -> s
    }
};

void registerAll()
{
    // The work happens in child processes, so real time is measured instead of the parent's CPU
    // time. Fixed iteration counts keep the slow batches to one or a few runs each.
    const auto add = [](const char* name, auto fn, int iterations) {
        benchmark::RegisterBenchmark(name, fn)
            ->Iterations(iterations)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("trivial_process", trivialProcess, 100);
    add("json_one_file", jsonOneFile, 100);
    add("examples_one_run", [](benchmark::State& s) { batch(s, files().examples, "", true); }, 20);
    add("examples_run_per_file", [](benchmark::State& s) { batch(s, files().examples, "", false); }, 10);
    add("generated400_one_run", [](benchmark::State& s) { batch(s, files().generated, files().generatedList, true); }, 3);
    add("generated400_run_per_file", [](benchmark::State& s) { batch(s, files().generated, "", false); }, 1);
    add("pdf20_one_run", [](benchmark::State& s) { pdf(s, true); }, 1);
    add("pdf20_run_per_file", [](benchmark::State& s) { pdf(s, false); }, 1);
}

void summary(const std::map<std::string, double>& t)
{
    // A benchmark left out by a filter reads as 0, and every ratio below guards against dividing
    // by that 0.
    const auto at = [&t](const char* k) {
        const auto it = t.find(k);
        return it == t.end() ? 0.0 : it->second;
    };
    std::printf("\nLixCalc against its goals (medians of 5 repetitions, real time):\n");
    const double trivial = at("trivial_process"), one = at("json_one_file");
    std::printf("  --json one file: %.2f ms, trivial process: %.2f ms, ratio %.2f (goal <= 1.5)\n", one * 1e3,
                trivial * 1e3, trivial > 0 ? one / trivial : 0.0);
    std::printf("  examples/ (%zu files): one run %.1f ms, a run per file %.1f ms\n", files().examples.size(),
                at("examples_one_run") * 1e3, at("examples_run_per_file") * 1e3);
    std::printf("  400 generated files: one run %.3f s (goal < 0.3 s), a run per file %.3f s\n",
                at("generated400_one_run"), at("generated400_run_per_file"));
    const double p1 = at("pdf20_one_run"), pn = at("pdf20_run_per_file");
    // The speed-up is the per-file time over the one-run time, so 2 means one run takes half as
    // long.
    std::printf("  PDF of 20 files: one run %.2f s, a run per file %.2f s, %.1f times faster (goal >= 2)\n", p1, pn,
                p1 > 0 ? pn / p1 : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows; anything left over is reported and ends the program
    // with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerAll();
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    summary(collector.median);
    std::error_code ec;
    // Calling files() here creates the folder if no benchmark did. The error_code overload keeps a
    // failed removal from throwing.
    fs::remove_all(files().dir, ec);
    benchmark::Shutdown();
    return 0;
}
