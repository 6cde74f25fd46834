// The sigla prompt and its rules, one copy for the main program and the entry form.
#include "Sigla.h"

#include "Cp1252.h"

namespace lix {

namespace {

const char* const kSiglaKept = "  SIGLA (Invio se va bene, o correggere e Invio)";
const char* const kSiglaNew = "  SIGLA (Invio a vuoto se non si dà)";
const char* const kSiglaNoQuotes = " Sigla  -   NIENTE VIRGOLETTE !";
const char* const kSiglaBadCharacter = " Sigla  -   CARATTERE NON AMMESSO: ";
const char* const kSiglaBadCharacterAlone = " Sigla  -   CARATTERE NON AMMESSO !";

} // namespace

const char* siglaPrompt(const std::string& sigla) { return sigla.empty() ? kSiglaNew : kSiglaKept; }

SiglaVerdict checkSigla(const std::string& text)
{
    SiglaVerdict v;
    if (text.find('"') != std::string::npos) {
        // A double quote would end the sigla's text item in the data file.
        v.accepted = false;
        v.message = kSiglaNoQuotes;
        v.clearBox = true;
        return v;
    }
    // Refused at once: the write would fail on it.
    std::string cp1252, bad;
    const bool lineBreak = text.find_first_of("\r\n") != std::string::npos;
    if (lineBreak || !utf8ToCp1252(text, cp1252, bad)) {
        // The character by name where it can be shown (a broken sequence cannot).
        std::string name = lineBreak ? "a capo" : bad;
        if (!name.empty() && name[0] == '\\')
            name.clear();
        v.accepted = false;
        v.message = name.empty() ? kSiglaBadCharacterAlone : kSiglaBadCharacter + name;
    }
    return v;
}

} // namespace lix
