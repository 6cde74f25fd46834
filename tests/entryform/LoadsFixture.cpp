// General data and loading points on a plain Form: helpers of the tests.
#include "LoadsFixture.h"

#include "Flow.h"
#include "GeneralLoads.h"

#include <gtest/gtest.h>

namespace lix::form::loadstest {

// Builds a LixDati form at a 1280 px screen width. variableCount is set between sComm and
// sGeomCar, so sGeomCar runs with the requested count rather than the one sComm left.
Form datiForm(int variableCount)
{
    Form f(Mode::LixDati);
    firstDisplay(f, 1280);
    sComm(f);
    f.data.variableCount = static_cast<Integer>(variableCount);
    sGeomCar(f);
    return f;
}

void type(Form& f, const std::string& box, const std::string& text)
{
    // setCaption replaces the whole box text, and the Enter then goes through onKeyPress as if
    // typed on that box.
    f.setCaption(box, text);
    onKeyPress(f, box, kKeyEnter);
}

void typeAll(Form& f, const std::vector<std::pair<std::string, std::string>>& entries)
{
    for (const auto& [box, text] : entries) {
        // ASSERT inside a void helper returns only from typeAll. The remaining entries are
        // skipped, and the failure is recorded on the calling test.
        ASSERT_EQ(f.focus, box) << "typing " << text;
        type(f, box, text);
    }
}

void click(Form& f, const std::string& control) { onClick(f, control); }

void enterGeneral(Form& f, const std::string& count, const std::string& span, const std::string& speed,
                  const std::string& coaxial)
{
    // Each box must hold the focus when its turn comes. The Enter on Text21 has to move the focus
    // to Text22, and so on up to Text24.
    typeAll(f, {{"Text21", count}, {"Text22", span}, {"Text23", speed}, {"Text24", coaxial}});
}

std::vector<std::string> texts(const Form& f)
{
    std::vector<std::string> out;
    // Only Text operations are kept, in the order they were drawn. Lines and other drawing kinds
    // are dropped.
    for (const DrawOp& op : f.surface.ops())
        if (op.kind == DrawOp::Text)
            out.push_back(op.text);
    return out;
}

std::string shown(const Form& f, const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names) {
        const auto it = f.controls.find(n);
        // Missing and hidden controls are skipped, so "; " falls only between shown entries. For
        // names A, B, C with B hidden, the result is "A=x; C=z".
        if (it == f.controls.end() || !it->second.visible)
            continue;
        out += (out.empty() ? "" : "; ") + n + "=" + it->second.caption;
    }
    return out;
}

// Loading points are indexed from 1 to 6, matching loadCount. All done-flags and dataComplete are
// set, and so is the format marker.
ProjectData sixPointData()
{
    ProjectData d;
    d.loadCount = 6;
    d.span = 400;
    d.speed = 1500;
    d.coaxialLoad = 120;
    d.geometryDone = d.loadsDone = d.bearingsDone = 1;
    d.dataComplete = 1;
    d.formatMarker = kFormatMarker;
    // Point 1: cylindrical gear.
    d.loadKind[1] = LoadCylindricalGear;
    d.param(1, 1) = 50;
    d.param(1, 2) = 30;
    d.param(1, 3) = 250;
    d.param(1, 4) = 120;
    d.param(1, 5) = 20;
    d.param(1, 6) = 15;
    // Point 2: bevel gear.
    d.loadKind[2] = LoadBevelGear;
    d.param(2, 1) = 100;
    d.param(2, 2) = -45;
    d.param(2, 3) = -180;
    d.param(2, 4) = 90;
    d.param(2, 5) = 20;
    d.param(2, 6) = -35;
    d.param(2, 7) = 60;
    // Point 3: driven worm.
    d.loadKind[3] = LoadDrivenWorm;
    d.param(3, 1) = 150;
    d.param(3, 3) = 40;
    d.param(3, 4) = 50;
    d.param(3, 5) = 20;
    d.param(3, 6) = 80;
    d.param(3, 7) = 0.7654;
    // Point 4: driving worm wheel.
    d.loadKind[4] = LoadDrivingWormWheel;
    d.param(4, 1) = 200;
    d.param(4, 2) = 90;
    d.param(4, 3) = 400;
    d.param(4, 4) = 200;
    d.param(4, 5) = 20;
    d.param(4, 6) = 10;
    d.param(4, 7) = 0.85;
    // Point 5: generic load with an axial component.
    d.loadKind[5] = LoadGeneric;
    d.param(5, 1) = 250;
    d.param(5, 2) = 10;
    d.param(5, 4) = 80;
    d.comp(5, 1) = 1000;
    d.comp(5, 2) = -200;
    d.comp(5, 3) = 300;
    // Point 6: generic load without one (a stray diameter is dropped on opening).
    d.loadKind[6] = LoadGeneric;
    d.param(6, 1) = 350;
    d.param(6, 4) = 99;
    d.comp(6, 1) = 500;
    d.arrangement = ArrangementO;
    d.sectionCount = 2;
    // The two section positions are stored at indices 9 and 10.
    d.sectionZ[9] = 100;
    d.sectionZ[10] = 200;
    return d;
}

// The data is copied in after firstDisplay. reviewMode and reviewItem are set before sAssCar, so
// sAssCar opens that item.
Form modFormWithItem(const ProjectData& d, int item)
{
    Form f(Mode::LixMod);
    firstDisplay(f, 1280);
    f.data = d;
    f.reviewMode = 1;
    f.reviewItem = item;
    sAssCar(f);
    return f;
}

} // namespace lix::form::loadstest
