// Load resolution, bearing loads, axial loads, lives and reaction centres on hand-checked cases.
#include "CalcFixtures.h"

#include "Numbers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

using namespace lix;
using namespace lix::test;

namespace {

CalcResults run(ProjectData& d)
{
    CalcResults r;
    sCalcGen(d, r);
    return r;
}

double conv(const CalcResults& r, int s) { return r.resultSet[s]; }
double cent(const CalcResults& r, int s) { return r.resultSet[s + kCentresBlock]; }

} // namespace

TEST(PolarConversion, MagnitudeAndDirectionInAllQuadrants)
{
    struct Case {
        double x, y, magnitude, direction;
    } cases[] = {
        {0, 0, 0, 0},
        {0, 5, 5, 90},
        {0, -5, 5, -90},
        {4e-13, -5, 5, -90},  // x rounds to 0 at 12 decimals: the axis itself
        {3, 4, 5, 53.13010235415598},
        {-3, 4, 5, 126.86989764584402},
        {-3, -4, 5, 233.13010235415598},
        {3, -4, 5, -53.13010235415598},
        {-2, 0, 2, 180},
    };
    for (const Case& c : cases) {
        double m = -1, a = -1;
        sPolDeg(c.x, c.y, m, a);
        EXPECT_NEAR(m, c.magnitude, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(a, c.direction, 1e-9) << c.x << "," << c.y;
        EXPECT_GE(a, -90);
        EXPECT_LT(a, 270);
    }
}

// Helical gear between the bearings, worked by hand:
//   Mt = 100 Nm, dm' = 100 mm  ->  Kt = 2000 * 100 / 100 = 2000 N
//   alfa_t' = 20 deg           ->  Kr = 2000 * tan 20 = 727.940 N
//   beta' = 15 deg             ->  Ka = 2000 * tan 15 = 535.898 N, Mx = Ka * 50 = 26794.9 Nmm
//   z = 80 mm, span 200 mm, alfa_k = 0, S axially blocked, c = 0:
//   RTx = (727.940 * 80 + 26794.9) / 200 = 425.151   RSx = 727.940 - 425.151 = 302.790
//   RTy = 2000 * 80 / 200 = 800                     RSy = 1200
//   FrS = 1237.611 at 75.838 deg, FrT = 905.954 at 62.012 deg
//   S takes Ka: Y2 = 0.875 * (535.898 / 10000)^-0.23 = 1.715217
//   FqS = max(1237.611, 0.56 * 1237.611 + 1.715217 * 535.898) = 1612.244
//   LhS = (30000 / 1612.244)^3 * 10^6 / 60000 = 107379 h -> 107400 (4 digits)
//   FqT = FrT (X2 < 1), LhT = 605193 h -> 605200
TEST(GeneralCalculation, HelicalGearBetweenTheBearings)
{
    ProjectData d = baseShaft(200);
    d.arrangement = ArrangementSBlocked;
    d.bearing(1, 8) = 10000;  // C0 of S: Y2 from the axial share
    d.clearanceS = 2;
    addGear(d, LoadCylindricalGear, 80, 0, 100, 100, 20, 15);
    const CalcResults r = run(d);

    EXPECT_NEAR(d.comp(1, 2), 2000, 1e-9);
    EXPECT_NEAR(d.comp(1, 1), 727.9404685324047, 1e-9);
    EXPECT_NEAR(d.comp(1, 3), 535.8983848622454, 1e-9);
    EXPECT_NEAR(d.comp(1, 6), 26794.91924311227, 1e-7);
    EXPECT_NEAR(d.comp(1, 7), 0, 1e-9);
    EXPECT_NEAR(r.totalAxialLoad, 535.8983848622454, 1e-9);

    EXPECT_NEAR(r.reactionComp[1], 302.7896849038815, 1e-8);
    EXPECT_NEAR(r.reactionComp[2], 1200, 1e-8);
    EXPECT_NEAR(r.reactionComp[3], 425.1507836285232, 1e-8);
    EXPECT_NEAR(r.reactionComp[4], 800, 1e-8);
    EXPECT_NEAR(conv(r, FrS), 1237.6112448116298, 1e-8);
    EXPECT_NEAR(conv(r, FrT), 905.9542973130308, 1e-8);
    EXPECT_NEAR(conv(r, alfaS), 75.83846278002747, 1e-9);
    EXPECT_NEAR(conv(r, alfaT), 62.012104136785666, 1e-9);
    EXPECT_NEAR(conv(r, KzS), 535.8983848622454, 1e-9);
    EXPECT_EQ(conv(r, KzT), 0);
    EXPECT_NEAR(conv(r, FaS), 535.8983848622454, 1e-9);
    EXPECT_EQ(conv(r, FaT), 0);
    EXPECT_NEAR(conv(r, Y2S), 1.715217069127025, 1e-9);
    EXPECT_NEAR(conv(r, FqS), 1612.2443541278399, 1e-8);
    EXPECT_NEAR(conv(r, FqT), 905.9542973130308, 1e-8);
    EXPECT_EQ(conv(r, LhS), 107400);
    EXPECT_EQ(conv(r, LhT), 605200);
    // An axial load with S blocked calls for the reaction-centre method.
    EXPECT_EQ(r.reactionCentresComputed, 1);
    EXPECT_TRUE(r.reactionCentresSettled);
}

// Tapered roller pair in O with an external axial load, worked by hand:
//   span 150, c = 10 at both: L' = 170; Kr = 5000 N along y at z = 50, Kz-est = +1000 N
//   RTy = 5000 * 60 / 170 = 1764.706   RSy = 3235.294
//   FiS = 0.5 * 3235.294 / 1.6 = 1011.029   FiT = 0.5 * 1764.706 / 1.6 = 551.471
//   O with Fa > 0: S takes it (J = S); A = 1000 + 551.471 = 1551.471 > FiS
//   -> FaS = 1551.471, FaT = FiT = 551.471
//   FqS = max(3235.294, 0.4 * 3235.294 + 1.6 * 1551.471) = 3776.471
//   FqT = max(1764.706, 0.4 * 1764.706 + 1.6 * 551.471) = 1764.706
//   n = 500: LhS = (50000 / 3776.471)^(10/3) * 10^6 / 30000 = 183017 h -> 183000
//            LhT = (50000 / 1764.706)^(10/3) * 10^6 / 30000 = 2311378 h -> 2311000
TEST(GeneralCalculation, TaperedPairInOWithExternalAxialLoad)
{
    ProjectData d = baseShaft(150);
    d.arrangement = ArrangementO;
    d.obliqueBearings = 1;
    d.speed = 500;
    d.coaxialLoad = 1000;
    const BearingSpec tapered{1, 50000, 0.5, 0.4, 1.6, 10, 40, 0};
    setBearing(d, 1, tapered);
    setBearing(d, 2, tapered);
    addGeneric(d, 50, 90, 5000);
    const CalcResults r = run(d);

    EXPECT_EQ(conv(r, dlS), 10);
    EXPECT_EQ(conv(r, dlT), 10);
    EXPECT_NEAR(r.reactionComp[2], 3235.2941176470586, 1e-8);
    EXPECT_NEAR(r.reactionComp[4], 1764.7058823529412, 1e-8);
    EXPECT_NEAR(conv(r, FiS), 1011.0294117647057, 1e-8);
    EXPECT_NEAR(conv(r, FiT), 551.4705882352941, 1e-8);
    EXPECT_NEAR(conv(r, FaS), 1551.4705882352941, 1e-8);
    EXPECT_NEAR(conv(r, FaT), 551.4705882352941, 1e-8);
    EXPECT_NEAR(conv(r, FqS), 3776.470588235294, 1e-8);
    EXPECT_NEAR(conv(r, FqT), 1764.7058823529412, 1e-8);
    EXPECT_EQ(conv(r, LhS), 183000);
    EXPECT_EQ(conv(r, LhT), 2311000);
    EXPECT_EQ(conv(r, cS), 10);

    // Oblique pairs always get the reaction-centre block; its centres come
    // from each bearing's own Fa/Fr: c = d/2 * Fa / sqrt(Fa^2 + Fr^2).
    ASSERT_EQ(r.reactionCentresComputed, 1);
    EXPECT_TRUE(r.reactionCentresSettled);
    const double expectS = 20 * cent(r, FaS) / std::hypot(cent(r, FaS), cent(r, FrS));
    EXPECT_NEAR(cent(r, cS), expectS, 1e-4);
    EXPECT_EQ(cent(r, dlS), cent(r, cS));
}

// Driving worm, worked by hand:
//   Mt = 20 Nm, d' = 40 -> Kt = 1000 N; beta_m = 80 -> gamma = 10 deg; Eta = 0.8
//   rho = atan(tan 10 / 0.8) - 10 = 2.429754 deg; beta* = 80 - rho = 77.570246
//   Ka = 1000 * tan 77.570246 = 4537.025 N; Kr = tan 20 / cos 10 * 4537.025 = 1676.817 N
TEST(LoadResolution, DrivingWorm)
{
    ProjectData d = baseShaft();
    addGear(d, LoadDrivingWorm, 100, 0, 20, 40, 20, 80, 0.8);
    run(d);
    EXPECT_NEAR(d.comp(1, 2), 1000, 1e-9);
    EXPECT_NEAR(d.comp(1, 3), 4537.025455694167, 1e-7);
    EXPECT_NEAR(d.comp(1, 1), 1676.8168334680636, 1e-7);
}

TEST(LoadResolution, WormKindsFollowTheirFrictionRules)
{
    // The same geometry in the four roles: who drives sets the friction angle
    // and whether it adds to or takes from the helix angle.
    const double Kt = 1000, gammaWorm = 10, eta = 0.8;
    const double toRad = 1 / kDegreesPerRadian;
    struct Case {
        int kind;
        double helix, betaStar;
    };
    const double rhoWormDrives = std::atan(std::tan(gammaWorm * toRad) / eta) / toRad - gammaWorm;
    const double rhoWheelDrives = gammaWorm - std::atan(eta * std::tan(gammaWorm * toRad)) / toRad;
    const Case cases[] = {
        {LoadDrivingWorm, 80, 80 - rhoWormDrives},
        {LoadDrivenWormWheel, 10, 10 + rhoWormDrives},
        {LoadDrivenWorm, 80, 80 + rhoWheelDrives},
        {LoadDrivingWormWheel, 10, 10 - rhoWheelDrives},
        {LoadDrivingWorm, -80, -80 + rhoWormDrives},  // left-hand helix
    };
    for (const Case& c : cases) {
        ProjectData d = baseShaft();
        addGear(d, c.kind, 100, 0, 20, 40, 20, c.helix, eta);
        run(d);
        const double Ka = Kt * std::tan(c.betaStar * toRad);
        const bool worm = c.kind == LoadDrivingWorm || c.kind == LoadDrivenWorm;
        const double Kr = std::tan(20 * toRad) / std::cos(gammaWorm * toRad) * std::fabs(worm ? Ka : Kt);
        EXPECT_NEAR(d.comp(1, 3), Ka, 1e-6 * std::fabs(Ka)) << "kind " << c.kind << " helix " << c.helix;
        EXPECT_NEAR(d.comp(1, 1), Kr, 1e-6 * Kr) << "kind " << c.kind << " helix " << c.helix;
    }
}

TEST(LoadResolution, GearsSpurHelicalAndBevel)
{
    struct Case {
        int kind;
        double Mt, helix, delta, Kr, Ka;
    } cases[] = {
        // spur gear: no axial component
        {LoadCylindricalGear, 100, 0, 0, 727.9404685324047, 0},
        // reversing Mt reverses Kt and Ka but not Kr
        {LoadCylindricalGear, -100, 15, 0, 727.9404685324047, 535.8983848622454},
        // delta of a cylindrical gear is not read
        {LoadCylindricalGear, 100, 0, 40, 727.9404685324047, 0},
        // bevel gear, straight teeth, delta 30: Kr = A cos 30, Ka = A sin 30
        {LoadBevelGear, 100, 0, 30, 630.4149381918093, 363.9702342662023},
    };
    for (const Case& c : cases) {
        ProjectData d = baseShaft();
        addGear(d, c.kind, 100, 0, c.Mt, 100, 20, c.helix, c.delta);
        run(d);
        EXPECT_NEAR(d.comp(1, 2), c.Mt * 20, 1e-9);
        EXPECT_NEAR(d.comp(1, 1), c.Kr, 1e-8) << c.kind << " " << c.Mt;
        EXPECT_NEAR(d.comp(1, 3), c.Mt < 0 ? -c.Ka : c.Ka, 1e-8) << c.kind << " " << c.Mt;
    }
}

TEST(LoadResolution, GenericLoadDirections)
{
    struct Case {
        double alfa, Kr, Kt, direction;
    } cases[] = {
        {30, 1000, 0, 30},
        {30, 0, 1000, 120},                             // Kt alone acts along alfa_k + 90
        {30, -1000, 1000, 30 + 180 + -45},              // Kr < 0: alfa_k + 180 + atan(Kt/Kr)
        {0, -1000, 0, 180},
    };
    for (const Case& c : cases) {
        ProjectData d = baseShaft();
        addGeneric(d, 100, c.alfa, c.Kr, c.Kt);
        run(d);
        const double F = std::hypot(c.Kr, c.Kt);
        EXPECT_NEAR(d.comp(1, 4), F * std::cos(c.direction / kDegreesPerRadian), 1e-8);
        EXPECT_NEAR(d.comp(1, 5), F * std::sin(c.direction / kDegreesPerRadian), 1e-8);
    }
}

TEST(BearingLoads, AxialComponentAtADiameterAlone)
{
    // Kr = Kt = 0, Ka = 1000 at D = 100: only the couple Ka*D/2 = 50000 Nmm,
    // taken as equal and opposite loads of 50000 / 200 = 250 N.
    ProjectData d = baseShaft(200);
    addGeneric(d, 60, 0, 0, 0, 1000, 100);
    const CalcResults r = run(d);
    EXPECT_EQ(r.totalAxialLoad, 1000);
    EXPECT_NEAR(d.comp(1, 6), 50000, 1e-9);
    EXPECT_NEAR(r.reactionComp[3], 250, 1e-9);
    EXPECT_NEAR(r.reactionComp[1], -250, 1e-9);
    EXPECT_NEAR(r.resultSet[FrS], 250, 1e-9);
    EXPECT_NEAR(r.resultSet[FrT], 250, 1e-9);
}

TEST(BearingLoads, OverhangLoadPullsTheFarBearingBack)
{
    ProjectData d = baseShaft(200);
    addGeneric(d, -50, 0, 1000);
    const CalcResults r = run(d);
    EXPECT_NEAR(r.reactionComp[3], -250, 1e-9);  // T: opposite to the load
    EXPECT_NEAR(r.reactionComp[1], 1250, 1e-9);  // S: more than the load
    EXPECT_NEAR(r.resultSet[alfaT], 180, 1e-9);
}

TEST(BearingLoads, SpanLengtheningsByArrangement)
{
    struct Case {
        int arrangement;
        double coaxial, dlS, dlT;
    } cases[] = {
        {ArrangementO, 0, 20, 15},        {ArrangementX, 0, -20, -15},
        {ArrangementSBlocked, 500, 20, 0}, {ArrangementSBlocked, -500, -20, 0},
        {ArrangementSBlocked, 0, 0, 0},    {ArrangementTBlocked, 500, 0, -15},
        {ArrangementTBlocked, -500, 0, 15}, {ArrangementBothFree, 500, 0, 0},
    };
    for (const Case& c : cases) {
        ProjectData d = baseShaft(100);
        d.arrangement = static_cast<Integer>(c.arrangement);
        d.coaxialLoad = c.coaxial;
        d.bearing(1, 6) = 20;
        d.bearing(2, 6) = 15;
        addGeneric(d, 50, 0, 1400);
        const CalcResults r = run(d);
        EXPECT_EQ(r.resultSet[dlS], c.dlS) << c.arrangement << " " << c.coaxial;
        EXPECT_EQ(r.resultSet[dlT], c.dlT) << c.arrangement << " " << c.coaxial;
        // the centre of S at -dlS, of T at span + dlT
        const double L = 100 + c.dlS + c.dlT;
        EXPECT_NEAR(r.reactionComp[3], 1400 * (50 + c.dlS) / L, 1e-9);
    }
}

TEST(AxialLoads, SharesByArrangement)
{
    struct Case {
        int arrangement;
        double Fa, KzS, KzT;
    } cases[] = {
        {ArrangementO, 800, 800, 0},   {ArrangementO, -800, 0, -800},
        {ArrangementX, 800, 0, 800},   {ArrangementX, -800, -800, 0},
        {ArrangementSBlocked, -800, -800, 0}, {ArrangementTBlocked, 800, 0, 800},
        {ArrangementBothFree, 800, 0, 0},
    };
    for (const Case& c : cases) {
        ProjectData d = baseShaft(100);
        d.arrangement = static_cast<Integer>(c.arrangement);
        d.coaxialLoad = c.Fa;
        addGeneric(d, 50, 0, 2000);
        const CalcResults r = run(d);
        EXPECT_EQ(r.resultSet[KzS], c.KzS) << c.arrangement << " " << c.Fa;
        EXPECT_EQ(r.resultSet[KzT], c.KzT) << c.arrangement << " " << c.Fa;
        EXPECT_EQ(r.resultSet[FaS], std::fabs(c.KzS));
        EXPECT_EQ(r.resultSet[FaT], std::fabs(c.KzT));
        // both bearings free: no reaction-centre block, the reports ask for an axial bearing
        EXPECT_EQ(r.reactionCentresComputed, c.arrangement == ArrangementBothFree ? 0 : 1);
    }
}

TEST(AxialLoads, ObliquePairInducedForces)
{
    // Radial loads 2000 (S) and 1000 (T); Z = 0.5, Y2 = 1.25 -> FiS = 800, FiT = 400.
    struct Case {
        int arrangement;
        double Fa, FaS, FaT;
    } cases[] = {
        {ArrangementO, 0, 800, 800},      // no external load: both carry the larger induced force
        {ArrangementO, 300, 800, 500},    // S takes Fa, |Fa| + FiT = 700 <= FiS: FaS = FiS, FaT = FiS - |Fa|
        {ArrangementO, 600, 1000, 400},   // 600 + 400 > 800: FaS = 1000, FaT = FiT
        {ArrangementO, -300, 800, 1100},  // T takes it: A = 300 + 800 > 400
        {ArrangementX, 300, 800, 1100},
    };
    for (const Case& c : cases) {
        ProjectData d = baseShaft(300);
        d.arrangement = static_cast<Integer>(c.arrangement);
        d.obliqueBearings = 1;
        d.coaxialLoad = c.Fa;
        const BearingSpec ang{0, 40000, 0.5, 0.4, 1.25, 0, 40, 0};
        setBearing(d, 1, ang);
        setBearing(d, 2, ang);
        addGeneric(d, 100, 90, 3000);
        const CalcResults r = run(d);
        EXPECT_NEAR(r.resultSet[FiS], 800, 1e-9);
        EXPECT_NEAR(r.resultSet[FiT], 400, 1e-9);
        EXPECT_NEAR(r.resultSet[FaS], c.FaS, 1e-9) << c.arrangement << " " << c.Fa;
        EXPECT_NEAR(r.resultSet[FaT], c.FaT, 1e-9) << c.arrangement << " " << c.Fa;
        // an oblique pair gets the reaction-centre block even without axial load
        EXPECT_EQ(r.reactionCentresComputed, 1);
    }
}

TEST(Lives, EquivalentLoadFactorsAndRounding)
{
    // 6000 N in the middle: FrS = FrT = 3000 N, ball bearings, C = 30000, n = 1000.
    ProjectData d = baseShaft(200);
    addGeneric(d, 100, 0, 6000);
    CalcResults r = run(d);
    EXPECT_EQ(r.resultSet[FqS], 3000);  // X2 < 1 and Fa = 0: Fq = Fr
    EXPECT_EQ(r.resultSet[LhS], 16670);  // 16666.7 h, four significant digits
    d.comp(1, 1) = 12000;
    r = run(d);
    EXPECT_EQ(r.resultSet[LhS], 2083);  // 2083.33 h, whole hours
    // a roller bearing uses the exponent 10/3: (30000/6000)^(10/3) * 10^6 / 60000 = 3562.4
    d.bearing(1, 1) = 1;
    r = run(d);
    EXPECT_EQ(r.resultSet[LhS], 3562);
}

TEST(Lives, Y2FromC0ByClearanceClass)
{
    struct Case {
        int clearance;
        double Y2;
    } cases[] = {
        {0, 0.875 * std::pow(0.1, -0.23)}, {2, 0.875 * std::pow(0.1, -0.23)},
        {3, 0.88 * std::pow(0.1, -0.19)},  {4, 0.92 * std::pow(0.1, -0.12)},
    };
    for (const Case& c : cases) {
        ProjectData d = baseShaft(200);
        d.arrangement = ArrangementSBlocked;
        d.clearanceS = static_cast<Integer>(c.clearance);
        d.bearing(1, 8) = 10000;
        d.bearing(2, 8) = 10000;
        d.coaxialLoad = 1000;
        addGeneric(d, 100, 0, 6000);
        const CalcResults r = run(d);
        EXPECT_NEAR(r.resultSet[Y2S], c.Y2, 1e-12) << c.clearance;
        EXPECT_EQ(r.resultSet[Y2T], 0);  // T takes no axial share: no Y2 computed
    }
    EXPECT_NEAR(0.875 * std::pow(0.1, -0.23), 1.486, 5e-4);
}

TEST(Lives, UnloadedBearingHasUnlimitedLife)
{
    // A load standing exactly over S leaves T without any load.
    ProjectData d = baseShaft(200);
    addGeneric(d, 0, 0, 5000);
    const CalcResults r = run(d);
    EXPECT_EQ(r.resultSet[FqT], 0);
    EXPECT_EQ(r.resultSet[LhT], kUnlimitedLife);
    EXPECT_EQ(r.resultSet[FrS], 5000);
    EXPECT_EQ(r.resultSet[LhS], fq0(std::pow(30000.0 / 5000, 3) * 1000000 / 60000));
}

TEST(PlainBearings, OnlyTheRadialLoadsAreComputed)
{
    ProjectData d = baseShaft(200);
    d.arrangement = ArrangementPlain;
    d.bearingName[5] = "previous line";
    d.coaxialLoad = 700;
    addGeneric(d, 50, 90, 4000, 0, 300);
    const CalcResults r = run(d);
    for (int s = 1; s <= 38; ++s) {
        if (s >= FrS && s <= alfaT)
            EXPECT_NE(r.resultSet[s], 0) << s;
        else
            EXPECT_EQ(r.resultSet[s], 0) << s;
    }
    EXPECT_NEAR(r.resultSet[FrS], 3000, 1e-9);
    EXPECT_NEAR(r.resultSet[alfaS], 90, 1e-9);
    EXPECT_EQ(r.totalAxialLoad, 1000);
    EXPECT_EQ(r.reactionCentresComputed, 0);
    EXPECT_EQ(d.bearingName[5], "previous line");  // the description lines are left alone
}

TEST(Description, LinesOfBothBearings)
{
    struct Case {
        int oblique;
        double rollerS, rollerT;
        const char* nameS;
        const char* lineS;
        const char* lineT;
    } cases[] = {
        {0, 0, 1, "6208", "Cuscinetto  S  a sfere:  6208", "Cuscinetto  T  a rulli:  NU2208"},
        {1, 1, 1, "6208", "Cuscinetto  S  a rulli conici:  6208", "Cuscinetto  T  a rulli conici:  NU2208"},
        {1, 0, 0, "", "Cuscinetto  S  obliquo ad una corona di sfere:  ",
         "Cuscinetto  T  obliquo ad una corona di sfere:  NU2208"},
    };
    for (const Case& c : cases) {
        ProjectData d = baseShaft(200);
        d.obliqueBearings = static_cast<Integer>(c.oblique);
        d.bearing(1, 1) = c.rollerS;
        d.bearing(2, 1) = c.rollerT;
        d.bearing(1, 5) = d.bearing(2, 5) = 1.5;
        d.bearingName[1] = c.nameS;
        d.bearingName[2] = "NU2208";
        addGeneric(d, 50, 0, 1000);
        run(d);
        EXPECT_EQ(d.bearingName[3], "S");
        EXPECT_EQ(d.bearingName[4], "T");
        EXPECT_EQ(d.bearingName[5], c.lineS);
        EXPECT_EQ(d.bearingName[6], c.lineT);
    }
}

TEST(ReactionCentres, ShiftFromEachBearingsOwnLoad)
{
    // S blocked, Fa = 1000 on S. S: c = d/2 * Fa / sqrt(Fa^2 + Fr^2) at the settled loads.
    // T carries no axial load, so its computed shift is 0.
    ProjectData d = baseShaft(200);
    d.arrangement = ArrangementSBlocked;
    d.coaxialLoad = 1000;
    d.bearing(1, 7) = 60;
    d.bearing(2, 6) = 7;  // given c of T: not used by the computed centres
    addGeneric(d, 120, 0, 3000);
    const CalcResults r = run(d);
    ASSERT_EQ(r.reactionCentresComputed, 1);
    EXPECT_TRUE(r.reactionCentresSettled);
    EXPECT_EQ(cent(r, cT), 0);
    EXPECT_NEAR(cent(r, cS), 30 * 1000 / std::hypot(1000.0, cent(r, FrS)), 1e-4);
    EXPECT_EQ(cent(r, dlS), cent(r, cS));  // S blocked with Fa > 0: shifted outward
    EXPECT_EQ(cent(r, dlT), 0);
    EXPECT_NEAR(cent(r, FrT), 3000 * (120 + cent(r, cS)) / (200 + cent(r, cS)), 1e-6);
    EXPECT_EQ(cent(r, Y2S), 0);
    EXPECT_EQ(conv(r, cT), 7);
}

TEST(ReactionCentres, UnloadedBearingKeepsItsGivenShift)
{
    // Load over S: T has Fr < 0.1 N and keeps its catalogue c.
    ProjectData d = baseShaft(200);
    d.arrangement = ArrangementTBlocked;
    d.coaxialLoad = 500;
    d.bearing(2, 6) = 4;
    addGeneric(d, 0, 0, 3000);
    const CalcResults r = run(d);
    ASSERT_EQ(r.reactionCentresComputed, 1);
    EXPECT_EQ(cent(r, cT), 4);
    EXPECT_EQ(cent(r, LhT), kUnlimitedLife);
}

TEST(ReactionCentres, IterationThatDoesNotSettleStopsWithTheLastValues)
{
    // X arrangement, S takes Fa = 1000 N, seat of S 198 mm on a 100 mm span,
    // 2000 N at z = 94.2. The load on S is 2000 * 5.8 / (100 - cS) and
    // cS = 99 / sqrt(1 + (11.6 / (100 - cS))^2): the loop gain at the fixed
    // point is about -1.5, so the shift swings between about 16.3 and 98.1 mm
    // for ever.
    ProjectData d = baseShaft(100);
    d.arrangement = ArrangementX;
    d.coaxialLoad = -1000;
    d.bearing(1, 7) = 198;
    addGeneric(d, 94.2, 0, 2000);
    const CalcResults r = run(d);
    ASSERT_EQ(r.reactionCentresComputed, 1);
    EXPECT_FALSE(r.reactionCentresSettled);
    // The last iteration stands: one of the two shifts of the cycle, and the
    // loads of the shaft on those very centres.
    const double c = cent(r, cS);
    EXPECT_TRUE(std::fabs(c - 16.3095) < 1e-3 || std::fabs(c - 98.0625) < 1e-3) << c;
    EXPECT_EQ(cent(r, dlS), -c);
    EXPECT_NEAR(r.reactionComp[5], 2000 * 5.8 / (100 - c), 1e-6);
    EXPECT_GT(cent(r, LhS), 0);
    EXPECT_GT(conv(r, LhS), 0);
}

TEST(ReactionCentres, NotComputedWithoutAxialLoadOrWithBothBearingsFree)
{
    for (int arrangement : {ArrangementO, ArrangementX, ArrangementSBlocked, ArrangementBothFree}) {
        ProjectData d = baseShaft(200);
        d.arrangement = static_cast<Integer>(arrangement);
        d.coaxialLoad = arrangement == ArrangementBothFree ? 900 : 0;
        addGeneric(d, 70, 10, 3000);
        const CalcResults r = run(d);
        EXPECT_EQ(r.reactionCentresComputed, 0) << arrangement;
        for (int s = 21; s <= 38; ++s)
            EXPECT_EQ(r.resultSet[s], 0) << arrangement << " slot " << s;
    }
}

TEST(Faults, ZeroGearDiameterLeavesEverythingAsItWas)
{
    ProjectData d = baseShaft(200);
    addGeneric(d, 30, 0, 1000);
    addGear(d, LoadCylindricalGear, 80, 0, 100, 0, 20, 15);  // D = 0
    d.bearingName[5] = "old line";
    CalcResults r;
    r.resultSet[LhS] = 1234;
    r.moment[3] = 99;
    const ProjectData before = d;
    const CalcResults resultsBefore = r;
    EXPECT_THROW(sCalcGen(d, r), ArithmeticFault);
    std::string why;
    EXPECT_TRUE(sameData(d, before, &why)) << why;
    EXPECT_TRUE(sameResults(r, resultsBefore));
}

TEST(Faults, OtherDivisionsByZero)
{
    struct Case {
        const char* what;
        void (*spoil)(ProjectData&);
    } cases[] = {
        {"span cancelled by the shifts", [](ProjectData& d) { d.arrangement = ArrangementX;
             d.bearing(1, 6) = 100; d.bearing(2, 6) = 100; }},
        {"speed 0", [](ProjectData& d) { d.speed = 0; }},
        {"oblique pair with Y2 = 0", [](ProjectData& d) { d.obliqueBearings = 1; d.bearing(1, 5) = 0; }},
        {"worm with efficiency 0", [](ProjectData& d) { addGear(d, LoadDrivingWorm, 10, 0, 10, 40, 20, 80, 0); }},
        {"overflowing load", [](ProjectData& d) { d.comp(1, 1) = 1e308; d.comp(1, 2) = 1e308; }},
        {"loading point count above 6", [](ProjectData& d) { d.loadCount = 7; }},
        {"complete data set without loading points", [](ProjectData& d) { d.loadCount = 0; d.dataComplete = 1; }},
        {"negative loading point count", [](ProjectData& d) { d.loadCount = -1; }},
    };
    for (const Case& c : cases) {
        ProjectData d = baseShaft(200);
        d.bearing(1, 5) = d.bearing(2, 5) = 1.5;
        d.bearing(1, 3) = d.bearing(2, 3) = 0.5;
        addGeneric(d, 50, 0, 1000);
        c.spoil(d);
        const ProjectData before = d;
        CalcResults r;
        EXPECT_THROW(sCalcGen(d, r), ArithmeticFault) << c.what;
        EXPECT_TRUE(sameData(d, before)) << c.what;
    }
}

TEST(Faults, CallersFloatingPointFlagsAreKept)
{
    ProjectData d = baseShaft(200);
    addGeneric(d, 50, 0, 1000);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT);
    CalcResults r;
    sCalcGen(d, r);
    EXPECT_TRUE(std::fetestexcept(FE_INEXACT));
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
    std::feclearexcept(FE_ALL_EXCEPT);
}
