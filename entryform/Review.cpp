// LixMod overview and confirmation (placeholder).
#include "Form.h"

namespace lix::form {

void sQuadro(Form&) {}
void confirmLixMod(Form&) {}
bool reviewClick(Form&, const std::string&) { return false; }
void keyCatcherLixMod(Form&, int) {}
void startLixMod(Form&) {}

} // namespace lix::form
