// Speed of the general calculation: fixed loads with reaction centres, and the full 360-degree sweep.
#include "Engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lix;

void setBearing(ProjectData& d, int b, double roller, double C, double Y1, double X2, double Y2, double c, double dd,
                double C0)
{
    const double v[8] = {roller, C, Y1, X2, Y2, c, dd, C0};
    for (int s = 1; s <= 8; ++s)
        d.bearing(b, s) = v[s - 1];
}

void setPoint(ProjectData& d, int i, int kind, double z, double alfa, double Mt, double D, double p5, double p6,
              double p7, double Kr = 0, double Kt = 0, double Ka = 0)
{
    d.loadKind[i] = static_cast<Integer>(kind);
    const double p[7] = {z, alfa, Mt, D, p5, p6, p7};
    for (int k = 1; k <= 7; ++k)
        d.param(i, k) = p[k - 1];
    d.comp(i, 1) = Kr;
    d.comp(i, 2) = Kt;
    d.comp(i, 3) = Ka;
}

// Six loading points (two gears, a bevel gear, a worm, two generic loads) on a
// tapered roller pair in O: the reaction-centre method runs.
ProjectData sixPointShaft()
{
    ProjectData d;
    d.arrangement = ArrangementO;
    d.obliqueBearings = 1;
    d.span = 260;
    d.speed = 1450;
    d.coaxialLoad = 600;
    d.loadCount = 6;
    setBearing(d, 1, 1, 88000, 0.5, 0.4, 1.6, 14, 45, 0);
    setBearing(d, 2, 1, 72000, 0.5, 0.4, 1.7, 12, 40, 0);
    setPoint(d, 1, LoadGeneric, -60, 30, 0, 80, 0, 0, 0, 1800, 300, 250);
    setPoint(d, 2, LoadCylindricalGear, 40, 90, 180, 140, 20, 12, 0);
    setPoint(d, 3, LoadBevelGear, 110, 200, -90, 120, 20, 0, 35);
    setPoint(d, 4, LoadDrivingWorm, 170, 0, 25, 50, 20, 78, 0.82);
    setPoint(d, 5, LoadGeneric, 230, 270, 0, 0, 0, 0, 0, 2500);
    setPoint(d, 6, LoadCylindricalGear, 320, 135, -140, 110, 20, -15, 0);
    return d;
}

// Two gears and a fixed load with two variable-load points in the ratio 0.6.
ProjectData variableShaft()
{
    ProjectData d;
    d.arrangement = ArrangementSBlocked;
    d.span = 240;
    d.speed = 960;
    d.loadCount = 4;
    setBearing(d, 1, 0, 52000, 0, 0.56, 0, 0, 40, 31000);
    setBearing(d, 2, 1, 61000, 0, 0.4, 0, 0, 45, 0);
    setPoint(d, 1, LoadGeneric, 30, 0, 0, 0, 0, 0, 0, 0);
    setPoint(d, 2, LoadCylindricalGear, 90, 60, 160, 150, 20, 14, 0);
    setPoint(d, 3, LoadGeneric, 160, 250, 0, 0, 0, 0, 0, 3200, 0, -400);
    setPoint(d, 4, LoadGeneric, 300, 0, 0, 0, 0, 0, 0, 0);
    d.variableCount = 2;
    d.variableIndex1 = 1;
    d.variableIndex2 = 4;
    d.variableRatio = 0.6;
    d.requiredLife = 8000;
    d.baseRotation = 1;
    return d;
}

void BM_FixedLoadsWithReactionCentres(benchmark::State& state)
{
    const ProjectData data = sixPointShaft();
    ProjectData d = data;
    CalcResults r;
    for (auto _ : state) {
        sCalcGen(d, r);
        benchmark::DoNotOptimize(r.resultSet[LhS + kCentresBlock]);
    }
    if (r.reactionCentresComputed != 1)
        state.SkipWithError("the reaction-centre method did not run");
}
BENCHMARK(BM_FixedLoadsWithReactionCentres);

void BM_SweepTwoVariablePoints(benchmark::State& state)
{
    const ProjectData data = variableShaft();
    ProjectData d = data;
    CalcResults r;
    for (auto _ : state) {
        sCalcGen(d, r);
        benchmark::DoNotOptimize(d.varLoad1[36]);
    }
    if (d.tableState != 2)
        state.SkipWithError("the sweep did not give valid tables");
    state.counters["entry0"] = d.varLoad1[0];
}
BENCHMARK(BM_SweepTwoVariablePoints)->Unit(benchmark::kMicrosecond);

} // namespace
