// Program flow (placeholder).
#include "Form.h"

namespace lix::form {

bool sApri(Form&) { return false; }
void sSalva(Form&) {}
void confirmLixDati(Form&) {}
void siglaEnter(Form&) {}
void startLixDati(Form&) {}

} // namespace lix::form
