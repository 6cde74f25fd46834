// The dialogue of the main window without widgets: start-up, key rules, clicks,
// the command dispatcher and the file dialogues, on the controls of LixState.
#include "MainForm.h"

#include "DataFile.h"
#include "FileNames.h"
#include "InputCycle.h"
#include "Menu.h"
#include "OutputCommands.h"
#include "Screens.h"
#include "Sigla.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace lix {

namespace {

// Shown by sApri at step 0 as the caption of Label81, above the empty Text81 box.
constexpr const char* kOpenPrompt =
    "   Percorso e nome del file (ad es.: [nome disco]\\directory\\subdirectory\\nome file)";
// Replaces the Label81 caption when Text81 is clicked, because Enter on an empty Text81 goes back
// to the menu (text81Enter).
constexpr const char* kOpenEmptyReturns = "   Input a casella vuota fa tornare al menu generale";
// Chosen by text82Enter when filePath is not empty: Text83 is then prefilled with that path, and a
// click in the box empties it (onClick).
constexpr const char* kSavePromptKept =
    "   Percorso e nome del file (ad es.: [nome disco]\\directory\\subdirectory\\nome file - Click cancella)";
// Chosen when filePath is empty, so Text83 starts empty and there is nothing to click away.
constexpr const char* kSavePromptEmpty =
    "   Percorso e nome del file (ad es.: [nome disco]\\directory\\subdirectory\\nome file)";
// Replaces the whole Label83 caption, and the box is emptied, when the typed path holds a double
// quote.
constexpr const char* kPathNoQuotes = " Percorso e nome del file   -   NIENTE VIRGOLETTE !";
// Replaces the Label83 caption rather than adding to it, so an earlier message goes.
constexpr const char* kNameTooLong = "             NOME DEL FILE MOLTO LUNGO !  Accorciare";
// Appended to the Label83 caption, at most once in a row (see text83Enter).
constexpr const char* kSuffixTooLong = "   -   SUFFISSO DEL FILE TROPPO LUNGO !";

// Four title lines, written index by index into the buttons of kTitleButtons while the title panel
// shows.
const char* const kTitleLines[4] = {
    "L  I  X  -  Cuscinetti con carichi fissi o variabili.",
    "Centri di spinta standard o da calcolo alternativo",
    "per il calcolo delle durate e dei momenti flettenti",
    "oppure  diagramma  a  360°  di  carichi  variabili.",
};
// Buttons outside 1..10: onClick dispatches only 1..10, so a click on a title line does nothing.
const int kTitleButtons[4] = {11, 13, 14, 15};

Font font(const char* name, double size, bool bold)
{
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

// Sets hasFont together with the font, so the flag and the value always change together.
void setFont(Control& c, const Font& f)
{
    c.hasFont = true;
    c.font = f;
}

void setWindowFont(LixState& s, const Font& f)
{
    s.hasWindowFont = true;
    s.windowFont = f;
}

// Only the visibility changes; the caption stays as it is.
void show(LixState& s, const std::string& name)
{
    s.c(name).visible = true;
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The size test comes first so the compare offset cannot wrap below zero; "ab" against "abc"
    // gives false.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The screen the error leaves: the printing under way dropped, the prompts
// hidden, the two lines with the reason, the command abandoned.
void errorScreen(LixState& s, const std::string& reason)
{
    Printer& pr = s.printer;
    // An open page is ended before the pages are dropped, so the printer is left with no page
    // under way.
    if (pr.hasOpenPage())
        pr.endPage();
    pr.clearPages();
    sLabNo(s);
    sErrorScreen(s, reason);
    // Text88 is the key catcher, so the next key goes through keyText88.
    s.focus = "Text88";
}

// Runs one event; any failure restores the data set and shows the error screen.
void guarded(LixState& s, const std::function<void()>& f)
{
    // Only the data set and the results are copied; every other field that f changed before the
    // throw stays as it was left.
    const ProjectData savedData = s.data;
    const CalcResults savedResults = s.results;
    try {
        f();
    } catch (const std::exception& e) {
        s.data = savedData;
        s.results = savedResults;
        // The reason is built on the restored data.
        errorScreen(s, failureReason(e, s.data));
    } catch (...) {
        s.data = savedData;
        s.results = savedResults;
        // A failure that is not a std::exception gets a fixed message.
        errorScreen(s, msg::kUnexpectedFailure);
    }
}

// Start-up step 5: fonts by the screen width.
void applyFonts(LixState& s)
{
    // Width 1280 gives base 12 and menu size 14; 1100 gives 10 and 12; 1000 gives 8, because both
    // limits are strict.
    const int w = s.page.st.screenWidthPx;
    int base = 8;
    if (w > 1270)
        base = 12;
    else if (w > 1000)
        base = 10;
    s.page.st.baseFontSize = base;
    // At 1000 pixels or less the fixed sizes 9.6 and 7.8 are used, and base is not.
    const bool wide = w > 1000;
    const Font menu = wide ? font("Times New Roman", base + 2, true) : font("Times New Roman", 9.6, true);
    const Font prompt = wide ? font("Ms Sans Serif", base, true) : font("Ms Sans Serif", 7.8, true);
    setWindowFont(s, menu);
    // Only Command1..10 get the menu font; the title buttons keep the Arial font that firstShown
    // set.
    for (int n = 1; n <= 10; ++n)
        setFont(s.c("Command", n), menu);
    // On a narrow screen Label1 gets a 12-point Times New Roman that is not bold, instead of the
    // menu font.
    setFont(s.c("Label1"), wide ? menu : font("Times New Roman", 12, false));
    for (int n = 81; n <= 84; ++n) {
        setFont(s.c("Label", n), prompt);
        setFont(s.c("Text", n), prompt);
    }
}

// The printed pages of a command, ended and handed to the printer, with the
// line that says where they went.
void finishPrinting(LixState& s)
{
    Printer& pr = s.printer;
    if (pr.hasOpenPage())
        pr.endPage();
    // The pages are held in their own vector before clearPages drops them from the printer.
    const std::vector<std::vector<DrawOp>> pages = pr.pages();
    pr.clearPages();
    // With no pages or no page printer, nothing is printed and no line is written, but the pages
    // have already been cleared.
    if (pages.empty() || !s.pagePrinter)
        return;
    // Without a sigla, the label is the file name without its directory, cut at its first dot: a
    // system path "/dati/albero.lix" gives "albero", and "a.b.c" gives "a".
    std::string label = s.data.sigla;
    if (label.empty()) {
        const std::string path = systemPath(s.filePath);
        label = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
        label = label.substr(0, label.find('.'));
    }
    // The returned line tells where the pages went, and it is shown at row 50.
    const std::string line = s.pagePrinter->print(pages, label);
    printMessageAt(s, 50, line);
}

void readChosenFile(LixState& s)
{
    ProjectData& d = s.data;
    // The data set is cleared before the read, so the file fills a blank set.
    clearForReading(s);
    const ReadResult r = readDataFile(systemPath(s.filePath), ReadMode::MainDataFile, d);
    // The step goes back to 0, so the next open starts again with the prompt.
    s.fileStep = 0;
    if (!r) {
        // After a failed read the set is cleared again, so no partly read data stays, and the file
        // is no longer the open one.
        clearForReading(s);
        s.openFile.clear();
        // The option is back to fixed loads: the caption must say so, or the
        // next toggle would show no change.
        setOptionCaption(s, false);
        sCommSi(s);
        printMessageAt(s, 50, msg::kBadFileName);
        return;
    }
    // A file with no block of variable loads sets the option to fixed loads; otherwise the tables
    // are checked for completeness.
    if (r.noVariableBlock != 0) {
        setOptionCaption(s, false);
    } else {
        setOptionCaption(s, true);
        s.tablesIncomplete = tablesIncomplete(d) ? 1 : 0;
    }
    // A complete data set enables the output commands once sCommSi shows the menu.
    d.dataComplete = 1;
    s.openFile = s.filePath;
    sCommSi(s);
    printMessageAt(s, 50, msg::kDataActive);
}

void writeChosenFile(LixState& s)
{
    const FileResult r = saveMainDataFile(systemPath(s.filePath), s.data);
    s.fileStep = 0;
    // openFile changes only when the save succeeds, and the message line tells which way it went.
    if (r)
        s.openFile = s.filePath;
    sCommSi(s);
    printMessageAt(s, 50, r ? msg::kDataSaved : msg::kBadPath);
}

void text81Enter(LixState& s)
{
    const std::string t = s.c("Text81").caption;
    // Enter on an empty box marks the data incomplete and goes back to the menu, which disables
    // Command3, 4, 5 and 9.
    if (t.empty()) {
        s.data.dataComplete = 0;
        sCommSi(s);
        return;
    }
    s.filePath = t;
    s.focus = "Text88";
    // Step 1 makes sApri read the file instead of prompting again; the focus leaves Text81 first.
    s.fileStep = 1;
    sApri(s);
}

void text82Enter(LixState& s)
{
    Control& box = s.c("Text82");
    const SiglaVerdict verdict = checkSigla(box.caption);
    // A refused sigla puts its message in Label82 and keeps the focus in Text82, so the user can
    // retype it.
    if (!verdict.accepted) {
        s.c("Label82").caption = verdict.message;
        if (verdict.clearBox)
            box.caption.clear();
        return;
    }
    // An accepted sigla is stored, and the path prompt opens prefilled with the current path.
    s.data.sigla = box.caption;
    s.c("Text83").caption = s.filePath;
    s.c("Label83").caption = s.filePath.empty() ? kSavePromptEmpty : kSavePromptKept;
    show(s, "Label83");
    show(s, "Text83");
    s.focus = "Text83";
}

void text83Enter(LixState& s)
{
    Control& box = s.c("Text83");
    Control& label = s.c("Label83");
    // Quotes are checked before the name check, so such a path never reaches checkFileName.
    if (box.caption.find('"') != std::string::npos) {
        label.caption = kPathNoQuotes;
        box.caption.clear();
        return;
    }
    // filePath takes the typed text even when the name check then fails.
    s.filePath = box.caption;
    const NameCheck check = checkFileName(s.filePath);
    if (check.ok()) {
        // Step 2 makes sSalva write the file instead of showing the sigla prompt.
        s.fileStep = 2;
        sSalva(s);
        return;
    }
    // Both faults together give kNameTooLong followed by kSuffixTooLong; a suffix fault alone is
    // appended to the current caption.
    if (check.nameTooLong)
        label.caption = kNameTooLong;
    // A message that already ends the caption is not appended again.
    if (check.suffixTooLong && !endsWith(label.caption, kSuffixTooLong))
        label.caption += kSuffixTooLong;
}

} // namespace

// ---- Events -----------------------------------------------------------------

void firstShown(LixState& s, int screenWidthPx)
{
    guarded(s, [&s, screenWidthPx] {
        // Step 2: the width decides the fonts.
        s.page.st.screenWidthPx = screenWidthPx;
        s.c("Text88").caption.clear();
        s.c("Label1").caption.clear();
        s.screen.clear();
        // Step 3: the title lines.
        const bool wide = screenWidthPx > 1000;
        // The title lines take 16-point Arial on screens wider than 1000 pixels, and 10.2
        // otherwise.
        for (int i = 0; i < 4; ++i) {
            Control& b = s.c("Command", kTitleButtons[i]);
            b.caption = kTitleLines[i];
            setFont(b, font("Arial", wide ? 16 : 10.2, false));
        }
        // On a narrow screen the window font is left as it was.
        if (wide)
            setWindowFont(s, font("Times New Roman", 16, true));
        // Step 4: the title panel, until the pause is over.
        sCommNo(s);
        sMaschera(s.screen);
        // sCommNo has hidden Command1..10; only the four title buttons are shown.
        for (int n : kTitleButtons)
            s.c("Command", n).visible = true;
        // While this is set, keyText88 takes only Esc and surface clicks are ignored.
        s.titleShowing = true;
    });
}

void titleElapsed(LixState& s, const std::string& startFile)
{
    // A second call does nothing, so the start-up steps run once for each firstShown.
    if (!s.titleShowing)
        return;
    guarded(s, [&s] {
        s.titleShowing = false;
        endMaschera(s.screen);
        for (int n : kTitleButtons)
            s.c("Command", n).visible = false;
        // Step 5: fonts by the screen width.
        applyFonts(s);
        // Step 6: the menu and the two lines under it.
        sCommSi(s);
        printStartupLines(s);
        s.focus = "Text88";
    });
    // A data file named on the command line is opened as if chosen with "A".
    if (!startFile.empty()) {
        // This runs in its own guard: a failure opening the file restores the data to its state
        // after the menu step, not before it.
        guarded(s, [&s, &startFile] {
            s.commandCode = kCmdOpen;
            s.filePath = startFile;
            // Step 1 skips the path prompt, because the path is already known.
            s.fileStep = 1;
            sApri(s);
        });
    }
}

void onKeyPress(LixState& s, const std::string& control, int key)
{
    if (control == "Text88") {
        guarded(s, [&s, key] { keyText88(s, key); });
        return;
    }
    // Esc in the required-life prompt ends the program, as everywhere.
    if (control == "Text84" && key == kKeyEsc) {
        endProgram(s);
        return;
    }
    // In Text81..83, keys other than Enter are typing and are left to the widget.
    if (key != kKeyEnter)
        return;
    guarded(s, [&s, &control] {
        if (control == "Text81")
            text81Enter(s);
        else if (control == "Text82")
            text82Enter(s);
        else if (control == "Text83")
            text83Enter(s);
        else if (control == "Text84")
            requiredLifeEnter(s, s.c("Text84").caption);
    });
}

void onClick(LixState& s, const std::string& control)
{
    // The click also clears the surface and empties the box.
    if (control == "Text81") {
        s.screen.clear();
        s.c("Label81").caption = kOpenEmptyReturns;
        s.c("Text81").caption.clear();
    } else if (control == "Text82" || control == "Text83") {
        // The label stays; only the box is emptied.
        s.c(control).caption.clear();
    } else if (control.rfind("Command", 0) == 0) {
        // A button hidden or disabled takes no click.
        const auto it = s.controls.find(control);
        // A name that is not in the controls map is ignored, as is a hidden or disabled button.
        if (it == s.controls.end() || !it->second.visible || !it->second.enabled)
            return;
        // The number follows the seven letters of "Command": "Command10" gives 10.
        const int n = std::stoi(control.substr(7));
        // Title buttons 11..15 are not dispatched.
        if (n >= 1 && n <= 10)
            guarded(s, [&s, n] { clickCommand(s, n); });
    }
}

void onSurfaceClick(LixState& s)
{
    if (s.titleShowing)
        return;
    guarded(s, [&s] { sCommSi(s); });
}

// ---- Procedures -------------------------------------------------------------

void endProgram(LixState& s)
{
    sAllDel(s);
    s.quit = true;
}

void clickCommand(LixState& s, int n)
{
    // A click gives up the wait for the child program; any other pending step is kept.
    if (s.pendingStep == kInputWaiting)
        s.pendingStep = kNothingPending;
    switch (n) {
    case 1: {
        s.commandCode = kNoCommand;
        sAllDel(s);
        ProjectData& d = s.data;
        // Any nonzero count becomes 0 and 0 becomes 1, so a count of 2 toggles to 0. The data
        // becomes incomplete and the open file is forgotten.
        d.variableCount = d.variableCount != 0 ? 0 : 1;
        setOptionCaption(s, d.variableCount != 0);
        d.dataComplete = 0;
        s.openFile.clear();
        sCommSi(s);
        break;
    }
    case 2: s.commandCode = kCmdInput; sProc(s); break;
    // Schema and report restart the screen report at page 0.
    case 3: s.commandCode = kCmdSchema; s.reportPage = 0; sProc(s); break;
    case 4: s.commandCode = kCmdReport; s.reportPage = 0; sProc(s); break;
    case 5: s.commandCode = kCmdPrint; sProc(s); break;
    case 6: s.commandCode = kCmdDiagrams; sProc(s); break;
    case 7: s.commandCode = kCmdHelp; sProc(s); break;
    // Open starts at step 0 (the path prompt); save starts at step 1, which is below 2, so the
    // sigla prompt shows.
    case 8: s.commandCode = kCmdOpen; s.fileStep = 0; sApri(s); break;
    case 9: s.commandCode = kCmdSave; s.fileStep = 1; sSalva(s); break;
    case 10: endProgram(s); break;
    default: break;
    }
}

void sProc(LixState& s)
{
    // The focus is set first; a branch may move it, as showRequiredLifePrompt does to Text84.
    s.focus = "Text88";
    switch (s.commandCode) {
    case kCmdHelp:
        sHelp(s);
        break;
    case kCmdPrint:
        calculateData(s);
        // A negative tableState after the calculation means the required life cannot be met: the
        // prompt opens and no command stays under way.
        if (s.data.tableState < 0) {
            showRequiredLifePrompt(s);
            s.commandCode = kNoCommand;
        } else {
            // The schema and the report go onto the same cleared set of pages, numbered from 0,
            // and finishPrinting hands them over.
            s.page.st.pageNumber = 0;
            s.printer.clearPages();
            sSchSt(s);
            sStT(s);
            finishPrinting(s);
        }
        break;
    case kCmdSchema:
        sSchVid(s);
        break;
    case kCmdReport:
        sCommNo(s);
        sVidT(s);
        break;
    case kCmdDiagrams:
        // A count of zero or less means fixed loads only.
        if (s.data.variableCount <= 0) {
            // Fixed loads have no diagrams: the menu, and no command under way.
            s.commandCode = kNoCommand;
            sCommSi(s);
            break;
        }
        calculateData(s);
        if (sDiagrChoiceScreen(s))
            showRequiredLifePrompt(s);
        break;
    case kCmdInput:
        inputCommand(s);
        break;
    // An unknown command code just shows the menu.
    default:
        sCommSi(s);
        break;
    }
}

void keyText88(LixState& s, int code)
{
    // During the title only Esc passes.
    if (s.titleShowing && code != kKeyEsc)
        return;
    // 1. Esc ends the program.
    if (code == kKeyEsc) {
        endProgram(s);
        return;
    }
    // 2. The report waits for a smaller required life.
    if (s.commandCode == kCmdReport && !s.c("Label84").caption.empty()) {
        s.screen.clear();
        openRequiredLifePrompt(s);
        return;
    }
    // 3. Next page of the screen report.
    if (code == kCmdReport || code == 'v' || s.commandCode == kCmdReport) {
        s.commandCode = kCmdReport;
        if (s.pendingStep == kInputWaiting)
            s.pendingStep = kNothingPending;
        sProc(s);
        return;
    }
    // 4. Enter with nothing under way.
    if (code == kKeyEnter && s.pendingStep == kNothingPending && s.commandCode == kNoCommand) {
        sCommSi(s);
        return;
    }
    // 5. Choice of the input cycle.
    if ((code == '1' || code == '2') && s.commandCode == kCmdInput) {
        inputChoice(s, code);
        return;
    }
    // 6. Return from the child program.
    if (s.pendingStep == kInputWaiting && s.commandCode == kCmdInput) {
        inputReturn(s);
        return;
    }
    // 7. Input command.
    if (code == kCmdInput) {
        s.commandCode = kCmdInput;
        sProc(s);
        return;
    }
    // 8. The second load diagram is due.
    if (s.pendingStep != kNothingPending) {
        sDiagrVid(s);
        return;
    }
    // 9. Load diagrams.
    if (code == kCmdDiagrams) {
        s.commandCode = kCmdDiagrams;
        sProc(s);
        return;
    }
    // 10. The diagram choice is shown.
    if (s.commandCode == kCmdDiagrams) {
        // '1' draws the diagrams on the screen and '2' prints them; any other key leaves the
        // choice shown.
        if (code == '1') {
            sCommNo(s);
            sDiagrVid(s);
        } else if (code == '2') {
            sCommNo(s);
            s.commandCode = kNoCommand;
            s.printer.clearPages();
            sDiagrSt(s);
            finishPrinting(s);
        }
        return;
    }
    // 11. Any other key is a command letter.
    s.commandCode = code > 90 ? code - 32 : code;
    switch (s.commandCode) {
    // Toggle, open and save go through clickCommand, so a key does what the button does; any other
    // code goes to sProc.
    case kCmdToggle: clickCommand(s, 1); break;
    case kCmdOpen: clickCommand(s, 8); break;
    case kCmdSave: clickCommand(s, 9); break;
    default: sProc(s); break;
    }
}

// ---- File dialogues ---------------------------------------------------------

void sApri(LixState& s)
{
    // Step 0 shows the path prompt with an empty box and the focus there; any other step reads the
    // file.
    if (s.fileStep == 0) {
        s.screen.clear();
        s.c("Label81").caption = kOpenPrompt;
        s.c("Text81").caption.clear();
        show(s, "Label81");
        show(s, "Text81");
        s.focus = "Text81";
        return;
    }
    readChosenFile(s);
}

void sSalva(LixState& s)
{
    // Steps 0 and 1 both show the sigla prompt, prefilled with the current sigla.
    if (s.fileStep < 2) {
        s.screen.clear();
        const std::string& sigla = s.data.sigla;
        s.c("Label82").caption = siglaPrompt(sigla);
        s.c("Text82").caption = sigla;
        show(s, "Label82");
        show(s, "Text82");
        s.focus = "Text82";
        return;
    }
    writeChosenFile(s);
}

} // namespace lix
