// Conversion of texts between UTF-8 (in memory) and Windows-1252 (in data files), with iconv.
#include "Cp1252.h"

#include <cerrno>
#include <cstddef>
#include <iconv.h>

namespace lix {

namespace {

// One conversion descriptor, closed on every path.
class Converter {
public:
    // iconv_open signals failure by returning (iconv_t)-1, so valid() compares against that value
    // and the destructor closes only a descriptor that was really opened.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

bool isAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

// The bytes Windows-1252 leaves without a character.
bool isUndefinedByte(unsigned char c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

std::string hexEscape(unsigned char c)
{
    const char* digits = "0123456789ABCDEF";
    std::string s = "\\x";
    s.push_back(digits[c >> 4]);
    s.push_back(digits[c & 0xF]);
    return s;
}

// The UTF-8 character at the start of s, or an escape of its first byte when
// the sequence is broken.
std::string characterAt(std::string_view s)
{
    // A lead byte from C2 to DF starts 2 bytes, E0 to EF starts 3 and F0 to F4 starts 4; any other
    // lead is escaped. For example, C3 A9 gives "é", while a lone C3 at the end gives "\xC3".
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t n = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    if (n == 0 || s.size() < n)
        return hexEscape(lead);
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return hexEscape(lead);
    return std::string(s.substr(0, n));
}

} // namespace

bool utf8ToCp1252(std::string_view utf8, std::string& out, std::string& bad)
{
    out.clear();
    bad.clear();
    // Pure ASCII text has the same bytes in both encodings, so no descriptor is opened.
    if (isAscii(utf8)) {
        out.assign(utf8);
        return true;
    }
    Converter cd("CP1252", "UTF-8");
    if (!cd.valid()) {
        bad = "(conversione Windows-1252 non disponibile - Windows-1252 conversion not available)";
        return false;
    }
    std::string result;
    result.reserve(utf8.size());
    // iconv's POSIX signature takes char** for its input but only reads through it.
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char buf[256];
    while (inLeft > 0) {
        char* o = buf;
        std::size_t outLeft = sizeof buf;
        const std::size_t r = iconv(cd.get(), &in, &inLeft, &o, &outLeft);
        // errno is saved before append, which could change it.
        const int err = errno;
        // The bytes converted before a stop are kept in both the success and the failure case.
        // E2BIG only means buf filled up, so the loop runs again.
        result.append(buf, static_cast<std::size_t>(o - buf));
        if (r != static_cast<std::size_t>(-1) || err == E2BIG)
            continue;
        // C1 controls standing for the undefined bytes go back to those bytes.
        if (inLeft >= 2 && static_cast<unsigned char>(in[0]) == 0xC2 &&
            isUndefinedByte(static_cast<unsigned char>(in[1]))) {
            result.push_back(in[1]);
            in += 2;
            inLeft -= 2;
            continue;
        }
        // Any other stop is reported through bad, and out stays empty because it was cleared on
        // entry.
        bad = characterAt(std::string_view(in, inLeft));
        return false;
    }
    out = std::move(result);
    return true;
}

bool cp1252ToUtf8(std::string_view bytes, std::string& out)
{
    out.clear();
    if (isAscii(bytes)) {
        out.assign(bytes);
        return true;
    }
    Converter cd("UTF-8", "CP1252");
    if (!cd.valid())
        return false;
    std::string result;
    // This size is only a reservation; the string still grows as needed.
    result.reserve(bytes.size() * 2);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buf[256];
    while (inLeft > 0) {
        char* o = buf;
        std::size_t outLeft = sizeof buf;
        const std::size_t r = iconv(cd.get(), &in, &inLeft, &o, &outLeft);
        const int err = errno;
        result.append(buf, static_cast<std::size_t>(o - buf));
        if (r != static_cast<std::size_t>(-1) || err == E2BIG)
            continue;
        // Any stop other than E2BIG ends the conversion unless it is at one of the five undefined
        // bytes, which become C2 plus that byte. For example, 90 becomes C2 90, and reading it
        // back with utf8ToCp1252 gives 90 again.
        const auto c = static_cast<unsigned char>(in[0]);
        if (!isUndefinedByte(c))
            return false;
        result.push_back(static_cast<char>(0xC2));
        result.push_back(static_cast<char>(c));
        ++in;
        --inLeft;
    }
    out = std::move(result);
    return true;
}

} // namespace lix
