// Speed of LixCalc's design studies as whole processes against their goals: a variant study of 1000
// values on a fixed-load file, one of 100 values on a variable-load file, and a duty cycle of six
// stages against a trivial program's start. Usage: bench_studies [benchmark options].
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kLixCalc = LIXCALC_EXE;
const std::string kTrivial = TRIVIAL_EXE;
const std::string kExamples = LIX_EXAMPLES_DIR;

// Runs a program to its end, standard output to /dev/null; its exit status.
int run(const std::vector<std::string>& argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is redirected; standard input and standard error are inherited from the
    // benchmark.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Six stages: the three of the example duty cycle, each twice.
const std::string& sixStages()
{
    // The CSV is written once, on the first call; later calls return the same path.
    static const std::string path = [] {
        const fs::path dir = fs::temp_directory_path() / ("bench-studies-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream out(dir / "six.csv");
        out << "file,share\n";
        for (const char* f : {"stage_nominal", "stage_light", "stage_peak"})
            for (int k = 0; k < 2; ++k)
                out << kExamples << "/duty/" << f << ".lix," << (k == 0 ? "20" : "13.333333333333") << "\n";
        return (dir / "six.csv").string();
    }();
    return path;
}

// The same command runs each iteration, and any non-zero exit status marks the benchmark as
// failed.
void process(benchmark::State& state, const std::vector<std::string>& argv)
{
    for (auto _ : state)
        if (run(argv) != 0)
            state.SkipWithError("the run failed");
}

// Unlike the reporter of the other process benchmark, this one keeps the default console layout.
// The median in milliseconds becomes seconds.
struct Collector : benchmark::ConsoleReporter {
    std::map<std::string, double> median;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                median[r.run_name.function_name] = r.GetAdjustedRealTime() / 1e3;  // ms -> s
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const auto add = [](const char* name, std::vector<std::string> args, int iterations) {
        // args is captured by value, so the command outlives the temporary vector passed to add.
        benchmark::RegisterBenchmark(name, [args](benchmark::State& s) { process(s, args); })
            ->Iterations(iterations)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("trivial_process", {kTrivial}, 100);
    // span=100:199.9:0.1 gives (199.9 - 100) / 0.1 + 1 = 1000 values, and z2=0:99:1 gives 100
    // values.
    add("vary_1000_fixed", {kLixCalc, "--vary", "span=100:199.9:0.1", "--csv", kExamples + "/helical_bevel_tapered_O.lix"}, 10);
    add("vary_100_variable", {kLixCalc, "--vary", "z2=0:99:1", "--csv", kExamples + "/variable_two_points.lix"}, 3);
    // sixStages() runs at registration, so the CSV exists before any benchmark starts.
    add("duty_6_stages", {kLixCalc, "--duty", sixStages(), "--csv"}, 100);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // operator[] inserts 0 for a benchmark that did not run, and the ratio below checks for that 0
    // before dividing.
    const auto at = [&collector](const char* k) { return collector.median[k]; };
    std::printf("\nLixCalc studies against their goals (medians of 5 repetitions, real time):\n");
    std::printf("  --vary of 1000 values, fixed loads: %.4f s (goal < 0.05 s)\n", at("vary_1000_fixed"));
    std::printf("  --vary of 100 values, variable loads: %.4f s (goal < 0.2 s)\n", at("vary_100_variable"));
    std::printf("  --duty of 6 stages: %.2f ms, trivial process %.2f ms, ratio %.2f (goal <= 1.5)\n",
                at("duty_6_stages") * 1e3, at("trivial_process") * 1e3,
                at("trivial_process") > 0 ? at("duty_6_stages") / at("trivial_process") : 0.0);
    std::error_code ec;
    // The CSV's folder is removed with an error_code, so a failure to delete it does not throw.
    fs::remove_all(fs::path(sixStages()).parent_path(), ec);
    benchmark::Shutdown();
    return 0;
}
