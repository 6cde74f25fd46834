// Bearings S and T of the entry form.
#pragma once

#include "Form.h"

#include <string>

namespace lix::form {

void sCusc(Form& f);
void sCuscDel(Form& f);
void sCuscChiar(Form& f);
// LixMod: bearing bearingIndex opened, filled.
void sAssCusc(Form& f);
// Enter and clicks of the group; true when the group took the event.
bool bearingsEnter(Form& f, const std::string& box);
bool bearingsClick(Form& f, const std::string& control);
// Bearing S complete: the arrangement step of bearing T.
void bearingSConfirmed(Form& f);
// Both bearings complete: derived kinds, copy on equal designations, bearingsDone.
void bearingsClosingSteps(Form& f);
// T given the designation of S becomes a copy of S (type, clearance class, all slots).
void copySIntoTOnEqualDesignation(ProjectData& d);

} // namespace lix::form
