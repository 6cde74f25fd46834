// LixMod: the overview of the entered data and the sign inversions.
#pragma once

#include "Form.h"

#include <string>

namespace lix::form {

// The overview with its review buttons Command19..Command29.
void sQuadro(Form& f);
// Command27, Command28: every torque, every helix angle changes sign.
void invertTorques(Form& f);
void invertHelices(Form& f);
// A key in the key catcher while the result of an inversion is shown.
void keyCatcherLixMod(Form& f, int key);

} // namespace lix::form
