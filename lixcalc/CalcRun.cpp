// One run of the calculation as the reports make it: general calculation, then the moments at every section.
#include "CalcRun.h"

#include "ReportText.h"

#include <exception>

namespace lix::batch {

namespace {

SectionMoments momentsOf(const lix::SectionMoments& m, int k)
{
    // k selects the block of eight moments (conventional or reaction-centre), and the four named
    // offsets pick its components.
    return {m.moment[k + MfxzLeft], m.moment[k + MfyzLeft], m.moment[k + Mfxz], m.moment[k + Mfyz]};
}

} // namespace

CalcRun runCalculation(ProjectData& d)
{
    CalcRun run;
    // calculate writes derived fields into d, so a copy is kept to put d back if a fault occurs.
    const ProjectData before = d;
    try {
        calculate(d, run.results);
        if (d.variableCount == 0) {
            const CalcResults& r = run.results;
            // A fault raised while computing the moments is stored by calculate; rethrowing it
            // here sends it through the same catch as a general-calculation fault. Only
            // ArithmeticFault is caught; any other exception reaches the caller.
            if (r.momentFault)
                std::rethrow_exception(r.momentFault);
            for (const lix::SectionMoments& m : r.sections) {
                SectionResult sec;
                sec.z = m.z;
                sec.status = m.status;
                if (m.conventionalStatus != SectionOutOfField) {
                    sec.hasConventional = true;
                    sec.conventional = momentsOf(m, kConventionalComp);
                    // Reaction-centre moments need both the centres block and a section in field
                    // for both methods (status 0).
                    if (r.reactionCentresComputed == 1 && m.status == SectionInField) {
                        sec.hasCentres = true;
                        sec.centres = momentsOf(m, kCentresComp);
                    }
                }
                run.sections.push_back(sec);
            }
        }
        run.ok = true;
    } catch (const ArithmeticFault& e) {
        run.ok = false;
        run.fault = e.what();
        run.sections.clear();
        d = before;
    }
    return run;
}

} // namespace lix::batch

namespace lix {

std::string screenReportText(const ProjectData& data)
{
    // The calculation runs on a copy, so the caller's data set keeps no derived fields.
    ProjectData d = data;
    CalcResults r;
    calculate(d, r);
    return screenReportText(d, r);
}

} // namespace lix
