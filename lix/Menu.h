// The menu and the prompts of the main window, on the controls of the program state.
#pragma once

#include "LixState.h"

#include <string>

namespace lix {

// Captions of Command1 for the fixed/variable option.
inline constexpr const char* kCaptionFixed = "solo &Carichi fissi";
inline constexpr const char* kCaptionVariable = "&Car. fissi e variabili";

// Show the menu: clears the surface, shows Command1..5 and 7..10, hides and
// empties the prompts, enables the output commands (3, 4, 5, 9) for a complete
// data set (not while the input cycle waits for a child), shows Command6 only
// with variable loads (disabled for incomplete tables or data; enabled again
// only with a sweep of 10 degrees) and gives Text88 the focus.
void sCommSi(LixState& s);
// Hide the menu: focus on Text88, Command1..10 and Label1 hidden, surface cleared.
void sCommNo(LixState& s);
// Hide the prompts: Label1, Label81..84 and Text81..84 emptied and hidden.
void sLabNo(LixState& s);

// Caption of Command1 for the option (variable loads or fixed loads only).
void setOptionCaption(LixState& s, bool variableLoads);
// Label1 shown with this caption.
void showLabel1(LixState& s, const std::string& caption);
// Command3, Command4, Command5 and Command9 disabled until the menu is shown again.
void disableOutputCommands(LixState& s);
// Empties Text84, shows Label84 and Text84 and gives Text84 the focus.
void openRequiredLifePrompt(LixState& s);

} // namespace lix
