// The required-life prompt: what an entry does, and how the prompt is opened.
#include "DataSets.h"
#include "OutputCommands.h"

#include <gtest/gtest.h>

using namespace lix;

TEST(RequiredLifePrompt, EnterReadsTheNumberAndRecalculatesAboveOneTenth)
{
    struct Case {
        const char* typed;
        bool recalculates;
        double life;  // the required life afterwards
    };
    const double before = test::variableUnreachable().requiredLife;
    const Case cases[] = {
        {"", false, before},
        {"0,5", false, before},    // the comma ends the number: 0
        {"0.1", false, before},    // 0.1 itself gives up
        {"abc", false, before},
        {"-5000", false, before},
        {"0.11", true, 0.11},
        {"2,5", true, 2},          // only the whole part before the comma
        {"2500.5", true, 2500.5},
        {" 3 000", true, 3000},    // blanks are skipped
        {"5000h", true, 5000},     // any other character ends the number
    };
    for (const Case& c : cases) {
        LixState s;
        s.data = test::variableUnreachable();
        sCalcGen(s.data, s.results);
        ASSERT_EQ(s.data.tableState, -1);
        s.commandCode = 86;
        s.reportPage = 4;
        showRequiredLifePrompt(s);

        requiredLifeEnter(s, c.typed);
        EXPECT_DOUBLE_EQ(s.data.requiredLife, c.life) << '"' << c.typed << '"';
        // A new calculation leaves fresh tables behind (those lives are all reachable).
        EXPECT_EQ(s.data.tableState, c.recalculates ? 2 : -1) << '"' << c.typed << '"';
        EXPECT_EQ(s.commandCode, 0);
        EXPECT_EQ(s.reportPage, 0);
        EXPECT_TRUE(s.c("Command2").visible);  // back to the main screen, which hides the prompt
        EXPECT_FALSE(s.c("Text84").visible);
    }
}

TEST(RequiredLifePrompt, OpensOnACleanScreenWithItsCaption)
{
    LixState s;
    s.screen.printAt(0, 10, "something");
    showRequiredLifePrompt(s);
    EXPECT_TRUE(s.screen.ops().empty());
    EXPECT_EQ(s.c("Label84").caption, kLifeTooHighCaption);  // its words in golden/variable_unreachable.txt
    EXPECT_TRUE(s.c("Text84").visible);
    EXPECT_EQ(s.focus, "Text84");
}

TEST(RequiredLifePrompt, CalculationFaultLeavesTheReportEnded)
{
    LixState s;
    s.data = test::variableOnePoint();
    s.data.speed = 0;  // the life formula divides by the speed
    s.commandCode = 86;
    s.reportPage = 4;
    EXPECT_THROW(requiredLifeEnter(s, "4000"), ArithmeticFault);
    EXPECT_EQ(s.commandCode, 0);
    EXPECT_EQ(s.reportPage, 0);
}
