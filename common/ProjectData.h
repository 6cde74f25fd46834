// The data set of one shaft check, held in memory by Lix, LixDati and LixMod.
#pragma once

#include "IndexedArray.h"

#include <cstdint>
#include <string>

namespace lix {

// Integers of the data set are 16-bit, as in the data files.
using Integer = std::int16_t;

// Bearing arrangement (field `arrangement`).
enum Arrangement : int {
    ArrangementO = 0,
    ArrangementX = 1,
    ArrangementSBlocked = 2,
    ArrangementTBlocked = 3,
    ArrangementBothFree = 4,
    ArrangementPlain = 5,
};

// Type of a bearing (fields `bearingKindS`, `bearingKindT`).
enum BearingKind : int {
    BearingNone = 0,            // plain bearing
    BearingDeepGrooveBall = 1,  // Y2 computed from C0 and the clearance class
    BearingOtherBall = 2,
    BearingAngularContactBall = 3,
    BearingCylindricalRoller = 4,
    BearingOtherRoller = 5,
    BearingTaperedRoller = 6,
};

// Kind of a loading point (array `loadKind`).
enum LoadKind : int {
    LoadGeneric = 0,
    LoadCylindricalGear = 1,
    LoadBevelGear = 2,
    LoadDrivingWorm = 3,
    LoadDrivenWormWheel = 4,
    LoadDrivenWorm = 5,
    LoadDrivingWormWheel = 6,
};

// Slots s of a bearing, bearing(b, s).
enum BearingSlot : int {
    kSlotRoller = 1,  // 1 for a roller bearing
    kSlotC = 2,       // dynamic load rating C
    kSlotY1 = 3,      // Y1, or Z of an angular-contact or tapered pair
    kSlotX2 = 4,
    kSlotY2 = 5,
    kSlotShift = 6,   // c, shift of the reaction centre
    kSlotBore = 7,    // d
    kSlotC0 = 8,      // static load rating C0
};
constexpr int kBearingSlots = 8;

// Parameters p of a loading point, param(i, p).
enum LoadParamSlot : int {
    kParamAbscissa = 1,       // k
    kParamAngle = 2,          // alfa_k
    kParamTorque = 3,         // Mt
    kParamDiameter = 4,       // d' or dm'; dKa of a generic load
    kParamPressureAngle = 5,  // alfa_t' or alfa_n
    kParamHelix = 6,          // helix angle
    kParamDeltaOrEta = 7,     // delta of a bevel gear, Eta of a worm pair
};
constexpr int kLoadParams = 7;

// Components p of a generic load, comp(i, p).
enum LoadCompSlot : int {
    kCompRadial = 1,      // Kr
    kCompTangential = 2,  // Kt
    kCompAxial = 3,       // Ka
};

// Section abscissae of the moment sections start at this element of sectionZ.
constexpr int kFirstSectionZ = 9;

// Format marker of files that carry the bearing kinds and the arrangement text.
constexpr int kFormatMarker = 898;
// Table marker: the variable-load tables of the file are valid.
constexpr int kTableMarker = 12345;

struct ProjectData {
    // General data
    Integer geometryDone = 0;
    Integer loadsDone = 0;
    Integer bearingsDone = 0;
    Integer arrangement = 0;        // Arrangement, 0..5
    Integer loadCount = 0;          // 1..6
    Integer hasGearLoads = 0;
    Integer obliqueBearings = 0;    // 1: S and T both angular-contact ball or both tapered roller
    double span = 0;                // mm, between the middles of the bearings
    double speed = 0;               // r.p.m.
    double coaxialLoad = 0;         // N, external axial load, positive from S towards T
    Integer clearanceS = 0;         // 2 normal, 3 C3, 4 C4; 0 not given
    Integer clearanceT = 0;
    Integer bearingKindS = 0;       // BearingKind
    Integer bearingKindT = 0;
    Integer formatMarker = 0;       // 898 once written by the current format
    std::string sigla;              // UTF-8, never a double quote
    std::string arrangementText;

    // Loading points: parameter p (1..7) of point i (1..6) at element i + 6*(p-1)
    IndexedArray<Integer, 1, 6> loadKind;
    IndexedArray<double, 1, 42> loadParam;  // k, alfa_k, Mt, D, pressure angle, helix angle, delta/Eta
    IndexedArray<double, 1, 42> loadComp;   // Kr, Kt, Ka, Fx, Fy, Mx, My

    // Bearings: slot s (1..8) of bearing b (1 = S, 2 = T) at element b + 2*(s-1)
    // slots: roller flag, C, Y1 or Z, X2, Y2, c, d, C0
    IndexedArray<double, 1, 16> bearingData;
    // 1, 2 designations of S and T (stored); 3, 4 "S", "T"; 5, 6 description lines (calculated)
    IndexedArray<std::string, 1, 6> bearingName;

    // Bending-moment sections: abscissae in sectionZ[9 .. 8 + sectionCount];
    // elements 1..8 are work slots of the moment calculation.
    Integer sectionCount = 0;
    IndexedArray<double, 1, 14> sectionZ;

    // Variable-load option and tables (stored only when variableCount != 0)
    Integer variableCount = 0;      // 0 fixed loads; 1 or 2 variable-load points
    Integer variableIndex1 = 0;
    Integer variableIndex2 = 0;
    Integer tableState = 0;         // 0 none, 1 sweeping, 2 valid, -1 required life not reachable
    Integer reservedV5 = 0;
    double requiredLife = 0;        // h
    double variableRatio = 0;
    Integer angleStep = 0;          // deg, 10
    Integer baseRotation = 0;       // 1 left (counterclockwise), otherwise right
    Integer directionState = 0;     // 1 base direction, 2 opposite
    double reservedV6 = 0;
    // j = 0..36 base direction at 10*j degrees, 37..73 opposite direction at 10*(j-37)
    IndexedArray<double, 0, 73> varLoad1;
    IndexedArray<double, 0, 73> varLoad2;
    IndexedArray<double, 0, 73> varLifeS;
    IndexedArray<double, 0, 73> varLifeT;

    // Not in a data file; travels in the exchange file.
    Integer dataComplete = 0;

    // Bearing data slot s (1..8) of bearing b (1 = S, 2 = T).
    double& bearing(int b, int s) { return bearingData[b + 2 * (s - 1)]; }
    double bearing(int b, int s) const { return bearingData[b + 2 * (s - 1)]; }
    // Parameter p (1..7) of loading point i (1..6).
    double& param(int i, int p) { return loadParam[i + 6 * (p - 1)]; }
    double param(int i, int p) const { return loadParam[i + 6 * (p - 1)]; }
    double& comp(int i, int p) { return loadComp[i + 6 * (p - 1)]; }
    double comp(int i, int p) const { return loadComp[i + 6 * (p - 1)]; }
};

// Text of an arrangement code; empty for a code outside 0..5.
std::string arrangementTextOf(int arrangement);

// Text printed after the number of a loading point of the given kind; empty outside 0..6.
std::string loadKindText(int kind);

// Caption of the type button of a bearing kind; empty outside 0..6.
std::string bearingKindCaption(int kind);

// Bearing kind of bearing b (1 = S, 2 = T) derived from the arrangement, the
// oblique flag and the bearing data (used for files that do not carry the kinds).
int deriveBearingKind(const ProjectData& d, int b);

// Sets bearingKindS and bearingKindT by deriveBearingKind.
void deriveBearingKinds(ProjectData& d);

// Clears the data set: every stored field to 0 or empty except variableCount,
// variableIndex1, variableIndex2, the bearing kinds and the format marker;
// dataComplete to 0. Deleting a stale exchange file is the caller's business.
void clearProjectData(ProjectData& d);

} // namespace lix
