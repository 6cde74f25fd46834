// The Lix window driven like a user: start-up, menu rules, keys, clicks, dispatcher, error screen, help page, printing.
#include "WindowFixture.h"

#include "DataFile.h"
#include "OutputCommands.h"
#include "Results.h"
#include "Screens.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace lix {
namespace {

// Commands that only note that they ran.
Commands recording(std::vector<std::string>& log)
{
    Commands c;
    c.calculate = [&log](LixState&) { log.push_back("calc"); };
    c.schemaScreen = [&log](LixState&) { log.push_back("schema"); };
    c.reportNextPage = [&log](LixState&) { log.push_back("report"); };
    c.printSchema = [&log](LixState&) { log.push_back("print"); };
    c.diagramsScreen = [&log](LixState&) { log.push_back("diagrams"); };
    c.secondDiagram = [&log](LixState&) { log.push_back("second"); };
    c.diagramsPrint = [&log](LixState&) { log.push_back("diagrams-print"); };
    c.inputCycle = [&log](LixState&) { log.push_back("input"); };
    c.inputChoice = [&log](LixState&, int k) { log.push_back(std::string("choice ") + char(k)); };
    c.inputReturn = [&log](LixState&) { log.push_back("return"); };
    c.requiredLifeEntered = [&log](LixState&, const std::string& t) { log.push_back("life " + t); };
    return c;
}

using Window = WindowFixture;

TEST_F(Window, StartsWithTheTitlePanelThenShowsTheMenuAndTheTwoLines)
{
    LixWindow::Options o;
    o.titleDelayMs = 150;
    o.screenWidthPx = 1280;
    w = std::make_unique<LixWindow>(standardCommands(), o);
    w->resize(1280, 1024);
    w->show();
    ASSERT_TRUE(w->titleShowing());
    EXPECT_EQ(st().screen.backColor(), kBlack);
    EXPECT_EQ(st().screen.ops().size(), 4u);
    EXPECT_TRUE(menuHidden());
    const std::vector<std::pair<int, std::string>> titles = {
        {11, "L  I  X  -  Cuscinetti con carichi fissi o variabili."},
        {13, "Centri di spinta standard o da calcolo alternativo"},
        {14, "per il calcolo delle durate e dei momenti flettenti"},
        {15, "oppure  diagramma  a  360°  di  carichi  variabili."},
    };
    for (const auto& [n, caption] : titles) {
        EXPECT_TRUE(w->command(n)->isVisible()) << n;
        EXPECT_EQ(w->command(n)->text().toStdString(), caption);
        EXPECT_DOUBLE_EQ(w->command(n)->font().pointSizeF(), 16);
    }
    key('h');  // keys wait for the menu
    EXPECT_TRUE(w->titleShowing());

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
    const std::vector<std::string> captions = {
        "solo &Carichi fissi", "&Input o varianti", "sche&Ma in video", "&Video. dati ",
        "stam&Pa schema, dati", "&Diagrammi di carico", "&Help", "&Apri file", "&Salva file", "Esc = uscita"};
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(w->command(n)->text().toStdString(), captions[n - 1]);

    const DrawOp* l1 = screenText("In qualunque momento, click sulla prima casella commuta l'indagine, v. Help.");
    const DrawOp* l2 = screenText("Vengono cancellati, se presenti, i dati della diversa opzione.");
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l2, nullptr);
    EXPECT_DOUBLE_EQ(l1->y1, 65);
    EXPECT_DOUBLE_EQ(l2->y1, 65 + 1.25 * 4.5);
    EXPECT_DOUBLE_EQ(l1->x1, 0);
    EXPECT_EQ(l1->scale, (UserScale{-17.5, 0, 190, 125}));
    EXPECT_EQ(focused(), w->text(88));
    EXPECT_LE(w->text(88)->height(), 1);
    EXPECT_TRUE(w->text(88)->isVisible());
}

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
    const std::vector<Case> cases = {
        {1000, 8, 9.6, true, 7.8}, {1001, 10, 12, true, 10}, {1270, 10, 12, true, 10}, {1271, 12, 14, true, 12}};
    for (const Case& c : cases) {
        start(standardCommands(), c.width);
        EXPECT_EQ(st().page.st.baseFontSize, c.base) << c.width;
        EXPECT_EQ(st().page.st.screenWidthPx, c.width);
        EXPECT_DOUBLE_EQ(w->command(4)->font().pointSizeF(), c.buttonSize) << c.width;
        EXPECT_EQ(w->command(4)->font().bold(), c.bold);
        EXPECT_DOUBLE_EQ(w->label(81)->font().pointSizeF(), c.promptSize) << c.width;
        EXPECT_DOUBLE_EQ(w->text(84)->font().pointSizeF(), c.promptSize) << c.width;
        // The screen page font follows the same rule.
        const DrawOp* line = screenText("Vengono cancellati, se presenti, i dati della diversa opzione.");
        ASSERT_NE(line, nullptr);
        EXPECT_DOUBLE_EQ(line->font.size, c.width > 1000 ? c.base + 2 : 10);
        EXPECT_EQ(line->font.bold, c.width > 1000);
    }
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
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        st().data.dataComplete = Integer(s.dataComplete);
        st().data.variableCount = Integer(s.variableCount);
        st().tablesIncomplete = s.tablesIncomplete;
        st().data.tableState = Integer(s.tableState);
        st().data.angleStep = Integer(s.angleStep);
        w->sCommSi();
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
    start();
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

    key('c');
    EXPECT_EQ(w->command(1)->text(), "solo &Carichi fissi");
    EXPECT_EQ(st().data.variableCount, 0);
    EXPECT_FALSE(w->command(6)->isVisible());
    key('C');
    EXPECT_EQ(st().data.variableCount, 1);
}

TEST_F(Window, EscClearsTheDataSetAndEnds)
{
    start();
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

    st().commandCode = 0;
    QTest::mouseClick(w->command(10), Qt::LeftButton);
    EXPECT_EQ(exits, 3);
    EXPECT_FALSE(QFile::exists("WXY"));
}

TEST_F(Window, EscEndsTheProgramAlsoDuringTheTitle)
{
    LixWindow::Options o;
    o.titleDelayMs = 60000;
    w = std::make_unique<LixWindow>(standardCommands(), o);
    w->setExitHandler([this] { ++exits; });
    w->show();
    ASSERT_TRUE(w->titleShowing());
    key(Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
}

TEST_F(Window, EscInTheRequiredLifePromptEndsTheProgram)
{
    start();
    w->setLabel84Caption(msg::kRequiredLifeTooHigh);
    w->showRequiredLifePrompt();
    QTest::keyClicks(w->text(84), "5000");
    QTest::keyClick(w->text(84), Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
}

TEST_F(Window, ReportKeysAndTheRequiredLifePrompt)
{
    std::vector<std::string> log;
    start(recording(log));
    st().pendingStep = 73;
    key('v');
    EXPECT_EQ(log, (std::vector<std::string>{"report"}));
    EXPECT_EQ(st().commandCode, 86);
    EXPECT_EQ(st().pendingStep, 0);
    EXPECT_TRUE(menuHidden());
    key('x');  // while the code is 86 every key is the next page
    key(Qt::Key_Return);
    EXPECT_EQ(log.size(), 3u);

    // The report asked for a smaller life: the next key opens the prompt.
    w->setLabel84Caption(msg::kRequiredLifeTooHigh);
    st().screen.print("pagina");
    key('x');
    EXPECT_EQ(log.size(), 3u);
    EXPECT_TRUE(w->label(84)->isVisible());
    EXPECT_TRUE(w->text(84)->isVisible());
    EXPECT_EQ(focused(), w->text(84));
    EXPECT_TRUE(st().screen.ops().empty());
    QTest::keyClicks(w->text(84), "5000.5");
    enter(84);
    EXPECT_EQ(log.back(), "life 5000.5");
}

TEST_F(Window, EnterAtRestShowsTheMenu)
{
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

TEST_F(Window, InputCycleKeys)
{
    std::vector<std::string> log;
    start(recording(log));
    key('I');
    key('i');
    EXPECT_EQ(log, (std::vector<std::string>{"input", "input"}));
    EXPECT_EQ(st().commandCode, 73);
    key('2');
    key('1');
    EXPECT_EQ(log.back(), "choice 1");
    EXPECT_EQ(log[log.size() - 2], "choice 2");
    st().pendingStep = 73;
    key(Qt::Key_Return);
    EXPECT_EQ(log.back(), "return");
    key('1');  // a choice again while waiting for the return
    EXPECT_EQ(log.back(), "choice 1");
    key('v');  // the report leaves the cycle
    EXPECT_EQ(log.back(), "report");
    EXPECT_EQ(st().pendingStep, 0);

    // A click on a menu button leaves the cycle too.
    st().commandCode = 73;
    st().pendingStep = 73;
    w->sCommSi();
    QTest::mouseClick(w->command(7), Qt::LeftButton);
    EXPECT_EQ(st().pendingStep, 0);
    EXPECT_EQ(st().commandCode, 72);
}

TEST_F(Window, DiagramKeys)
{
    std::vector<std::string> log;
    start(recording(log));
    // Fixed loads: "D" shows the menu and leaves no command under way.
    key('D');
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(st().commandCode, 0);
    key('h');
    EXPECT_EQ(st().commandCode, 72);

    st().data.variableCount = 1;
    key('d');
    EXPECT_EQ(log, (std::vector<std::string>{"calc"}));
    EXPECT_EQ(st().commandCode, 68);
    const DrawOp* one = screenText("   1:  Diagramma in video");
    const DrawOp* two = screenText("   2:  Diagramma in stampa");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_DOUBLE_EQ(one->y1, 62);
    EXPECT_DOUBLE_EQ(two->y1, 62 + 1.25 * 4.5);
    for (char c : {'x', 'd', 'i', 'h', '3'})
        key(c);  // only "1" and "2" act now
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(st().commandCode, 68);
    key('1');
    EXPECT_EQ(log.back(), "diagrams");
    EXPECT_TRUE(menuHidden());
    key('2');
    EXPECT_EQ(log.back(), "diagrams-print");
    EXPECT_EQ(st().commandCode, 0);

    st().data.variableIndex2 = 2;
    key('D');
    EXPECT_NE(screenText("   1:  Diagrammi in video"), nullptr);
    EXPECT_NE(screenText("   2:  Diagrammi in stampa"), nullptr);

    // The second diagram is due: any key, lower-case "i" and "d" included.
    st().pendingStep = 1;
    for (char c : {'i', 'd', 'D', 'x'})
        key(c);
    EXPECT_EQ(std::count(log.begin(), log.end(), "second"), 4);

    // Sweep impossible: the required-life prompt.
    st().pendingStep = 0;
    st().data.tableState = -1;
    key('D');
    EXPECT_TRUE(w->text(84)->isVisible());
    EXPECT_EQ(w->label(84)->text().toStdString(), msg::kRequiredLifeTooHigh);
    EXPECT_EQ(st().commandCode, 0);
}

TEST_F(Window, OtherLettersDigitsAndUnknownKeysShowTheMenu)
{
    std::vector<std::string> log;
    start(recording(log));
    struct Case {
        char key;
        int code;
    };
    for (const Case& c : std::vector<Case>{{'q', 'Q'}, {'7', '7'}, {'z', 'Z'}, {'-', '-'}, {' ', ' '}}) {
        w->sCommNo();
        key(c.key);
        EXPECT_TRUE(menuShown()) << c.key;
        EXPECT_EQ(st().commandCode, c.code) << c.key;
    }
    QTest::keyClick(w->text(88), Qt::Key_Shift);  // types nothing
    EXPECT_EQ(st().commandCode, ' ');
    EXPECT_TRUE(log.empty());
    for (char c : {'m', 'M'}) {
        key(c);
        EXPECT_EQ(log.back(), "schema");
    }
    st().data.dataComplete = 1;
    key('p');
    EXPECT_EQ(log, (std::vector<std::string>{"schema", "schema", "calc", "print"}));
}

TEST_F(Window, ClicksRunTheirCommands)
{
    std::vector<std::string> log;
    start(recording(log));
    st().data.dataComplete = 1;
    st().data.variableCount = 1;
    st().data.tableState = 2;
    st().data.angleStep = 10;
    st().reportPage = 3;
    w->sCommSi();
    QTest::mouseClick(w->command(3), Qt::LeftButton);
    EXPECT_EQ(st().commandCode, 77);
    EXPECT_EQ(st().reportPage, 0);
    st().reportPage = 3;
    QTest::mouseClick(w->command(4), Qt::LeftButton);
    EXPECT_EQ(st().reportPage, 0);
    w->sCommSi();
    QTest::mouseClick(w->command(5), Qt::LeftButton);
    QTest::mouseClick(w->command(6), Qt::LeftButton);
    QTest::mouseClick(w->command(2), Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"schema", "report", "calc", "print", "calc", "input"}));
    QTest::mouseClick(w->command(7), Qt::LeftButton);
    EXPECT_EQ(st().commandCode, 72);
    EXPECT_TRUE(menuHidden());
}

TEST_F(Window, CommandsNotInThisBuildShowTheMenu)
{
    Commands none;
    start(none);
    st().data.dataComplete = 1;
    st().data.variableCount = 1;
    for (char c : {'m', 'v', 'p', 'd', 'i'}) {
        w->sCommNo();
        key(c);
        EXPECT_TRUE(menuShown()) << c;
        EXPECT_EQ(st().commandCode, 0) << c;
    }
    key('h');
    EXPECT_EQ(st().commandCode, 72);
}

TEST_F(Window, AFailingCommandShowsTheErrorScreenAndKeepsTheDataSet)
{
    std::vector<std::string> log;
    Commands c = recording(log);
    c.printSchema = [](LixState& s) {
        s.data.sigla = "rovinato";
        s.data.span = -1;
        s.page.sPag();
        throw std::runtime_error("stampante assente");
    };
    start(c);
    st().data.dataComplete = 1;
    st().data.sigla = "albero";
    st().data.span = 250;
    st().pendingStep = 1;
    st().commandCode = 80;
    w->sCommSi();
    QTest::mouseClick(w->command(5), Qt::LeftButton);
    // The reason of a failure that is not the program's own is a general line.
    EXPECT_EQ(screenTexts(), (std::vector<std::string>{"Siamo in condizione di errore.",
                                                       "Battere INVIO per ripristinare.",
                                                       "errore imprevisto nel programma"}));
    EXPECT_DOUBLE_EQ(screenText("Siamo in condizione di errore.")->y1, 70);
    EXPECT_EQ(st().data.sigla, "albero");
    EXPECT_EQ(st().data.span, 250);
    EXPECT_EQ(st().commandCode, 0);
    EXPECT_EQ(st().pendingStep, 0);
    EXPECT_TRUE(st().printer.pages().empty());
    EXPECT_FALSE(st().printer.hasOpenPage());
    EXPECT_EQ(focused(), w->text(88));
    key(Qt::Key_Return);
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(screenTexts().empty());

    // An arithmetic fault of the calculation, from the diagram command.
    st().data.variableCount = 1;
    w->commands().calculate = [](LixState& s) {
        s.data.tableState = 1;
        throw ArithmeticFault("divisione per zero");
    };
    key('D');
    EXPECT_EQ(screenTexts().front(), "Siamo in condizione di errore.");
    EXPECT_EQ(st().data.tableState, 0);
    clickSurface();
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(screenTexts().empty());

    // A failing choice started by a key ends the same way.
    w->commands().calculate = nullptr;
    w->commands().diagramsScreen = [](LixState&) { throw std::runtime_error("x"); };
    key('D');
    key('1');
    EXPECT_EQ(screenTexts().front(), "Siamo in condizione di errore.");
    EXPECT_EQ(st().commandCode, 0);
}

TEST_F(Window, ARealCalculationFaultReachesTheErrorScreen)
{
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
    w->commands().diagramsScreen = [](LixState&) {};
    key('D');
    ASSERT_FALSE(screenTexts().empty());
    EXPECT_EQ(screenTexts().front(), "Siamo in condizione di errore.");
    EXPECT_EQ(st().data.sigla, "guasto");
    EXPECT_EQ(st().data.tableState, 0);
    EXPECT_EQ(st().commandCode, 0);
    key(Qt::Key_Return);
    EXPECT_TRUE(menuShown());
}

TEST_F(Window, HelpPageAndItsWaysOut)
{
    start();
    key('H');
    EXPECT_TRUE(menuHidden());
    std::vector<std::string> t = screenTexts();
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(t.front(), "Il programma  Lix  tratta qualunque tipo di cuscinetti con due distinti obiettivi.");
    EXPECT_EQ(t.back(), "Click o Invio per cancellare.");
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
    Commands c;
    c.printSchema = [](LixState& s) {
        s.shell.sCommSi();
        s.page.sPag();
        s.page.st.lineStep = 1;
        for (int i = 0; i < 70; ++i) {  // runs onto a second page
            s.page.sL0y();
            s.page.print("riga " + std::to_string(i));
        }
    };
    start(c);
    st().data.dataComplete = 1;
    st().data.sigla = "Albero 3/B";
    key('P');
    const QStringList pdfs = QDir(".").entryList({"Albero_3_B-*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    QFile f(pdfs.front());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("/Count 2"));
    ASSERT_EQ(screenTexts().size(), 1u);
    const std::string line = screenTexts().front();
    EXPECT_EQ(line.rfind("   Stampa salvata in ", 0), 0u) << line;
    EXPECT_NE(line.find(QFileInfo(pdfs.front()).absoluteFilePath().toStdString()), std::string::npos);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(st().page.st.pageNumber, 2);
    EXPECT_TRUE(st().printer.pages().empty());
}

// "P" calculates once and prints from those results.
TEST_F(Window, PrintCalculatesOnce)
{
    int calculations = 0;
    Commands c = standardCommands();
    c.calculate = [&calculations](LixState& s) {
        ++calculations;
        calculateData(s);
    };
    start(c);
    ASSERT_TRUE(readDataFile(LIX_EXAMPLES_DIR "/generic_deep_groove.lix", ReadMode::MainDataFile, st().data));
    st().data.dataComplete = 1;
    const int before = calculations;
    key('P');
    EXPECT_EQ(calculations - before, 1);
    const QStringList pdfs = QDir(".").entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    QFile f(pdfs.front());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("/Count 2"));
    // The moments of the three sections stood in the results before the pages were drawn.
    EXPECT_EQ(st().results.sections.size(), 3u);
}

} // namespace
} // namespace lix
