// The data and results report: screen pages one key at a time, the printed report, the required-life prompt.
#pragma once

#include "LixState.h"

#include <string>

namespace lix {

// Captions of Label84, the required-life prompt.
extern const char* const kLifeTooHighCaption;  // the life cannot be reached over the whole turn
extern const char* const kLifeChangeCaption;   // offered after the variable-load tables

// Command "V": draws the next page of the screen report on s.screen and sets
// reportPage (and, after the last page, commandCode := 0, reportPage := 0).
// The dispatcher hides the menu (sCommNo) before the call. Page 1 runs the
// general calculation; an ArithmeticFault reaches the caller.
// A page too long for the window goes on over further key presses, each
// continuation headed "  (seguito)".
void sVidT(LixState& s);

// Command "P", after the schema (sSchSt) has drawn its band of page 1: prints
// the whole report on s.printer, ending every page. Shows the menu first.
void sStT(LixState& s);

// Clears the screen and opens the required-life prompt with the caption
// kLifeTooHighCaption (empty Text84, focus there). Used by the report and by
// the print and diagram commands when the calculation leaves tableState < 0.
void showRequiredLifePrompt(LixState& s);

// Enter in Text84: the number at the start of text ("." is the decimal point,
// a comma ends the number, an empty text is 0). Above 0.1 it becomes the
// required life and the calculation runs again; otherwise the entry gives up.
// Then commandCode := 0, reportPage := 0 and the menu is shown (which hides the
// prompt). An ArithmeticFault of the calculation reaches the caller with
// commandCode and reportPage already 0.
void requiredLifeEnter(LixState& s, const std::string& text);

} // namespace lix
