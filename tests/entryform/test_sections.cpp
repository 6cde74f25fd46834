// Sections for the bending moments: the prompt of both programs, the list
// parser with its verdicts and echo, the empty list and the click that reopens.
#include "BearingsFixture.h"
#include "Flow.h"
#include "Form.h"
#include "ReviewFixture.h"
#include "Sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lix::form {
namespace {

using bearingstest::line;
using reviewtest::click;
using reviewtest::enter;
using reviewtest::hasText;
using reviewtest::surfaceLines;

// The messages the parser shows, matched here by exact text, so any change to the form's wording
// must be copied into these constants.
const std::string kWrong1 = "Scritta errata, ad esempio il numero dei valori scritti può essere inferiore al richiesto.";
const std::string kExcess = "Una o più scritte di valori in eccesso o indebita virgola finale. Click e correggere!";
const std::string kOutOfRange = "  -  fuori campo, correggere!";
const std::string kTooMany = "  Massimo  6  punti !  Click e correggere";

// The sections asked in LixDati after the bearings: span 200, loading points
// at k1 and k2.
void openSections(Form& f, double k1, double k2)
{
    // Assigning a fresh LixDati form discards everything a previous case left behind; the data
    // below is set after firstDisplay and before sAssMf draws the prompt.
    f = Form(Mode::LixDati);
    firstDisplay(f, 1280);
    f.data.loadCount = 2;
    f.data.span = 200;
    // The two loading points widen the accepted range: in the cases below it runs from the lesser
    // of 0 and k1 to the greater of the span and k2, so with k1 = -30 a section at -30 is accepted
    // and -31 is not, and with k2 = 250 and span 200 the value 250 is accepted and 250.5 is not.
    f.data.loadParam[1] = k1;
    f.data.loadParam[2] = k2;
    f.bearingIndex = 2;
    sAssMf(f);
}

// Reduces the screen after a list to one word, checked in a fixed order; the out-of-range mark is
// found as a suffix of an echo line rather than as a whole text, and "ok" means none of the four
// messages is present.
std::string verdict(const Form& f)
{
    // The "too many" message replaces the caption of the prompt label instead of being drawn on
    // the surface, so it is looked for there.
    if (f.controls.at("Label2").caption == kTooMany)
        return "too many";
    if (hasText(f, kWrong1))
        return "wrong";
    if (hasText(f, kExcess))
        return "excess";
    for (const DrawOp& op : f.surface.ops())
        if (op.text.find(kOutOfRange) != std::string::npos)
            return "out of range";
    return "ok";
}

TEST(Sections, ListsAndTheirVerdicts)
{
    const struct {
        const char* list;
        double k1, k2;
        const char* verdict;
        // Compared only when the verdict is "ok"; the failing cases give 0 and an empty z list as
        // filler.
        int count;                // stored when the list is good
        std::vector<double> z;
    } cases[] = {
        {"3, 10, 50, 120", 50, 150, "ok", 3, {10, 50, 120}},
        {" 2 , 12.5 , 1 0 0", 50, 150, "ok", 2, {12.5, 100}},
        {"6,0,10,20,30,40,200", 50, 150, "ok", 6, {0, 10, 20, 30, 40, 200}},
        {"2.5,10,20", 50, 150, "ok", 2, {10, 20}},  // the count rounds half to even
        {"7,1,2,3,4,5,6,7", 50, 150, "too many", 0, {}},
        {"3,10,50", 50, 150, "wrong", 0, {}},         // fewer values than announced
        {"3", 50, 150, "wrong", 0, {}},               // no comma after the count
        {"0", 50, 150, "wrong", 0, {}},
        {"40000,1", 50, 150, "wrong", 0, {}},         // no 16-bit count
        {"1,10,20", 50, 150, "excess", 0, {}},
        {"1,10,", 50, 150, "excess", 0, {}},          // trailing comma
        {"2,10,50,", 50, 150, "wrong", 0, {}},        // trailing comma: last value 0 below the one before
        {"1,12,5", 50, 150, "excess", 0, {}},         // decimal comma cuts the value
        {"2,10,5,20", 50, 150, "wrong", 0, {}},
        {"2,10,210", 50, 150, "out of range", 0, {}}, // right of the span
        {"2,10,250", 50, 250, "ok", 2, {10, 250}},    // up to the last loading point
        {"2,10,250.5", 50, 250, "out of range", 0, {}},
        {"1,-5", 50, 150, "out of range", 0, {}},     // left of S
        {"2,-30,10", -30, 150, "ok", 2, {-30, 10}},   // an overhanging load
        {"2,-31,10", -30, 150, "out of range", 0, {}},
        {"3,10,50,40", 50, 150, "wrong", 0, {}},      // decreasing
        {"3,10,50,50", 50, 150, "ok", 3, {10, 50, 50}},
        {"0,", 50, 150, "ok", 0, {}},
        {"-2,", 50, 150, "ok", 0, {}},
        {"x,", 50, 150, "ok", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        Form f;
        openSections(f, c.k1, c.k2);
        enter(f, "Text2", c.list);
        EXPECT_EQ(verdict(f), c.verdict);
        // Every list, good or bad, moves the focus to Text88; the confirm button and the
        // completeness flag then follow the verdict.
        EXPECT_EQ(f.focus, "Text88");
        const bool good = std::string(c.verdict) == "ok";
        EXPECT_EQ(f.c("Command18").visible, good);
        EXPECT_EQ(f.data.dataComplete, good ? 1 : 0);
        if (!good)
            continue;
        EXPECT_EQ(f.data.sectionCount, c.count);
        // The z values are stored from sectionZ[9] up to sectionZ[14], and every other index from
        // 1 to 14 must read 0; for "3,10,50,120" that is [9] = 10, [10] = 50, [11] = 120 and 0
        // elsewhere.
        for (int i = 1; i <= 14; ++i) {
            const double z = i >= 9 && i - 9 < static_cast<int>(c.z.size()) ? c.z[i - 9] : 0;
            EXPECT_DOUBLE_EQ(f.data.sectionZ[i], z) << i;
        }
    }
}

// The echo under the prompt, which stays on the surface; a click on the box
// draws the prompt afresh before the next list.
std::vector<std::string> echo(Form& f, const std::string& list)
{
    // The click redraws the prompt first, so each echo starts from a clean prompt rather than
    // stacking under the previous echo.
    click(f, "Text2");
    enter(f, "Text2", list);
    std::vector<std::string> lines = surfaceLines(f);
    // Drops the four prompt lines, recognised by the heading at y 8, x 0; a decreasing list clears
    // the prompt, so in that case nothing is stripped.
    if (lines.size() >= 4 && lines[0].rfind("8 0 |", 0) == 0)
        lines.erase(lines.begin(), lines.begin() + 4);
    return lines;
}

TEST(Sections, EchoOfTheListAndItsMarks)
{
    Form f;
    openSections(f, 50, 150);
    // The echo lines start at 45 + 0.9 * 4.5 = 49.05 and move down 4.05 each, giving 49.05, 53.1
    // and 57.15.
    const double y1 = 45 + 0.9 * 4.5, y2 = y1 + 0.9 * 4.5, y3 = y2 + 0.9 * 4.5;
    EXPECT_EQ(echo(f, "3,10,50,120"), (std::vector<std::string>{line(y1, 0, "Sezione"), line(y1, 14, "N. 1:  z = 10"),
                                                               line(y2, 14, "N. 2:  z = 50"),
                                                               line(y3, 14, "N. 3:  z = 120")}));
    EXPECT_EQ(echo(f, "2,-1,250"), (std::vector<std::string>{line(y1, 0, "Sezione"),
                                                            line(y1, 14, "N. 1:  z =-1" + kOutOfRange),
                                                            line(y2, 14, "N. 2:  z = 250" + kOutOfRange)}));
    // The excess message sits two full 4.5 steps below the first echo line, at 58.05, not on the
    // 4.05 grid of the echo.
    EXPECT_EQ(echo(f, "1,10,20"), (std::vector<std::string>{line(y1, 0, "Sezione"), line(y1, 14, "N. 1:  z = 0"),
                                                           line(y1 + 2 * 4.5, 0, kExcess)}));
    // A decreasing list clears the echo and the prompt.
    EXPECT_EQ(echo(f, "3,10,50,40"), (std::vector<std::string>{
                                         line(80, 0, kWrong1),
                                         line(84.5, 0, "Oppure i valori non sono in ordine crescente."),
                                         line(89, 0, "Click sul testo e correggere."),
                                     }));
}

TEST(Sections, PromptOfLixDatiKeepsTheTypedList)
{
    Form f;
    openSections(f, 50, 150);
    EXPECT_EQ(f.text("Label2"), "   Scrivere il numero di punti (max. 6), virgola, seguito dalle ascisse  z  con origine in S, in "
                                "ordine crescente, separate dalla virgola.");
    EXPECT_TRUE(f.c("Text2").visible);
    EXPECT_EQ(f.focus, "Text2");
    EXPECT_EQ(surfaceLines(f),
              (std::vector<std::string>{
                  line(8, 0, "    INPUT  DELLE  SEZIONI  OVE  CALCOLARE  IL  MOMENTO  FLETTENTE"),
                  line(11.6, 0, "    Scrivere l'elenco e battere Invio. E' possibile rientrare col click in casella per correzioni."),
                  line(15.2, 0, "    Se un'ascissa uguaglia quella di un carico, saranno dati i momenti a sinistra e a destra della sezione."),
                  line(18.8, 0, "    Invio a vuoto per rinuncia."),
              }));

    // After a good list, a click on the box keeps the typed text and hides the confirm button
    // again; only the four prompt lines remain, because the echo is wiped.
    enter(f, "Text2", "2,10,50");
    ASSERT_TRUE(f.c("Command18").visible);
    click(f, "Text2");
    EXPECT_EQ(f.text("Text2"), "2,10,50");
    EXPECT_FALSE(f.c("Command18").visible);
    EXPECT_EQ(f.focus, "Text2");
    EXPECT_EQ(surfaceLines(f).size(), 4u);
}

// There are two ways to reach the sigla prompt: confirming a good list, or reopening the box and
// entering an empty list.
TEST(Sections, ConfirmationAndEmptyListLeadToTheSigla)
{
    Form f;
    openSections(f, 50, 150);
    enter(f, "Text2", "2,10,50");
    click(f, "Command18");
    EXPECT_TRUE(f.c("Text82").visible);
    EXPECT_EQ(f.data.sectionCount, 2);

    openSections(f, 50, 150);
    enter(f, "Text2", "2,10,50");
    click(f, "Text2");
    // The empty list resets the section count to 0, zeroes the first stored z and still marks the
    // data complete.
    enter(f, "Text2", "");
    EXPECT_EQ(f.data.sectionCount, 0);
    EXPECT_EQ(f.data.sectionZ[9], 0);
    EXPECT_EQ(f.data.dataComplete, 1);
    EXPECT_TRUE(f.c("Text82").visible);
    EXPECT_EQ(f.text("Label82"), "  SIGLA (Invio a vuoto se non si dà)");
    EXPECT_EQ(f.focus, "Text82");
}

// In LixMod, sAssMf rebuilds the list in the box from the data set, overwriting whatever caption
// it held before.
TEST(Sections, PromptOfLixModShowsTheSectionsOfTheDataSet)
{
    Form f(Mode::LixMod);
    firstDisplay(f, 1280);
    f.data.loadCount = 1;
    f.data.span = 300;
    f.data.sectionCount = 3;
    f.data.sectionZ[9] = 10;
    f.data.sectionZ[10] = 52.5;
    f.data.sectionZ[11] = 120;
    f.setCaption("Text2", "old text");
    sAssMf(f);
    // The data set's sections are written as the count followed by each z, each item after a comma
    // and two spaces; 52.5 keeps its decimal point.
    EXPECT_EQ(f.text("Text2"), " 3,  10,  52.5,  120");
    EXPECT_EQ(f.text("Label2"), "   Numero di punti (max. 6), virgola, seguito dalle ascisse  z  con origine in S, in ordine "
                                "crescente, separate dalla virgola.");
    EXPECT_EQ(surfaceLines(f),
              (std::vector<std::string>{
                  line(8, 0, "    CONTROLLO  DELLE  SEZIONI  OVE  CALCOLARE  IL  MOMENTO  FLETTENTE"),
                  line(11.6, 0, "    Scrivere o correggere l'elenco e battere Invio. E' possibile rientrare col click in casella per correzioni."),
                  line(15.2, 0, "    Se un'ascissa uguaglia quella di un carico, saranno dati i momenti a sinistra e a destra della sezione."),
                  line(18.8, 0, "    Invio a elenco vuoto per rinuncia."),
              }));
    // The list shown reads back to the same sections.
    onKeyPress(f, "Text2", kKeyEnter);
    // Enter on the list that was built parses it back to the same count and values, which shows
    // that the written format and the parser agree.
    EXPECT_EQ(f.data.sectionCount, 3);
    EXPECT_EQ(f.data.sectionZ[10], 52.5);
    EXPECT_TRUE(f.c("Command18").visible);
    // A click keeps what the user typed, not the data set.
    enter(f, "Text2", "3,10,5");
    click(f, "Text2");
    EXPECT_EQ(f.text("Text2"), "3,10,5");

    // With no sections in the data set, the box is left empty.
    f.data.sectionCount = 0;
    sAssMf(f);
    EXPECT_EQ(f.text("Text2"), "");
}

} // namespace
} // namespace lix::form
