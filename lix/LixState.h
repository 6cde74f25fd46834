// State of the main program: the data set, the results, the output state and the command state.
#pragma once

#include "Engine.h"
#include "Printer.h"
#include "ProjectData.h"
#include "Results.h"
#include "Surface.h"
#include "TextPage.h"

#include <map>
#include <string>
#include <vector>

namespace lix {

// One control of the main window by its form name ("Command4", "Label84",
// "Text81"): for a button or a label its caption, for a text box its text.
struct Control {
    std::string caption;
    bool visible = false;
    bool enabled = true;
    bool hasFont = false;  // false: the font of the window
    Font font;
};

// Where finished printed pages go. The window prints them (a PDF, and the
// default printer when there is one); tests keep them.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;
    // Prints the pages under this label and returns the one line that tells
    // the user where they went. Throws std::runtime_error on failure.
    virtual std::string print(const std::vector<std::vector<DrawOp>>& pages, const std::string& label) = 0;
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

// The program state and the dialogue of the main window: the window creates a
// widget per control and mirrors this state after every event.
struct LixState {
    LixState();
    LixState(const LixState&) = delete;
    LixState& operator=(const LixState&) = delete;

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

    // Printing: where the finished pages go (set by the window; none: dropped).
    PagePrinter* pagePrinter = nullptr;
    // General calculations made so far (calculateData): a command computes once.
    int calculations = 0;

    // The window: its controls by name (Command1..15 but 12, Label1, Label81..84,
    // Text81..84, Text88), the control with the focus, the window font.
    std::map<std::string, Control> controls;
    std::string focus = "Text88";
    bool hasWindowFont = false;
    Font windowFont;
    bool titleShowing = false;  // the title panel of the start-up is shown
    bool quit = false;          // the program ends (set by Esc and Command10)

    // A control by name; throws std::out_of_range for a name the window does not have.
    Control& c(const std::string& name);
    const Control& c(const std::string& name) const;
    Control& c(const std::string& prefix, int n) { return c(prefix + std::to_string(n)); }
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
