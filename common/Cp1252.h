// Conversion of texts between UTF-8 (in memory) and Windows-1252 (in data files).
#pragma once

#include <string>
#include <string_view>

namespace lix {

// UTF-8 -> Windows-1252. Returns false when the text holds a character the
// code page cannot carry, or is not valid UTF-8; `bad` then holds the
// offending character (UTF-8, or a \xNN escape for a broken sequence) and
// `out` is left empty. The five bytes that Windows-1252 leaves undefined
// (81, 8D, 8F, 90, 9D) are written from the C1 controls U+0081 .. U+009D.
bool utf8ToCp1252(std::string_view utf8, std::string& out, std::string& bad);

// Windows-1252 -> UTF-8. Every byte has a character: the five undefined bytes
// become the C1 controls of the same number, as Windows reads them, so that
// such a text is written back byte for byte. Returns false only when the
// conversion itself is not available (no iconv module); `out` is then empty.
bool cp1252ToUtf8(std::string_view bytes, std::string& out);

} // namespace lix
