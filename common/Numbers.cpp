// Rounding, number texts, parsing of typed numbers and trigonometry in degrees.
#include "Numbers.h"

#include <cmath>
#include <charconv>
#include <system_error>

namespace lix {

namespace {

// A rounding whose arithmetic overflows leaves the number as it is: a number
// that large (or that close to the overflow of the last digit) has nothing
// left to round, and its text takes the exponent form.
double keptIfOverflow(double rounded, double q)
{
    return std::isfinite(rounded) || !std::isfinite(q) ? rounded : q;
}

double roundTo(double q, double scale)
{
    // Multiply, add one half, floor, divide: in this order, in Double arithmetic.
    return keptIfOverflow(std::floor(q * scale + 0.5) / scale, q);
}

} // namespace

double fq0(double q) { return std::floor(q + 0.5); }
double fq1(double q) { return roundTo(q, 10.0); }
double fq2(double q) { return roundTo(q, 100.0); }
double fq3(double q) { return roundTo(q, 1000.0); }
double fq4(double q) { return roundTo(q, 10000.0); }
double fq5(double q) { return roundTo(q, 100000.0); }
double fq12(double q) { return roundTo(q, 1000000000000.0); }

namespace {

template <double (*Round)(double)>
double significant(double q)
{
    const double e = std::floor(std::log(std::fabs(q + 1e-30)) / std::log(10.0));
    const double p = std::pow(10.0, e);
    const double m = q / p;
    return keptIfOverflow(Round(m) * p, q);
}

} // namespace

double fs4(double q) { return significant<fq3>(q); }
double fs5(double q) { return significant<fq4>(q); }

std::string fileNumberText(double q)
{
    if (q == 0 || std::isnan(q))
        return "0";
    // General format with 15 significant digits, independent of the locale:
    // the exponent form is used below 1E-04 and from 1E+15 on.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, q, std::chars_format::general, 15);
    std::string t(buf, res.ptr);
    for (char& c : t)
        if (c == 'e')
            c = 'E';
    // No leading zero before the point: "0.25" -> ".25", "-0.05" -> "-.05".
    if (t.compare(0, 2, "0.") == 0)
        t.erase(0, 1);
    else if (t.compare(0, 3, "-0.") == 0)
        t.erase(1, 1);
    return t;
}

std::string generalText(double q)
{
    std::string t = fileNumberText(q);
    if (t[0] != '-')
        t.insert(t.begin(), ' ');
    return t;
}

std::string fVqNoPad(double q)
{
    if (q == 0)
        return " 0";
    std::string t = generalText(q);
    const auto point = t.find('.');
    if (point != std::string::npos) {
        t[point] = ',';
        if (std::fabs(q) < 1 && t.find('E') == std::string::npos) {
            t[0] = '0';
            t.insert(0, q > 0 ? " " : " -");
        }
    }
    return t;
}

std::string fVq(double q)
{
    std::string t = fVqNoPad(q);
    if (q <= -1)
        t.insert(t.begin(), ' ');
    return t;
}

double fp(std::string& s)
{
    const auto comma = s.find(',');
    if (comma != std::string::npos)
        s[comma] = '.';

    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            t.push_back(c);

    // Take the leading number: sign, digits, point, decimals, exponent.
    std::string num;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        num.push_back(t[i++]);
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        num.push_back(t[i++]);
        digits = true;
    }
    if (i < t.size() && t[i] == '.') {
        num.push_back(t[i++]);
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            num.push_back(t[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::string exp = "E";
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            exp.push_back(t[j++]);
        bool expDigits = false;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') {
            exp.push_back(t[j++]);
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    double v = 0;
    const char* b = num.c_str();
    if (*b == '+')
        ++b;
    const auto res = std::from_chars(b, num.c_str() + num.size(), v);
    if (res.ec != std::errc())
        return 0;
    // A number too large for a Double is not a number the programs can use.
    return std::isfinite(v) ? v : 0;
}

double fMin(double a, double b) { return a < b ? a : b; }
double fMax(double a, double b) { return a > b ? a : b; }

double fsn(double x) { return std::sin(x / kDegreesPerRadian); }
double fcs(double x) { return std::cos(x / kDegreesPerRadian); }
double ftn(double x) { return std::tan(x / kDegreesPerRadian); }
double fat(double x) { return std::atan(x) * kDegreesPerRadian; }

} // namespace lix
