// The dialogue of the main window without widgets: menu rules, keys, clicks, dispatcher, error screen, printing.
#include "DataFile.h"
#include "InputCycle.h"
#include "MainForm.h"
#include "Sigla.h"
#include "OutputCommands.h"
#include "Menu.h"
#include "ScreenText.h"
#include "Screens.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace lix {
namespace {

namespace fs = std::filesystem;

// Keeps the printed pages; can refuse them as a printer out of order does.
struct FakePrinter : PagePrinter {
    std::string print(const std::vector<std::vector<DrawOp>>& pages, const std::string& label) override
    {
        if (refuse)
            throw std::runtime_error("stampante assente");
        jobs.push_back(pages);
        labels.push_back(label);
        return "   Stampa salvata in " + label;
    }
    std::vector<std::vector<std::vector<DrawOp>>> jobs;
    std::vector<std::string> labels;
    bool refuse = false;
};

// Records the programs started; can claim the child still runs.
struct FakeChildren : ChildLauncher {
    bool start(const std::string& program) override
    {
        started.push_back(program);
        return true;
    }
    bool running() override { return stillRunning; }
    std::vector<std::string> started;
    bool stillRunning = false;
};

// The dialogue past its title panel, in a working directory of its own.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldDir_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("lix-main-form-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        s.pagePrinter = &printer;
        s.children = &children;
        firstShown(s, 1280);
        titleElapsed(s);
    }
    void TearDown() override
    {
        fs::current_path(oldDir_);
        fs::remove_all(dir_);
    }

    void key(int code) { onKeyPress(s, "Text88", code); }
    void keys(const std::string& codes)
    {
        for (char c : codes)
            key(c);
    }
    void enter(const std::string& box, const std::string& text)
    {
        s.c(box).caption = text;
        onKeyPress(s, box, kKeyEnter);
    }
    // A data set read from an example file, complete, with the menu shown.
    void load(const char* name)
    {
        ASSERT_TRUE(readDataFile(std::string(LIX_EXAMPLES_DIR) + "/" + name, ReadMode::MainDataFile, s.data).ok);
        s.data.dataComplete = 1;
        sCommSi(s);
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const DrawOp& op : s.screen.ops())
            if (op.kind == DrawOp::Text)
                out.push_back(op.text);
        return out;
    }
    const DrawOp* text(const std::string& t) const
    {
        for (const DrawOp& op : s.screen.ops())
            if (op.kind == DrawOp::Text && op.text == t)
                return &op;
        return nullptr;
    }
    bool menuShown() const
    {
        for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10})
            if (!s.c("Command" + std::to_string(n)).visible)
                return false;
        return true;
    }
    bool menuHidden() const
    {
        for (int n = 1; n <= 10; ++n)
            if (s.c("Command" + std::to_string(n)).visible)
                return false;
        return true;
    }
    bool errorScreen() const
    {
        const std::vector<std::string> t = texts();
        return t.size() >= 2 && t[0] + "\n" + t[1] + "\n" == screentext::errorScreenTexts();
    }
    // The screens of one test gathered for one golden file, each under "== heading".
    void record(const std::string& heading, const std::string& text) { screens_ += "== " + heading + "\n" + text; }
    std::string labels(std::initializer_list<const char*> names)
    {
        std::string out;
        for (const char* n : names)
            out += std::string(n) + " |" + s.c(n).caption + "|\n";
        return out;
    }
    void expectScreens(const std::string& name) const
    {
        lix::testing::expectGoldenFile(std::string(LIX_SCREENS_GOLDEN_DIR) + "/" + name, screens_,
                                       (oldDir_ / (name + ".actual")).string());
    }

    LixState s;
    FakePrinter printer;
    FakeChildren children;
    fs::path dir_, oldDir_;
    std::string screens_;
};

TEST_F(MainFormTest, TitlePanelThenTheMenuWithItsFocusAndFonts)
{
    LixState t;
    firstShown(t, 1280);
    EXPECT_TRUE(t.titleShowing);
    EXPECT_TRUE(t.c("Command11").visible);
    EXPECT_EQ(t.c("Command11").font.name, "Arial");
    EXPECT_DOUBLE_EQ(t.c("Command11").font.size, 16);
    onKeyPress(t, "Text88", 'h');  // keys wait for the menu
    EXPECT_EQ(t.commandCode, 0);
    EXPECT_FALSE(t.c("Command7").visible);
    titleElapsed(t);
    EXPECT_FALSE(t.titleShowing);
    EXPECT_FALSE(t.c("Command11").visible);
    EXPECT_EQ(t.focus, "Text88");
    EXPECT_DOUBLE_EQ(t.c("Command4").font.size, 14);
    EXPECT_DOUBLE_EQ(t.c("Label81").font.size, 12);
    EXPECT_EQ(t.c("Command4").caption, "&Video. dati ");
}

TEST_F(MainFormTest, MenuEnablingRules)
{
    struct Step {
        int dataComplete, variableCount, tablesIncomplete, tableState, angleStep;
        bool outputsEnabled, c6Visible, c6Enabled;
    };
    // Command6 keeps its enabled state from one showing to the next.
    const std::vector<Step> steps = {
        {0, 0, 0, 0, 0, false, false, true},
        {1, 0, 0, 0, 0, true, false, true},
        {1, 1, 0, 0, 0, true, true, true},
        {1, 1, 1, 0, 0, true, true, false},
        {1, 1, 0, 0, 0, true, true, false},   // stays disabled
        {1, 1, 0, 2, 5, true, true, false},   // only with the step of 10 degrees
        {0, 1, 0, 2, 10, false, true, true},  // the last rule enables it
        {0, 1, 0, 0, 10, false, true, false},
        {1, 0, 0, 2, 10, true, false, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& st = steps[i];
        s.data.dataComplete = Integer(st.dataComplete);
        s.data.variableCount = Integer(st.variableCount);
        s.tablesIncomplete = st.tablesIncomplete;
        s.data.tableState = Integer(st.tableState);
        s.data.angleStep = Integer(st.angleStep);
        s.focus = "Text81";
        sCommSi(s);
        for (int n : {3, 4, 5, 9})
            EXPECT_EQ(s.c("Command", n).enabled, st.outputsEnabled) << "step " << i << " button " << n;
        EXPECT_EQ(s.c("Command6").visible, st.c6Visible) << "step " << i;
        EXPECT_EQ(s.c("Command6").enabled, st.c6Enabled) << "step " << i;
        EXPECT_TRUE(menuShown());
        EXPECT_EQ(s.focus, "Text88");
    }
}

TEST_F(MainFormTest, FixedVariableOptionByClickAndByKey)
{
    std::ofstream("WXY").close();
    s.data.sigla = "vecchio";
    s.data.dataComplete = 1;
    s.commandCode = 77;
    sCommSi(s);
    onClick(s, "Command1");
    EXPECT_EQ(s.c("Command1").caption, "&Car. fissi e variabili");
    EXPECT_EQ(s.data.variableCount, 1);
    EXPECT_EQ(s.data.dataComplete, 0);
    EXPECT_EQ(s.data.sigla, "");
    EXPECT_EQ(s.commandCode, 0);
    EXPECT_FALSE(fs::exists("WXY"));
    EXPECT_TRUE(s.c("Command6").visible);
    EXPECT_FALSE(s.c("Command6").enabled);
    EXPECT_FALSE(s.c("Command4").enabled);
    key('c');
    EXPECT_EQ(s.c("Command1").caption, "solo &Carichi fissi");
    EXPECT_EQ(s.data.variableCount, 0);
    EXPECT_FALSE(s.c("Command6").visible);
    key('C');
    EXPECT_EQ(s.data.variableCount, 1);
    // A disabled button takes no click.
    s.commandCode = 0;
    onClick(s, "Command4");
    EXPECT_EQ(s.commandCode, 0);
}

TEST_F(MainFormTest, EscEndsTheProgramEverywhereButInTheOtherPrompts)
{
    key(kKeyEsc);
    EXPECT_TRUE(s.quit);
    s.quit = false;
    onKeyPress(s, "Text81", kKeyEsc);
    EXPECT_FALSE(s.quit);
    onKeyPress(s, "Text84", kKeyEsc);
    EXPECT_TRUE(s.quit);
    s.quit = false;
    onClick(s, "Command10");
    EXPECT_TRUE(s.quit);
}

TEST_F(MainFormTest, ReportKeysAndTheRequiredLifePrompt)
{
    load("generic_deep_groove.lix");
    s.pendingStep = 73;
    const int calculations = s.calculations;
    key('v');
    EXPECT_EQ(s.calculations - calculations, 1);
    EXPECT_EQ(s.commandCode, 86);
    EXPECT_EQ(s.pendingStep, 0);
    const int first = s.reportPage;
    EXPECT_GT(first, 0);
    EXPECT_TRUE(menuHidden());
    const std::vector<std::string> page1 = texts();
    EXPECT_FALSE(page1.empty());
    key(kKeyEnter);  // while the code is 86 every key is the next page
    EXPECT_EQ(s.commandCode, 86);
    EXPECT_NE(s.reportPage, first);
    EXPECT_NE(texts(), page1);
    EXPECT_EQ(s.calculations - calculations, 1);

    // The report asked for a smaller life: the next key opens the prompt.
    const int page = s.reportPage;
    s.c("Label84").caption = msg::kRequiredLifeTooHigh;
    key('x');
    EXPECT_EQ(s.reportPage, page);
    EXPECT_TRUE(s.c("Label84").visible);
    EXPECT_TRUE(s.c("Text84").visible);
    EXPECT_EQ(s.focus, "Text84");
    EXPECT_TRUE(s.screen.ops().empty());
    enter("Text84", "5000.5");
    EXPECT_DOUBLE_EQ(s.data.requiredLife, 5000.5);
    EXPECT_EQ(s.calculations - calculations, 2);
    EXPECT_EQ(s.commandCode, 0);
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(s.c("Text84").visible);
}

TEST_F(MainFormTest, EnterAtRestShowsTheMenu)
{
    key('h');
    EXPECT_TRUE(menuHidden());
    EXPECT_EQ(s.commandCode, 72);
    EXPECT_EQ(texts().size(), 15u);
    key(kKeyEnter);  // code 72 still set: Enter goes through as a command letter
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(s.commandCode, 13);
    s.commandCode = 0;
    s.screen.print("qualcosa");
    key(kKeyEnter);
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(s.screen.ops().empty());
}

TEST_F(MainFormTest, InputCycleKeys)
{
    load("generic_deep_groove.lix");
    key('i');  // lower case as upper: the choice under the menu
    EXPECT_EQ(s.commandCode, 73);
    EXPECT_EQ(s.pendingStep, 73);
    EXPECT_NE(text("   1:  Controlli o modifiche"), nullptr);
    EXPECT_TRUE(children.started.empty());
    key('1');
    EXPECT_EQ(children.started, std::vector<std::string>{"LixMod"});
    EXPECT_TRUE(s.c("Label1").visible);
    children.stillRunning = true;
    key(kKeyEnter);  // the child still runs: no return, no new start
    EXPECT_EQ(children.started.size(), 1u);
    EXPECT_NE(text(msg::kChildStillOpen), nullptr);
    key('2');
    EXPECT_EQ(children.started.size(), 1u);
    key('v');  // the report leaves the cycle
    EXPECT_EQ(s.commandCode, 86);
    EXPECT_EQ(s.pendingStep, 0);

    // A click on a menu button leaves the cycle too.
    s.commandCode = 73;
    s.pendingStep = 73;
    sCommSi(s);
    onClick(s, "Command7");
    EXPECT_EQ(s.pendingStep, 0);
    EXPECT_EQ(s.commandCode, 72);
}

TEST_F(MainFormTest, DiagramKeys)
{
    // Fixed loads: "D" shows the menu and leaves no command under way.
    key('D');
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(s.commandCode, 0);
    EXPECT_EQ(s.calculations, 0);

    load("variable_two_points.lix");
    ASSERT_EQ(s.data.variableCount, 2);
    key('d');
    EXPECT_EQ(s.calculations, 1);
    EXPECT_EQ(s.commandCode, 68);
    const DrawOp* one = text("   1:  Diagrammi in video");
    const DrawOp* two = text("   2:  Diagrammi in stampa");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_DOUBLE_EQ(one->y1, 62);
    EXPECT_DOUBLE_EQ(two->y1, 62 + 1.25 * 4.5);
    const std::vector<DrawOp> choice = s.screen.ops();
    keys("xdih3");  // only "1" and "2" act now
    EXPECT_EQ(s.calculations, 1);
    EXPECT_EQ(s.commandCode, 68);
    EXPECT_EQ(s.screen.ops().size(), choice.size());
    key('1');
    EXPECT_TRUE(menuHidden());
    EXPECT_EQ(s.pendingStep, 1);  // the second diagram is due
    EXPECT_EQ(s.commandCode, 68);
    key('i');  // any key, lower-case "i" included
    EXPECT_EQ(s.pendingStep, 0);
    EXPECT_EQ(s.commandCode, 0);
    EXPECT_EQ(children.started.size(), 0u);

    key('D');
    key('2');
    EXPECT_EQ(s.commandCode, 0);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_FALSE(printer.jobs[0].empty());
    EXPECT_TRUE(s.printer.pages().empty());
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(texts(), std::vector<std::string>{"   Stampa salvata in " + s.data.sigla});

    // One variable-load point: "Diagramma".
    s.data.variableIndex2 = 0;
    key('D');
    EXPECT_NE(text("   1:  Diagramma in video"), nullptr);
    EXPECT_NE(text("   2:  Diagramma in stampa"), nullptr);

    // Sweep impossible: the required-life prompt.
    s.commandCode = 0;
    s.data.requiredLife = 1e30;
    key('D');
    EXPECT_EQ(s.data.tableState, -1);
    EXPECT_TRUE(s.c("Text84").visible);
    EXPECT_EQ(s.c("Label84").caption, msg::kRequiredLifeTooHigh);
    EXPECT_EQ(s.focus, "Text84");
    EXPECT_EQ(s.commandCode, 0);
}

TEST_F(MainFormTest, OtherLettersDigitsAndUnknownKeysShowTheMenu)
{
    struct Case {
        char key;
        int code;
    };
    for (const Case& c : std::vector<Case>{{'q', 'Q'}, {'7', '7'}, {'z', 'Z'}, {'-', '-'}, {' ', ' '}}) {
        sCommNo(s);
        key(c.key);
        EXPECT_TRUE(menuShown()) << c.key;
        EXPECT_EQ(s.commandCode, c.code) << c.key;
    }
    EXPECT_EQ(s.calculations, 0);
    load("generic_deep_groove.lix");
    for (char c : {'m', 'M'}) {
        s.reportPage = 0;
        key(c);
        EXPECT_EQ(s.commandCode, 'M');
        EXPECT_EQ(s.reportPage, 1);  // the schema is shown
        EXPECT_TRUE(menuHidden());
    }
    EXPECT_EQ(s.calculations, 0);
    key('p');
    EXPECT_EQ(s.calculations, 1);
    EXPECT_EQ(printer.jobs.size(), 1u);
}

TEST_F(MainFormTest, ClicksRunTheirCommands)
{
    load("variable_two_points.lix");
    calculate(s.data, s.results);
    sCommSi(s);
    ASSERT_TRUE(s.c("Command6").enabled);
    s.reportPage = 3;
    onClick(s, "Command3");
    EXPECT_EQ(s.commandCode, 77);
    EXPECT_EQ(s.reportPage, 1);  // from 0, the schema sets it
    sCommSi(s);
    s.commandCode = kCmdReport;
    s.reportPage = 0;
    sVidT(s);
    const int first = s.reportPage;
    sCommSi(s);
    s.reportPage = 3;
    onClick(s, "Command4");
    EXPECT_EQ(s.commandCode, 86);
    EXPECT_EQ(s.reportPage, first);  // the first page of the report, from the start
    sCommSi(s);
    const int calculations = s.calculations;
    onClick(s, "Command5");
    EXPECT_EQ(printer.jobs.size(), 1u);
    onClick(s, "Command6");
    EXPECT_EQ(s.commandCode, 68);
    EXPECT_EQ(s.calculations - calculations, 2);
    onClick(s, "Command2");
    EXPECT_EQ(s.commandCode, 73);
    EXPECT_EQ(s.pendingStep, 73);
    onClick(s, "Command7");
    EXPECT_EQ(s.commandCode, 72);
    EXPECT_TRUE(menuHidden());
}

TEST_F(MainFormTest, AFailingCommandShowsTheErrorScreenAndKeepsTheDataSet)
{
    load("generic_deep_groove.lix");
    s.data.sigla = "albero";
    const double span = s.data.span;
    printer.refuse = true;
    s.pendingStep = 1;
    s.commandCode = 80;
    sCommSi(s);
    onClick(s, "Command5");
    // The reason of a failure that is not the program's own is a general line.
    record("printer refused", screentext::surfaceLines(s.screen));
    ASSERT_EQ(texts().size(), 3u);
    EXPECT_TRUE(errorScreen());
    EXPECT_DOUBLE_EQ(text(texts()[0])->y1, 70);
    EXPECT_EQ(s.data.sigla, "albero");
    EXPECT_EQ(s.data.span, span);
    EXPECT_EQ(s.commandCode, 0);
    EXPECT_EQ(s.pendingStep, 0);
    EXPECT_TRUE(s.printer.pages().empty());
    EXPECT_FALSE(s.printer.hasOpenPage());
    EXPECT_EQ(s.focus, "Text88");
    key(kKeyEnter);
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(texts().empty());

    // An arithmetic fault of the calculation, from the diagram command: a
    // variable-load point number that addresses no loading point.
    s.data.variableCount = 1;
    s.data.variableIndex1 = 0;
    s.data.requiredLife = 1000;
    s.data.angleStep = 10;
    s.data.tableState = 0;
    key('D');
    EXPECT_TRUE(errorScreen());
    EXPECT_EQ(s.data.tableState, 0);
    EXPECT_EQ(s.commandCode, 0);
    onSurfaceClick(s);
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(texts().empty());

    // A failing choice started by a key ends the same way.
    load("variable_two_points.lix");
    key('D');
    ASSERT_EQ(s.commandCode, 68);
    key('2');
    EXPECT_TRUE(errorScreen());
    EXPECT_EQ(s.commandCode, 0);
    EXPECT_TRUE(s.printer.pages().empty());
    expectScreens("main_form_faults.txt");
}

// "P" calculates once and prints from those results.
TEST_F(MainFormTest, PrintCalculatesOnce)
{
    load("generic_deep_groove.lix");
    s.data.sigla = "";
    s.filePath = "dati\\albero.1.lix";
    key('P');
    EXPECT_EQ(s.calculations, 1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].size(), 2u);
    EXPECT_EQ(printer.labels[0], "albero");  // no sigla: the file name without its suffix
    // The moments of the three sections stood in the results before the pages were drawn.
    EXPECT_EQ(s.results.sections.size(), 3u);
    EXPECT_EQ(s.page.st.pageNumber, 2);
    EXPECT_TRUE(menuShown());
    const DrawOp* line = text("   Stampa salvata in albero");
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->y1, 50);
}

TEST_F(MainFormTest, SiglaAndPathPromptsOfTheSaveDialogue)
{
    key('s');
    record("sigla prompt", labels({"Label82"}));
    EXPECT_EQ(s.focus, "Text82");
    enter("Text82", "con \"virgolette\"");
    record("sigla with quotes", labels({"Label82"}));
    EXPECT_EQ(s.c("Text82").caption, "");
    EXPECT_FALSE(s.c("Text83").visible);
    // A character the data file cannot carry is refused at once, as in the
    // entry form, and stays in the box for correction.
    enter("Text82", "Albero \u2192 1");
    EXPECT_EQ(s.c("Label82").caption, checkSigla("\u2192").message);
    EXPECT_EQ(s.c("Text82").caption, "Albero \u2192 1");
    EXPECT_FALSE(s.c("Text83").visible);
    EXPECT_EQ(s.focus, "Text82");
    enter("Text82", "Albero 1");
    EXPECT_EQ(s.data.sigla, "Albero 1");
    EXPECT_TRUE(s.c("Text83").visible);
    EXPECT_EQ(s.focus, "Text83");
    record("path prompt", labels({"Label83"}));
    const std::string kept = s.c("Label83").caption;
    enter("Text83", "C:\\dir\\sub\\albero.data");
    record("suffix too long", labels({"Label83"}));
    const std::string suffixTooLong = s.c("Label83").caption;
    EXPECT_EQ(suffixTooLong.rfind(kept, 0), 0u);  // the message follows the prompt
    enter("Text83", "C:\\dir\\sub\\albero.data");  // not appended twice
    EXPECT_EQ(s.c("Label83").caption, suffixTooLong);
    enter("Text83", std::string(31, 'n') + ".dati");
    record("name and suffix too long", labels({"Label83"}));
    enter("Text83", "per \"caso\".dat");
    record("path with quotes", labels({"Label83"}));
    onClick(s, "Text83");
    EXPECT_EQ(s.c("Text83").caption, "");
    enter("Text83", "albero.dat");
    record("saved", screentext::surfaceLines(s.screen));
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(mainWindowTitle(s), "Lix - albero.dat");

    // The open dialogue: a click in the box says how to go back; empty goes back.
    key('a');
    EXPECT_EQ(s.focus, "Text81");
    onClick(s, "Text81");
    record("path box clicked", labels({"Label81"}));
    enter("Text81", "");
    EXPECT_TRUE(menuShown());
    enter("Text81", "albero.dat");  // hidden prompts are the window's business; the rule reads
    EXPECT_EQ(s.data.sigla, "Albero 1");
    EXPECT_EQ(s.data.dataComplete, 1);
    expectScreens("main_form_save_dialogue.txt");
}

} // namespace
} // namespace lix
