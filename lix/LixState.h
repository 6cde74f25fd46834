// State of the main program: the data set, the results, the output state and the command state.
#pragma once

#include "Engine.h"
#include "Printer.h"
#include "ProjectData.h"
#include "Results.h"
#include "Surface.h"
#include "TextPage.h"

#include <string>

namespace lix {

// What the commands need from the window: the menu and the prompts. The window
// implements it with real controls; tests and the batch command record calls.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void sCommSi() = 0;  // show the menu
    virtual void sCommNo() = 0;  // hide the menu, clear the surface
    virtual void sLabNo() = 0;   // hide and empty the prompts
    // Caption of Label84; while it is not empty the next key of the report opens
    // the required-life prompt.
    virtual std::string label84Caption() const = 0;
    virtual void setLabel84Caption(const std::string& caption) = 0;
    // Empties Text84, shows Label84 and Text84 and gives Text84 the focus.
    virtual void showRequiredLifePrompt() = 0;
    // Input cycle: Label1 shown with this caption; Command3, Command4, Command5
    // and Command9 disabled until the menu is shown again; the caption of
    // Command1 for the fixed/variable option read from the exchange file.
    virtual void showLabel1(const std::string& caption) = 0;
    virtual void disableOutputCommands() = 0;
    virtual void setOptionCaption(bool variableLoads) = 0;
};

// Starts the child programs LixDati and LixMod beside the running program, in
// its working directory, without waiting for them.
class ChildLauncher {
public:
    virtual ~ChildLauncher() = default;
    // Starts the program of this name; false when it cannot be started.
    virtual bool start(const std::string& program) = 0;
    // The program started last is still running.
    virtual bool running() = 0;
};

// A shell without controls: remembers the Label84 caption and counts the calls.
class HeadlessShell : public Shell {
public:
    void sCommSi() override { ++menuShown; }
    void sCommNo() override { ++menuHidden; }
    void sLabNo() override { label84.clear(); promptVisible = false; label1.clear(); }
    std::string label84Caption() const override { return label84; }
    void setLabel84Caption(const std::string& c) override { label84 = c; }
    void showRequiredLifePrompt() override { promptVisible = true; }
    void showLabel1(const std::string& c) override { label1 = c; }
    void disableOutputCommands() override { outputsDisabled = true; }
    void setOptionCaption(bool variable) override { optionVariable = variable; }

    std::string label84;
    bool promptVisible = false;
    std::string label1;
    bool outputsDisabled = false;
    bool optionVariable = false;
    int menuShown = 0;
    int menuHidden = 0;
};

// Codes of the commands: the character code of each command's letter. The
// state holds the code of the command under way (any other key code typed at
// the menu stands there until the menu is shown again), kNoCommand for none.
enum CommandCode : int {
    kNoCommand = 0,
    kCmdOpen = 'A',      // 65 "Apri file"
    kCmdToggle = 'C',    // 67 fixed/variable option
    kCmdDiagrams = 'D',  // 68 load diagrams
    kCmdHelp = 'H',      // 72 help page
    kCmdInput = 'I',     // 73 input cycle
    kCmdSchema = 'M',    // 77 shaft schema on the screen
    kCmdPrint = 'P',     // 80 schema and report on the printer
    kCmdSave = 'S',      // 83 "Salva file"
    kCmdReport = 'V',    // 86 next page of the screen report
};

// What a key is awaited for besides the command under way.
enum PendingStep : int {
    kNothingPending = 0,
    kSecondDiagramDue = 1,         // a key draws the second load diagram
    kInputWaiting = kCmdInput,     // the input cycle waits for the choice or the return
};

// The keys the key catcher names.
constexpr int kKeyEnter = 13;
constexpr int kKeyEsc = 27;

struct LixState {
    explicit LixState(Shell& sh) : shell(sh) {}
    LixState(const LixState&) = delete;
    LixState& operator=(const LixState&) = delete;

    Shell& shell;
    ProjectData data;
    CalcResults results;
    Surface screen;
    Printer printer;
    TextPage page{screen, printer, data};

    int commandCode = kNoCommand;     // CommandCode of the command under way, or the key typed
    int pendingStep = kNothingPending;
    int tablesIncomplete = 0;  // 1 when the tables read from a file have a zero entry
    int reportPage = 0;        // page of the screen report
    int fileStep = 0;          // step of the open/save dialogue
    std::string filePath;      // path last entered
    std::string openFile;      // the data file last read or saved; empty for a data set of none

    // Input cycle: how the child programs are started (set by the window), and
    // whether this cycle has started one ("Battere Invio" shown).
    ChildLauncher* children = nullptr;
    bool childStarted = false;
};

// Title of the main window: "Lix", then the name of the open data file.
inline std::string mainWindowTitle(const LixState& s)
{
    if (s.openFile.empty())
        return "Lix";
    const std::string::size_type slash = s.openFile.find_last_of("/\\");
    return "Lix - " + (slash == std::string::npos ? s.openFile : s.openFile.substr(slash + 1));
}

} // namespace lix
