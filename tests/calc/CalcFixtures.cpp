// Comparison helpers and the seeded generator of data sets for the engine tests.
#include "CalcFixtures.h"

#include <cstring>

namespace lix::test {

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class A>
bool sameArray(const A& a, const A& b)
{
    for (int i = A::first; i <= A::last; ++i)
        if (!sameBits(a[i], b[i]))
            return false;
    return true;
}

double uniform(std::mt19937& rng, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

int pick(std::mt19937& rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

bool chance(std::mt19937& rng, double p)
{
    return uniform(rng, 0, 1) < p;
}

} // namespace

bool sameData(const ProjectData& a, const ProjectData& b, std::string* why)
{
    auto fail = [why](const char* what) {
        if (why)
            *why = what;
        return false;
    };
    if (a.geometryDone != b.geometryDone || a.loadsDone != b.loadsDone || a.bearingsDone != b.bearingsDone ||
        a.arrangement != b.arrangement || a.loadCount != b.loadCount || a.hasGearLoads != b.hasGearLoads ||
        a.obliqueBearings != b.obliqueBearings || a.clearanceS != b.clearanceS || a.clearanceT != b.clearanceT ||
        a.bearingKindS != b.bearingKindS || a.bearingKindT != b.bearingKindT || a.formatMarker != b.formatMarker)
        return fail("general integers");
    if (!sameBits(a.span, b.span) || !sameBits(a.speed, b.speed) || !sameBits(a.coaxialLoad, b.coaxialLoad))
        return fail("general numbers");
    if (a.sigla != b.sigla || a.arrangementText != b.arrangementText)
        return fail("texts");
    if (a.loadKind != b.loadKind)
        return fail("loadKind");
    if (!sameArray(a.loadParam, b.loadParam))
        return fail("loadParam");
    if (!sameArray(a.loadComp, b.loadComp))
        return fail("loadComp");
    if (!sameArray(a.bearingData, b.bearingData))
        return fail("bearingData");
    if (a.bearingName != b.bearingName)
        return fail("bearingName");
    if (a.sectionCount != b.sectionCount || !sameArray(a.sectionZ, b.sectionZ))
        return fail("sections");
    if (a.variableCount != b.variableCount || a.variableIndex1 != b.variableIndex1 ||
        a.variableIndex2 != b.variableIndex2 || a.tableState != b.tableState || a.reservedV5 != b.reservedV5 ||
        a.angleStep != b.angleStep || a.baseRotation != b.baseRotation || a.directionState != b.directionState)
        return fail("variable-load integers");
    if (!sameBits(a.requiredLife, b.requiredLife) || !sameBits(a.variableRatio, b.variableRatio) ||
        !sameBits(a.reservedV6, b.reservedV6))
        return fail("variable-load numbers");
    if (!sameArray(a.varLoad1, b.varLoad1) || !sameArray(a.varLoad2, b.varLoad2) ||
        !sameArray(a.varLifeS, b.varLifeS) || !sameArray(a.varLifeT, b.varLifeT))
        return fail("tables");
    if (a.dataComplete != b.dataComplete)
        return fail("dataComplete");
    return true;
}

bool sameResults(const CalcResults& a, const CalcResults& b)
{
    return sameArray(a.resultSet, b.resultSet) && sameBits(a.totalAxialLoad, b.totalAxialLoad) &&
           a.reactionCentresComputed == b.reactionCentresComputed &&
           a.reactionCentresSettled == b.reactionCentresSettled && sameArray(a.reactionComp, b.reactionComp) &&
           sameArray(a.moment, b.moment) && a.sectionStatus == b.sectionStatus;
}

ProjectData randomShaft(std::mt19937& rng)
{
    ProjectData d;
    d.span = uniform(rng, 60, 400);
    d.speed = uniform(rng, 100, 3000);
    d.arrangement = static_cast<Integer>(chance(rng, 0.05) ? ArrangementPlain : pick(rng, 0, 4));
    d.obliqueBearings = d.arrangement <= ArrangementTBlocked && chance(rng, 0.4) ? 1 : 0;
    d.coaxialLoad = chance(rng, 0.3) ? 0.0 : uniform(rng, -3000, 3000);
    d.clearanceS = static_cast<Integer>(pick(rng, 0, 3) == 0 ? 0 : pick(rng, 2, 4));
    d.clearanceT = static_cast<Integer>(pick(rng, 0, 3) == 0 ? 0 : pick(rng, 2, 4));

    const bool roller = chance(rng, 0.5);
    for (int b = 1; b <= 2; ++b) {
        BearingSpec s;
        s.C = uniform(rng, 10000, 100000);
        s.d = uniform(rng, 15, d.span / 6);
        if (d.obliqueBearings == 1) {
            s.roller = roller ? 1 : 0;
            s.Y1 = 0.5;  // Z
            s.X2 = 0.4;
            s.Y2 = uniform(rng, 1.2, 2.0);
            s.c = uniform(rng, 5, s.d / 2);
        } else {
            s.roller = chance(rng, 0.5) ? 1 : 0;
            s.Y1 = chance(rng, 0.5) ? 0.0 : uniform(rng, 0.5, 2);
            s.X2 = chance(rng, 0.5) ? 0.56 : 0.67;
            s.Y2 = uniform(rng, 1, 2.5);
            s.c = chance(rng, 0.7) ? 0.0 : uniform(rng, 0, s.d / 2);
            s.C0 = s.roller == 0 && chance(rng, 0.5) ? uniform(rng, 5000, 50000) : 0.0;
        }
        setBearing(d, b, s);
    }
    if (d.arrangement == ArrangementPlain) {
        d.obliqueBearings = 0;
        d.bearingData.fill(0);
    }
    d.bearingName[1] = "S-" + std::to_string(pick(rng, 100, 999));
    d.bearingName[2] = "T-" + std::to_string(pick(rng, 100, 999));
    deriveBearingKinds(d);
    d.arrangementText = arrangementTextOf(d.arrangement);

    const int n = pick(rng, 1, 6);
    for (int k = 0; k < n; ++k) {
        const double z = uniform(rng, -0.3 * d.span, 1.3 * d.span);
        const double alfa = uniform(rng, 0, 360);
        const int kind = chance(rng, 0.4) ? 0 : pick(rng, 1, 6);
        if (kind == LoadGeneric) {
            addGeneric(d, z, alfa, uniform(rng, -5000, 5000), chance(rng, 0.5) ? 0.0 : uniform(rng, -3000, 3000),
                       chance(rng, 0.5) ? 0.0 : uniform(rng, -2000, 2000),
                       chance(rng, 0.5) ? 0.0 : uniform(rng, 20, 200));
        } else if (kind <= LoadBevelGear) {
            addGear(d, kind, z, alfa, uniform(rng, -500, 500), uniform(rng, 40, 400), 20,
                    uniform(rng, -30, 30), kind == LoadBevelGear ? uniform(rng, 10, 70) : 0.0);
        } else {
            const bool worm = kind == LoadDrivingWorm || kind == LoadDrivenWorm;
            const double gamma = uniform(rng, 5, 25);
            const double sign = chance(rng, 0.5) ? 1.0 : -1.0;
            addGear(d, kind, z, alfa, uniform(rng, -300, 300), uniform(rng, 30, 120), 20,
                    sign * (worm ? 90 - gamma : gamma), uniform(rng, 0.5, 0.95));
        }
    }
    d.sectionCount = static_cast<Integer>(pick(rng, 0, 6));
    for (int s = 1; s <= d.sectionCount; ++s)
        d.sectionZ[8 + s] = uniform(rng, -0.4 * d.span, 1.4 * d.span);
    d.dataComplete = 1;
    return d;
}

} // namespace lix::test
