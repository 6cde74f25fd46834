// Data sets of the report tests: each one exercises a group of the report's row conditions.
#include "ReportFixtures.h"

namespace lix::testdata {

namespace {

struct Load {
    int kind;
    double k, alfa, Mt, D, p5, p6, p7;  // abscissa, angle, torque, diameter, pressure, helix, delta/Eta
    double Kr, Kt, Ka;                  // given components (generic loads)
};

// Copies the seven parameters into param(i, 1) to param(i, 7) in field order and the three
// components into comp(i, 1) to comp(i, 3). A nonzero kind sets hasGearLoads, but a zero kind
// never clears it. So once an earlier gear load has set the flag, later generic loads leave it
// set.
void setLoad(ProjectData& d, int i, const Load& l)
{
    d.loadKind[i] = static_cast<Integer>(l.kind);
    // The array lets the 1-based slot number n pick the field at n - 1. For example, slot 4 takes
    // D.
    const double p[7] = {l.k, l.alfa, l.Mt, l.D, l.p5, l.p6, l.p7};
    for (int n = 1; n <= 7; ++n)
        d.param(i, n) = p[n - 1];
    d.comp(i, 1) = l.Kr;
    d.comp(i, 2) = l.Kt;
    d.comp(i, 3) = l.Ka;
    if (l.kind != 0)
        d.hasGearLoads = 1;
}

// A generic load has kind 0 and gives its components directly. dKa goes into the D slot, param 4,
// while Mt and p5 to p7 stay zero. For example, generic(50, 0, 1000, 0, 200, 80) gives Kr 1000, Ka
// 200 and param(i, 4) = 80.
Load generic(double k, double alfa, double Kr, double Kt, double Ka, double dKa = 0)
{
    return Load{0, k, alfa, 0, dKa, 0, 0, 0, Kr, Kt, Ka};
}

// A gear load gives only the parameters. Its components Kr, Kt and Ka are left at zero.
Load gear(int kind, double k, double alfa, double Mt, double D, double p5, double p6, double p7)
{
    return Load{kind, k, alfa, Mt, D, p5, p6, p7, 0, 0, 0};
}

// The fields follow the order of the slots bearing(b, 1) to bearing(b, 8) that setBearing fills.
struct Bearing {
    double roller, C, Y1orZ, X2, Y2, c, d, C0;
};

// Slot s takes the s-th field, so roller goes to slot 1 and C0 to slot 8. The name is stored even
// when it is empty.
void setBearing(ProjectData& d, int b, const Bearing& br, const std::string& name)
{
    const double v[8] = {br.roller, br.C, br.Y1orZ, br.X2, br.Y2, br.c, br.d, br.C0};
    for (int s = 1; s <= 8; ++s)
        d.bearing(b, s) = v[s - 1];
    d.bearingName[b] = name;
}

// Marks geometry, loads and bearings as done and sets the format marker and dataComplete. The
// report then sees a finished data set. The callers add loads, bearings and sections afterwards.
ProjectData base(int arrangement, int loadCount, double span, double speed, double coaxial)
{
    ProjectData d;
    d.arrangement = static_cast<Integer>(arrangement);
    d.arrangementText = arrangementTextOf(arrangement);
    d.loadCount = static_cast<Integer>(loadCount);
    d.span = span;
    d.speed = speed;
    d.coaxialLoad = coaxial;
    d.geometryDone = d.loadsDone = d.bearingsDone = 1;
    d.formatMarker = kFormatMarker;
    d.dataComplete = 1;
    return d;
}

// The pre-increment puts the first value at sectionZ[9], not sectionZ[8]. For example, {50, 100,
// 250} fills sectionZ[9] to sectionZ[11] and sets sectionCount to 3. An empty list sets the count
// to 0.
void setSections(ProjectData& d, std::initializer_list<double> z)
{
    int s = 0;
    for (double v : z)
        d.sectionZ[8 + ++s] = v;
    d.sectionCount = static_cast<Integer>(s);
}

// The count follows index2: setVariable(d, 2, 4, ...) gives 2 and setVariable(d, 2, 0, ...) gives
// 1. angleStep is always 10.
void setVariable(ProjectData& d, int index1, int index2, double ratio, double life, int rotation)
{
    d.variableCount = static_cast<Integer>(index2 != 0 ? 2 : 1);
    d.variableIndex1 = static_cast<Integer>(index1);
    d.variableIndex2 = static_cast<Integer>(index2);
    d.variableRatio = ratio;
    d.requiredLife = life;
    d.baseRotation = static_cast<Integer>(rotation);
    d.angleStep = 10;
}

// Two fixtures share this bearing. variableOnePoint spells out the same values except C0, which it
// sets to 0.
const Bearing kDeepGroove{0, 30000, 0, 0.56, 1.5, 0, 40, 20000};

} // namespace

ProjectData plainBearings()
{
    // No bearings are set here, so every bearing slot keeps the value a default ProjectData holds.
    ProjectData d = base(ArrangementPlain, 2, 200, 1500, 300);
    d.sigla = "Albero di prova con cuscinetti radenti, due carichi generici e tre sezioni per i momenti flettenti";
    setLoad(d, 1, generic(50, 0, 1000, 0, 200, 80));
    setLoad(d, 2, generic(150, 90, 2000, 500, 0));
    setSections(d, {50, 100, 250});
    return d;
}

ProjectData deepGrooveBlocked()
{
    ProjectData d = base(ArrangementSBlocked, 3, 200, 1000, 0);
    d.sigla = "Riduttore a ingranaggi - S bloccato";
    setLoad(d, 1, gear(LoadCylindricalGear, 60, 30, 150, 120, 20, 15, 0));
    setLoad(d, 2, gear(LoadBevelGear, 140, 200, -80, 90, 20, 0, 30));
    setLoad(d, 3, generic(250, -45, 800, 0, -100));
    setBearing(d, 1, kDeepGroove, "6208");
    // An unnamed T bearing whose d and C0 slots are 0.
    setBearing(d, 2, Bearing{0, 25000, 0, 0.56, 1.6, 0, 0, 0}, "");
    d.clearanceS = 3;
    d.clearanceT = 0;
    d.bearingKindS = BearingDeepGrooveBall;
    d.bearingKindT = BearingOtherBall;
    return d;
}

ProjectData obliquePairInO()
{
    ProjectData d = base(ArrangementO, 5, 300, 750, 500);
    d.sigla = "Coppia di cuscinetti a rulli conici ad O";
    d.obliqueBearings = 1;
    setLoad(d, 1, gear(LoadDrivingWorm, 20, 90, 40, 50, 20, 80, 0.7));
    setLoad(d, 2, gear(LoadDrivenWormWheel, 100, 270, -300, 250, 20, 10, 0.7));
    setLoad(d, 3, generic(150, 180, 1500, 0, 400, 100));
    setLoad(d, 4, gear(LoadDrivenWorm, 200, 0, 30, 50, 20, -80, 0.6));
    setLoad(d, 5, gear(LoadDrivingWormWheel, 260, 45, 200, 240, 20, -10, 0.6));
    setBearing(d, 1, Bearing{1, 60000, 0.5, 0.4, 1.6, 15, 50, 0}, "30210");
    setBearing(d, 2, Bearing{1, 50000, 0.5, 0.4, 1.6, 12, 45, 80000}, "30209");
    d.clearanceS = 2;
    d.clearanceT = 4;
    d.bearingKindS = d.bearingKindT = BearingTaperedRoller;
    setSections(d, {-30, -14, 150, 220});
    return d;
}

ProjectData bothFreeNegativeThrust()
{
    ProjectData d = base(ArrangementBothFree, 2, 200, 1200, -1200);
    d.sigla = "Cuscinetti liberi assialmente";
    setLoad(d, 1, generic(100, 0, 0, 0, -300));
    setLoad(d, 2, generic(200, 60, 3000, 0, 0));
    setBearing(d, 1, kDeepGroove, "6208");
    setBearing(d, 2, Bearing{1, 40000, 0, 0.4, 0, 0, 45, 0}, "NU209");
    d.clearanceS = 2;
    d.bearingKindS = BearingDeepGrooveBall;
    d.bearingKindT = BearingCylindricalRoller;
    return d;
}

ProjectData variableOnePoint()
{
    ProjectData d = base(ArrangementSBlocked, 2, 200, 1000, 0);
    d.sigla = "Carico variabile su un punto";
    setLoad(d, 1, generic(80, 0, 2000, 0, 0));
    setLoad(d, 2, generic(160, 0, 0, 0, 0));
    setBearing(d, 1, Bearing{0, 30000, 0, 0.56, 1.5, 0, 40, 0}, "6208");
    setBearing(d, 2, Bearing{0, 3000000, 0, 0.56, 1.5, 0, 40, 0}, "grande");
    d.bearingKindS = d.bearingKindT = BearingOtherBall;
    setVariable(d, 2, 0, 0, 5000, 1);
    return d;
}

ProjectData variableTwoPoints()
{
    ProjectData d = base(ArrangementTBlocked, 4, 240, 1000, 0);
    d.sigla = "Due carichi variabili";
    setLoad(d, 1, gear(LoadCylindricalGear, 40, 0, 100, 100, 20, 0, 0));
    setLoad(d, 2, generic(90, 0, 0, 0, 0));
    setLoad(d, 3, generic(150, 120, 1000, 200, 0));
    setLoad(d, 4, generic(200, 0, 0, 0, 0));
    setBearing(d, 1, Bearing{0, 35000, 0, 0.56, 1.4, 0, 45, 0}, "6209");
    setBearing(d, 2, Bearing{1, 45000, 0, 1, 0, 0, 50, 0}, "NU210");
    d.bearingKindS = BearingOtherBall;
    d.bearingKindT = BearingCylindricalRoller;
    setVariable(d, 2, 4, 0.5, 8000, 2);
    return d;
}

ProjectData variableUnreachable()
{
    // Only the required life changes, so loads, bearings and the variable-load setup stay as in
    // variableOnePoint.
    ProjectData d = variableOnePoint();
    d.requiredLife = 1e9;
    return d;
}

ProjectData sixSectionsAtPoints()
{
    ProjectData d = base(ArrangementO, 6, 300, 1000, 0);
    d.sigla = "Sei sezioni sui punti di carico";
    d.obliqueBearings = 1;
    // Load i sits at k = 40·i with angle 30·i, Kr = 40000 + 4000·i, Ka = ±150 and D = 60. Ka is
    // positive for odd i and negative for even i. For example, i = 1 gives k 40, angle 30, Kr
    // 44000, Ka 150, and i = 2 gives k 80, angle 60, Kr 48000, Ka -150.
    for (int i = 1; i <= 6; ++i)
        setLoad(d, i, generic(40.0 * i, 30.0 * i, 40000.0 + 4000 * i, 0, 150.0 * (i % 2 == 0 ? -1 : 1), 60));
    setBearing(d, 1, Bearing{1, 60000, 0.5, 0.4, 1.6, 15, 50, 0}, "30210");
    setBearing(d, 2, Bearing{1, 60000, 0.5, 0.4, 1.6, 15, 50, 0}, "30210");
    d.bearingKindS = d.bearingKindT = BearingTaperedRoller;
    setSections(d, {40, 80, 120, 160, 200, 240});
    return d;
}

// Holds factory functions, not built data, so each make() call returns a fresh ProjectData. The
// names form the golden file and PNG names.
std::vector<NamedData> goldenDataSets()
{
    return {
        {"plain_bearings", plainBearings},
        {"deep_groove_blocked", deepGrooveBlocked},
        {"oblique_pair_in_o", obliquePairInO},
        {"both_free_negative_thrust", bothFreeNegativeThrust},
        {"variable_one_point", variableOnePoint},
        {"variable_two_points", variableTwoPoints},
        {"six_sections_at_points", sixSectionsAtPoints},
        {"variable_unreachable", variableUnreachable},
    };
}

} // namespace lix::testdata
