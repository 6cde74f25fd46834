// The input cycle: the data set handed to LixDati or LixMod through the exchange file and taken back.
#include "InputCycle.h"

#include "DataFile.h"
#include "Engine.h"
#include "Menu.h"
#include "OutputCommands.h"
#include "Screens.h"

#include <stdexcept>

namespace lix {

namespace {

bool childRunning(LixState& s)
{
    return s.children && s.children->running();
}

// The child started earlier has not ended: its exchange file is still to come.
void waitForChild(LixState& s)
{
    s.pendingStep = kInputWaiting;
    s.childStarted = true;
    showLabel1(s, msg::kBattereInvio);
    printMessageAt(s, 50, msg::kChildStillOpen);
}

void writeExchangeFile(LixState& s)
{
    const FileResult r = saveMainExchangeFile(s.data);
    if (!r)
        throw CommandFailure(msg::kExchangeNotWritten);
}

// Return from the child: the data set read back from the exchange file and,
// when complete, calculated; then the menu. True when the data set read back
// is complete and calculated.
bool takeReturn(LixState& s);

void startChild(LixState& s, const char* program)
{
    if (!s.children || !s.children->start(program))
        throw CommandFailure(msg::kChildNotStarted + std::string(program));
    s.childStarted = true;
}

} // namespace

void inputCommand(LixState& s)
{
    if (childRunning(s))
        return waitForChild(s);
    s.childStarted = false;
    ProjectData& d = s.data;
    if (d.dataComplete == 0) {
        d.variableIndex1 = 0;
        d.variableIndex2 = 0;
        sAllDel(s);  // code 73: the exchange file is not deleted
        s.openFile.clear();  // a new data set, of no file yet
        s.pendingStep = kInputWaiting;
        showLabel1(s, msg::kBattereInvio);
        writeExchangeFile(s);
        startChild(s, kLixDatiProgram);
        return;
    }
    TextPage& tp = s.page;
    printMessageAt(s, 55, msg::kChoiceHeading);
    tp.st.lineStep = 1.5;
    tp.sL0y();
    tp.print(msg::kChoice1);
    tp.st.lineStep = 1.25;
    tp.sL0y();
    tp.print(msg::kChoice2);
    s.pendingStep = kInputWaiting;
}

void inputChoice(LixState& s, int key)
{
    if (childRunning(s))
        return waitForChild(s);
    if (s.childStarted) {
        // The child has ended and its file waits: it is taken back first, so
        // that what was entered there is never written over unread. The
        // choice then acts on the data set just read, when it is complete.
        if (!takeReturn(s))
            return;
        s.commandCode = kCmdInput;
    }
    s.pendingStep = kInputWaiting;
    if (key == '2') {
        sAllDel(s);  // the option and the variable-load point numbers stay
        s.openFile.clear();
    }
    writeExchangeFile(s);
    // The output commands wait for the return with either child.
    disableOutputCommands(s);
    startChild(s, key == '2' ? kLixDatiProgram : kLixModProgram);
    showLabel1(s, msg::kBattereInvio);
}

void inputReturn(LixState& s)
{
    if (!s.childStarted) {
        // The choice is shown and nothing was handed over: leave the cycle.
        s.commandCode = kNoCommand;
        s.pendingStep = kNothingPending;
        sCommSi(s);
        return;
    }
    if (childRunning(s))
        return waitForChild(s);
    takeReturn(s);
}

namespace {

bool takeReturn(LixState& s)
{
    ProjectData& d = s.data;
    sLabNo(s);
    clearForReading(s);  // code 73: the exchange file stays for reading
    const ReadResult r = readDataFile(kExchangeFileName, ReadMode::MainExchangeFile, d);
    // Cleared while the input code still stands: an exchange file that could
    // not be read stays where the child left it.
    if (!r)
        clearForReading(s);
    s.childStarted = false;
    s.commandCode = kNoCommand;
    s.pendingStep = kNothingPending;
    if (!r) {
        setOptionCaption(s, false);
        sCommSi(s);
        // Said rather than left to an empty menu: what was entered did not come back.
        printMessageAt(s, 50, msg::kBadFileName);
        return false;
    }
    setOptionCaption(s, r.noVariableBlock == 0);
    if (r.noVariableBlock == 0)
        s.tablesIncomplete = tablesIncomplete(d) ? 1 : 0;
    deleteExchangeFile();
    if (d.dataComplete != 0) {
        // The data set the user has just entered is kept even when its
        // calculation fails: only the results are dropped.
        const ProjectData readBack = d;
        try {
            calculateData(s);
        } catch (const std::exception& e) {
            d = readBack;
            s.results = CalcResults{};
            sLabNo(s);
            sErrorScreen(s, failureReason(e, d));
            return false;
        }
    }
    sCommSi(s);
    return d.dataComplete != 0;
}

} // namespace

} // namespace lix
