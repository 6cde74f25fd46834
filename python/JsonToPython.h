// The JSON text of LixCalc as Python objects.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace lix::python {

// The objects json.loads makes of text: objects become dicts in the order of
// their keys, numbers with a point or an exponent floats (correctly rounded:
// the same double as json.loads gives), other numbers ints. Faster than
// json.loads, which counts in a batch of data sets. Needs the GIL; text that is
// not JSON raises RuntimeError.
pybind11::object pythonFromJson(const std::string& text);

} // namespace lix::python
