// The example data files of examples/, built as the data entry would leave them.
#include "Examples.h"

#include "DataFile.h"
#include "ProjectData.h"

#include <stdexcept>

namespace lix {

namespace {

// Returns a data set whose three entry flags are all 1, so the file reads as fully entered. It
// also holds the load count, span, speed, coaxial load and sigla, and carries kFormatMarker so
// readers take the stored kinds and arrangement text as written. The other helpers then fill the
// points and bearings; loadCount must match the number of points they fill.
ProjectData general(int loadCount, double span, double speed, double coaxialLoad, const char* sigla)
{
    ProjectData d;
    d.geometryDone = 1;
    d.loadsDone = 1;
    d.bearingsDone = 1;
    // The count is narrowed to the file's Integer type, as are the kind and arrangement codes set
    // by the helpers below.
    d.loadCount = static_cast<Integer>(loadCount);
    d.span = span;
    d.speed = speed;
    d.coaxialLoad = coaxialLoad;
    d.sigla = sigla;
    // Without the marker a reader treats the file as the older format and rebuilds the kinds and
    // arrangement text; olderFormat clears it on purpose.
    d.formatMarker = kFormatMarker;
    return d;
}

// Gear, worm or worm wheel: torque, diameter, pressure angle, helix angle and
// (bevel gear) pitch cone angle or (worm pair) efficiency.
void gear(ProjectData& d, int i, LoadKind kind, double k, double alfaK, double mt, double diameter,
          double pressureAngle, double helixAngle, double slot7)
{
    // A gear point fills all seven parameter slots in the order of the list above and leaves its
    // comp slots untouched.
    d.loadKind[i] = static_cast<Integer>(kind);
    d.param(i, 1) = k;
    d.param(i, 2) = alfaK;
    d.param(i, 3) = mt;
    d.param(i, 4) = diameter;
    d.param(i, 5) = pressureAngle;
    d.param(i, 6) = helixAngle;
    d.param(i, 7) = slot7;
}

// A generic load uses parameter slots 1, 2 and 4, leaving slot 3 untouched. Its radial, tangential
// and axial components go straight into comp slots 1 to 3, where a gear's forces would otherwise
// be derived.
void generic(ProjectData& d, int i, double k, double alfaK, double kr, double kt, double ka, double dKa)
{
    d.loadKind[i] = LoadGeneric;
    d.param(i, 1) = k;
    d.param(i, 2) = alfaK;
    // Slot 4 holds the diameter at which the axial load acts, which gives it a couple; a dKa of 0
    // gives none.
    d.param(i, 4) = dKa;
    d.comp(i, 1) = kr;
    d.comp(i, 2) = kt;
    d.comp(i, 3) = ka;
}

// A variable-load point: only its abscissa is entered.
void variablePoint(ProjectData& d, int i, double k)
{
    // Only the kind and the abscissa are set; angle and components stay as in the fresh data set.
    d.loadKind[i] = LoadGeneric;
    d.param(i, 1) = k;
}

// The fields follow the order of the eight bearing slots, so a brace initializer reads like a
// bearing row of the file.
struct Bearing {
    const char* name;
    double roller, c, y1OrZ, x2, y2, shift, bore, c0;
};

// Copies the struct field by field into slots 1 to 8 of bearing b, together with its name.
void bearing(ProjectData& d, int b, const Bearing& v)
{
    d.bearingName[b] = v.name;
    d.bearing(b, 1) = v.roller;
    d.bearing(b, 2) = v.c;
    d.bearing(b, 3) = v.y1OrZ;
    d.bearing(b, 4) = v.x2;
    d.bearing(b, 5) = v.y2;
    d.bearing(b, 6) = v.shift;
    d.bearing(b, 7) = v.bore;
    d.bearing(b, 8) = v.c0;
}

// The text comes from arrangementTextOf for the same code, so the written file carries the text a
// reader would otherwise have to derive.
void arrangement(ProjectData& d, Arrangement a, int oblique, BearingKind s, BearingKind t)
{
    d.arrangement = static_cast<Integer>(a);
    d.arrangementText = arrangementTextOf(a);
    d.obliqueBearings = static_cast<Integer>(oblique);
    d.bearingKindS = static_cast<Integer>(s);
    d.bearingKindT = static_cast<Integer>(t);
}

void sections(ProjectData& d, std::initializer_list<double> z)
{
    // The count is reset before the loop and grows with each value, so it ends equal to the number
    // of abscissae given.
    d.sectionCount = 0;
    // Section abscissae start at slot 9 of sectionZ; the first value goes to slot 9, the second to
    // 10, and so on.
    for (double v : z)
        d.sectionZ[9 + d.sectionCount++] = v;
}

// Run this after every point is set. The flag becomes 1 as soon as any of the first loadCount
// points is not generic, and stays 0 when all are generic.
void markGearLoads(ProjectData& d)
{
    d.hasGearLoads = 0;
    for (int i = 1; i <= d.loadCount; ++i)
        if (d.loadKind[i] != LoadGeneric)
            d.hasGearLoads = 1;
}

std::string text(const ProjectData& d)
{
    std::string t;
    // Completeness item 0 is written, as in a data file on disk.
    const FileResult r = formatDataText(d, 0, t);
    // A text the file cannot carry makes the writer fail; the message is rethrown so that
    // make_examples reports it and stops.
    if (!r.ok)
        throw std::runtime_error(r.message);
    return t;
}

// Replaces line n (1-based) of a CR LF text.
std::string replaceLine(const std::string& t, int n, const std::string& line)
{
    // Starts at offset 0 and skips one CR LF per earlier line; for n = 3, begin ends just past the
    // second CR LF.
    std::size_t begin = 0;
    for (int i = 1; i < n; ++i)
        begin = t.find("\r\n", begin) + 2;
    // The old line's CR LF is kept, because the suffix starts at it.
    const std::size_t end = t.find("\r\n", begin);
    return t.substr(0, begin) + line + t.substr(end);
}

ExampleFile helicalBevelTaperedO()
{
    // Two points: the pinion and the wheel.
    ProjectData d = general(2, 180, 1450, 0, "Riduttore conico-cilindrico, albero intermedio (ßm' 15°, 35°)");
    // Helical pinion, driving; bevel wheel, driven; same torque on the shaft.
    gear(d, 1, LoadCylindricalGear, 55, 30, 150, 62.5, 20.65, -15, 0);
    // Torque −150 against the pinion's +150, so the shaft passes the same torque from one gear to
    // the other.
    gear(d, 2, LoadBevelGear, 140, 210, -150, 164, 20, 35, 68.2);
    markGearLoads(d);
    arrangement(d, ArrangementO, 1, BearingTaperedRoller, BearingTaperedRoller);
    bearing(d, 1, {"30207 J2/Q", 1, 61600, 0.5, 0.4, 1.6, 5.9, 35, 0});
    bearing(d, 2, {"30208 J2/Q", 1, 72100, 0.5, 0.4, 1.6, 6.6, 40, 0});
    // The two sections sit at the gear abscissae 55 and 140.
    sections(d, {55, 140});
    return {"helical_bevel_tapered_O.lix",
            "intermediate shaft of a bevel-helical reducer: helical pinion and bevel wheel on tapered roller "
            "bearings in O arrangement (Z, c shifts), moments at both gears",
            text(d)};
}

ExampleFile wormAngularContact()
{
    // One point only: the worm.
    ProjectData d = general(1, 210, 1440, 0, "Vite senza fine motrice - coppia di obliqui a sfere 7306 BECBP ad X");
    // Right-hand worm, lead angle 11.31°: mean helix angle 90 - 11.31.
    gear(d, 1, LoadDrivingWorm, 105, 0, 35, 40, 20, -78.69, 0.82);
    markGearLoads(d);
    arrangement(d, ArrangementX, 1, BearingAngularContactBall, BearingAngularContactBall);
    // One Bearing value is copied into both bearing slots, so the two bearings are identical.
    const Bearing b{"7306 BECBP", 0, 42300, 0.5, 0.35, 0.57, 17.5, 30, 0};
    bearing(d, 1, b);
    bearing(d, 2, b);
    return {"worm_angular_contact.lix",
            "driving worm shaft on a pair of angular-contact ball bearings 7306 BECBP in X arrangement",
            text(d)};
}

ExampleFile genericDeepGroove()
{
    // Three generic points and a coaxial load of 800.
    ProjectData d = general(3, 260, 960, 800, "Albero con puleggia a sbalzo e carichi generici, S bloccato");
    // Abscissa −60 puts the pulley left of the origin, on the overhang.
    generic(d, 1, -60, 270, 4200, 0, 0, 0);      // belt pull on the overhung pulley
    generic(d, 2, 110, 45, 6500, 1800, -1200, 180);
    generic(d, 3, 200, 180, 2500, 0, 0, 0);
    // All three points are generic, so hasGearLoads ends at 0.
    markGearLoads(d);
    arrangement(d, ArrangementSBlocked, 0, BearingDeepGrooveBall, BearingDeepGrooveBall);
    bearing(d, 1, {"6308-2Z/C3", 0, 42300, 0, 0.46, 0, 0, 40, 24000});
    bearing(d, 2, {"6208", 0, 32500, 0, 0.56, 0, 0, 40, 19000});
    // Classes 3 and 2 lie inside 2 to 4, the range the readers keep as given.
    d.clearanceS = 3;
    d.clearanceT = 2;
    sections(d, {-30, 110, 160});  // 110 is the abscissa of point 2
    return {"generic_deep_groove.lix",
            "generic loads (overhung pulley, axial load) on deep-groove ball bearings with C0 and clearance "
            "classes C3/normal; three moment sections, one exactly at loading point 2",
            text(d)};
}

ExampleFile variableTwoPoints()
{
    // Points 1 and 3 are the variable ones; point 2 is a fixed gear.
    ProjectData d = general(3, 240, 1200, 0, "Carichi variabili in due punti, rapporto 0,5 - durata 20000 h");
    variablePoint(d, 1, 50);
    gear(d, 2, LoadCylindricalGear, 120, 90, -210, 105, 20, 12, 0);
    variablePoint(d, 3, 190);
    markGearLoads(d);
    arrangement(d, ArrangementTBlocked, 0, BearingCylindricalRoller, BearingOtherRoller);
    // A cylindrical roller bearing with Y2 = 0 skips the bore diameter.
    bearing(d, 1, {"NU 208 ECP", 1, 62000, 0, 1, 0, 0, 0, 0});
    bearing(d, 2, {"22208 E", 1, 96500, 2.4, 0.67, 3.6, 0, 40, 0});
    // With variableCount nonzero the writer adds the variable-load block, and the file grows from
    // 75 to 225 lines.
    d.variableCount = 2;
    d.variableIndex1 = 1;
    d.variableIndex2 = 3;
    d.requiredLife = 20000;
    // The second point gets 0.5 times the load of the first.
    d.variableRatio = 0.5;
    d.angleStep = 10;
    d.baseRotation = 1;
    // State 0 writes the table marker as 0, so readers find no valid tables.
    d.tableState = 0;  // the tables are computed by the calculation
    return {"variable_two_points.lix",
            "admissible variable radial loads at two points in the ratio 0.5 (required life 20000 h) with a "
            "spur gear between them; cylindrical and spherical roller bearings, tables not yet computed",
            text(d)};
}

ExampleFile plainBearings()
{
    // Two points: a generic radial load and a spur gear.
    ProjectData d = general(2, 300, 600, 0, "Albero su cuscinetti radenti (bronzine)");
    generic(d, 1, 80, 270, 12000, 0, 0, 0);
    gear(d, 2, LoadCylindricalGear, 220, 0, 400, 160, 20, 0, 0);
    markGearLoads(d);
    // bearing() is never called here, so both bearing rows keep the values of a fresh data set.
    arrangement(d, ArrangementPlain, 0, BearingNone, BearingNone);
    sections(d, {80, 150});
    return {"plain_bearings.lix",
            "shaft on plain bearings (arrangement 5): a generic radial load and a spur gear, radial bearing "
            "loads and moments only",
            text(d)};
}

ExampleFile olderFormat()
{
    // One gear point.
    ProjectData d = general(1, 150, 2800, 0, "Albero con ruota cilindrica - file del formato precedente");
    gear(d, 1, LoadCylindricalGear, 70, 0, 45, 48, 20, 0, 0);
    markGearLoads(d);
    // The code is set directly, without arrangement(), so arrangementText stays empty.
    d.arrangement = ArrangementSBlocked;
    bearing(d, 1, {"6207", 0, 27000, 0, 0.56, 0, 0, 35, 15300});
    bearing(d, 2, {"NU 207 ECP", 1, 56000, 0, 1, 0, 0, 0, 0});
    d.clearanceS = 2;
    d.clearanceT = 0;
    // With marker 0 the writer stores no marker in the third line; that line is replaced in the
    // next step anyway.
    d.formatMarker = 0;
    // Older programs carried neither the marker nor the kinds in line 3,
    // nor the arrangement text in line 74.
    // (The arrangement text is left empty in memory, so line 74 ends with "".)
    const std::string t = replaceLine(text(d), 3, "5000,5000,5000,0,0,0,0,0");
    return {"older_format.lix",
            "a file of the older format without the format marker (large values in line 3, no arrangement "
            "text): the reader derives the bearing kinds and the arrangement text",
            t};
}

} // namespace

// Builds the examples in list order; a throw from any builder's text() reaches the caller.
std::vector<ExampleFile> buildExamples()
{
    return {helicalBevelTaperedO(), wormAngularContact(), genericDeepGroove(),
            variableTwoPoints(), plainBearings(), olderFormat()};
}

} // namespace lix
