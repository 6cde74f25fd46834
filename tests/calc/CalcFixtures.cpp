// Comparison of data sets and results for the engine tests.
#include "CalcFixtures.h"

#include <cstring>

namespace lix::test {

namespace {

// Comparing bytes treats a NaN as equal to the same NaN bits and tells 0.0 from -0.0, unlike ==.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class A>
bool sameArray(const A& a, const A& b)
{
    // The range runs from A::first to A::last inclusive, so A must expose both constants and index
    // by them.
    for (int i = A::first; i <= A::last; ++i)
        if (!sameBits(a[i], b[i]))
            return false;
    return true;
}

} // namespace

bool sameData(const ProjectData& a, const ProjectData& b, std::string* why)
{
    // If why is not null, fail stores the name of the differing group there; it always returns
    // false, so each check can return it directly.
    auto fail = [why](const char* what) {
        if (why)
            *why = what;
        return false;
    };
    // Groups are checked in a fixed order, and only the first differing group is reported.
    if (a.geometryDone != b.geometryDone || a.loadsDone != b.loadsDone || a.bearingsDone != b.bearingsDone ||
        a.arrangement != b.arrangement || a.loadCount != b.loadCount || a.hasGearLoads != b.hasGearLoads ||
        a.obliqueBearings != b.obliqueBearings || a.clearanceS != b.clearanceS || a.clearanceT != b.clearanceT ||
        a.bearingKindS != b.bearingKindS || a.bearingKindT != b.bearingKindT || a.formatMarker != b.formatMarker)
        return fail("general integers");
    if (!sameBits(a.span, b.span) || !sameBits(a.speed, b.speed) || !sameBits(a.coaxialLoad, b.coaxialLoad))
        return fail("general numbers");
    // Texts use their own equality; only the numbers are compared bit for bit.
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
    // The whole section array is compared, not just the first sectionCount entries.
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

// sameResults gives no reason, only whether every listed field matches; the numbers are compared
// bit for bit as in sameData.
bool sameResults(const CalcResults& a, const CalcResults& b)
{
    return sameArray(a.resultSet, b.resultSet) && sameBits(a.totalAxialLoad, b.totalAxialLoad) &&
           a.reactionCentresComputed == b.reactionCentresComputed &&
           a.reactionCentresSettled == b.reactionCentresSettled && sameArray(a.reactionComp, b.reactionComp) &&
           sameArray(a.moment, b.moment) && a.sectionStatus == b.sectionStatus;
}

} // namespace lix::test
