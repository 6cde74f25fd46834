// Fixed screens of the main program (help page, error screen, start-up lines), the file-name check and the clearing of the data set.
#include "FileNames.h"
#include "GoldenFile.h"
#include "LixState.h"
#include "Menu.h"
#include "Screens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lix {
namespace {

// Keeps only the Text operations, in drawing order, so the indices used by the tests below count
// printed lines and skip rectangles, boxes and lines.
std::vector<DrawOp> texts(const Surface& s)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : s.ops())
        if (op.kind == DrawOp::Text)
            out.push_back(op);
    return out;
}

// Each test starts from a fresh default LixState; ClearDataTest derives from this fixture to add a
// working directory of its own.
class ScreensTest : public ::testing::Test {
protected:
    LixState st;
};

TEST_F(ScreensTest, HelpPageHasItsFourteenLinesAndTheClosingLine)
{
    // Showing the menu first makes the next check prove that sHelp hides it, not that it was never
    // shown.
    sCommSi(st);
    sHelp(st);
    EXPECT_FALSE(st.c("Command2").visible);  // the menu is hidden
    const std::vector<DrawOp> t = texts(st.screen);
    // The words of the page live in its golden file, one text per line.
    std::string page;
    for (const DrawOp& op : t)
        page += op.text + "\n";
    // The golden comparison runs before the count assertion, so a page with the wrong number of
    // lines still produces a diff of its words before the test stops.
    lix::testing::expectGoldenFile(std::string(LIX_SCREENS_GOLDEN_DIR) + "/help_page.txt", page, "help_page.actual.txt");
    ASSERT_EQ(t.size(), 15u);
    const double column8 = t[0].x1;
    EXPECT_GT(column8, 0);
    // The last text, the closing line, is exempt from the shared column and from the rising-y
    // check; its place is checked on its own below.
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].scale, (UserScale{0, 0, 297, 210})) << i;
        EXPECT_EQ(t[i].font.name, "Ms Sans Serif");
        if (i + 1 < t.size()) {
            EXPECT_DOUBLE_EQ(t[i].x1, column8) << i;
            if (i > 0) {
                EXPECT_GT(t[i].y1, t[i - 1].y1) << i;
            }
        }
    }
    EXPECT_DOUBLE_EQ(t[0].y1, 5);
    // Column 50 against column 8; 8 units below the line after the last one.
    const double advance = t[1].y1 - t[0].y1;
    // Column 50 lies 49 column widths from the origin and column 8 lies 7, so column 50 sits at 7
    // times column 8's x; for example, column 8 at 2 puts column 50 at 14.
    EXPECT_NEAR(t.back().x1, column8 * 49.0 / 7.0, 1e-9);
    // The closing line drops one normal line advance below the fourteenth line, then 8 units more.
    EXPECT_NEAR(t.back().y1, t[13].y1 + advance + 8, 1e-9);
}

TEST_F(ScreensTest, ErrorScreenAbandonsTheCommand)
{
    // A command code, a pending step and leftover text are set up first, so the test can see that
    // sErrorScreen clears all three.
    st.commandCode = 80;
    st.pendingStep = 73;
    st.screen.print("vecchio");
    sErrorScreen(st);
    const std::vector<DrawOp> t = texts(st.screen);
    // Two texts, not three: "vecchio" is gone, so the error screen clears the surface before
    // drawing.
    ASSERT_EQ(t.size(), 2u);
    // Its words live in error_screen.txt, one text per line.
    lix::testing::expectGoldenFile(std::string(LIX_SCREENS_GOLDEN_DIR) + "/error_screen.txt",
                                   t[0].text + "\n" + t[1].text + "\n", "error_screen.actual.txt");
    EXPECT_DOUBLE_EQ(t[0].y1, 70);
    // The second line sits one advance lower: 1.25 × 4.5 = 5.625 units, at 75.625.
    EXPECT_DOUBLE_EQ(t[1].y1, 70 + 1.25 * 4.5);
    EXPECT_DOUBLE_EQ(t[0].x1, t[1].x1);
    EXPECT_NEAR(t[0].x1, st.screen.columnX(16), 1e-9);
    EXPECT_GT(t[0].x1, -17.5);
    EXPECT_EQ(st.commandCode, 0);
    EXPECT_EQ(st.pendingStep, 0);
}

TEST_F(ScreensTest, TitlePanelColoursAndShapes)
{
    // The title panel is drawn on a black background in a 210 by 148.5 scale, in this order: a
    // frame, a filled box, a second frame, and a rule at y 60.
    sMaschera(st.screen);
    EXPECT_EQ(st.screen.backColor(), kBlack);
    const std::vector<DrawOp>& ops = st.screen.ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, DrawOp::Rect);
    EXPECT_EQ(ops[0].color, (Color{150, 255, 255}));
    EXPECT_EQ(ops[0].scale, (UserScale{0, 0, 210, 148.5}));
    EXPECT_DOUBLE_EQ(ops[0].x2, 200);
    EXPECT_DOUBLE_EQ(ops[0].y2, 138.5);
    EXPECT_EQ(ops[1].kind, DrawOp::Box);
    EXPECT_EQ(ops[1].fill, (Color{0, 0, 200}));
    EXPECT_EQ(ops[2].kind, DrawOp::Rect);
    EXPECT_EQ(ops[2].color, (Color{255, 240, 0}));
    EXPECT_EQ(ops[3].kind, DrawOp::Line);
    EXPECT_DOUBLE_EQ(ops[3].y1, 60);
    EXPECT_DOUBLE_EQ(ops[3].y2, 60);
    EXPECT_DOUBLE_EQ(ops[0].lineWidth, 2);
    // Ending the panel restores the window colours and empties the list of operations.
    endMaschera(st.screen);
    EXPECT_EQ(st.screen.backColor(), kWindowColor);
    EXPECT_EQ(st.screen.foreColor(), kBlack);
    EXPECT_TRUE(st.screen.ops().empty());
}

TEST(FileNames, NameAndSuffixCheck)
{
    struct Case {
        std::string path;
        bool nameTooLong, suffixTooLong;
    };
    // A 30-character name passes and 31 characters is one too many; in the table, a suffix over
    // three characters is too long.
    const std::string n30(30, 'n'), n31(31, 'n');
    const std::vector<Case> cases = {
        {"C:\\dir\\sub\\albero.dat", false, false},
        {"C:\\dir\\sub\\albero.data", false, true},
        {"C:\\dir\\sub\\" + n31 + ".dat", true, false},
        {n31 + ".data", true, true},
        {n30 + ".dat", false, false},
        {"senza", false, false},
        {"a.b.c", false, false},           // suffix "b.c"
        {"a.b.cd", false, true},
        {"/home/utente/prove/albero.dat", false, false},
        {"prove/" + n31, true, false},
        {"C:" + n30 + ".dat", false, false},  // drive prefix without a directory
        {"C:" + n31, true, false},
        {"", false, false},
        // Nine levels are stripped; what is left of a tenth counts as name.
        {"1\\2\\3\\4\\5\\6\\7\\8\\9\\albero.dat", false, false},
        {"1\\2\\3\\4\\5\\6\\7\\8\\9\\" + std::string(25, 'd') + "\\albero.dat", true, false},
        {"C:\\1\\2\\3\\4\\5\\6\\7\\8\\" + n30 + ".dat", false, false},
        {"è" + std::string(29, 'x') + ".dat", false, false},  // characters, not bytes
    };
    for (const Case& c : cases) {
        const NameCheck r = checkFileName(c.path);
        EXPECT_EQ(r.nameTooLong, c.nameTooLong) << c.path;
        EXPECT_EQ(r.suffixTooLong, c.suffixTooLong) << c.path;
        // ok() is true only when neither flag is set.
        EXPECT_EQ(r.ok(), !c.nameTooLong && !c.suffixTooLong) << c.path;
    }
    // Backslashes become slashes; a path that already uses slashes passes unchanged.
    EXPECT_EQ(systemPath("prove\\sub\\albero.dat"), "prove/sub/albero.dat");
    EXPECT_EQ(systemPath("/tmp/x.dat"), "/tmp/x.dat");
}

class ClearDataTest : public ScreensTest {
protected:
    void SetUp() override
    {
        old_ = std::filesystem::current_path();
        // The random seed and the test name go into the directory name, so different tests and
        // seeds get directories apart from each other.
        dir_ = std::filesystem::temp_directory_path() /
               ("lix-core-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        // WXY gets one byte, so the existence checks reflect what sAllDel did.
        std::ofstream("WXY") << "x";
    }
    void TearDown() override
    {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path old_, dir_;
};

TEST_F(ClearDataTest, ClearingDeletesAStaleExchangeFileExceptDuringTheInputCommand)
{
    st.data.sigla = "x";
    st.data.variableCount = 1;
    st.data.dataComplete = 1;
    st.page.st.siglaLine1 = "x";
    // Code 73 is the input command: sAllDel then keeps WXY but still clears the sigla, the
    // complete flag and the page's sigla line; variableCount survives.
    st.commandCode = 73;
    sAllDel(st);
    EXPECT_TRUE(std::filesystem::exists("WXY"));
    EXPECT_EQ(st.data.sigla, "");
    EXPECT_EQ(st.data.dataComplete, 0);
    EXPECT_EQ(st.data.variableCount, 1);
    EXPECT_EQ(st.page.st.siglaLine1, "");

    // With no command under way, the exchange file is deleted.
    st.commandCode = 0;
    sAllDel(st);
    EXPECT_FALSE(std::filesystem::exists("WXY"));
    // A second call, with the file already gone, must not throw.
    sAllDel(st);  // a missing file is no error
}

} // namespace
} // namespace lix
