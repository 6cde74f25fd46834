// Rounding, number texts, parsing of typed numbers and trigonometry in degrees.
#pragma once

#include <string>

namespace lix {

// Round to N decimals: floor(q * 10^N + 0.5) / 10^N, halves towards plus infinity.
double fq0(double q);
double fq1(double q);
double fq2(double q);
double fq3(double q);
double fq4(double q);
double fq5(double q);
double fq12(double q);

// Round to 4 / 5 significant digits.
double fs4(double q);
double fs5(double q);

// General decimal text of a number: a blank for q > 0 (and for 0, " 0") or "-"
// for q < 0, then at most 15 significant digits with "." as point, no leading
// zero before the point, no trailing zeros, and an exponent part (E, sign, two
// or more digits) for very large or very small magnitudes.
// Examples: " 12.5", "-3", " .25", "-.05", " 1E+20".
std::string generalText(double q);

// The same number as a data-file item: generalText without the leading blank.
std::string fileNumberText(double q);

// Display text: decimal comma, one leading blank, "-" after the blank for
// negative values (" 0", " 0,25", " -0,25", " 12,5", " -3").
std::string fVq(double q);

// Display text without the extra blank in front of values of -1 and below
// (" 12", "-12", " 0,5", " -0,5"), as right-aligned numbers print it.
std::string fVqNoPad(double q);

// Value of a typed number: the first comma of s becomes a point (s is changed
// in place), blanks are ignored, and the leading number is read (sign, digits,
// point, decimals, exponent with E or D). No leading number reads as 0.
double fp(std::string& s);

double fMin(double a, double b);
double fMax(double a, double b);

constexpr double kDegreesPerRadian = 57.2957795130823;

double fsn(double degrees);
double fcs(double degrees);
double ftn(double degrees);
double fat(double x);  // arctangent in degrees

} // namespace lix
