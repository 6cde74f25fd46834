// One run of the calculation as the reports make it: general calculation, then the moments at every section.
#include "CalcRun.h"

#include <algorithm>

namespace lix::batch {

namespace {

SectionMoments momentsOf(const CalcResults& r, int k)
{
    return {r.moment[k + MfxzLeft], r.moment[k + MfyzLeft], r.moment[k + Mfxz], r.moment[k + Mfyz]};
}

} // namespace

CalcRun runCalculation(ProjectData& d)
{
    CalcRun run;
    const ProjectData before = d;
    try {
        sCalcGen(d, run.results);
        if (d.variableCount == 0) {
            CalcResults& r = run.results;
            const int count = std::clamp<int>(d.sectionCount, 0, 6);
            for (int s = 1; s <= count; ++s) {
                SectionResult sec;
                sec.z = d.sectionZ[8 + s];
                sCalcMf(d, r, sec.z, kConventionalBlock, kConventionalComp);
                sec.status = r.sectionStatus;
                if (sec.status != SectionOutOfField) {
                    sec.hasConventional = true;
                    sec.conventional = momentsOf(r, kConventionalComp);
                    for (int k = 5; k <= 8; ++k)
                        r.moment[k] = 0;
                    if (r.reactionCentresComputed == 1) {
                        sCalcMf(d, r, sec.z, kCentresBlock, kCentresComp);
                        sec.status = r.sectionStatus;
                        if (sec.status == SectionInField) {
                            sec.hasCentres = true;
                            sec.centres = momentsOf(r, kCentresComp);
                        }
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
