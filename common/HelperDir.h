// Where a program of Lix finds the programs and the module it starts or loads.
#pragma once

#include <string>

namespace lix {

// The folder holding the helper file `helper` (LixDati, LixMod, lixcalc-pdf.so)
// of a program whose executable lies in ownDir, with a trailing '/'. In the
// build tree the helpers lie beside the programs, so ownDir itself when the
// helper is there; else the helper folder of an install tree, taken relative to
// ownDir (bin/ → lib/lix/). Never a search path: the answer depends on ownDir
// only. An empty ownDir (the program's folder unknown) gives an empty answer.
std::string helperDir(const std::string& ownDir, const std::string& helper);

} // namespace lix
