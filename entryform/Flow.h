// Program flow of LixDati and LixMod: the start, the exchange file, the sigla,
// the confirmation and every move from one group of the dialogue to the next.
#pragma once

#include "Form.h"

#include <string>

namespace lix::form {

// Start of each program (after firstDisplay); startProgram starts the one of f.mode.
void startLixDati(Form& f);
void startLixMod(Form& f);
void startProgram(Form& f);
// The key a in the key catcher: the exchange file is read again and the
// program starts over on it, as at its start (LixDati on its first screen,
// LixMod on the overview), with one line that says so.
void restartOnExchangeFile(Form& f);
// A data set the calculation can take as complete: 1 to 6 loading points.
bool loadCountComplete(const ProjectData& d);

bool sApri(Form& f);
void sSalva(Form& f);
void siglaEnter(Form& f);

// Click on Command18: the group on screen is confirmed; where the dialogue
// goes next depends on the program.
void command18Click(Form& f);
// LixMod: a click on an overview button Command19..Command29.
bool reviewClick(Form& f, const std::string& control);

// Where the dialogue stands, for the groups.
// LixMod: an item of the overview is opened.
bool itemOpen(const Form& f);
// LixMod: the screen shows the stored data of an item (not a restarted entry).
bool storedItemShown(const Form& f);
// LixMod: the abscissas are checked one by one after a change of the span.
bool abscissaCheckUnderWay(const Form& f);

// What the groups report when they are finished.
// The kind of a variable-load point is fixed by sComm: its fields follow.
void variablePointKindFixed(Form& f);
// The section list is left empty: no moments wanted.
void sectionsDone(Form& f);
// LixMod: every abscissa checked after a change of the span (or none to check).
void abscissaCheckDone(Form& f);

} // namespace lix::form
