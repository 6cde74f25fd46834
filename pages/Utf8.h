// Characters of UTF-8 text: counting and splitting by character rather than by byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lix {

// A character starts at every byte that is not a continuation byte (10xxxxxx);
// continuation bytes belong to the character before them (a stray one at the
// very start counts as a character of its own). Valid UTF-8 splits into its
// code points; broken text still splits without losing a byte.

// Number of characters of s.
std::size_t utf8Count(std::string_view s);

// The characters of s, each as its bytes; joined they give s back.
std::vector<std::string> utf8Characters(std::string_view s);

} // namespace lix
