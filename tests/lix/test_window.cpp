// The Lix window driven like a user: start-up, menu rules, keys, clicks, dispatcher, error screen, help page, printing.
#include "WindowFixture.h"

#include "DataFile.h"
#include "Menu.h"
#include "Results.h"
#include "Screens.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace lix {
namespace {

using Window = WindowFixture;

// Builds its own window with a 150 ms title delay at 1280 px, so the title panel can be checked
// before the menu replaces it: a black background, four draw operations, and commands 11, 13, 14
// and 15 shown at 16 pt.
TEST_F(Window, StartsWithTheTitlePanelThenShowsTheMenuAndTheTwoLines)
{
    LixWindow::Options o;
    o.titleDelayMs = 150;
    o.screenWidthPx = 1280;
    w = std::make_unique<LixWindow>(o);
    w->resize(1280, 1024);
    w->show();
    ASSERT_TRUE(w->titleShowing());
    EXPECT_EQ(st().screen.backColor(), kBlack);
    EXPECT_EQ(st().screen.ops().size(), 4u);
    EXPECT_TRUE(menuHidden());
    record("title panel", commandText({11, 13, 14, 15}));
    for (int n : {11, 13, 14, 15}) {
        EXPECT_TRUE(w->command(n)->isVisible()) << n;
        EXPECT_DOUBLE_EQ(w->command(n)->font().pointSizeF(), 16);
    }
    key('h');  // keys wait for the menu
    EXPECT_TRUE(w->titleShowing());

    // Once the menu is up, the title commands hide and the background turns to kWindowColor.
    // Commands 3, 4, 5 and 9 start disabled, and command 6 stays hidden.
    waitForMenu();
    for (int n : {11, 13, 14, 15})
        EXPECT_FALSE(w->command(n)->isVisible()) << n;
    EXPECT_EQ(st().screen.backColor(), kWindowColor);
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(w->command(6)->isVisible());
    for (int n : {3, 4, 5, 9})
        EXPECT_FALSE(w->command(n)->isEnabled()) << n;
    for (int n : {1, 2, 7, 8, 10})
        EXPECT_TRUE(w->command(n)->isEnabled()) << n;
    // Captions of commands 1 to 10 in order, read at index n - 1; the '&' marks the letter Qt
    // underlines as the button's mnemonic.
    const std::vector<std::string> captions = {
        "solo &Carichi fissi", "&Input o varianti", "sche&Ma in video", "&Video. dati ",
        "stam&Pa schema, dati", "&Diagrammi di carico", "&Help", "&Apri file", "&Salva file", "Esc = uscita"};
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(w->command(n)->text().toStdString(), captions[n - 1]);

    // The two lines under the menu: their words in the golden file.
    record("menu", surfaceText());
    // Exactly two text operations are drawn under the menu: the first starts at x 0 and y 65, the
    // second one line step lower.
    const std::vector<DrawOp> t = textOps();
    ASSERT_EQ(t.size(), 2u);
    const DrawOp* l1 = &t[0];
    const DrawOp* l2 = &t[1];
    EXPECT_DOUBLE_EQ(l1->y1, 65);
    // The line step is 1.25 times 4.5, so the second line sits at y 65 + 5.625 = 70.625 in the
    // same user scale.
    EXPECT_DOUBLE_EQ(l2->y1, 65 + 1.25 * 4.5);
    EXPECT_DOUBLE_EQ(l1->x1, 0);
    EXPECT_EQ(l1->scale, (UserScale{-17.5, 0, 190, 125}));
    // The keyboard focus rests on text 88, which stays visible but at most 1 px high, so it takes
    // the keys without showing on screen.
    EXPECT_EQ(focused(), w->text(88));
    EXPECT_LE(w->text(88)->height(), 1);
    EXPECT_TRUE(w->text(88)->isVisible());
    // The texts recorded by record() above are checked against window_start.txt.
    expectScreens("window_start.txt");
}

// Exact pixel rectangles for the window start() builds when given no width, so a change to any
// layout fraction or to that width moves at least one of them.
TEST_F(Window, ControlsSitAtTheirFractionsOfTheWindow)
{
    start();
    EXPECT_EQ(w->command(1)->geometry(), QRect(38, 102, 230, 51));
    EXPECT_EQ(w->command(10)->geometry(), QRect(1011, 164, 230, 51));
    EXPECT_EQ(w->label(81)->geometry(), QRect(128, 358, 1024, 41));
    EXPECT_EQ(w->text(83)->geometry(), QRect(128, 440, 1050, 31));
}

TEST_F(Window, FontsFollowTheScreenWidth)
{
    struct Case {
        int width, base;
        double buttonSize;
        bool bold;
        double promptSize;
    };
    // The widths 1000 and 1001 straddle one threshold, and 1270 and 1271 the other, giving base
    // sizes 8, 10, 10 and 12. At the smallest width buttons get 9.6 and prompts 7.8.
    const std::vector<Case> cases = {
        {1000, 8, 9.6, true, 7.8}, {1001, 10, 12, true, 10}, {1270, 10, 12, true, 10}, {1271, 12, 14, true, 12}};
    for (const Case& c : cases) {
        // Each pass starts afresh at the case's width and reads the stored base size and width
        // back.
        start(c.width);
        EXPECT_EQ(st().page.st.baseFontSize, c.base) << c.width;
        EXPECT_EQ(st().page.st.screenWidthPx, c.width);
        EXPECT_DOUBLE_EQ(w->command(4)->font().pointSizeF(), c.buttonSize) << c.width;
        EXPECT_EQ(w->command(4)->font().bold(), c.bold);
        EXPECT_DOUBLE_EQ(w->label(81)->font().pointSizeF(), c.promptSize) << c.width;
        EXPECT_DOUBLE_EQ(w->text(84)->font().pointSizeF(), c.promptSize) << c.width;
        // The screen page font follows the same rule (the second line under the menu).
        record("screen " + std::to_string(c.width) + " wide", surfaceText());
        const std::vector<DrawOp> t = textOps();
        ASSERT_EQ(t.size(), 2u);
        const DrawOp* line = &t[1];
        // Above 1000 px the second line uses base + 2 in bold: 10 + 2 = 12 at 1001 and 12 + 2 = 14
        // at 1271. At 1000 it is 10 and not bold.
        EXPECT_DOUBLE_EQ(line->font.size, c.width > 1000 ? c.base + 2 : 10);
        EXPECT_EQ(line->font.bold, c.width > 1000);
    }
    expectScreens("window_fonts.txt");
}

TEST_F(Window, MenuEnablingRules)
{
    start();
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
    // Rows run in order on one window, so each starts from the state the row before left. In every
    // row the outputs follow dataComplete and the visibility of command 6 follows variableCount.
    // For command 6 being enabled: row 3 disables it through tablesIncomplete, row 4 keeps it off
    // once that is cleared, row 5 keeps it off with an angle step of 5, row 6 with tableState 2
    // and angle step 10 enables it, and row 7 with tableState 0 disables it again.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        st().data.dataComplete = Integer(s.dataComplete);
        st().data.variableCount = Integer(s.variableCount);
        st().tablesIncomplete = s.tablesIncomplete;
        st().data.tableState = Integer(s.tableState);
        st().data.angleStep = Integer(s.angleStep);
        // sCommSi works on the state while the checks read the widgets, so mirror() has to run
        // before them.
        sCommSi(st());
        w->mirror();
        for (int n : {3, 4, 5, 9})
            EXPECT_EQ(w->command(n)->isEnabled(), s.outputsEnabled) << "step " << i << " button " << n;
        EXPECT_EQ(w->command(6)->isVisible(), s.c6Visible) << "step " << i;
        EXPECT_EQ(w->command(6)->isEnabled(), s.c6Enabled) << "step " << i;
        EXPECT_TRUE(menuShown());
        EXPECT_EQ(focused(), w->text(88));
    }
}

TEST_F(Window, FixedVariableOptionByClickAndByKey)
{
    // Command 1 switches between fixed loads only and fixed with variable loads. Switching
    // discards the data set: dataComplete, sigla and commandCode are cleared and the WXY file
    // goes, so the outputs and command 6 come back disabled.
    start();
    // An empty WXY file, to see that the switch deletes it.
    QFile wxy("WXY");
    ASSERT_TRUE(wxy.open(QIODevice::WriteOnly));
    wxy.close();
    st().data.sigla = "vecchio";
    st().data.dataComplete = 1;
    st().commandCode = 77;
    QTest::mouseClick(w->command(1), Qt::LeftButton);
    EXPECT_EQ(w->command(1)->text(), "&Car. fissi e variabili");
    EXPECT_EQ(st().data.variableCount, 1);
    EXPECT_EQ(st().data.dataComplete, 0);
    EXPECT_EQ(st().data.sigla, "");
    EXPECT_EQ(st().commandCode, 0);
    EXPECT_FALSE(QFile::exists("WXY"));
    EXPECT_TRUE(w->command(6)->isVisible());
    EXPECT_FALSE(w->command(6)->isEnabled());
    EXPECT_FALSE(w->command(4)->isEnabled());

    // Key 'c' switches back and hides command 6; 'C' switches again, so the letter works in either
    // case.
    key('c');
    EXPECT_EQ(w->command(1)->text(), "solo &Carichi fissi");
    EXPECT_EQ(st().data.variableCount, 0);
    EXPECT_FALSE(w->command(6)->isVisible());
    key('C');
    EXPECT_EQ(st().data.variableCount, 1);
}

TEST_F(Window, EscClearsTheDataSetAndEnds)
{
    // Three ways out: Esc at rest, Esc while step 73 is pending, and a click on command 10. The
    // exit handler counts each one.
    start();
    // The temporary QFile closes at the end of the statement, leaving an empty WXY file.
    QFile("WXY").open(QIODevice::WriteOnly);
    st().data.sigla = "x";
    key(Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(QFile::exists("WXY"));
    EXPECT_EQ(st().data.sigla, "");

    // While the input cycle waits the exchange file stays for the next start.
    QFile("WXY").open(QIODevice::WriteOnly);
    st().commandCode = 73;
    st().pendingStep = 73;
    key(Qt::Key_Escape);
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(QFile::exists("WXY"));

    // With no command pending, the Esc button deletes WXY again.
    st().commandCode = 0;
    QTest::mouseClick(w->command(10), Qt::LeftButton);
    EXPECT_EQ(exits, 3);
    EXPECT_FALSE(QFile::exists("WXY"));
}

TEST_F(Window, EscEndsTheProgramAlsoDuringTheTitle)
{
    // A 60 s title delay keeps the title panel up for the whole test. The window is built here
    // rather than by start(), so the exit counter is hooked up by hand.
    LixWindow::Options o;
    o.titleDelayMs = 60000;
    w = std::make_unique<LixWindow>(o);
    w->setExitHandler([this] { ++exits; });
    w->show();
    ASSERT_TRUE(w->titleShowing());
    key(Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
}

TEST_F(Window, EscInTheRequiredLifePromptEndsTheProgram)
{
    start();
    st().c("Label84").caption = msg::kRequiredLifeTooHigh;
    openRequiredLifePrompt(st());
    w->mirror();
    // The typed value is never entered: Esc in the prompt ends the program, counted once.
    QTest::keyClicks(w->text(84), "5000");
    QTest::keyClick(w->text(84), Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
}

TEST_F(Window, ReportKeysAndTheRequiredLifePrompt)
{
    // Report key 'v' sets commandCode 86 and hides the menu, and while it stays 86 any key turns
    // the page. Once the caption of label 84 is set, the next key opens the required-life prompt
    // on a cleared screen. Enter in that prompt stores the typed number and brings back the menu
    // with focus on text 88.
    start();
    ASSERT_TRUE(readDataFile(LIX_EXAMPLES_DIR "/generic_deep_groove.lix", ReadMode::MainDataFile, st().data));
    // dataComplete is set by hand because reading the file alone does not enable the outputs.
    st().data.dataComplete = 1;
    key('v');
    EXPECT_EQ(st().commandCode, 86);
    EXPECT_TRUE(menuHidden());
    const std::vector<std::string> page1 = screenTexts();
    EXPECT_FALSE(page1.empty());
    key(Qt::Key_Return);  // while the code is 86 every key is the next page
    EXPECT_NE(screenTexts(), page1);

    // The report asked for a smaller life: the next key opens the prompt.
    st().c("Label84").caption = msg::kRequiredLifeTooHigh;
    key('x');
    EXPECT_TRUE(w->label(84)->isVisible());
    EXPECT_EQ(w->label(84)->text().toStdString(), msg::kRequiredLifeTooHigh);
    EXPECT_TRUE(w->text(84)->isVisible());
    EXPECT_EQ(focused(), w->text(84));
    // Opening the prompt clears every draw operation from the screen.
    EXPECT_TRUE(st().screen.ops().empty());
    QTest::keyClicks(w->text(84), "5000.5");
    enter(84);
    // The decimal part is kept: 5000.5 is stored as typed, not cut to an integer.
    EXPECT_DOUBLE_EQ(st().data.requiredLife, 5000.5);
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(w->text(84)->isVisible());
    EXPECT_EQ(focused(), w->text(88));
}

TEST_F(Window, EnterAtRestShowsTheMenu)
{
    // Letters are stored in upper case: 'h' gives 72, the code of 'H', and shows the help page.
    // With 72 still set, Return passes as the command code 13 and the menu returns. With code 0,
    // Return clears whatever was printed and shows the menu.
    start();
    key('h');
    EXPECT_TRUE(menuHidden());
    EXPECT_EQ(st().commandCode, 72);
    key(Qt::Key_Return);  // code 72 still set: Enter goes through as a command letter
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(st().commandCode, 13);
    st().commandCode = 0;
    st().screen.print("qualcosa");
    key(Qt::Key_Return);
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(st().screen.ops().empty());
}

// The rules themselves are tested on the dialogue; here the widgets: a key that
// types nothing is not a command, clicks on buttons reach the dialogue, a
// disabled button takes none.
TEST_F(Window, KeysAndClicksReachTheDialogue)
{
    // 'q' is no menu command, so the menu stays and only the code 'Q' is kept. A Shift press and a
    // click on disabled command 4 leave that code as it was. Command 7 gives code 72, as the key
    // 'H' does, and draws the 15 texts of the help page.
    start();
    key('q');
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(st().commandCode, 'Q');
    QTest::keyClick(w->text(88), Qt::Key_Shift);  // types nothing
    EXPECT_EQ(st().commandCode, 'Q');
    ASSERT_FALSE(w->command(4)->isEnabled());
    QTest::mouseClick(w->command(4), Qt::LeftButton);
    EXPECT_EQ(st().commandCode, 'Q');
    QTest::mouseClick(w->command(7), Qt::LeftButton);
    EXPECT_EQ(st().commandCode, 72);
    EXPECT_TRUE(menuHidden());
    EXPECT_EQ(screenTexts().size(), 15u);
}

// A printer that refuses: the error screen, the data set as it was.
TEST_F(Window, AFailingCommandShowsTheErrorScreenAndKeepsTheDataSet)
{
    // This printer's print() throws, so the print command fails inside the dialogue.
    struct Refusing : PagePrinter {
        std::string print(const std::vector<std::vector<DrawOp>>&, const std::string&) override
        {
            throw std::runtime_error("stampante assente");
        }
    };
    start();
    w->setPagePrinter(std::make_unique<Refusing>());
    ASSERT_TRUE(readDataFile(LIX_EXAMPLES_DIR "/generic_deep_groove.lix", ReadMode::MainDataFile, st().data));
    st().data.dataComplete = 1;
    st().data.sigla = "albero";
    sCommSi(st());
    w->mirror();
    // Command 5 runs the printing. The error screen must appear while sigla and focus stay as they
    // were and no PDF is written.
    QTest::mouseClick(w->command(5), Qt::LeftButton);
    record("printer refused", surfaceText());
    EXPECT_EQ(st().data.sigla, "albero");
    EXPECT_EQ(focused(), w->text(88));
    EXPECT_TRUE(QDir(".").entryList({"*.pdf"}).isEmpty());
    // Return leaves the error screen for the menu on an empty screen.
    key(Qt::Key_Return);
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(screenTexts().empty());
    expectScreens("window_print_fault.txt");
}

TEST_F(Window, ARealCalculationFaultReachesTheErrorScreen)
{
    // Key 'D' computes the diagrams from these values and the calculation fails. The error screen
    // is drawn, tableState and commandCode stay 0, and sigla is kept.
    start();
    // A variable-load point number that addresses no loading point.
    ProjectData& d = st().data;
    d.dataComplete = 1;
    d.loadCount = 1;
    d.span = 100;
    d.speed = 1000;
    d.loadComp[1] = 1000;
    d.bearingData[3] = 10000;
    d.bearingData[4] = 10000;
    d.variableCount = 1;
    d.variableIndex1 = 0;
    d.requiredLife = 1000;
    d.angleStep = 10;
    d.sigla = "guasto";
    key('D');
    ASSERT_FALSE(screenTexts().empty());
    record("calculation fault", surfaceText());
    EXPECT_EQ(st().data.sigla, "guasto");
    EXPECT_EQ(st().data.tableState, 0);
    EXPECT_EQ(st().commandCode, 0);
    key(Qt::Key_Return);
    EXPECT_TRUE(menuShown());
    expectScreens("window_calculation_fault.txt");
}

TEST_F(Window, HelpPageAndItsWaysOut)
{
    // 'H' shows the help page: its 15 texts, each followed by a line break, must equal
    // help_page.txt byte for byte. A click on the surface leaves it for the menu, and command 7
    // brings it back, where 'a' then gives its text 81 the focus.
    start();
    key('H');
    EXPECT_TRUE(menuHidden());
    std::vector<std::string> t = screenTexts();
    ASSERT_EQ(t.size(), 15u);
    std::string page;  // the page's words live in help_page.txt, one text per line
    for (const std::string& line : t)
        page += line + "\n";
    EXPECT_EQ(page, lix::testing::readBytes(LIX_SCREENS_GOLDEN_DIR "/help_page.txt"));
    clickSurface();
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(screenTexts().empty());

    QTest::mouseClick(w->command(7), Qt::LeftButton);
    EXPECT_EQ(screenTexts().size(), 15u);
    key('a');  // any command letter starts its command directly
    EXPECT_TRUE(w->text(81)->isVisible());
    EXPECT_EQ(focused(), w->text(81));
}

TEST_F(Window, PrintingWritesAPdfAndSaysWhere)
{
    // Key 'P' calculates once and writes one PDF into the working folder. The screen then holds
    // one line that starts with the fixed text and names the file's absolute path.
    start();
    ASSERT_TRUE(readDataFile(LIX_EXAMPLES_DIR "/generic_deep_groove.lix", ReadMode::MainDataFile, st().data));
    st().data.dataComplete = 1;
    st().data.sigla = "Albero 3/B";
    const int before = st().calculations;
    key('P');
    EXPECT_EQ(st().calculations - before, 1);  // "P" calculates once
    // The sigla "Albero 3/B" gives the name prefix "Albero_3_B": the space and the slash become
    // underscores, and a '-' and more follow.
    const QStringList pdfs = QDir(".").entryList({"Albero_3_B-*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    QFile f(pdfs.front());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The PDF's page tree counts two pages, matching pageNumber 2 below.
    EXPECT_TRUE(f.readAll().contains("/Count 2"));
    ASSERT_EQ(screenTexts().size(), 1u);
    const std::string line = screenTexts().front();
    // rfind with position 0 can only match at the start, so this is a starts-with check.
    EXPECT_EQ(line.rfind("   Stampa salvata in ", 0), 0u) << line;
    EXPECT_NE(line.find(QFileInfo(pdfs.front()).absoluteFilePath().toStdString()), std::string::npos);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(st().page.st.pageNumber, 2);
    EXPECT_TRUE(st().printer.pages().empty());
    // The moments of the three sections stood in the results before the pages were drawn.
    EXPECT_EQ(st().results.sections.size(), 3u);
}

} // namespace
} // namespace lix
