// Codes, texts, the derivation of the bearing kinds and the clearing of a data set.
#include "ProjectData.h"

namespace lix {

// Codes 0..5 follow the Arrangement enum. Any other code gives an empty text, so a negative code
// meaning "none chosen" prints nothing.
std::string arrangementTextOf(int arrangement)
{
    switch (arrangement) {
    case 0: return "Disposizione ad O - O arrangement.";
    case 1: return "Disposizione ad X - X arrangement.";
    case 2: return "Cuscinetto S bloccato assialmente  -  Bearing S axially blocked.";
    case 3: return "Cuscinetto T bloccato assialmente  -  Bearing T axially blocked.";
    case 4: return "Cuscinetti S e T liberi assialmente  -  Both bearings axially free.";
    case 5: return "Cuscinetti radenti - Plain bearings.";
    default: return std::string();
    }
}

std::string loadKindText(int kind)
{
    switch (kind) {
    case 0: return " -";
    case 1: return " - (Ruota dentata cilindrica - Cylindrical Gear) :";
    case 2: return " - (Ruota dentata conica - Bevel Gear) :";
    case 3: return " - (Vite perpetua motrice - Driving worm) :";
    case 4: return " - (Ruota a vite, condotta - Driven worm gear) :";
    case 5: return " - (Vite perpetua condotta - Driven worm) :";
    case 6: return " - (Ruota a vite, motrice - Driving worm gear) :";
    default: return std::string();
    }
}

std::string bearingKindCaption(int kind)
{
    switch (kind) {
    case 0: return "cuscinetti radenti";
    case 1: return "rigidi a Sfere";
    case 2: return "tipi diversi a Sfere";
    case 3: return "obliqui a Sfere";
    case 4: return "a Rulli cilindrici";
    case 5: return "tipi diversi a Rulli";
    case 6: return "a Rulli conici";
    default: return std::string();
    }
}

// The checks run in order: a plain arrangement gives BearingNone whatever the data hold. A nonzero
// roller slot (slot 1) means rollers. With the oblique flag at 1 a roller is tapered (6) and a
// ball is angular-contact (3). Otherwise a roller with a nonzero Y2 (slot 5) is another roller
// type (5), else cylindrical (4). A ball with C0 (slot 8) above 0 is deep-groove (1), else another
// ball type (2). Example: slot 1 = 0, oblique 0, C0 = 25500 gives 1.
int deriveBearingKind(const ProjectData& d, int b)
{
    if (d.arrangement == ArrangementPlain)
        return BearingNone;
    const bool roller = d.bearing(b, 1) != 0;
    if (d.obliqueBearings == 1)
        return roller ? BearingTaperedRoller : BearingAngularContactBall;
    if (roller)
        return d.bearing(b, 5) != 0 ? BearingOtherRoller : BearingCylindricalRoller;
    return d.bearing(b, 8) > 0 ? BearingDeepGrooveBall : BearingOtherBall;
}

// The order of S and T does not matter, since deriveBearingKind reads only the arrangement, the
// oblique flag and the bearing data, never the kinds it sets.
void deriveBearingKinds(ProjectData& d)
{
    d.bearingKindS = static_cast<Integer>(deriveBearingKind(d, 1));
    d.bearingKindT = static_cast<Integer>(deriveBearingKind(d, 2));
}

void clearProjectData(ProjectData& d)
{
    // A default-constructed set gives the zero or empty value of every field. Fields not copied
    // below, dataComplete among them, keep that value.
    ProjectData cleared;
    cleared.variableCount = d.variableCount;
    cleared.variableIndex1 = d.variableIndex1;
    cleared.variableIndex2 = d.variableIndex2;
    cleared.bearingKindS = d.bearingKindS;
    cleared.bearingKindT = d.bearingKindT;
    cleared.formatMarker = d.formatMarker;
    // The description lines are rebuilt by every calculation and are not stored.
    for (int i = 3; i <= 6; ++i)
        cleared.bearingName[i] = d.bearingName[i];
    // One assignment replaces all fields, arrays and strings at once.
    d = cleared;
}

} // namespace lix
