// Checks and conversions of the path typed in the file dialogues.
#include "FileNames.h"

#include "Utf8.h"

#include <cstddef>

namespace lix {

NameCheck checkFileName(const std::string& path)
{
    std::string t = path;
    bool found = false;
    // Each of the nine passes drops everything up to and including the first separator. "found"
    // keeps only the last pass's result, so the drive prefix is stripped only when no separator is
    // left. Example: "C:\a\b.txt" gives "a\b.txt", then "b.txt", then nothing is found.
    for (int i = 0; i < 9; ++i) {
        const std::size_t p = t.find_first_of("\\/");
        found = p != std::string::npos;
        if (found)
            t = t.substr(p + 1);
    }
    if (!found) {
        const std::size_t colon = t.find(':');
        if (colon != std::string::npos)
            t = t.substr(colon + 1);
    }
    // The split is at the first point, so "x.tar.gz" has the suffix "tar.gz", which is too long.
    const std::size_t dot = t.find('.');
    const std::string name = dot == std::string::npos ? t : t.substr(0, dot);
    const std::string suffix = dot == std::string::npos ? std::string() : t.substr(dot + 1);
    NameCheck c;
    c.nameTooLong = utf8Count(name) > 30;
    c.suffixTooLong = utf8Count(suffix) > 3;
    return c;
}

std::string systemPath(const std::string& typed)
{
    std::string p = typed;
    // Only backslashes change; drive letters and case stay as typed.
    for (char& c : p)
        if (c == '\\')
            c = '/';
    return p;
}

} // namespace lix
