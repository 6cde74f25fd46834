// The output commands of the main program: one line per command.
#include "Commands.h"

#include "InputCycle.h"
#include "OutputCommands.h"

namespace lix {

// Every one of the eleven slots is filled with a lambda that passes the state, and the key or text
// where there is one, to the matching function. None is empty, so the menu fallback for empty
// slots never comes into play here.
Commands standardCommands()
{
    Commands c;
    c.calculate = [](LixState& s) { calculateData(s); };
    c.schemaScreen = [](LixState& s) { sSchVid(s); };
    c.reportNextPage = [](LixState& s) { sVidT(s); };
    // "P" runs two steps in order: the schema page first, then the printed report.
    c.printSchema = [](LixState& s) { sSchSt(s); sStT(s); };
    c.diagramsScreen = [](LixState& s) { sDiagrVid(s); };
    c.secondDiagram = [](LixState& s) { sDiagrVid(s); };
    c.diagramsPrint = [](LixState& s) { sDiagrSt(s); };
    c.inputCycle = [](LixState& s) { inputCommand(s); };
    c.inputChoice = [](LixState& s, int key) { inputChoice(s, key); };
    c.inputReturn = [](LixState& s) { inputReturn(s); };
    c.requiredLifeEntered = [](LixState& s, const std::string& t) { requiredLifeEnter(s, t); };
    return c;
}

} // namespace lix
