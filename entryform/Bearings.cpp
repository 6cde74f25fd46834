// Bearings S and T (placeholder).
#include "Form.h"

namespace lix::form {

void sCusc(Form&) {}
void sCuscDel(Form&) {}
void sCuscChiar(Form&) {}
void sAssCusc(Form&) {}
bool bearingsEnter(Form&, const std::string&) { return false; }
bool bearingsClick(Form&, const std::string&) { return false; }
void bearingSConfirmed(Form&) {}
void bearingsClosingSteps(Form&) {}

} // namespace lix::form
