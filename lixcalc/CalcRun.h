// One run of the calculation as the reports make it: general calculation, then the moments at every section.
#pragma once

#include "Engine.h"
#include "ProjectData.h"
#include "Results.h"

#include <string>
#include <vector>

namespace lix::batch {

// The four moments of one method at one section, N·mm.
struct SectionMoments {
    double MfxzLeft = 0, MfyzLeft = 0, Mfxz = 0, Mfyz = 0;
};

// A section as the moment page shows it: status 0 in field, 1 out of field
// for both methods, 2 out of field for the reaction centres only. The
// conventional moments exist unless the status is 1, the reaction-centre
// moments only when that block was computed and the status is 0.
struct SectionResult {
    double z = 0;
    int status = SectionInField;
    bool hasConventional = false;
    SectionMoments conventional;
    bool hasCentres = false;
    SectionMoments centres;
};

struct CalcRun {
    bool ok = false;
    std::string fault;  // message of the arithmetic fault when !ok
    CalcResults results;
    std::vector<SectionResult> sections;  // fixed loads only, as on the moment page
};

// Runs the calculation on d (calculate: the general calculation and the
// moments at each section) and, with fixed loads, lists the sections. On an
// arithmetic fault d is left as it was and ok is false.
CalcRun runCalculation(ProjectData& d);

} // namespace lix::batch

namespace lix {

// The pages of the screen report of a data set as read, as text
// (screenReportText of the report): calculated first, on a copy. An
// ArithmeticFault of the calculation or of the report reaches the caller.
std::string screenReportText(const ProjectData& data);

} // namespace lix
