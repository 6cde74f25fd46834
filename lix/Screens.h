// Fixed screens of the main program: title panel, start-up lines, help page, error screen, messages.
#pragma once

#include "LixState.h"
#include "Report.h"

#include <stdexcept>
#include <string>

namespace lix {

// Messages of the main program, printed on the screen page.
namespace msg {
inline constexpr const char* kStartup1 =
    "In qualunque momento, click sulla prima casella commuta l'indagine, v. Help.";
inline constexpr const char* kStartup2 = "Vengono cancellati, se presenti, i dati della diversa opzione.";
inline constexpr const char* kError1 = "Siamo in condizione di errore.";
inline constexpr const char* kError2 = "Battere INVIO per ripristinare.";
inline constexpr const char* kDataActive =
    "I dati sono attivi. E' possibile chiamare il comando desiderato.";
inline constexpr const char* kDataSaved = "I dati sono stati archiviati nel file voluto.";
inline constexpr const char* kBadFileName = "   Nome file errato !";
inline constexpr const char* kBadPath = "   Percorso errato !";
inline constexpr const char* kRequiredLifeTooHigh = kLifeTooHighCaption;
// Reasons under the error screen.
inline constexpr const char* kSpeedZero = " (velocità di rotazione nulla)";
inline constexpr const char* kUnexpectedFailure = "errore imprevisto nel programma";
inline constexpr const char* kExchangeNotWritten = "file di scambio WXY non scrivibile";
inline constexpr const char* kChildNotStarted = "programma non avviato: ";
} // namespace msg

// Title panel of the start-up: frame, blue box and its yellow outline and rule,
// on a black background with a light cyan pen.
void sMaschera(Surface& s);
// The surface back to the normal colours after the title panel.
void endMaschera(Surface& s);

// The two lines under the menu at start-up (screen page set up first).
void printStartupLines(LixState& st);

// Sets the screen page up and prints text at line y, column x = 0.
void printMessageAt(LixState& st, double y, const std::string& text);

// Error screen: screen page, the two lines at y = 70 and 1.25 lines lower,
// column 16, and the reason of the failure (when given) one more line lower at
// the same column; the command is abandoned (commandCode and pendingStep 0).
void sErrorScreen(LixState& st, const std::string& reason = {});

// A command that failed for a reason the user can act on; what() is the
// reason in Italian, one line for the error screen.
class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reason line of the error screen for a failure: the reason of a
// CommandFailure or of an ArithmeticFault (the calculation says where it
// faulted; a speed of 0 is named as such), a general line for anything else.
std::string failureReason(const std::exception& e, const ProjectData& d);

// Help page: hides the menu and prints the page on the 297 x 210 scale.
void sHelp(LixState& st);

// Clears the data set; deletes a stale exchange file first unless the input
// command (code 73) is under way.
void sAllDel(LixState& st);

// Before a data set is read, and when it could not be: the variable-load
// point numbers go with the data set (sAllDel).
void clearForReading(LixState& st);

} // namespace lix
