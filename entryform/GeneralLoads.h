// General data, loading points and load-kind parameters of the entry form.
#pragma once

#include "Form.h"

#include <string>

namespace lix::form {

// The screen of the general data (loadIndex = 0) or of the current loading point.
void sGeomCar(Form& f);
// Clears the parameters and the fields of the current loading point.
void sCarDel(Form& f);
void sAllDel(Form& f);
// LixMod: the general data and the loading point of reviewItem, filled.
void sAssCar(Form& f);
// Enter and clicks of the group; true when the group took the event.
bool generalLoadsEnter(Form& f, const std::string& box);
bool generalLoadsClick(Form& f, const std::string& control);
// LixMod: the check of every abscissa after a change of the span; false (and
// nothing shown) when there is no abscissa to check.
bool startAbscissaCheck(Form& f);

} // namespace lix::form
