// The output commands of the main program: each computes what it shows once, then draws it from the results.
#pragma once

#include "Diagram.h"
#include "LixState.h"
#include "Report.h"
#include "Schema.h"

#include <string>

namespace lix {

// The calculation a command makes before its output: the general calculation
// and the moments at every section (calculate), on s.data and s.results.
// Counts the calculation in s.calculations. Throws ArithmeticFault, changing nothing.
void calculateData(LixState& s);

// Command "V": draws the next screen of the screen report and sets reportPage
// (after the last page commandCode := 0, reportPage := 0). The dispatcher
// hides the menu (sCommNo) before the call. Page 1 runs the calculation; an
// ArithmeticFault reaches the caller. On page 4 with variable loads and
// tableState < 0 the required-life prompt opens instead.
void sVidT(LixState& s);

// Command "P", after the calculation and the schema (sSchSt): shows the menu,
// then prints the whole report on s.printer, ending every page.
void sStT(LixState& s);

// Command "M": hides the menu, draws the schema on the screen, reportPage := 1.
void sSchVid(LixState& s);

// Print command, first step: draws the schema on the printed page under way.
// The caller resets pageNumber before and calls the printed report after.
void sSchSt(LixState& s);

// Screen diagram: the first, or the second when pendingStep is not 0 (a key
// after the first). After the first of two, pendingStep := 1; after the last,
// commandCode and pendingStep := 0.
void sDiagrVid(LixState& s);

// Printed diagrams: the diagram page, then the menu.
void sDiagrSt(LixState& s);

// The choice screen after the calculation: sets up the screen page; when
// tableState < 0 sets commandCode to 0 and returns true (the required-life
// prompt is due), else prints the two choices and returns false.
bool sDiagrChoiceScreen(LixState& s);

// Clears the screen and opens the required-life prompt with the caption
// kLifeTooHighCaption (empty Text84, focus there).
void showRequiredLifePrompt(LixState& s);

// Enter in Text84: the number at the start of text ("." is the decimal point,
// a comma ends the number, an empty text is 0). Above 0.1 it becomes the
// required life and the calculation runs again; otherwise the entry gives up.
// Then commandCode := 0, reportPage := 0 and the menu is shown (which hides the
// prompt). An ArithmeticFault of the calculation reaches the caller with
// commandCode and reportPage already 0.
void requiredLifeEnter(LixState& s, const std::string& text);

} // namespace lix
