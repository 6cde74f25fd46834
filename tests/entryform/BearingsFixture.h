// Free-text lines of the bearing and section tests, in the form of
// reviewtest::surfaceLines: "y x |text|".
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace lix::form::bearingstest {

inline std::string line(double y, double x, const std::string& text)
{
    char pos[64];
    std::snprintf(pos, sizeof pos, "%g %g ", y, x);
    return pos + ("|" + text + "|");
}

// Lines printed at x = 0 from y0 downwards, `step` line heights of 4.5 apart.
inline std::vector<std::string> block(double y0, double step, const std::vector<std::string>& texts)
{
    std::vector<std::string> out;
    double y = y0;
    for (const std::string& t : texts) {
        out.push_back(line(y, 0, t));
        y += step * 4.5;
    }
    return out;
}

} // namespace lix::form::bearingstest
