// Text-page output: page breaks, sigla lines, right-aligned numbers and Greek letters, checked on the display list.
#include "ProjectData.h"
#include "TextPage.h"
#include "TextWidth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lix {
namespace {

// Keeps only the Text ops, in drawing order, so a test can take back() as the text drawn last.
std::vector<DrawOp> texts(const std::vector<DrawOp>& ops)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text)
            out.push_back(op);
    return out;
}

// Returns the first Text op whose text matches exactly, or nullptr. A sigla line must therefore
// match whole, trailing blank included.
const DrawOp* findText(const std::vector<DrawOp>& ops, const std::string& text)
{
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text == text)
            return &op;
    return nullptr;
}

// Endpoints are compared in the given order within 1e-9, so a line drawn from the other end does
// not match.
bool hasLine(const std::vector<DrawOp>& ops, double x1, double y1, double x2, double y2)
{
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Line && std::abs(op.x1 - x1) < 1e-9 && std::abs(op.y1 - y1) < 1e-9 &&
            std::abs(op.x2 - x2) < 1e-9 && std::abs(op.y2 - y2) < 1e-9)
            return true;
    return false;
}

// A data set with its screen, printer and text page.
struct PageSet {
    ProjectData data;
    Surface screen;
    Printer printer;
    // The page is declared last because it is built from the three members above. Members are
    // initialized in declaration order, so moving it up would hand it objects not yet constructed.
    TextPage page{screen, printer, data};
};

class TextPageTest : public ::testing::Test {
protected:
    PageSet st;
    // This reference into st is bound after st exists, since it is declared after it.
    TextPage& tp = st.page;
};

TEST_F(TextPageTest, LineAt265StaysThenNextFeedClosesFrameAndStartsPage2)
{
    st.data.sigla = "Albero di prova";
    tp.sPag();
    // With lineStep 0 the feed leaves printerY at 265, which is not past 265, so no page is
    // emitted yet.
    tp.st.printerY = 265;
    tp.st.lineStep = 0;
    tp.sL0y();
    tp.print("ultima riga");
    EXPECT_TRUE(st.printer.pages().empty());
    EXPECT_EQ(tp.st.pageNumber, 1);

    tp.st.lineStep = 0.5;
    tp.sL0y();  // 267.15 > 265
    ASSERT_EQ(st.printer.pages().size(), 1u);
    const std::vector<DrawOp>& page1 = st.printer.pages()[0];
    // This is the bottom edge of the closing frame: 265 plus two half-lines of 4.3, i.e. 269.3.
    const double bottom = 265 + 0.5 * 4.3 + 0.5 * 4.3;
    // The three sides are checked in drawing direction: the left side down from 15, the bottom
    // from -3 to 157, and the right side back up.
    EXPECT_TRUE(hasLine(page1, -3, 15, -3, bottom));
    EXPECT_TRUE(hasLine(page1, -3, bottom, 157, bottom));
    EXPECT_TRUE(hasLine(page1, 157, bottom, 157, 15));
    ASSERT_NE(findText(page1, "ultima riga"), nullptr);
    EXPECT_DOUBLE_EQ(findText(page1, "ultima riga")->y1, 265);

    const std::vector<DrawOp>& page2 = st.printer.page().ops();
    EXPECT_EQ(tp.st.pageNumber, 2);
    EXPECT_NE(findText(page2, "pag. 2"), nullptr);
    const DrawOp* seguito = findText(page2, "  (seguito)");
    ASSERT_NE(seguito, nullptr);
    EXPECT_DOUBLE_EQ(seguito->y1, 31);
    // The page-2 header rule lies three lines below 16 (28.9), and the continuation rule a line
    // and a half below 31 (37.45).
    EXPECT_TRUE(hasLine(page2, -3, 16 + 3 * 4.3, 157, 16 + 3 * 4.3));
    EXPECT_TRUE(hasLine(page2, -3, 31 + 1.5 * 4.3, 157, 31 + 1.5 * 4.3));
    // The break flag is expected back at 0 once page 2 has started.
    EXPECT_EQ(tp.st.pageBreak, 0);
    // The text goes on half a line below the continuation rule.
    EXPECT_DOUBLE_EQ(tp.st.printerY, 31 + 1.5 * 4.3 + 0.5 * 4.3);
}

TEST_F(TextPageTest, SiglaLinesSplitFromNinetyCharacters)
{
    struct Case {
        std::string sigla;
        std::string line1, line2;
    };
    // The cases sit on the 90-character threshold. Here 75 + 1 + 14 = 90, while 74 + 1 + 14 = 89
    // stays on one line.
    const std::string a75(75, 'a'), b14(14, 'b');
    std::vector<Case> cases = {
        {a75 + " " + b14, a75 + " ", b14},                         // 90: split at the blank, blank kept
        {std::string(74, 'a') + " " + b14, std::string(74, 'a') + " " + b14, ""},  // 89: one line
        {std::string(10, 'x') + " " + std::string(79, 'y'), "",
         std::string(10, 'x') + " " + std::string(79, 'y')},      // 90, no blank from 70 on
        {std::string(69, 'c') + " " + std::string(20, 'd'), std::string(69, 'c') + " ",
         std::string(20, 'd')},                                    // blank at position 70 itself
        {"", "", ""},
    };
    // Characters, not bytes: "è" takes two bytes.
    std::string e74;
    // e74 is 74 characters but 148 bytes, so the 89-character case would wrongly split if length
    // were counted in bytes.
    for (int i = 0; i < 74; ++i)
        e74 += "è";
    cases.push_back({e74 + " " + b14, e74 + " " + b14, ""});                       // 89 characters
    // 75 è, a blank and 14 b make 90 characters.
    cases.push_back({e74 + "è " + b14, e74 + "è ", b14});                          // 90: split at the blank
    for (const Case& c : cases) {
        st.data.sigla = c.sigla;
        tp.sSigla();
        EXPECT_EQ(tp.st.siglaLine1, c.line1) << c.sigla;
        EXPECT_EQ(tp.st.siglaLine2, c.line2) << c.sigla;
    }
}

TEST_F(TextPageTest, SiglaLinePositionsOnThePageHeader)
{
    st.data.sigla = "corta";
    tp.sPag();
    const DrawOp* one = findText(st.printer.page().ops(), "corta");
    ASSERT_NE(one, nullptr);
    // A one-line sigla sits 0.707 of a line below 18, i.e. 21.0401. Two lines sit at 18 and 22.3.
    EXPECT_DOUBLE_EQ(one->y1, 18 + 0.707 * 4.3);
    st.printer.endPage();

    st.data.sigla = std::string(75, 'a') + " " + std::string(14, 'b');
    tp.sPag();
    const DrawOp* l1 = findText(st.printer.page().ops(), std::string(75, 'a') + " ");
    const DrawOp* l2 = findText(st.printer.page().ops(), std::string(14, 'b'));
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l2, nullptr);
    EXPECT_DOUBLE_EQ(l1->y1, 18);
    EXPECT_DOUBLE_EQ(l2->y1, 18 + 4.3);
    EXPECT_NE(findText(st.printer.page().ops(),
                       "   L I X   -   Durata cuscinetti e calcolo momenti flettenti per carichi dati"),
              nullptr);
}

// A sigla of one line that would run past the frame in the font of the page is
// split as well: at the last blank that keeps the first line inside, or inside
// a word too long for the line.
TEST_F(TextPageTest, SiglaLinesSplitWhereTheyWouldRunPastTheFrame)
{
    struct Case {
        std::string sigla;
        bool split, atBlank;
    };
    std::string words;
    // "RIDUTTORE " is 10 characters. Nine copies make 90, and resize cuts them to 85: eight whole
    // words plus "RIDUT". That is under the 90-character rule, so only the width can force the
    // split.
    while (words.size() < 85)
        words += "RIDUTTORE ";
    words.resize(85);
    const std::vector<Case> cases = {
        {std::string(89, 'W'), true, false},
        {words, true, true},
        {"Albero intermedio con pignone elicoidale e ruota conica, cuscinetti 30207", false, false},
    };
    // This is the font the text widths are measured in; 157 is the width limit.
    const Font arial{"Arial", 11, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigla);
        st.data.sigla = c.sigla;
        // Clearing the pages keeps a previous case's output out of this one. The page opened by
        // sPag is closed at the end of the loop.
        st.printer.clearPages();
        tp.sPag();
        const std::string& l1 = tp.st.siglaLine1;
        const std::string& l2 = tp.st.siglaLine2;
        // The split may neither lose nor add characters.
        EXPECT_EQ(l1 + l2, c.sigla);
        EXPECT_EQ(!l2.empty(), c.split);
        const Surface& page = st.printer.page();
        EXPECT_LE(textWidth(page, arial, l1), 157.0);
        if (c.split) {
            // The longest first line: one more character, or one more word, would not fit.
            const std::string more = c.atBlank ? l1 + l2.substr(0, l2.find(' ')) : l1 + l2.substr(0, 1);
            // The next word, or next character, must exceed 156.5, which is half a unit under the
            // 157 limit.
            EXPECT_GT(textWidth(page, arial, more), 156.5);
            // A split at a blank leaves the blank at the end of the first line, as the
            // 90-character rule does.
            EXPECT_EQ(l1.back() == ' ', c.atBlank);
            // Two lines on the header, at 18 and one line lower.
            ASSERT_NE(findText(page.ops(), l1), nullptr);
            ASSERT_NE(findText(page.ops(), l2), nullptr);
            EXPECT_DOUBLE_EQ(findText(page.ops(), l1)->y1, 18);
            EXPECT_DOUBLE_EQ(findText(page.ops(), l2)->y1, 18 + 4.3);
        }
        st.printer.endPage();
    }
}

TEST_F(TextPageTest, RightAlignedNumbersLineUpOnTheLastIntegerDigit)
{
    struct Case {
        double q;
        std::string text;
        double x;
    };
    // Each integer digit beyond the first moves x left by 1.9. For example, 1234 has three extra
    // digits, giving 100 − 5.7, and the 15-digit number has fourteen, giving 100 − 26.6. The sign
    // and decimals do not move x. The minus takes the leading blank of -1234, but -0,5 keeps it.
    const std::vector<Case> cases = {
        {7, " 7", 100},
        {1234, " 1234", 100 - 5.7},
        {-1234, "-1234", 100 - 5.7},
        {-0.5, " -0,5", 100},
        {12.25, " 12,25", 100 - 1.9},
        {123456789012345, " 123456789012345", 100 - 26.6},
    };
    tp.sScalV();
    for (const Case& c : cases) {
        // Both values are reset in each case because sDl leaves cursorX at the start of the text
        // it drew.
        tp.st.cursorX = 100;
        tp.st.screenY = 40;
        tp.sDl(c.q);
        const std::vector<DrawOp> t = texts(st.screen.ops());
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.back().text, c.text) << c.q;
        EXPECT_NEAR(t.back().x1, c.x, 1e-9) << c.q;
        EXPECT_DOUBLE_EQ(t.back().y1, 40);
        EXPECT_NEAR(tp.st.cursorX, c.x, 1e-9);
    }
}

TEST_F(TextPageTest, GreekLettersUseTheSymbolFontAndRestoreTheTextFont)
{
    struct Case {
        int device;
        int widthPx;
        double symbolSize;
        bool symbolBold;
        std::string textFont;
        double textSize;
        bool textBold;
        double advance;
    };
    // Device 2 is the printer, opened with sPag; device 1 is the screen, opened with sScalV. On
    // the screen, 1000 px gives Symbol 12 with plain text at 10, and 1280 px gives bold Symbol 15
    // with bold text at 14. The letter advances x by 2.8 on the printer and by 2.6 on the screen.
    const std::vector<Case> cases = {
        {2, 1280, 12, false, "Arial", 11, false, 2.8},
        {1, 1000, 12, false, "Ms Sans Serif", 10, false, 2.6},
        {1, 1280, 15, true, "Ms Sans Serif", 14, true, 2.6},
    };
    for (const Case& c : cases) {
        tp.st.screenWidthPx = c.widthPx;
        // The 1270 threshold gives base size 12 for 1280 px and 8 for 1000 px.
        tp.st.baseFontSize = c.widthPx > 1270 ? 12 : 8;
        if (c.device == 2) {
            tp.sPag();
        } else {
            tp.sScalV();
            tp.st.screenY = 30;
        }
        tp.st.cursorX = 20;
        // The baseline is read before drawing, since the Greek letter is expected 0.4 above it and
        // the following text on it.
        const double y = c.device == 2 ? tp.st.printerY : tp.st.screenY;
        tp.sLq("a");
        tp.print("t' =");
        Surface& s = tp.device();
        const std::vector<DrawOp> t = texts(s.ops());
        ASSERT_GE(t.size(), 2u);
        // The letter is the second-to-last text and print's text is the last, so sLq is expected
        // to emit exactly one text.
        const DrawOp& letter = t[t.size() - 2];
        const DrawOp& after = t.back();
        EXPECT_EQ(letter.text, "α");
        EXPECT_EQ(letter.font.name, "Symbol");
        EXPECT_DOUBLE_EQ(letter.font.size, c.symbolSize);
        EXPECT_EQ(letter.font.bold, c.symbolBold);
        EXPECT_DOUBLE_EQ(letter.x1, 20);
        EXPECT_DOUBLE_EQ(letter.y1, y - 0.4);
        EXPECT_EQ(after.font.name, c.textFont);
        EXPECT_DOUBLE_EQ(after.font.size, c.textSize);
        EXPECT_EQ(after.font.bold, c.textBold);
        EXPECT_DOUBLE_EQ(after.x1, 20 + c.advance);
        EXPECT_DOUBLE_EQ(after.y1, y);
        if (c.device == 2)
            st.printer.endPage();
    }
    tp.sScalV();
    tp.sLq("d");
    tp.sLq("h");
    tp.sLq("D");
    const std::vector<DrawOp> t = texts(st.screen.ops());
    // Exactly three texts are expected, so sScalV must start the screen's display list afresh
    // after the cases above drew on it.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "δ");
    EXPECT_EQ(t[1].text, "η");
    EXPECT_EQ(t[2].text, "Δ");
}

} // namespace
} // namespace lix
