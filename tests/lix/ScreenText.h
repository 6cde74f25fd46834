// Screens of the main program as text for golden files.
#pragma once

#include "GoldenFile.h"
#include "LixState.h"

#include <cstdio>
#include <string>

namespace lix::screentext {

// The texts of a surface, one "y x |text|" line each, in drawing order.
inline std::string surfaceLines(const Surface& screen)
{
    std::string out;
    for (const DrawOp& op : screen.ops()) {
        if (op.kind != DrawOp::Text)
            continue;
        char pos[64];
        std::snprintf(pos, sizeof pos, "%g %g ", op.y1, op.x1);
        out += pos + ("|" + op.text + "|\n");
    }
    return out;
}

// The two lines of the error screen, one text per line, as golden/error_screen.txt holds them.
inline std::string errorScreenTexts()
{
    return lix::testing::readBytes(std::string(LIX_SCREENS_GOLDEN_DIR) + "/error_screen.txt");
}

} // namespace lix::screentext
