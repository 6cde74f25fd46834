// Rounding, display texts and typed-number parsing, on the cases the reports depend on.
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace lix;

// The three cases show the rule: 2.5 gives 3 and -2.5 gives -2, so halves go up rather than away
// from zero, while -2.51 is below the half and gives -3.
TEST(Rounding, HalvesGoTowardsPlusInfinity)
{
    EXPECT_EQ(fq0(2.5), 3);
    EXPECT_EQ(fq0(-2.5), -2);
    EXPECT_EQ(fq0(-2.51), -3);
    EXPECT_EQ(fq2(1.005), 1);  // 1.005 * 100 is just below 100.5
    EXPECT_EQ(fq1(0.25), 0.3);
    EXPECT_EQ(fq3(-0.0005), 0);
    EXPECT_DOUBLE_EQ(fq5(1.234567), 1.23457);
    // 0.1 + 0.2 is 0.30000000000000004 in binary, and rounding to 12 decimals gives back exactly
    // 0.3.
    EXPECT_EQ(fq12(0.1 + 0.2), 0.3);
}

TEST(Rounding, SignificantDigits)
{
    // Each case gives the expected results for four and five significant digits. For 123456.7
    // these are 123500 and 123460, and 9999.6 at four digits carries to 10000. -12345 gives -12340
    // at four digits because the half goes towards plus infinity.
    struct Case { double q, four, five; };
    const Case cases[] = {
        {12345, 12350, 12345},
        {-12345, -12340, -12345},
        {0.012345, 0.01235, 0.012345},
        {9999.6, 10000, 9999.6},
        {0, 0, 0},
        {123456.7, 123500, 123460},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(fs4(c.q), c.four) << c.q;
        EXPECT_DOUBLE_EQ(fs5(c.q), c.five) << c.q;
    }
}

// Rounding that would overflow leaves the number as it is: a number that large
// is whole already, and its text takes the exponent form.
TEST(Rounding, OverflowKeepsTheNumber)
{
    // A pointer to the rounding function lets each rounding be tried on a value where scaling by a
    // power of ten could overflow.
    struct Case { double (*round)(double); double q; const char* text; };
    // This is the largest finite double.
    const double biggest = 1.7976931348623157e308;
    const Case cases[] = {
        {fq2, 1e307, " 1E+307"},
        {fq4, 1e308, " 1E+308"},
        {fq5, -1e305, " -1E+305"},
        {fq12, 1e300, " 1E+300"},
        {fq0, biggest, " 1,79769313486232E+308"},
        {fs4, biggest, " 1,79769313486232E+308"},
        {fs5, -biggest, " -1,79769313486232E+308"},
        {fs4, -1e-30, "-1E-30"},  // the offset of the exponent makes the logarithm of 0
        {fs4, 9.9996e307, " 1E+308"},
    };
    for (const auto& c : cases) {
        const double r = c.round(c.q);
        EXPECT_TRUE(std::isfinite(r)) << c.q;
        EXPECT_EQ(fVq(r), c.text) << c.q;
    }
}

// Texts use a decimal comma and a leading space. Exponent form has at least two exponent digits.
// Negative texts in exponent form, such as -2,5E-07, start directly with the sign.
TEST(NumberText, DisplayTexts)
{
    struct Case { double q; const char* text; };
    const Case cases[] = {
        {0, " 0"}, {0.5, " 0,5"}, {-0.5, " -0,5"}, {2.5, " 2,5"}, {-2.5, " -2,5"},
        {-1, " -1"}, {3, " 3"}, {-3, " -3"}, {1234567, " 1234567"}, {0.25, " 0,25"},
        {-0.05, " -0,05"}, {12.5, " 12,5"}, {1.0 / 3, " 0,333333333333333"},
        {1e20, " 1E+20"}, {-2.5e-7, "-2,5E-07"}, {1e-5, " 1E-05"}, {0.0001, " 0,0001"},
        {123456789012345.0, " 123456789012345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fVq(c.q), c.text) << c.q;
}

TEST(NumberText, GeneralAndFileTexts)
{
    // generalText uses a decimal point and drops the leading zero (" .25"). Negative numbers have
    // no leading space.
    EXPECT_EQ(generalText(12.5), " 12.5");
    EXPECT_EQ(generalText(-3), "-3");
    EXPECT_EQ(generalText(0.25), " .25");
    EXPECT_EQ(generalText(-0.05), "-.05");
    // fileNumberText has no padding space, and negative zero is written as "0".
    EXPECT_EQ(fileNumberText(0), "0");
    EXPECT_EQ(fileNumberText(-0.0), "0");
    EXPECT_EQ(fileNumberText(1e15), "1E+15");
    EXPECT_EQ(fileNumberText(0.1 + 0.2), ".3");  // 15 significant digits
    // In these two cases fVqNoPad drops the space for the whole number -12 but keeps it for -0,5.
    EXPECT_EQ(fVqNoPad(-12), "-12");
    EXPECT_EQ(fVqNoPad(-0.5), " -0,5");
}

TEST(NumberText, FifteenDigitTextReadsBackWithinRounding)
{
    for (double q : {3.14159265358979, -271828.182845905, 1e-7, 6.02214076e23}) {
        std::string t = fileNumberText(q);
        // The text holds 15 significant digits, so reading it back must agree within a relative
        // 1e-14.
        EXPECT_NEAR(fp(t), q, std::fabs(q) * 1e-14) << t;
    }
}

TEST(TypedNumbers, Parse)
{
    // fp reads from its argument and also changes it, and "after" is the string it leaves. Only
    // the first comma becomes a point ("1,5,6" gives 1.5). Spaces inside the number are skipped
    // ("1 2" gives 12). D serves as the exponent letter. "1E999" gives 0 and is left unchanged.
    struct Case { const char* in; double value; const char* after; };
    const Case cases[] = {
        {"", 0, ""}, {"3,", 3, "3."}, {"1.5", 1.5, "1.5"}, {"12,5", 12.5, "12.5"},
        {"1,5,6", 1.5, "1.5,6"}, {"abc", 0, "abc"}, {" - 3", -3, " - 3"},
        {"1 2", 12, "1 2"}, {".5", 0.5, ".5"}, {"+4", 4, "+4"}, {"2E3", 2000, "2E3"},
        {"2D-1", 0.2, "2D-1"}, {"7E", 7, "7E"}, {"-", 0, "-"}, {"1E999", 0, "1E999"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        EXPECT_DOUBLE_EQ(fp(s), c.value) << c.in;
        EXPECT_EQ(s, c.after) << c.in;
    }
}

TEST(Trigonometry, Degrees)
{
    // The trigonometric helpers take and return degrees, not radians.
    EXPECT_NEAR(fsn(30), 0.5, 1e-14);
    EXPECT_NEAR(fcs(60), 0.5, 1e-14);
    EXPECT_NEAR(ftn(45), 1, 1e-14);
    EXPECT_NEAR(fat(1), 45, 1e-12);
    EXPECT_EQ(fMin(1, 2), 1);
    EXPECT_EQ(fMax(1, 2), 2);
}
