// Sections of the shaft where the bending moment is wanted: the prompt, the
// parser of the comma-separated list with its checks and echo, in both programs.
#include "Sections.h"

#include "Flow.h"

#include "Numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace lix::form {

namespace {

const char* const kPrompt = "   Scrivere il numero di punti (max. 6), virgola, seguito dalle ascisse  z  con origine in S, in ordine crescente, separate dalla virgola.";
const char* const kTitle = "    INPUT  DELLE  SEZIONI  OVE  CALCOLARE  IL  MOMENTO  FLETTENTE";
const char* const kLine2 = "    Scrivere l'elenco e battere Invio. E' possibile rientrare col click in casella per correzioni.";
const char* const kLine3 = "    Se un'ascissa uguaglia quella di un carico, saranno dati i momenti a sinistra e a destra della sezione.";
const char* const kLine4 = "    Invio a vuoto per rinuncia.";
const char* const kModPrompt = "   Numero di punti (max. 6), virgola, seguito dalle ascisse  z  con origine in S, in ordine crescente, separate dalla virgola.";
const char* const kModTitle = "    CONTROLLO  DELLE  SEZIONI  OVE  CALCOLARE  IL  MOMENTO  FLETTENTE";
const char* const kModLine2 = "    Scrivere o correggere l'elenco e battere Invio. E' possibile rientrare col click in casella per correzioni.";
const char* const kModLine4 = "    Invio a elenco vuoto per rinuncia.";
const char* const kTooMany = "  Massimo  6  punti !  Click e correggere";
const char* const kSectionWord = "Sezione";
const char* const kNumberWord = "N.";
const char* const kZWord = ":  z =";
const char* const kOutOfRange = "  -  fuori campo, correggere!";
const char* const kExcess = "Una o più scritte di valori in eccesso o indebita virgola finale. Click e correggere!";
const char* const kWrongLine1 = "Scritta errata, ad esempio il numero dei valori scritti può essere inferiore al richiesto.";
const char* const kWrongLine2 = "Oppure i valori non sono in ordine crescente.";
const char* const kWrongLine3 = "Click sul testo e correggere.";
const char* const kListSeparator = ", ";

constexpr int kMaxSections = 6;

constexpr double kTitleY = 8;
constexpr double kPromptStep = 0.8;
constexpr double kEchoY = 45;
constexpr double kEchoStep = 0.9;
constexpr double kEchoX = 14;
constexpr double kWrongY = 80;

// The list cannot be read: fewer values than announced, a count without comma,
// a count that is no 16-bit integer.
struct ListError {};

// One item of the list: its number with the point as decimal separator,
// blanks ignored (the item holds no comma).
double itemValue(const std::string& item)
{
    std::string s = item;
    return fp(s);
}

void printWrongList(Form& f)
{
    f.surface.clear();
    printAt(f, kWrongY, kWrongLine1);
    printLower(f, 1, kWrongLine2);
    printLower(f, 1, kWrongLine3);
    f.setFocus("Text88");
    f.hide("Command18");
}

// Abscissa z of the list in its plain printed form.
std::string plain(double q) { return generalText(q); }

// The current sections as a list the parser reads back.
std::string sectionList(const ProjectData& d)
{
    if (d.sectionCount <= 0)
        return std::string();
    std::string s = plain(d.sectionCount);
    for (int i = 1; i <= d.sectionCount && i <= kMaxSections; ++i)
        s += kListSeparator + plain(d.sectionZ[i + kFirstSectionZ - 1]);
    return s;
}

// Parses the list in text, stores and echoes the sections and shows Command18
// when the list is good. Throws ListError where the list cannot be read.
void parseList(Form& f, const std::string& text)
{
    ProjectData& d = f.data;
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        throw ListError{};
    const double count = std::nearbyint(itemValue(text.substr(0, comma)));
    if (!(count >= std::numeric_limits<std::int16_t>::min() && count <= std::numeric_limits<std::int16_t>::max()))
        throw ListError{};
    if (count > kMaxSections) {
        f.setCaption("Label2", kTooMany);
        f.setFocus("Text88");
        f.hide("Command18");
        return;
    }
    // No sections (a count of 0 or less) is a valid answer.
    const int n = count > 0 ? static_cast<int>(count) : 0;
    d.sectionCount = static_cast<Integer>(n);

    std::string rest = text.substr(comma + 1);
    f.screenY = kEchoY;
    f.lineStep = kEchoStep;
    bool excess = false;
    bool outOfRange = false;
    const bool pointsValid = d.loadCount >= 1 && d.loadCount <= 6;
    const double low = fMin(0, pointsValid ? d.param(1, kParamAbscissa) : 0);
    const double high = fMax(d.span, pointsValid ? d.param(d.loadCount, kParamAbscissa) : d.span);
    for (int i = 1; i <= n; ++i) {
        double z = 0;
        const std::size_t next = rest.find(',');
        if (i < n) {
            if (next == std::string::npos)
                throw ListError{};
            z = itemValue(rest.substr(0, next));
            rest = rest.substr(next + 1);
        } else if (next == std::string::npos) {
            z = itemValue(rest);
        } else {
            excess = true;
        }
        d.sectionZ[i + kFirstSectionZ - 1] = z;

        sL0y(f);
        if (i == 1)
            printAtX(f, 0, kSectionWord);
        printAtX(f, kEchoX, kNumberWord + plain(i) + kZWord + plain(z));
        if (z < low) {
            printContinued(f, kOutOfRange);
            outOfRange = true;
        }
        if (z > high) {
            printContinued(f, kOutOfRange);
            outOfRange = true;
        }
        if (excess)
            printLower(f, 2, kExcess);
        if (i > 1 && z < d.sectionZ[i + kFirstSectionZ - 2]) {
            printWrongList(f);
            return;
        }
    }
    f.setFocus("Text88");
    if (excess || outOfRange) {
        f.hide("Command18");
        return;
    }
    d.dataComplete = 1;
    f.show("Command18");
}

} // namespace

void sAssMf(Form& f)
{
    const std::string kept = f.rules().sectionsShowStoredList ? sectionList(f.data) : f.text("Text2");
    sLabNo(f);
    f.setCaption("Label2", f.lixMod() ? kModPrompt : kPrompt);
    f.setCaption("Text2", kept);
    f.show("Label2");
    f.show("Text2");
    f.c("Text2").enabled = true;
    f.setFocus("Text2");
    sScalV(f);
    printAt(f, kTitleY, f.lixMod() ? kModTitle : kTitle);
    printLower(f, kPromptStep, f.lixMod() ? kModLine2 : kLine2);
    printLower(f, kPromptStep, kLine3);
    printLower(f, kPromptStep, f.lixMod() ? kModLine4 : kLine4);
}

bool sectionsEnter(Form& f, const std::string& box)
{
    if (box != "Text2")
        return false;
    ProjectData& d = f.data;
    d.sectionCount = 0;
    for (int i = 1; i <= 14; ++i)
        d.sectionZ[i] = 0;
    const std::string text = f.text("Text2");
    if (text.empty()) {
        // No moments wanted.
        d.dataComplete = 1;
        sectionsDone(f);
        return true;
    }
    try {
        parseList(f, text);
    } catch (const ListError&) {
        printWrongList(f);
    }
    return true;
}

bool sectionsClick(Form& f, const std::string& control)
{
    if (control != "Text2")
        return false;
    // The list is shown again as typed, for correction.
    const std::string kept = f.text("Text2");
    sAssMf(f);
    f.setCaption("Text2", kept);
    return true;
}

} // namespace lix::form
