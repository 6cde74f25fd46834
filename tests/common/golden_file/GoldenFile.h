// Golden files of the tests: a text compared with a reviewed file kept beside
// the test. With LIX_UPDATE_GOLDEN set the file is rewritten instead (review it
// before committing); on a mismatch the text produced is left beside the build
// for a diff.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace lix::testing {

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Compares text with the golden file at goldenPath; a mismatch writes the text
// to actualPath.
inline void expectGoldenFile(const std::string& goldenPath, const std::string& text, const std::string& actualPath)
{
    if (std::getenv("LIX_UPDATE_GOLDEN")) {
        writeBytes(goldenPath, text);
        return;
    }
    if (readBytes(goldenPath) != text) {
        writeBytes(actualPath, text);
        ADD_FAILURE() << "differs from " << goldenPath << "\n  diff " << goldenPath << " " << actualPath;
    }
}

} // namespace lix::testing
