// The 360-degree sweep of admissible variable radial loads.
#include "CalcFixtures.h"

#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lix;
using namespace lix::test;

namespace {

// Two fixed loads and a helical gear; point 2 carries the variable load.
ProjectData variableShaft()
{
    ProjectData d = baseShaft(250);
    d.arrangement = ArrangementSBlocked;
    d.bearing(1, 2) = 40000;
    d.bearing(2, 2) = 35000;
    addGeneric(d, 60, 30, 3000);
    addGeneric(d, 180, 0, 0);
    addGear(d, LoadCylindricalGear, 120, 90, 120, 150, 20, 10);
    d.variableCount = 1;
    d.variableIndex1 = 2;
    d.requiredLife = 5000;
    d.variableRatio = 1;
    d.baseRotation = 1;
    return d;
}

// Lives of the shaft with the variable load(s) of table entry j fixed at load kr1.
CalcResults livesAt(const ProjectData& swept, int j, double kr1)
{
    ProjectData f = swept;
    const double angle = 10.0 * (j < 37 ? j : j - 37);
    f.variableCount = 0;
    f.comp(f.variableIndex1, 1) = kr1;
    f.param(f.variableIndex1, 2) = angle;
    if (f.variableIndex2 != 0) {
        f.comp(f.variableIndex2, 1) = kr1 * f.variableRatio;
        f.param(f.variableIndex2, 2) = angle;
    }
    if (j >= 37)
        for (int i = 1; i <= f.loadCount; ++i)
            if (f.loadKind[i] != LoadGeneric)
                f.param(i, 3) = -f.param(i, 3);
    CalcResults r;
    sCalcGen(f, r);
    return r;
}

} // namespace

// Checks every table entry of a swept data set: at the stored load both lives
// reach the required life, 1 N more makes one of them fall short, and the
// stored lives are those at the stored load.
void expectTablesAreTheLimits(const ProjectData& d)
{
    for (int j = 0; j <= 73; ++j) {
        const double load = d.varLoad1[j];
        if (load <= 0)
            continue;
        const CalcResults at = livesAt(d, j, load);
        EXPECT_GE(at.resultSet[LhS], d.requiredLife) << "j " << j;
        EXPECT_GE(at.resultSet[LhT], d.requiredLife) << "j " << j;
        EXPECT_EQ(d.varLifeS[j], fq0(at.resultSet[LhS])) << "j " << j;
        EXPECT_EQ(d.varLifeT[j], fq0(at.resultSet[LhT])) << "j " << j;
        const CalcResults more = livesAt(d, j, load + 1);
        EXPECT_TRUE(more.resultSet[LhS] < d.requiredLife || more.resultSet[LhT] < d.requiredLife) << "j " << j;
    }
}

TEST(Sweep, TablesHoldTheLargestAdmissibleLoad)
{
    ProjectData d = variableShaft();
    const double Mt = d.param(3, 3);
    CalcResults r;
    sCalcGen(d, r);
    EXPECT_EQ(d.tableState, 2);
    EXPECT_EQ(d.angleStep, 10);
    EXPECT_EQ(d.directionState, 1);
    EXPECT_EQ(d.param(3, 3), Mt);      // torque as entered after both directions
    EXPECT_EQ(d.param(2, 2), 0);       // the variable point back at 0 deg
    EXPECT_EQ(d.comp(2, 1), 0);        // ... without load
    // 0 and 360 deg are the same direction
    EXPECT_EQ(d.varLoad1[0], d.varLoad1[36]);
    EXPECT_EQ(d.varLoad1[37], d.varLoad1[73]);
    EXPECT_EQ(d.varLifeS[0], d.varLifeS[36]);
    // the gear makes the two directions of rotation differ
    bool differ = false;
    for (int j = 0; j <= 36; ++j)
        differ = differ || d.varLoad1[j] != d.varLoad1[j + 37];
    EXPECT_TRUE(differ);
    for (int j = 0; j <= 73; ++j)
        EXPECT_EQ(d.varLoad2[j], 0);  // no second point
    expectTablesAreTheLimits(d);

    // The results left behind are those of the fixed loads alone.
    ProjectData fixed = variableShaft();
    fixed.variableCount = 0;
    CalcResults rf;
    sCalcGen(fixed, rf);
    for (int s = 1; s <= 20; ++s)
        EXPECT_EQ(r.resultSet[s], rf.resultSet[s]) << s;
    EXPECT_EQ(r.reactionCentresComputed, 0);  // never with variable loads
}

TEST(Sweep, TwoPointsInRatioAndGenericLoadsOnly)
{
    ProjectData d = baseShaft(200);
    d.arrangement = ArrangementO;
    d.bearing(1, 6) = 5;
    d.bearing(2, 6) = 5;
    addGeneric(d, 40, 0, 0);
    addGeneric(d, 100, 200, 2500, 400, 300, 40);
    addGeneric(d, 240, 0, 0);
    d.variableCount = 2;
    d.variableIndex1 = 1;
    d.variableIndex2 = 3;
    d.variableRatio = 0.5;
    d.requiredLife = 20000;
    CalcResults r;
    sCalcGen(d, r);
    ASSERT_EQ(d.tableState, 2);
    for (int j = 0; j <= 36; ++j) {
        EXPECT_EQ(d.varLoad2[j], d.varLoad1[j] * 0.5) << j;
        // nothing to reverse: the opposite direction repeats the base one
        EXPECT_EQ(d.varLoad1[j], d.varLoad1[j + 37]) << j;
        EXPECT_EQ(d.varLifeT[j], d.varLifeT[j + 37]) << j;
    }
    EXPECT_EQ(d.param(1, 2), 0);
    EXPECT_EQ(d.param(3, 2), 360);
    expectTablesAreTheLimits(d);
}

TEST(Sweep, UnreachableRequiredLifeGivesEmptyTables)
{
    ProjectData d = variableShaft();
    d.requiredLife = 1e9;
    CalcResults r;
    sCalcGen(d, r);
    EXPECT_EQ(d.tableState, -1);
    for (int j = 0; j <= 73; ++j)
        EXPECT_EQ(d.varLoad1[j], 0) << j;
}

// A required life of 0.1 h or less is none the prompt accepts: it is treated
// like a life out of reach, never as tables of unbounded loads and lives of 0.
TEST(Sweep, RequiredLifeOfATenthOfAnHourOrLessIsOutOfReach)
{
    ProjectData unreachable = variableShaft();
    unreachable.requiredLife = 1e9;
    CalcResults fixedOnly;
    sCalcGen(unreachable, fixedOnly);

    for (double life : {0.1, 0.05, 0.0, -20.0}) {
        SCOPED_TRACE(life);
        ProjectData d = variableShaft();
        d.requiredLife = life;
        for (int j = 0; j <= 73; ++j)
            d.varLoad1[j] = d.varLifeS[j] = 7;  // tables of an earlier sweep
        CalcResults r;
        sCalcGen(d, r);
        EXPECT_EQ(d.tableState, -1);
        EXPECT_EQ(d.angleStep, 10);
        EXPECT_EQ(d.directionState, 1);
        for (int j = 0; j <= 73; ++j) {
            EXPECT_EQ(d.varLoad1[j], 0) << j;
            EXPECT_EQ(d.varLifeS[j], 0) << j;
            EXPECT_EQ(d.varLifeT[j], 0) << j;
        }
        EXPECT_TRUE(sameResults(r, fixedOnly));
        EXPECT_EQ(d.requiredLife, life);
    }
}

TEST(Sweep, TinyFixedLoadsStartFromTheLoadRatings)
{
    // No fixed radial load at all: the bearing loads give no starting step,
    // so the search starts from 10^4 (largest power of ten below 40000 / 2).
    // The single variable load then meets the same shaft in every direction.
    ProjectData d = baseShaft(200);
    d.bearing(1, 2) = 40000;
    addGeneric(d, 50, 0, 0, 0, 300);  // axial only
    addGeneric(d, 120, 0, 0);
    d.variableCount = 1;
    d.variableIndex1 = 2;
    d.requiredLife = 3000;
    CalcResults r;
    sCalcGen(d, r);
    ASSERT_EQ(d.tableState, 2);
    // By hand: T carries 120/200 of the load and limits it. Its life, rounded
    // to whole hours, reaches 3000 h while (30000 / FrT)^3 * 10^6 / 60000 >= 2999.5,
    // that is FrT <= 30000 / cbrt(179.97) = 5313.6 N, so F <= 8855.9 N.
    // (S, C = 40000 with 0.4 F, would allow twice as much.)
    const double expected = std::floor(30000 / std::cbrt(2999.5 * 60000 / 1e6) / 0.6);
    for (int j = 0; j <= 73; ++j)
        EXPECT_NEAR(d.varLoad1[j], expected, 1) << j;
    expectTablesAreTheLimits(d);
}

TEST(Sweep, AllPointsVariableComputesNothing)
{
    ProjectData d = baseShaft(200);
    addGeneric(d, 50, 0, 100);
    addGeneric(d, 150, 0, 100);
    d.variableCount = 2;
    d.variableIndex1 = 1;
    d.variableIndex2 = 2;
    d.variableRatio = 1;
    d.requiredLife = 1000;
    d.tableState = 2;
    d.varLoad1[5] = 77;
    CalcResults r;
    sCalcGen(d, r);
    EXPECT_EQ(d.tableState, 2);
    EXPECT_EQ(d.varLoad1[5], 77);
    EXPECT_EQ(d.comp(1, 1), 0);
    EXPECT_EQ(r.resultSet[FrS], 0);
}

TEST(Sweep, FaultLeavesTheDataSetAsItWas)
{
    ProjectData d = variableShaft();
    d.tableState = 2;
    d.varLoad1[3] = 1234;
    d.param(3, 4) = 0;  // gear diameter 0: fails at the first evaluation
    const ProjectData before = d;
    CalcResults r;
    EXPECT_THROW(sCalcGen(d, r), ArithmeticFault);
    std::string why;
    EXPECT_TRUE(sameData(d, before, &why)) << why;
}
