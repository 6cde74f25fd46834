// The output commands of the main program: one line per command.
#include "Commands.h"

#include "Engine.h"

namespace lix {

Commands standardCommands()
{
    Commands c;
    c.calculate = [](LixState& s) { sCalcGen(s.data, s.results); };
    return c;
}

} // namespace lix
