// The input cycle: the data set handed to LixDati or LixMod through the exchange file and taken back.
#pragma once

#include "LixState.h"

#include <string>

namespace lix {

// The child programs, by file name, beside the running Lix.
inline constexpr const char* kLixDatiProgram = "LixDati";
inline constexpr const char* kLixModProgram = "LixMod";

namespace msg {
inline constexpr const char* kBattereInvio = "Battere Invio";
inline constexpr const char* kChoiceHeading = "I dati sono completi. Click su qualunque casella, oppure optare:";
inline constexpr const char* kChoice1 = "   1:  Controlli o modifiche";
inline constexpr const char* kChoice2 = "   2:  Diversa applicazione (v. se rimane valida l'opzione carichi fissi o anche variabili)";
// While the child program still runs its exchange file is not written yet:
// taking the return then would lose what the user is entering.
inline constexpr const char* kChildStillOpen =
    "   Il programma di immissione dei dati è ancora aperto: terminarlo prima di battere Invio.";
} // namespace msg

// Input command (code 73). With an incomplete data set: clears it (the
// variable-load option stays, the exchange file is not deleted), writes the
// exchange file and starts LixDati, showing "Battere Invio". With a complete
// data set: prints the choice between review ("1") and a new data set ("2")
// and waits. While a child started earlier still runs, nothing is written or
// started: the cycle waits for that child again.
// Throws std::runtime_error when the exchange file cannot be written or the
// child cannot be started (the caller shows the error screen).
void inputCommand(LixState& s);

// "1" or "2" while commandCode is 73: writes the exchange file (on "1" the
// data set as it is, on "2" cleared) and starts LixMod or LixDati; the output
// commands are disabled first (until the return). While a child still runs, only the line
// kChildStillOpen is printed. When the child started earlier has ended, its
// exchange file is taken back first (as inputReturn does), and the choice acts
// on the data set read, only when that is complete. Throws as inputCommand.
void inputChoice(LixState& s, int key);

// Any other key while the cycle waits. While the choice is shown (no child
// started) the cycle is left and the menu shown, the data set untouched. While
// the child still runs, only the line kChildStillOpen is printed. Otherwise the
// data set is read back from the exchange file (which is then deleted) and,
// when it is complete, calculated; then the menu. A calculation fault keeps
// the data set read back and shows the error screen. An exchange file that
// cannot be read is left in place; the data set is then empty.
void inputReturn(LixState& s);

// The cycle waits for the return of a child it started: the output commands
// stay disabled until then, whatever shows the menu meanwhile.
inline bool waitingForReturn(const LixState& s)
{
    return s.pendingStep == kInputWaiting && s.commandCode == kCmdInput && s.childStarted;
}

} // namespace lix
