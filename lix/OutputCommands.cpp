// The output commands of the main program: each computes what it shows once, then draws it from the results.
#include "OutputCommands.h"

#include "Engine.h"
#include "Menu.h"
#include "Numbers.h"

namespace lix {

namespace {

void endReport(LixState& s)
{
    s.commandCode = kNoCommand;
    s.reportPage = 0;
}

} // namespace

void calculateData(LixState& s)
{
    // The count rises before calculate runs, so a calculation that throws is still counted.
    ++s.calculations;
    calculate(s.data, s.results);
}

void sVidT(LixState& s)
{
    const ReportPosition at = reportPosition(s.reportPage);
    // The check comes before drawing, so page 4 is not drawn when the prompt opens.
    if (at.page == 4 && s.data.variableCount != 0 && s.data.tableState < 0) {
        // The required life cannot be met at every angle: ask for another one.
        showRequiredLifePrompt(s);
        return;
    }
    // Only the first screen of page 1 calculates; the later screens reuse the results.
    if (at.page == 1 && at.screen == 0)
        calculateData(s);
    const ReportScreen shown = drawReportScreen(s.data, s.results, s.page, s.reportPage);
    // A next page of 0 means the last screen is shown, and the report ends.
    if (shown.next == 0) {
        endReport(s);
        return;
    }
    s.reportPage = shown.next;
    // The caption is what keyText88 rule 2 tests to open the life prompt on the next key.
    if (shown.offerLifeChange)
        s.c("Label84").caption = kLifeChangeCaption;
}

void sStT(LixState& s)
{
    sCommSi(s);
    printReport(s.data, s.results, s.page);
}

void sSchVid(LixState& s)
{
    sCommNo(s);
    showSchema(s.data, s.page);
    s.reportPage = 1;
}

void sSchSt(LixState& s)
{
    printSchema(s.data, s.page);
}

void sDiagrVid(LixState& s)
{
    // Whether this is the second diagram is read from pendingStep before it is reset.
    const bool second = s.pendingStep != kNothingPending;
    if (second) {
        s.pendingStep = kNothingPending;
        s.commandCode = kNoCommand;
    }
    drawDiagramScreen(s.data, s.page, second ? 2 : 1);
    if (!second) {
        // A count of 2 leaves the second diagram due, and 1 ends the command; any other count
        // leaves commandCode and pendingStep unchanged.
        if (s.data.variableCount == 2) {
            s.pendingStep = kSecondDiagramDue;
        } else if (s.data.variableCount == 1) {
            s.commandCode = kNoCommand;
            s.pendingStep = kNothingPending;
        }
    }
}

void sDiagrSt(LixState& s)
{
    printDiagrams(s.data, s.page);
    sCommSi(s);
}

bool sDiagrChoiceScreen(LixState& s)
{
    // The screen page is set up before the tableState test, so it is set up even when the prompt
    // follows.
    s.page.sScalV();
    if (s.data.tableState < 0) {
        s.commandCode = kNoCommand;
        return true;
    }
    drawDiagramChoice(s.data, s.page);
    return false;
}

void showRequiredLifePrompt(LixState& s)
{
    s.screen.clear();
    s.c("Label84").caption = kLifeTooHighCaption;
    openRequiredLifePrompt(s);
}

void requiredLifeEnter(LixState& s, const std::string& text)
{
    // The prompt reads "." as the decimal point: a comma ends the number.
    std::string number = text.substr(0, text.find(','));
    const double life = fp(number);
    try {
        // A value of 0.1 or less leaves the data set untouched.
        if (life > 0.1) {
            s.data.requiredLife = life;
            s.data.tableState = 2;
            calculateData(s);
        }
    } catch (...) {
        endReport(s);
        throw;
    }
    endReport(s);
    sCommSi(s);
}

} // namespace lix
