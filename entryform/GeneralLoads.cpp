// General data, loading points and load-kind parameters (placeholder).
#include "Form.h"

namespace lix::form {

void sGeomCar(Form&) {}
void sCarDel(Form&) {}
void sAllDel(Form&) {}
void sAssCar(Form&) {}
bool generalLoadsEnter(Form&, const std::string&) { return false; }
bool generalLoadsClick(Form&, const std::string&) { return false; }
void startAbscissaCheck(Form&) {}

} // namespace lix::form
