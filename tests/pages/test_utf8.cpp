// Counting and splitting UTF-8 text by character.
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lix {
namespace {

TEST(Utf8, CountsAndSplitsByCharacter)
{
    struct Case {
        std::string text;
        std::vector<std::string> chars;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"ab", {"a", "b"}},
        {"è°", {"è", "°"}},                    // two-byte characters
        {"a€b", {"a", "€", "b"}},               // three bytes
        {"x😀", {"x", "😀"}},                   // four bytes
        {"ß\xE2\x82", {"ß", "\xE2\x82"}},       // cut short at the end: kept whole
        {"\x82\x82" "a", {"\x82\x82", "a"}},    // stray continuation bytes at the start
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8Characters(c.text), c.chars) << c.text;
        EXPECT_EQ(utf8Count(c.text), c.chars.size()) << c.text;
        std::string joined;
        for (const std::string& ch : utf8Characters(c.text))
            joined += ch;
        EXPECT_EQ(joined, c.text);
    }
}

} // namespace
} // namespace lix
