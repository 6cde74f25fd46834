// Bending-moment sections (placeholder).
#include "Form.h"

namespace lix::form {

void sAssMf(Form&) {}
bool sectionsEnter(Form&, const std::string&) { return false; }
bool sectionsClick(Form&, const std::string&) { return false; }

} // namespace lix::form
