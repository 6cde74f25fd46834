// Characters of UTF-8 text: counting and splitting by character rather than by byte.
#include "Utf8.h"

namespace lix {

namespace {

bool continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::size_t utf8Count(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (i == 0 || !continuation(s[i]))
            ++n;
    return n;
}

std::vector<std::string> utf8Characters(std::string_view s)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i == 0 || !continuation(s[i]))
            out.emplace_back();
        out.back().push_back(s[i]);
    }
    return out;
}

} // namespace lix
