// The sigla of a data set as the three programs ask for it: the prompt, and what the box may hold.
#pragma once

#include <string>

namespace lix {

// Caption of the prompt for the sigla the data set holds (empty or not).
const char* siglaPrompt(const std::string& sigla);

// What Enter on a typed sigla gives: accepted, or refused with one line for
// the prompt's label; a sigla with double quotes is emptied, one with a
// character the data file cannot carry stays in the box for correction.
struct SiglaVerdict {
    bool accepted = true;
    std::string message;
    bool clearBox = false;
};
SiglaVerdict checkSigla(const std::string& text);

} // namespace lix
