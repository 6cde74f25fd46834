// Data sets for the engine tests: small hand-checked shafts and a seeded generator.
#pragma once

#include "Engine.h"
#include "ProjectData.h"
#include "Results.h"

#include <random>
#include <string>

namespace lix::test {

// Ball bearing slots: roller flag, C, Y1 (or Z), X2, Y2, c, d, C0.
struct BearingSpec {
    double roller = 0, C = 30000, Y1 = 0, X2 = 0.56, Y2 = 0, c = 0, d = 40, C0 = 0;
};

inline void setBearing(ProjectData& d, int b, const BearingSpec& s)
{
    d.bearing(b, 1) = s.roller;
    d.bearing(b, 2) = s.C;
    d.bearing(b, 3) = s.Y1;
    d.bearing(b, 4) = s.X2;
    d.bearing(b, 5) = s.Y2;
    d.bearing(b, 6) = s.c;
    d.bearing(b, 7) = s.d;
    d.bearing(b, 8) = s.C0;
}

// A shaft on two plain ball bearings (C 30000 N, X2 0.56, no axial factors),
// arrangement "both free", 1000 r.p.m., no loads yet.
inline ProjectData baseShaft(double span = 200)
{
    ProjectData d;
    d.arrangement = ArrangementBothFree;
    d.span = span;
    d.speed = 1000;
    setBearing(d, 1, BearingSpec{});
    setBearing(d, 2, BearingSpec{});
    d.bearingName[1] = "6208";
    d.bearingName[2] = "6308";
    d.dataComplete = 1;
    return d;
}

// Appends a generic load and returns its number.
inline int addGeneric(ProjectData& d, double z, double alfa, double Kr, double Kt = 0, double Ka = 0,
                      double dKa = 0)
{
    const int i = ++d.loadCount;
    d.loadKind[i] = LoadGeneric;
    d.param(i, 1) = z;
    d.param(i, 2) = alfa;
    d.param(i, 4) = dKa;
    d.comp(i, 1) = Kr;
    d.comp(i, 2) = Kt;
    d.comp(i, 3) = Ka;
    return i;
}

// Appends a gear or worm point: kind, z, alfa_k, Mt, diameter, pressure angle, helix angle, delta or Eta.
inline int addGear(ProjectData& d, int kind, double z, double alfa, double Mt, double D, double pressure,
                   double helix, double p7 = 0)
{
    const int i = ++d.loadCount;
    d.loadKind[i] = static_cast<Integer>(kind);
    d.hasGearLoads = 1;
    d.param(i, 1) = z;
    d.param(i, 2) = alfa;
    d.param(i, 3) = Mt;
    d.param(i, 4) = D;
    d.param(i, 5) = pressure;
    d.param(i, 6) = helix;
    d.param(i, 7) = p7;
    return i;
}

// Every field of two data sets is the same, bit for bit for the numbers.
bool sameData(const ProjectData& a, const ProjectData& b, std::string* why = nullptr);
bool sameResults(const CalcResults& a, const CalcResults& b);

// A random but sensible data set: 1..6 points of every kind, every rolling
// arrangement (oblique pairs included), loads both inside and outside the span.
ProjectData randomShaft(std::mt19937& rng);

} // namespace lix::test
