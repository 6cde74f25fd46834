// Bending moments at the sections: values, concentrated moments, out-of-field sections.
#include "CalcFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace lix;
using namespace lix::test;

namespace {

struct Moment {
    int status;
    double leftXz, leftYz, xz, yz;
};

Moment momentAt(const ProjectData& d, CalcResults& r, double z, bool centres = false)
{
    const int B = centres ? kCentresBlock : kConventionalBlock;
    const int k = centres ? kCentresComp : kConventionalComp;
    sCalcMf(d, r, z, B, k);
    return {r.sectionStatus, r.moment[k + MfxzLeft], r.moment[k + MfyzLeft], r.moment[k + Mfxz],
            r.moment[k + Mfyz]};
}

} // namespace

TEST(Moments, SingleLoadInTheMiddle)
{
    ProjectData d = baseShaft(200);
    addGeneric(d, 100, 0, 4000);
    CalcResults r;
    sCalcGen(d, r);
    const Moment mid = momentAt(d, r, 100);
    EXPECT_EQ(mid.status, SectionInField);
    EXPECT_NEAR(mid.xz, -4000 * 200 / 4.0, 1e-6);  // F * l / 4 (forces to the left, bearing loads reversed)
    EXPECT_NEAR(mid.yz, 0, 1e-6);
    // a section at a loading point always gets its left values; without a
    // concentrated moment they equal the right ones
    EXPECT_EQ(mid.leftXz, mid.xz);
    EXPECT_EQ(mid.leftYz, mid.yz);
    const Moment atS = momentAt(d, r, 0);
    EXPECT_EQ(atS.status, SectionInField);
    EXPECT_EQ(atS.xz, 0);
    const Moment atT = momentAt(d, r, 200);
    EXPECT_EQ(atT.status, SectionInField);
    EXPECT_NEAR(atT.xz, 0, 1e-9);
}

TEST(Moments, ConcentratedMomentOfAnAxialLoadAtADiameter)
{
    // Ka = 1000 at D = 80 on a load at alfa_k = 30: Mx = 40000 cos 30, My = 40000 sin 30.
    ProjectData d = baseShaft(200);
    addGeneric(d, 60, 30, 2000, 0, 1000, 80);
    CalcResults r;
    sCalcGen(d, r);
    const Moment m = momentAt(d, r, 60);
    EXPECT_EQ(m.status, SectionInField);
    EXPECT_NEAR(m.leftXz - m.xz, d.comp(1, 6), 1e-9);
    EXPECT_NEAR(m.leftYz - m.yz, d.comp(1, 7), 1e-9);
    EXPECT_NEAR(d.comp(1, 6), 40000 * std::sqrt(3.0) / 2, 1e-6);
    // just left of the point: the left value; just right: the right value
    EXPECT_NEAR(momentAt(d, r, 60 - 1e-9).xz, m.leftXz, 1e-3);
    EXPECT_NEAR(momentAt(d, r, 60 + 1e-9).xz, m.xz, 1e-3);
}

TEST(Moments, SectionsOutOfTheLoadedField)
{
    // O arrangement with c = 10 conventional; the computed centre of S lies
    // closer to the bearing middle (it carries no axial load in the method:
    // Fa on T), so between the two supports of S only the reaction-centre
    // method is out of field.
    ProjectData d = baseShaft(200);
    d.arrangement = ArrangementO;
    d.coaxialLoad = -500;  // T takes it
    d.bearing(1, 6) = 10;
    d.bearing(2, 6) = 10;
    addGeneric(d, 50, 0, 3000);
    addGeneric(d, 150, 90, 2000);
    CalcResults r;
    sCalcGen(d, r);
    ASSERT_EQ(r.reactionCentresComputed, 1);
    ASSERT_EQ(r.resultSet[cS + kCentresBlock], 0);  // no axial load on S
    EXPECT_EQ(momentAt(d, r, -12).status, SectionOutOfField);
    EXPECT_EQ(momentAt(d, r, -5).status, SectionInField);
    EXPECT_EQ(momentAt(d, r, -5, true).status, SectionOutOfFieldCentres);
    EXPECT_EQ(momentAt(d, r, 215).status, SectionOutOfField);
    // on the support S itself: in field and 0
    const Moment onS = momentAt(d, r, -10);
    EXPECT_EQ(onS.status, SectionInField);
    EXPECT_EQ(onS.xz, 0);
    EXPECT_EQ(onS.yz, 0);
}

TEST(Moments, LeftOverhangFreeEnd)
{
    ProjectData d = baseShaft(200);
    addGeneric(d, -40, 0, 1000, 0, 500, 60);  // Mc = 500 * 30 = 15000
    addGeneric(d, 100, 0, 2000);
    CalcResults r;
    sCalcGen(d, r);
    const Moment end = momentAt(d, r, -40);
    EXPECT_EQ(end.status, SectionInField);
    EXPECT_EQ(end.leftXz, 0);
    EXPECT_NEAR(end.xz, -15000, 1e-9);
    EXPECT_EQ(momentAt(d, r, -41).status, SectionOutOfField);
    // at the support S: the overhang load times its arm, less its couple
    EXPECT_NEAR(momentAt(d, r, 0).xz, 1000 * 40 - 15000, 1e-9);
}

TEST(Moments, RightOverhangLastPointKeepsTheValueToItsLeft)
{
    ProjectData d = baseShaft(200);
    addGeneric(d, 80, 0, 2000);
    addGeneric(d, 260, 0, 1000, 0, 400, 50);  // Mc = 10000
    CalcResults r;
    sCalcGen(d, r);
    const Moment end = momentAt(d, r, 260);
    EXPECT_EQ(end.status, SectionInField);
    EXPECT_EQ(end.leftXz, 0);
    // just left of the free end only the couple of the end load remains
    EXPECT_NEAR(end.xz, 10000, 1e-6);
    EXPECT_EQ(momentAt(d, r, 261).status, SectionOutOfField);
}

TEST(Moments, PointsNumberedInAnyOrderGiveTheSameMoments)
{
    ProjectData d = baseShaft(300);
    d.arrangement = ArrangementSBlocked;
    d.coaxialLoad = 800;
    d.bearing(1, 6) = 12;
    addGeneric(d, -30, 20, 1500, 300, 200, 40);
    addGear(d, LoadCylindricalGear, 120, 200, 150, 120, 20, 12);
    addGeneric(d, 250, 300, 1000, 0, -300, 60);
    addGeneric(d, 340, 45, 700);
    ProjectData shuffled = d;
    // renumber 1 2 3 4 -> 3 1 4 2
    const int to[5] = {0, 3, 1, 4, 2};
    for (int i = 1; i <= 4; ++i) {
        shuffled.loadKind[to[i]] = d.loadKind[i];
        for (int p = 1; p <= 7; ++p) {
            shuffled.param(to[i], p) = d.param(i, p);
            shuffled.comp(to[i], p) = d.comp(i, p);
        }
    }
    CalcResults r1, r2;
    sCalcGen(d, r1);
    sCalcGen(shuffled, r2);
    for (double z : {-30.0, -20.0, 0.0, 60.0, 120.0, 200.0, 250.0, 300.0, 320.0, 340.0}) {
        for (bool centres : {false, true}) {
            const Moment a = momentAt(d, r1, z, centres);
            const Moment b = momentAt(shuffled, r2, z, centres);
            EXPECT_EQ(a.status, b.status) << z;
            EXPECT_NEAR(a.xz, b.xz, 1e-6) << z;
            EXPECT_NEAR(a.yz, b.yz, 1e-6) << z;
            EXPECT_NEAR(a.leftXz, b.leftXz, 1e-6) << z;
            EXPECT_NEAR(a.leftYz, b.leftYz, 1e-6) << z;
        }
    }
}

// The moments at a section by both methods in one call give what the two blocks
// give one after the other, for sections in field, out of field and beyond the
// reaction centres; calculate lists every section of the data set (at most 6).
TEST(Moments, BothMethodsInOneCallAndEverySectionOfACalculation)
{
    std::mt19937 rng(17);
    int withCentres = 0;
    for (int n = 0; n < 60; ++n) {
        ProjectData d = randomShaft(rng);
        CalcResults r;
        try {
            sCalcGen(d, r);
        } catch (const ArithmeticFault&) {
            continue;
        }
        withCentres += r.reactionCentresComputed == 1;
        for (double z : {-1000.0, -d.span / 3, 0.0, d.param(1, 1), d.span / 2, d.span, d.span + 50, 5000.0}) {
            CalcResults seq = r;
            sCalcMf(d, seq, z, kConventionalBlock, kConventionalComp);
            const Integer conventional = seq.sectionStatus;
            if (conventional != SectionOutOfField && r.reactionCentresComputed == 1)
                sCalcMf(d, seq, z, kCentresBlock, kCentresComp);
            const SectionMoments m = sectionMoments(d, r, z);
            EXPECT_EQ(m.z, z);
            EXPECT_EQ(m.conventionalStatus, conventional);
            EXPECT_EQ(m.status, seq.sectionStatus);
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(m.moment[k], seq.moment[k]) << "z " << z << " slot " << k;
            if (conventional != SectionOutOfField && r.reactionCentresComputed == 1) {
                for (int k = 5; k <= 8; ++k)
                    EXPECT_EQ(m.moment[k], seq.moment[k]) << "z " << z << " slot " << k;
            }
        }
    }
    EXPECT_GT(withCentres, 0);

    ProjectData d = baseShaft(200);
    addGeneric(d, 100, 0, 4000);
    for (int count : {0, 3, 6, 9}) {
        d.sectionCount = count;
        for (int s = 1; s <= 6; ++s)
            d.sectionZ[8 + s] = 30.0 * s;
        CalcResults r;
        calculate(d, r);
        ASSERT_EQ(r.sections.size(), static_cast<std::size_t>(std::min(count, 6)));
        EXPECT_FALSE(r.momentFault);
        for (std::size_t s = 0; s < r.sections.size(); ++s)
            EXPECT_EQ(r.sections[s].z, 30.0 * static_cast<double>(s + 1));
    }
}
