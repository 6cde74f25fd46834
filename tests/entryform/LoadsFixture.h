// General data and loading points on a plain Form: a LixDati or LixMod form at
// the point the tests need, typing into a box, clicks, the free text.
#pragma once

#include "Form.h"

#include <string>
#include <utility>
#include <vector>

namespace lix::form::loadstest {

// LixDati on the general data screen of an empty data set (as Lix hands it over).
Form datiForm(int variableCount = 0);

// Types text into box (replacing its text) and presses Enter.
void type(Form& f, const std::string& box, const std::string& text);
// Types a series of boxes in order; fails the test at the first box that does
// not hold the focus when its turn comes.
void typeAll(Form& f, const std::vector<std::pair<std::string, std::string>>& entries);
void click(Form& f, const std::string& control);

// The general data typed in order: number of points, l, n, Kz-est.
void enterGeneral(Form& f, const std::string& count, const std::string& span = "300",
                  const std::string& speed = "1000", const std::string& coaxial = "0");

// All texts printed on the surface, in order.
std::vector<std::string> texts(const Form& f);

// "name=caption" of the visible controls among the given names, in order.
std::string shown(const Form& f, const std::vector<std::string>& names);

// A data set of six loading points, one of each kind, with two bearings and two
// sections, as LixMod reads it (loadCount 6, fixed loads).
ProjectData sixPointData();

// LixMod with item `item` (43 = general data and point 1, 44..48 = points 2..6) opened.
Form modFormWithItem(const ProjectData& d, int item);

} // namespace lix::form::loadstest
