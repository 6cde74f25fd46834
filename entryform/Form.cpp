// Form model (placeholder).
#include "Form.h"

namespace lix::form {

Form::Form(Mode m) : mode(m) {}
Control& Form::c(const std::string& name) { return controls[name]; }
void firstDisplay(Form&, int) {}
void sLabNo(Form&) {}
void sComm(Form&) {}
void sScalV(Form&) {}
void sL0y(Form&) {}
void sLxy(Form&) {}
void printAt(Form&, double, const std::string&) {}
void printLower(Form&, double, const std::string&) {}
void printContinued(Form&, const std::string&) {}
void printAtX(Form&, double, const std::string&) {}
double readNumber(Form&, const std::string&) { return 0; }
int readInteger(Form&, const std::string&, bool& ok) { ok = false; return 0; }
void showNumber(Form&, const std::string&, double) {}
void showInteger(Form&, const std::string&, int) {}
void nextField(Form&, const std::string&, const std::string&, const std::string&) {}
void groupDone(Form&) {}
void onKeyPress(Form&, const std::string&, int) {}
void onClick(Form&, const std::string&) {}

} // namespace lix::form
