// The dialogue of the main window without widgets: start-up, key rules, clicks,
// the command dispatcher and the file dialogues, on the controls of LixState.
//
// The Qt window (LixWindow) creates a widget per control, copies the typed
// texts of the boxes into the state before each event, runs the event here and
// mirrors the controls, the focus and the title afterwards.
#pragma once

#include "LixState.h"

#include <string>

namespace lix {

// ---- Events of the window. Each one runs to completion; a failure inside it
// restores the data set and the results as they were before the event and
// shows the error screen.

// The window is first shown: start-up steps 2 to 4 (metrics, title lines, the
// title panel); titleShowing is set until titleElapsed.
void firstShown(LixState& s, int screenWidthPx);
// The pause of the title panel is over: fonts by the screen width, the menu
// and the two lines under it; then the data file named at start, if any, is
// opened as if chosen with "A".
void titleElapsed(LixState& s, const std::string& startFile = {});
// A key typed in a control: every key of the key catcher Text88; Enter in
// Text81..84; Esc in Text84 (the other prompts take Esc as typing).
void onKeyPress(LixState& s, const std::string& control, int key);
// A click on a menu button (Command1..10) or in a prompt box (Text81..83).
void onClick(LixState& s, const std::string& control);
// A click on the empty surface: cleared, with the menu.
void onSurfaceClick(LixState& s);

// ---- Procedures, unguarded.

// The key rules of Text88 for one typed character code (27 Esc, 13 Enter).
void keyText88(LixState& s, int code);
// Command dispatcher: runs the command whose code is in commandCode.
void sProc(LixState& s);
// Clicks on the menu buttons 1..10.
void clickCommand(LixState& s, int n);
// File dialogues: at step 0 the path prompt, at step 1 the reading (sApri);
// before step 2 the sigla prompt, at step 2 the writing (sSalva).
void sApri(LixState& s);
void sSalva(LixState& s);
// Clears the data set (a stale exchange file goes with it) and ends the program.
void endProgram(LixState& s);

} // namespace lix
