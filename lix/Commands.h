// The output commands of the main program as replaceable functions of the program state.
#pragma once

#include "LixState.h"

#include <functional>
#include <string>

namespace lix {

// What the dispatcher and the key handling call for the commands that draw or
// print. An empty function means "not available": the menu is shown instead.
struct Commands {
    using Fn = std::function<void(LixState&)>;

    Fn calculate;       // general calculation before P and D
    Fn schemaScreen;    // 77 "M": shaft schema on the screen
    Fn reportNextPage;  // 86 "V": next page of the screen report
    Fn printSchema;     // 80 "P": schema on page 1, then the printed report
    Fn diagramsScreen;  // 68, choice "1": load diagrams on the screen
    Fn secondDiagram;   // any key while pendingStep is 1: the second diagram on the screen
    Fn diagramsPrint;   // 68, choice "2": load diagrams on the printer
    Fn inputCycle;      // 73 "I": input cycle with the child programs
    // "1" or "2" while commandCode is 73: choice of the input cycle (key code given).
    std::function<void(LixState&, int)> inputChoice;
    // Any other key while the input cycle waits: return from the child program.
    Fn inputReturn;
    // Enter in the required-life prompt, with the text typed.
    std::function<void(LixState&, const std::string&)> requiredLifeEntered;
};

// The commands of this build, one line each.
Commands standardCommands();

} // namespace lix
