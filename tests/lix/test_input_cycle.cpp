// The input cycle driven through the Lix window with a fake child launcher, and the real launcher on a small script.
#include "WindowFixture.h"

#include "DataFile.h"
#include "InputCycle.h"
#include "ProcessLauncher.h"
#include "Screens.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <functional>

#include <signal.h>
#include <sys/wait.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// Defined only in sanitizer builds, so the leak check inside the launcher test compiles only
// there.
#define LIX_LEAK_CHECK 1
#endif

namespace lix {
namespace {

// Records the programs started; can refuse a start or claim the child still runs.
struct FakeChildren : ChildLauncher {
    // A refused start records nothing and returns false; otherwise the program name is appended in
    // call order.
    bool start(const std::string& program) override
    {
        if (refuse)
            return false;
        started.push_back(program);
        return true;
    }
    // Reports whatever the test last set, standing for a child that has or has not ended.
    bool running() override { return stillRunning; }

    std::vector<std::string> started;
    bool refuse = false;
    bool stillRunning = false;
};

// An unreadable or missing file gives an empty string.
std::string fileText(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// Counts CRLF pairs; each search resumes two bytes on, so "a\r\nb\r\n" gives 2, and a lone "\n" is
// not counted.
int lineCount(const std::string& text)
{
    int n = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2))
        ++n;
    return n;
}

// A failed read is reported through EXPECT with its message, and the data set is returned as the
// read left it.
ProjectData example(const char* name)
{
    ProjectData d;
    const ReadResult r = readDataFile(std::string(LIX_EXAMPLES_DIR) + "/" + name, ReadMode::MainDataFile, d);
    EXPECT_TRUE(r.ok) << name << ": " << r.message;
    return d;
}

class InputCycle : public WindowFixture {
protected:
    // The window owns the launcher once it is handed over; children stays as a plain pointer so
    // tests can steer it.
    void startCycle()
    {
        start();
        auto fake = std::make_unique<FakeChildren>();
        children = fake.get();
        w->setChildLauncher(std::move(fake));
    }
    // A complete data set in memory, as after reading a data file.
    void loadComplete(const char* name = "helical_bevel_tapered_O.lix")
    {
        // The example is placed in the state, sCommSi runs on it, and mirror() brings the widgets
        // in line.
        st().data = example(name);
        sCommSi(st());
        w->mirror();
    }
    // What the child leaves behind when it ends: its exchange file.
    void childWrites(const ProjectData& d)
    {
        // Writes the exchange file and marks the child ended, the order in which a real child
        // would leave them.
        ASSERT_TRUE(writeChildExchangeFile(d).ok);
        children->stillRunning = false;
    }
    // Kept apart from outputsDisabled: a mix of enabled and disabled commands fails both.
    bool outputsEnabled() const
    {
        for (int n : {3, 4, 5, 9})
            if (!w->command(n)->isEnabled())
                return false;
        return true;
    }
    bool outputsDisabled() const
    {
        for (int n : {3, 4, 5, 9})
            if (w->command(n)->isEnabled())
                return false;
        return true;
    }
    bool waitingWithNotice()
    {
        // Waiting means code 73 both as command and as pending step, with label 1 showing "Battere
        // Invio".
        return st().commandCode == 73 && st().pendingStep == 73 && w->label(1)->isVisible() &&
               w->label(1)->text() == "Battere Invio";
    }
    // The error screen with its reason on the line under it (a prefix of the reason is enough).
    bool errorScreenShown(const std::string& reason) const
    {
        const std::vector<std::string> t = screenTexts();
        // Three texts: the first two, each followed by a newline, must equal the error screen's
        // texts, and the third must start with reason (rfind at 0 tests the prefix).
        return t.size() == 3 && t[0] + "\n" + t[1] + "\n" == screentext::errorScreenTexts() &&
               t[2].rfind(reason, 0) == 0;
    }

    FakeChildren* children = nullptr;
};

TEST_F(InputCycle, IncompleteDataSetIsClearedWrittenAndHandedToLixDati)
{
    // The exchange file carries the variable-load block exactly when the option is on.
    struct Case {
        int variableCount;
        int lines;
    };
    // The exchange file has 75 lines with the option off and 225 with it on.
    for (const Case& c : {Case{0, 75}, Case{1, 225}}) {
        startCycle();
        ProjectData& d = st().data;
        // The option and its indices are set with other fields so the test shows which are
        // cleared: the count stays, the index drops to 0.
        d.variableCount = Integer(c.variableCount);
        d.variableIndex1 = 2;
        d.variableIndex2 = 3;
        d.loadCount = 2;
        d.span = 300;
        d.sigla = "vecchio";
        d.dataComplete = 0;
        key('I');
        EXPECT_EQ(children->started, std::vector<std::string>{"LixDati"});
        EXPECT_TRUE(waitingWithNotice());
        EXPECT_TRUE(menuShown());
        EXPECT_EQ(d.variableCount, c.variableCount);
        EXPECT_EQ(d.variableIndex1, 0);
        EXPECT_EQ(d.loadCount, 0);
        EXPECT_EQ(d.sigla, "");

        const std::string text = fileText("WXY");
        EXPECT_EQ(lineCount(text), c.lines) << c.variableCount;
        ProjectData back;
        // The file read back in LixMod mode holds the cleared values and the format marker.
        const ReadResult r = parseDataText(text, ReadMode::LixMod, back);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(back.variableCount, c.variableCount);
        EXPECT_EQ(back.variableIndex1, 0);
        EXPECT_EQ(back.variableIndex2, 0);
        EXPECT_EQ(back.loadCount, 0);
        EXPECT_EQ(back.span, 0);
        EXPECT_EQ(back.dataComplete, 0);
        EXPECT_EQ(back.formatMarker, kFormatMarker);
        // The read reports no variable block exactly when the option is off.
        EXPECT_EQ(r.noVariableBlock, c.variableCount == 0 ? 1 : 0);
        EXPECT_EQ(r.tableMarker, 0);
    }
}

// A complete data set starts no child and writes no file; the choice is drawn under the menu, the
// outputs still enabled.
TEST_F(InputCycle, CompleteDataSetShowsTheChoiceUnderTheMenu)
{
    startCycle();
    loadComplete();
    const ProjectData before = st().data;
    QTest::mouseClick(w->command(2), Qt::LeftButton);
    EXPECT_TRUE(children->started.empty());
    EXPECT_FALSE(QFile::exists("WXY"));
    EXPECT_EQ(st().commandCode, 73);
    EXPECT_EQ(st().pendingStep, 73);
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(outputsEnabled());
    EXPECT_FALSE(w->label(1)->isVisible());
    // The choice and its two options, their words in the golden file.
    record("choice", surfaceText());
    // The choice and its two options at y 55, 55 + 6.75 = 61.75 and 55 + 12.375 = 67.375, all at x
    // 0.
    const std::vector<double> ys = {55, 55 + 1.5 * 4.5, 55 + 2.75 * 4.5};
    const std::vector<DrawOp> t = textOps();
    ASSERT_EQ(t.size(), ys.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_DOUBLE_EQ(t[i].y1, ys[i]) << i;
        EXPECT_DOUBLE_EQ(t[i].x1, 0) << i;
    }
    std::string a, b;
    // The data set is compared through its formatted text, showing the click left it unchanged.
    ASSERT_TRUE(formatDataText(before, 1, a).ok);
    ASSERT_TRUE(formatDataText(st().data, 1, b).ok);
    EXPECT_EQ(a, b);
    expectScreens("input_cycle_choice.txt");
}

// Choice 1 hands the data set as it stands to LixMod and takes the child's file back on Return.
TEST_F(InputCycle, ChoiceOneReviewsTheDataSetInLixModAndTakesItBack)
{
    startCycle();
    loadComplete();
    key('I');
    key('1');
    EXPECT_EQ(children->started, std::vector<std::string>{"LixMod"});
    EXPECT_TRUE(waitingWithNotice());
    // The four output buttons stay disabled while the child has the data set.
    EXPECT_TRUE(outputsDisabled());
    std::string expected;
    ASSERT_TRUE(formatDataText(st().data, 1, expected).ok);
    // The exchange file is exactly the data set formatted with option 1.
    EXPECT_EQ(fileText("WXY"), expected);

    // LixMod turns the torques round and ends.
    ProjectData changed = st().data;
    changed.sigla = "rivisto";
    for (int i = 1; i <= changed.loadCount; ++i)
        changed.param(i, 3) = -changed.param(i, 3);
    childWrites(changed);
    // Return reads the file, deletes it, clears both codes and brings the outputs back.
    key(Qt::Key_Return);
    EXPECT_FALSE(QFile::exists("WXY"));
    EXPECT_EQ(st().data.sigla, "rivisto");
    EXPECT_EQ(st().data.param(1, 3), changed.param(1, 3));
    EXPECT_EQ(st().data.dataComplete, 1);
    EXPECT_EQ(st().commandCode, 0);
    EXPECT_EQ(st().pendingStep, 0);
    EXPECT_FALSE(w->label(1)->isVisible());
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(outputsEnabled());
    EXPECT_TRUE(screenTexts().empty());
    // The results are ready for the output commands.
    CalcResults fresh;
    ProjectData copy = st().data;
    // The results must equal a fresh sCalcGen run on a copy, so the return calculated on the data
    // taken back.
    sCalcGen(copy, fresh);
    EXPECT_GT(st().results.slot(LhS), 0);
    EXPECT_EQ(st().results.slot(LhS), fresh.slot(LhS));
    EXPECT_EQ(st().results.slot(LhT, kCentresBlock), fresh.slot(LhT, kCentresBlock));
}

TEST_F(InputCycle, ChoiceTwoClearsTheDataSetKeepingTheOptionAndStartsLixDati)
{
    startCycle();
    // Choice 2 clears the data set but keeps the option count and its first index, both in memory
    // and in the file handed to LixDati.
    loadComplete("variable_two_points.lix");
    ASSERT_EQ(st().data.variableCount, 2);
    const Integer index1 = st().data.variableIndex1;
    key('I');
    key('2');
    EXPECT_EQ(children->started, std::vector<std::string>{"LixDati"});
    EXPECT_TRUE(waitingWithNotice());
    const ProjectData& d = st().data;
    EXPECT_EQ(d.dataComplete, 0);
    EXPECT_EQ(d.loadCount, 0);
    EXPECT_EQ(d.sigla, "");
    EXPECT_EQ(d.variableCount, 2);
    EXPECT_EQ(d.variableIndex1, index1);
    ProjectData back;
    ASSERT_TRUE(readDataFile("WXY", ReadMode::LixMod, back).ok);
    EXPECT_EQ(back.dataComplete, 0);
    EXPECT_EQ(back.loadCount, 0);
    EXPECT_EQ(back.variableCount, 2);
    EXPECT_EQ(back.variableIndex1, index1);
}

TEST_F(InputCycle, ReturnReadsTheOptionAndCalculatesOnlyACompleteDataSet)
{
    struct Case {
        const char* file;
        int dataComplete;
        bool variableCaption;
    };
    // Each example both complete and incomplete, to show the option's caption follows the file in
    // both cases.
    const std::vector<Case> cases = {
        {"helical_bevel_tapered_O.lix", 1, false},
        {"helical_bevel_tapered_O.lix", 0, false},
        {"variable_two_points.lix", 1, true},
        {"variable_two_points.lix", 0, true},
    };
    for (const Case& c : cases) {
        startCycle();
        key('I');
        ProjectData child = example(c.file);
        child.dataComplete = Integer(c.dataComplete);
        childWrites(child);
        // A left-over value that survives only when the returned data set is incomplete, so it
        // shows whether a calculation ran.
        st().results.slot(LhS) = -7;  // a left-over result
        key(Qt::Key_Return);
        const std::string tag = std::string(c.file) + " " + std::to_string(c.dataComplete);
        EXPECT_FALSE(QFile::exists("WXY")) << tag;
        EXPECT_EQ(st().data.dataComplete, c.dataComplete) << tag;
        EXPECT_EQ(st().data.variableCount, child.variableCount) << tag;
        EXPECT_EQ(st().data.sigla, child.sigla) << tag;
        EXPECT_EQ(w->command(1)->text().toStdString(),
                  c.variableCaption ? "&Car. fissi e variabili" : "solo &Carichi fissi")
            << tag;
        EXPECT_EQ(st().results.slot(LhS) == -7, c.dataComplete == 0) << tag;
        EXPECT_EQ(outputsEnabled(), c.dataComplete != 0) << tag;
        EXPECT_TRUE(menuShown()) << tag;
        EXPECT_EQ(st().pendingStep, 0) << tag;
        EXPECT_EQ(st().commandCode, 0) << tag;
    }
}

// The child ends without writing: any key takes back the file Lix wrote, so the data set is as
// before and the file is gone.
TEST_F(InputCycle, ChildLeftWithEscGivesBackWhatLixWrote)
{
    startCycle();
    loadComplete();
    const ProjectData before = st().data;
    key('I');
    key('1');
    children->stillRunning = false;  // ended without writing
    key('x');                        // any key returns
    EXPECT_EQ(st().data.sigla, before.sigla);
    EXPECT_EQ(st().data.span, before.span);
    EXPECT_EQ(st().data.dataComplete, 1);
    EXPECT_TRUE(outputsEnabled());
    EXPECT_FALSE(QFile::exists("WXY"));
}

// A refused start shows the error screen with the program's name, keeps the data set and leaves
// nothing pending.
TEST_F(InputCycle, ChildThatCannotStartShowsTheErrorScreenAndKeepsTheDataSet)
{
    startCycle();
    children->refuse = true;
    st().data.sigla = "vuoto";
    key('I');
    EXPECT_TRUE(errorScreenShown("programma non avviato: LixDati"));
    EXPECT_EQ(st().data.sigla, "vuoto");
    EXPECT_EQ(st().commandCode, 0);
    EXPECT_EQ(st().pendingStep, 0);
    EXPECT_FALSE(w->label(1)->isVisible());

    // From the choice: both children.
    for (char choice : {'1', '2'}) {
        loadComplete();
        const std::string sigla = st().data.sigla;
        key('I');
        key(choice);
        EXPECT_TRUE(errorScreenShown(choice == '1' ? "programma non avviato: LixMod"
                                                   : "programma non avviato: LixDati"))
            << choice;
        EXPECT_EQ(st().data.sigla, sigla) << choice;
        EXPECT_EQ(st().data.dataComplete, 1) << choice;
        EXPECT_EQ(st().pendingStep, 0) << choice;
        EXPECT_FALSE(w->label(1)->isVisible()) << choice;
        key(Qt::Key_Return);
        EXPECT_TRUE(menuShown()) << choice;
        EXPECT_TRUE(outputsEnabled()) << choice;
    }
}

// While the child runs each key, Return included, only shows the still-open message at y 50: no
// second start, no read and no new exchange file.
TEST_F(InputCycle, WhileTheChildRunsNoKeyTakesTheReturnOrStartsAnother)
{
    startCycle();
    loadComplete();
    const ProjectData before = st().data;
    key('I');
    key('1');
    children->stillRunning = true;
    const std::string handedOver = fileText("WXY");
    for (char k : {'\r', 'x', '1', '2', 'I'}) {
        if (k == '\r')
            key(Qt::Key_Return);
        else
            key(k);
        EXPECT_EQ(children->started.size(), 1u) << k;
        EXPECT_TRUE(waitingWithNotice()) << k;
        const DrawOp* line = screenText(msg::kChildStillOpen);
        ASSERT_NE(line, nullptr) << k;
        EXPECT_DOUBLE_EQ(line->y1, 50);
        EXPECT_EQ(screenTexts().size(), 1u) << k;
        EXPECT_EQ(fileText("WXY"), handedOver) << k;
        EXPECT_EQ(st().data.sigla, before.sigla) << k;
        EXPECT_TRUE(outputsDisabled()) << k;
    }

    // Left by a click on the menu, the cycle is taken up again by "I" while the child runs.
    QTest::mouseClick(w->command(7), Qt::LeftButton);
    EXPECT_EQ(st().pendingStep, 0);
    key('I');
    EXPECT_EQ(children->started.size(), 1u);
    EXPECT_TRUE(waitingWithNotice());

    // Once the child has ended, its file comes back.
    ProjectData changed = before;
    changed.sigla = "dopo";
    childWrites(changed);
    key(Qt::Key_Return);
    EXPECT_EQ(st().data.sigla, "dopo");
    EXPECT_EQ(st().pendingStep, 0);
    EXPECT_TRUE(outputsEnabled());
}

// Once the child has ended without writing, the choice acts again: 1 restarts LixMod on the file
// Lix wrote, 2 writes an empty data set for LixDati.
TEST_F(InputCycle, ChoiceActsAgainWhileWaitingOnceTheChildHasEnded)
{
    startCycle();
    loadComplete();
    const std::string sigla = st().data.sigla;
    key('I');
    key('1');
    children->stillRunning = false;  // the user closed LixMod without writing
    key('1');
    EXPECT_EQ(children->started, (std::vector<std::string>{"LixMod", "LixMod"}));
    ProjectData back;
    ASSERT_TRUE(readDataFile("WXY", ReadMode::LixMod, back).ok);
    EXPECT_EQ(back.sigla, sigla);
    EXPECT_EQ(back.dataComplete, 1);
    key('2');
    EXPECT_EQ(children->started.back(), "LixDati");
    ASSERT_TRUE(readDataFile("WXY", ReadMode::LixMod, back).ok);
    EXPECT_EQ(back.sigla, "");
    EXPECT_EQ(back.dataComplete, 0);
    EXPECT_TRUE(waitingWithNotice());
}

TEST_F(InputCycle, OtherKeysAtTheChoiceLeaveTheCycleWithTheDataSetKept)
{
    startCycle();
    // An earlier cycle left by a click, its child ended: no file of it is taken back now.
    loadComplete();
    key('I');
    key('1');
    // An earlier cycle is abandoned and its child then writes an empty data set; the loop checks
    // it is never taken back.
    QTest::mouseClick(w->command(7), Qt::LeftButton);
    childWrites(ProjectData{});
    // Every key but 1 and 2 at the choice leaves the cycle with the loaded data set, no child
    // started and nothing on screen.
    for (char k : {'\r', 'x', 'I', '7', ' '}) {
        loadComplete();
        const std::string sigla = st().data.sigla;
        key('I');
        ASSERT_EQ(st().pendingStep, 73);
        if (k == '\r')
            key(Qt::Key_Return);
        else
            key(k);
        EXPECT_EQ(st().pendingStep, 0) << k;
        EXPECT_EQ(st().commandCode, 0) << k;
        EXPECT_EQ(st().data.sigla, sigla) << k;
        EXPECT_EQ(st().data.dataComplete, 1) << k;
        EXPECT_TRUE(menuShown()) << k;
        EXPECT_TRUE(outputsEnabled()) << k;
        EXPECT_TRUE(screenTexts().empty()) << k;
        EXPECT_EQ(children->started.size(), 1u) << k;
    }
}

TEST_F(InputCycle, UnreadableExchangeFileLeavesAnEmptyDataSetAndSaysSo)
{
    // A missing exchange file and one that does not parse.
    for (const char* content : {static_cast<const char*>(nullptr), "1,2,3\r\nnon un numero\r\n"}) {
        startCycle();
        // The option is turned on so that a failed read is seen to turn it off and change the
        // caption.
        key('C');  // variable loads on
        key('I');
        QFile::remove("WXY");
        if (content) {
            QFile f("WXY");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        key(Qt::Key_Return);
        // What the child left is not thrown away with the failed reading.
        EXPECT_EQ(QFile::exists("WXY"), content != nullptr);
        EXPECT_EQ(st().data.variableCount, 0);
        EXPECT_EQ(st().data.dataComplete, 0);
        EXPECT_EQ(w->command(1)->text().toStdString(), "solo &Carichi fissi");
        EXPECT_TRUE(menuShown());
        EXPECT_TRUE(outputsDisabled());
        const DrawOp* line = screenText(msg::kBadFileName);
        ASSERT_NE(line, nullptr);
        EXPECT_DOUBLE_EQ(line->y1, 50);
        EXPECT_EQ(screenTexts().size(), 1u);
        EXPECT_EQ(st().pendingStep, 0);
        EXPECT_EQ(st().commandCode, 0);
    }
}

TEST_F(InputCycle, CalculationFaultOnReturnKeepsTheDataSetTakenBack)
{
    startCycle();
    key('I');
    // A variable-load point number that addresses no loading point faults the sweep.
    ProjectData child = example("helical_bevel_tapered_O.lix");
    child.variableCount = 1;
    child.variableIndex1 = 0;
    child.requiredLife = 1000;
    child.angleStep = 10;
    child.sigla = "guasto";
    child.dataComplete = 1;
    childWrites(child);
    key(Qt::Key_Return);
    EXPECT_TRUE(errorScreenShown("errore aritmetico"));
    record("calculation fault", surfaceText());
    EXPECT_FALSE(QFile::exists("WXY"));
    EXPECT_EQ(st().data.sigla, "guasto");
    EXPECT_EQ(st().data.dataComplete, 1);
    // After the fault the data set is kept, with the table state and the LhS slot both 0.
    EXPECT_EQ(st().data.tableState, 0);
    EXPECT_EQ(st().results.slot(LhS), 0);
    EXPECT_EQ(st().commandCode, 0);
    EXPECT_EQ(st().pendingStep, 0);
    key(Qt::Key_Return);
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(outputsEnabled());
    expectScreens("input_cycle_calculation_fault.txt");
}

// With a file already written, 1 or 2 first takes it back and then acts: 1 hands that data set on,
// 2 clears it keeping its option.
TEST_F(InputCycle, OneOrTwoAfterTheChildWroteItsFileTakeTheReturnFirst)
{
    // What the child wrote is read back, then the choice acts on it: "1" hands
    // that data set to LixMod again, "2" starts a new one from its option.
    for (char choice : {'1', '2'}) {
        startCycle();
        loadComplete();
        key('I');
        key('1');
        ProjectData changed = example("variable_two_points.lix");
        changed.sigla = "dal figlio";
        changed.dataComplete = 1;
        childWrites(changed);
        key(choice);
        EXPECT_EQ(children->started,
                  (std::vector<std::string>{"LixMod", choice == '1' ? "LixMod" : "LixDati"}))
            << choice;
        EXPECT_TRUE(waitingWithNotice()) << choice;
        EXPECT_TRUE(outputsDisabled()) << choice;
        ProjectData handed;
        ASSERT_TRUE(readDataFile("WXY", ReadMode::LixMod, handed).ok) << choice;
        EXPECT_EQ(handed.variableCount, changed.variableCount) << choice;
        EXPECT_EQ(st().data.variableCount, changed.variableCount) << choice;
        if (choice == '1') {
            EXPECT_EQ(handed.sigla, "dal figlio");
            EXPECT_EQ(handed.dataComplete, 1);
            EXPECT_EQ(handed.span, changed.span);
            EXPECT_EQ(st().data.sigla, "dal figlio");
        } else {
            EXPECT_EQ(handed.sigla, "");
            EXPECT_EQ(handed.dataComplete, 0);
        }
    }

    // A data set that comes back incomplete is only taken back: the menu, no child.
    startCycle();
    loadComplete();
    key('I');
    key('1');
    // An incomplete data set taken back ends the cycle at the menu instead of starting a child.
    ProjectData unfinished = example("helical_bevel_tapered_O.lix");
    unfinished.sigla = "a metà";
    unfinished.dataComplete = 0;
    childWrites(unfinished);
    key('1');
    EXPECT_EQ(children->started.size(), 1u);
    EXPECT_EQ(st().data.sigla, "a metà");
    EXPECT_FALSE(QFile::exists("WXY"));
    EXPECT_EQ(st().pendingStep, 0);
    EXPECT_EQ(st().commandCode, 0);
    EXPECT_TRUE(menuShown());
}

// The surface click brings the menu back but keeps the outputs disabled until a return is read.
TEST_F(InputCycle, OutputCommandsStayDisabledWhileTheCycleWaits)
{
    startCycle();
    loadComplete();
    key('I');
    key('1');
    ASSERT_TRUE(outputsDisabled());
    // A click on the surface shows the menu again, its output commands still disabled.
    clickSurface();
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(outputsDisabled());
    EXPECT_TRUE(waitingWithNotice() || st().pendingStep == 73);
    childWrites(st().data);
    key(Qt::Key_Return);
    EXPECT_TRUE(outputsEnabled());
}

TEST_F(InputCycle, ErrorScreenSaysWhyOnTheLineUnderIt)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string reason;
    };
    // A refused child, and an exchange file name taken by a directory so it cannot be written.
    const std::vector<Case> cases = {
        {"child missing", [this] { children->refuse = true; }, "programma non avviato: LixDati"},
        {"exchange file a folder", [] { QFile::remove("WXY"); QDir().mkdir("WXY"); }, "file di scambio WXY"},
    };
    for (const Case& c : cases) {
        startCycle();
        c.arrange();
        key('I');
        EXPECT_TRUE(errorScreenShown(c.reason)) << c.what << ": " << screenTexts().back();
        record(c.what, surfaceText());
        const DrawOp* reason = screenText(screenTexts().back());
        const DrawOp* first = screenText(screenTexts().front());  // the first line of the error screen
        ASSERT_TRUE(reason && first);
        // The reason stands at y 70 + 11.25 = 81.25, aligned with the screen's first line.
        EXPECT_DOUBLE_EQ(reason->y1, 70 + 2.5 * 4.5) << c.what;
        EXPECT_DOUBLE_EQ(reason->x1, first->x1) << c.what;
        // Removes the directory made by the second case so it cannot affect later runs.
        QDir().rmdir("WXY");
    }

    // The calculation's reason, on the return of a child: a span of 0, a speed of 0.
    struct Fault {
        const char* what;
        std::function<void(ProjectData&)> spoil;
        std::string reason;
    };
    // A span or a speed of 0 makes the calculation fail with the arithmetic reason.
    const std::vector<Fault> faults = {
        {"span 0", [](ProjectData& d) { d.span = 0; }, "errore aritmetico"},
        {"speed 0", [](ProjectData& d) { d.speed = 0; }, "errore aritmetico"},
    };
    for (const Fault& f : faults) {
        startCycle();
        key('I');
        ProjectData child = example("generic_deep_groove.lix");
        child.dataComplete = 1;
        f.spoil(child);
        childWrites(child);
        key(Qt::Key_Return);
        EXPECT_TRUE(errorScreenShown(f.reason)) << f.what << ": " << screenTexts().back();
        record(f.what, surfaceText());  // the whole reason in the golden file
    }
    expectScreens("input_cycle_error_reasons.txt");
}

// The real launcher: beside the test executable, in the working directory, tracked to its end.
class Launcher : public WindowFixture {
protected:
    // The script lies beside the executable, outside the temporary directory, so it is removed
    // before the base teardown.
    void TearDown() override
    {
        if (!script_.isEmpty())
            QFile::remove(script_);
        WindowFixture::TearDown();
    }
    QString writeScript(const QString& body, bool executable = true)
    {
        // The process id in the name keeps parallel runs from sharing a script.
        const QString name = QStringLiteral("lix-test-child-%1").arg(QCoreApplication::applicationPid());
        script_ = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        QFile f(script_);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        f.close();
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            p |= QFile::ExeOwner;
        f.setPermissions(p);
        // Only the bare name is returned; the launcher must find it beside the program.
        return name;
    }
    template <class F>
    bool waitFor(F done)
    {
        // Polls every 20 ms for up to 10 s and returns the last result of done, so a timeout gives
        // false.
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 10000)
            QTest::qWait(20);
        return done();
    }
    QString script_;
};

TEST_F(Launcher, StartsBesideTheProgramInTheWorkingDirectoryAndTracksTheEnd)
{
    ProcessLauncher l;
    // The script writes its working directory and runs until a stop file appears, giving a window
    // in which running() must be true.
    const QString name = writeScript("pwd > started.txt\nwhile [ ! -e stop ]; do sleep 0.05; done");
    ASSERT_TRUE(l.start(name.toStdString()));
    ASSERT_TRUE(waitFor([] { return QFileInfo("started.txt").size() > 0; }));
    // Paths compared in canonical form, so links in the temporary path do not matter.
    EXPECT_EQ(QFileInfo(QString::fromStdString(fileText("started.txt")).trimmed()).canonicalFilePath(),
              QFileInfo(dir_.path()).canonicalFilePath());
    EXPECT_TRUE(l.running());
    QFile("stop").open(QIODevice::WriteOnly);
    EXPECT_TRUE(waitFor([&l] { return !l.running(); }));
}

TEST_F(Launcher, AChildStillOpenWhenLixEndsIsLeftRunningAndNothingLeaks)
{
    const QString name = writeScript("echo $$ > child.pid\nwhile [ ! -e stop ]; do sleep 0.05; done");
    {
        ProcessLauncher l;
        ASSERT_TRUE(l.start(name.toStdString()));
        ASSERT_TRUE(waitFor([] { return QFileInfo("child.pid").size() > 0; }));
        ASSERT_TRUE(l.running());
    }  // Lix ends (Esc) with the child open
    const pid_t pid = pid_t(QString::fromStdString(fileText("child.pid")).trimmed().toLongLong());
    ASSERT_GT(pid, 0);
    // Signal 0 only checks that the process exists.
    EXPECT_EQ(::kill(pid, 0), 0) << "the child must not be killed with Lix";
#ifdef LIX_LEAK_CHECK
    // Nothing of the launcher is left unreleased (the sanitizer build checks now, not only at exit).
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
    QFile("stop").open(QIODevice::WriteOnly);
    // The child has ended once kill fails or waitpid reaps it without blocking.
    EXPECT_TRUE(waitFor([pid] { return ::kill(pid, 0) != 0 || ::waitpid(pid, nullptr, WNOHANG) == pid; }));
}

TEST_F(Launcher, RefusesWhatItCannotStart)
{
    ProcessLauncher l;
    EXPECT_FALSE(l.start("LixNonEsiste"));
    EXPECT_FALSE(l.running());
    // Not from the working directory: a program there is not taken.
    const QString name = writeScript("exit 0", false);
    EXPECT_FALSE(l.start(name.toStdString()));
    // A copy in the working directory is executable, but with the one beside the program removed
    // it is still refused.
    QFile::copy(script_, name);
    QFile(name).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QFile::remove(script_);
    EXPECT_FALSE(l.start(name.toStdString()));
    EXPECT_FALSE(l.running());
}

} // namespace
} // namespace lix
