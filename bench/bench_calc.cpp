// Speed of the general calculation: fixed loads with reaction centres, and the full 360-degree sweep.
#include "DataSets.h"
#include "Engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lix;
using test::sixPointShaft;
using test::twoVariablePointsShaft;

void BM_FixedLoadsWithReactionCentres(benchmark::State& state)
{
    const ProjectData data = sixPointShaft();
    // sCalcGen replaces d with its finished working copy, so every iteration after the first
    // starts from the data set the previous one left; data itself stays as read.
    ProjectData d = data;
    CalcResults r;
    for (auto _ : state) {
        sCalcGen(d, r);
        // The life of S in the reaction-centre block is the last thing the calculation writes, so
        // keeping it live keeps the whole calculation from being optimised away.
        benchmark::DoNotOptimize(r.resultSet[LhS + kCentresBlock]);
    }
    // The flag is set to 1 only when the reaction-centre step actually ran during the last
    // calculation.
    if (r.reactionCentresComputed != 1)
        state.SkipWithError("the reaction-centre method did not run");
}
BENCHMARK(BM_FixedLoadsWithReactionCentres);

void BM_SweepTwoVariablePoints(benchmark::State& state)
{
    const ProjectData data = twoVariablePointsShaft();
    ProjectData d = data;
    CalcResults r;
    for (auto _ : state) {
        sCalcGen(d, r);
        benchmark::DoNotOptimize(d.varLoad1[36]);
    }
    // The sweep sets 2 only when every one of the 74 admissible loads, both directions of 37
    // angles, came out positive.
    if (d.tableState != 2)
        state.SkipWithError("the sweep did not give valid tables");
    state.counters["entry0"] = d.varLoad1[0];
}
BENCHMARK(BM_SweepTwoVariablePoints)->Unit(benchmark::kMicrosecond);

} // namespace
