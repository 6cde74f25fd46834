// Bending-moment sections of the entry form.
#pragma once

#include "Form.h"

#include <string>

namespace lix::form {

// The prompt of the section list.
void sAssMf(Form& f);
// Enter and clicks of the group; true when the group took the event.
bool sectionsEnter(Form& f, const std::string& box);
bool sectionsClick(Form& f, const std::string& control);

} // namespace lix::form
