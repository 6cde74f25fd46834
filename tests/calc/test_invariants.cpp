// Invariants of the engine on many generated data sets: equilibrium, moments at the supports, tables.
#include "CalcFixtures.h"

#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lix;
using namespace lix::test;

void expectTablesAreTheLimits(const ProjectData& d);  // test_sweep.cpp

namespace {

// Scale of the forces of a data set, for tolerances.
double forceScale(const ProjectData& d)
{
    double s = 1;
    for (int i = 1; i <= d.loadCount; ++i)
        s += std::fabs(d.comp(i, 4)) + std::fabs(d.comp(i, 5)) + std::fabs(d.comp(i, 3));
    return s;
}

void expectEquilibrium(const ProjectData& d, const CalcResults& r, int block, const std::string& tag)
{
    const int k = block == kCentresBlock ? kCentresComp : kConventionalComp;
    const double RSx = r.reactionComp[k + 1], RSy = r.reactionComp[k + 2];
    const double RTx = r.reactionComp[k + 3], RTy = r.reactionComp[k + 4];
    const double dS = r.resultSet[dlS + block], dT = r.resultSet[dlT + block];
    const double L = d.span + dS + dT;
    double fx = 0, fy = 0, mx = 0, my = 0, arms = 0;
    for (int i = 1; i <= d.loadCount; ++i) {
        const double arm = d.param(i, 1) + dS;  // from the centre of S
        fx += d.comp(i, 4);
        fy += d.comp(i, 5);
        mx += d.comp(i, 4) * arm + d.comp(i, 6);
        my += d.comp(i, 5) * arm + d.comp(i, 7);
        arms += std::fabs(arm) + std::fabs(d.param(i, 4));
    }
    const double f = forceScale(d);
    const double tolF = 1e-9 * f;
    const double tolM = 1e-9 * f * (arms + std::fabs(L));
    EXPECT_NEAR(RSx + RTx, fx, tolF) << tag;
    EXPECT_NEAR(RSy + RTy, fy, tolF) << tag;
    EXPECT_NEAR(RTx * L, mx, tolM) << tag;
    EXPECT_NEAR(RTy * L, my, tolM) << tag;
    EXPECT_NEAR(r.resultSet[FrS + block], std::hypot(RSx, RSy), tolF) << tag;
    EXPECT_NEAR(r.resultSet[FrT + block], std::hypot(RTx, RTy), tolF) << tag;
}

// Moment at the support of S (no load left of it) and of T (no load right of it) is 0.
void expectZeroMomentsAtSupports(const ProjectData& d, CalcResults& r, int block, const std::string& tag)
{
    const int k = block == kCentresBlock ? kCentresComp : kConventionalComp;
    const double zS = -r.resultSet[dlS + block];
    const double zT = d.span + r.resultSet[dlT + block];
    double zmin = 1e300, zmax = -1e300, arms = 0;
    for (int i = 1; i <= d.loadCount; ++i) {
        zmin = std::fmin(zmin, d.param(i, 1));
        zmax = std::fmax(zmax, d.param(i, 1));
        arms += std::fabs(d.param(i, 1)) + std::fabs(d.param(i, 4));
    }
    const double tol = 1e-9 * forceScale(d) * (arms + d.span);
    if (zmin > zS) {
        sCalcMf(d, r, zS, block, k);
        if (r.sectionStatus == SectionInField) {
            EXPECT_EQ(r.moment[k + Mfxz], 0) << tag;
            EXPECT_EQ(r.moment[k + Mfyz], 0) << tag;
        }
    }
    if (zmax < zT) {
        sCalcMf(d, r, zT, block, k);
        if (r.sectionStatus == SectionInField) {
            EXPECT_NEAR(r.moment[k + Mfxz], 0, tol) << tag;
            EXPECT_NEAR(r.moment[k + Mfyz], 0, tol) << tag;
        }
    }
}

} // namespace

TEST(Invariants, EquilibriumAndSupportMomentsOnGeneratedShafts)
{
    std::mt19937 rng(20240517);
    int centresBlocks = 0;
    for (int n = 0; n < 1500; ++n) {
        ProjectData d = randomShaft(rng);
        const std::string tag = "data set " + std::to_string(n);
        CalcResults r;
        ASSERT_NO_THROW(sCalcGen(d, r)) << tag;
        expectEquilibrium(d, r, kConventionalBlock, tag);
        expectZeroMomentsAtSupports(d, r, kConventionalBlock, tag);
        if (r.reactionCentresComputed == 1) {
            ++centresBlocks;
            expectEquilibrium(d, r, kCentresBlock, tag + " centres");
            expectZeroMomentsAtSupports(d, r, kCentresBlock, tag + " centres");
        }
        // Lives are whole hours up to 10000 h, four significant digits above.
        if (d.arrangement != ArrangementPlain)
            for (int s : {LhS, LhT}) {
                const double lh = r.resultSet[s];
                EXPECT_TRUE(lh == kUnlimitedLife || lh == (lh > 10000 ? fs4(lh) : fq0(lh))) << tag;
            }
        // A second calculation on its own output gives the same results.
        CalcResults again;
        ProjectData d2 = d;
        sCalcGen(d2, again);
        again.moment = r.moment;
        again.sectionStatus = r.sectionStatus;
        EXPECT_TRUE(sameResults(r, again)) << tag;
    }
    EXPECT_GT(centresBlocks, 300);
}

TEST(Invariants, SweepTablesOnGeneratedShafts)
{
    std::mt19937 rng(777);
    int valid = 0;
    for (int n = 0; n < 12; ++n) {
        ProjectData d = randomShaft(rng);
        if (d.arrangement == ArrangementPlain || d.loadCount < 2) {
            --n;
            continue;
        }
        // The first point (and on odd rounds also the last) carries the variable load.
        d.variableCount = static_cast<Integer>(n % 2 == 1 ? 2 : 1);
        d.variableIndex1 = 1;
        d.variableIndex2 = static_cast<Integer>(d.variableCount == 2 ? d.loadCount : 0);
        if (d.variableCount == d.loadCount)
            d.variableCount = 1, d.variableIndex2 = 0;
        for (int i : {1, static_cast<int>(d.variableIndex2)}) {
            if (i == 0)
                continue;
            d.loadKind[i] = LoadGeneric;
            d.param(i, 4) = 0;
        }
        d.variableRatio = 0.3 + 0.1 * n;
        // Half the shorter life under the fixed loads alone: reachable at every angle.
        ProjectData fixed = d;
        fixed.variableCount = 0;
        for (int i : {1, static_cast<int>(d.variableIndex2)})
            if (i != 0)
                fixed.comp(i, 1) = fixed.comp(i, 2) = fixed.comp(i, 3) = 0;
        double shortest = kUnlimitedLife;
        for (int direction = 0; direction < 2; ++direction) {
            CalcResults rf;
            sCalcGen(fixed, rf);
            shortest = std::fmin(shortest, std::fmin(rf.resultSet[LhS], rf.resultSet[LhT]));
            for (int i = 1; i <= fixed.loadCount; ++i)
                fixed.param(i, 3) = -fixed.param(i, 3);  // the opposite direction of rotation
        }
        d.requiredLife = std::fmax(1, 0.5 * shortest);
        CalcResults r;
        ASSERT_NO_THROW(sCalcGen(d, r)) << n;
        ASSERT_NE(d.tableState, 1) << n;
        EXPECT_EQ(d.varLoad1[0], d.varLoad1[36]) << n;
        EXPECT_EQ(d.varLoad1[37], d.varLoad1[73]) << n;
        EXPECT_EQ(d.varLifeS[0], d.varLifeS[36]) << n;
        EXPECT_EQ(d.varLifeT[37], d.varLifeT[73]) << n;
        if (d.tableState == 2)
            ++valid;
        expectTablesAreTheLimits(d);
    }
    EXPECT_GE(valid, 10);
}

namespace {

// The admissible-load search written out step by step on fixed-load
// calculations of the whole shaft: the sweep must give exactly its tables.
struct StepByStep {
    const ProjectData& swept;
    ProjectData base;

    explicit StepByStep(const ProjectData& d) : swept(d), base(d)
    {
        base.variableCount = 0;
        for (int i : {static_cast<int>(d.variableIndex1), static_cast<int>(d.variableIndex2)})
            if (i != 0)
                base.comp(i, 1) = base.comp(i, 2) = base.comp(i, 3) = 0;
    }

    // Conventional lives with the variable load(s) kr at angle a, direction 1 or 2.
    std::pair<double, double> lives(double kr, double a, int direction) const
    {
        ProjectData f = base;
        f.comp(f.variableIndex1, 1) = kr;
        f.param(f.variableIndex1, 2) = a;
        if (f.variableIndex2 != 0) {
            f.comp(f.variableIndex2, 1) = kr * f.variableRatio;
            f.param(f.variableIndex2, 2) = a;
        }
        if (direction == 2)
            for (int i = 1; i <= f.loadCount; ++i)
                if (f.loadKind[i] != LoadGeneric)
                    f.param(i, 3) = -f.param(i, 3);
        CalcResults r;
        sCalcGen(f, r);
        return {r.resultSet[LhS], r.resultSet[LhT]};
    }

    double firstStep() const
    {
        ProjectData f = base;
        f.param(f.variableIndex1, 2) = 0;
        CalcResults r;
        sCalcGen(f, r);
        const double half = std::fmax(r.resultSet[FrS], r.resultSet[FrT]) / 2;
        double w = 10000000;
        for (int n = 0; n < 999 && w >= 1; ++n) {
            w /= 10;
            if (w < half)
                break;
        }
        if (w < 1 || !(w < half)) {
            const double halfC = std::fmax(swept.bearing(1, 2), swept.bearing(2, 2)) / 2;
            w = 1;
            while (w * 10 < halfC)
                w *= 10;
        }
        return w;
    }

    void check(int j, double w) const
    {
        const int direction = j < 37 ? 1 : 2;
        const double a = 10.0 * (j < 37 ? j : j - 37);
        const double req = swept.requiredLife;
        double kr = 0, S = w;
        for (;;) {
            for (int n = 0; n < 30000; ++n) {
                kr += S;
                const auto l = lives(kr, a, direction);
                if (l.first < req || l.second < req)
                    break;
            }
            if (std::fabs(S - 1) < 0.1) {
                kr -= 1;
                const auto l = lives(kr, a, direction);
                EXPECT_EQ(swept.varLoad1[j], kr) << "j " << j;
                EXPECT_EQ(swept.varLifeS[j], fq0(l.first)) << "j " << j;
                EXPECT_EQ(swept.varLifeT[j], fq0(l.second)) << "j " << j;
                return;
            }
            kr -= S;
            S /= 10;
        }
    }
};

} // namespace

TEST(Invariants, SweepAgreesWithAStepByStepSearch)
{
    std::mt19937 rng(31337);
    for (int n = 0; n < 6; ++n) {
        ProjectData d = randomShaft(rng);
        if (d.arrangement == ArrangementPlain || d.loadCount < 2) {
            --n;
            continue;
        }
        d.variableCount = static_cast<Integer>(n % 2 == 0 ? 1 : 2);
        d.variableIndex1 = static_cast<Integer>(d.loadCount);
        d.variableIndex2 = static_cast<Integer>(d.variableCount == 2 ? 1 : 0);
        if (d.variableIndex2 == 1) {  // the second point must come after the first
            d.variableIndex1 = 1;
            d.variableIndex2 = static_cast<Integer>(d.loadCount);
        }
        if (d.variableCount == d.loadCount)
            d.variableCount = 1, d.variableIndex2 = 0;
        for (int i : {static_cast<int>(d.variableIndex1), static_cast<int>(d.variableIndex2)})
            if (i != 0) {
                d.loadKind[i] = LoadGeneric;
                d.param(i, 4) = 0;
            }
        d.variableRatio = 0.25 + 0.3 * n;
        d.requiredLife = 300 + 700 * n;
        CalcResults r;
        sCalcGen(d, r);
        const StepByStep ref(d);
        const double w = ref.firstStep();
        for (int j = 0; j <= 73; j += (n % 3 == 0 ? 1 : 5))
            ref.check(j, w);
    }
}

// The lighter evaluations inside the search must not change a single entry
// in the branches where they could: a total axial load that changes sign
// with the direction of rotation (oblique pair, blocked bearings), Y2 from C0
// by clearance class, required lives at the rounding limits of the lives,
// one or two variable points, and plain bearings (no lives at all).
TEST(Invariants, SweepAgreesWithTheStepByStepSearchInEveryBranch)
{
    struct Case {
        const char* what;
        int arrangement;
        bool oblique;
        bool secondPoint;
        double requiredLife;
        int expectedState;
    } cases[] = {
        // 12343 h and 12347 h lie between lives stored as 12340 h and 12350 h
        {"oblique pair in O", ArrangementO, true, false, 12343, 2},
        {"T blocked, Y2 from C0 (C3), life at the rounding switch", ArrangementTBlocked, false, false, 10000, 2},
        {"S blocked, Y2 from C0 (C4 and not given), two points", ArrangementSBlocked, false, true, 12347, 2},
        {"plain bearings", ArrangementPlain, false, true, 1000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = baseShaft(220);
        d.arrangement = static_cast<Integer>(c.arrangement);
        d.speed = 800;
        // The helical gear gives Ka = +-352.6 N with the direction of rotation:
        // the total axial load is +452.6 N in one direction and -252.6 N in the other.
        d.coaxialLoad = 100;
        addGeneric(d, 40, 0, 0);
        addGear(d, LoadCylindricalGear, 110, 60, 100, 100, 20, 10);
        addGeneric(d, 180, 200, 1500);
        addGeneric(d, 260, 0, 0);
        if (c.oblique) {
            d.obliqueBearings = 1;
            const BearingSpec tapered{1, 60000, 0.5, 0.4, 1.6, 12, 40, 0};
            setBearing(d, 1, tapered);
            setBearing(d, 2, tapered);
        } else {
            d.bearing(1, 8) = 15000;
            d.bearing(2, 8) = 20000;
            d.bearing(2, 6) = 8;
            d.clearanceS = 4;
            d.clearanceT = static_cast<Integer>(c.arrangement == ArrangementTBlocked ? 3 : 0);
        }
        d.variableCount = static_cast<Integer>(c.secondPoint ? 2 : 1);
        d.variableIndex1 = 1;
        d.variableIndex2 = static_cast<Integer>(c.secondPoint ? 4 : 0);
        d.variableRatio = 0.4;
        d.requiredLife = c.requiredLife;
        CalcResults r;
        sCalcGen(d, r);
        EXPECT_EQ(d.tableState, c.expectedState);
        const StepByStep ref(d);
        const double w = ref.firstStep();
        for (int j = 0; j <= 73; ++j)
            ref.check(j, w);
    }
}
