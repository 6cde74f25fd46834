// The JSON text of LixCalc as Python objects.
#include "JsonToPython.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace py = pybind11;

namespace lix::python {

namespace {

// Recursive-descent parser over the bytes of one JSON text. p_ moves forward as each value is
// consumed and never moves back. Every malformed piece ends in fail, whose std::runtime_error
// pybind11 hands to Python as RuntimeError. The reader keeps raw pointers into the caller's
// string, so that string must outlive it.
class JsonReader {
public:
    explicit JsonReader(const std::string& text) : p_(text.data()), end_(text.data() + text.size()) {}

    py::object document()
    {
        // A whole document is one value with only blanks after it: "[1] " parses, while "[1] 2"
        // fails.
        py::object v = value();
        skipBlanks();
        if (p_ != end_)
            fail();
        return v;
    }

private:
    [[noreturn]] void fail() { throw std::runtime_error("lix: the calculation gave text that is not JSON"); }

    void skipBlanks()
    {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    // Matches word only as a whole prefix of the rest of the text; on a mismatch p_ stays where it
    // was, so the next literal or number() can still be tried.
    bool literal(const char* word)
    {
        const std::size_t n = std::strlen(word);
        if (static_cast<std::size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0)
            return false;
        p_ += n;
        return true;
    }

    py::object value()
    {
        skipBlanks();
        if (p_ == end_)
            fail();
        // The first byte chooses object, array or string; anything else is tried as null, true and
        // false, and last as a number.
        switch (*p_) {
        case '{': {
            ++p_;
            py::dict d;
            skipBlanks();
            if (p_ != end_ && *p_ == '}') {
                ++p_;
                return std::move(d);
            }
            for (;;) {
                skipBlanks();
                py::str key = string();
                skipBlanks();
                // The byte is consumed whether or not it is the colon, since a wrong byte ends the
                // parse anyway.
                if (p_ == end_ || *p_++ != ':')
                    fail();
                // A key given twice keeps its last value, as json.loads does.
                d[key] = value();
                skipBlanks();
                if (p_ == end_)
                    fail();
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_++ != '}')
                    fail();
                return std::move(d);
            }
        }
        case '[': {
            ++p_;
            py::list l;
            skipBlanks();
            if (p_ != end_ && *p_ == ']') {
                ++p_;
                return std::move(l);
            }
            for (;;) {
                l.append(value());
                skipBlanks();
                if (p_ == end_)
                    fail();
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_++ != ']')
                    fail();
                return std::move(l);
            }
        }
        case '"':
            return string();
        default:
            break;
        }
        if (literal("null"))
            return py::none();
        if (literal("true"))
            return py::bool_(true);
        if (literal("false"))
            return py::bool_(false);
        return number();
    }

    // Takes the longest run of digits, signs, points and exponent letters, then lets from_chars
    // judge it. "1.5e3" has a point, so it becomes the float 1500.0, while "42" has none and
    // becomes the int 42. "1.2.3" is read by from_chars only as far as "1.2", so it fails.
    py::object number()
    {
        const char* start = p_;
        bool real = false;
        while (p_ != end_ && (std::isdigit(static_cast<unsigned char>(*p_)) || *p_ == '-' || *p_ == '+' ||
                              *p_ == '.' || *p_ == 'e' || *p_ == 'E')) {
            real = real || *p_ == '.' || *p_ == 'e' || *p_ == 'E';
            ++p_;
        }
        if (p_ == start)
            fail();
        if (real) {
            double x = 0;
            const auto r = std::from_chars(start, p_, x);
            if (r.ec != std::errc() || r.ptr != p_)
                fail();
            return py::float_(x);
        }
        // An integer too long for long long, such as twenty nines, comes back from from_chars with
        // an error. It is then built by Python's own arbitrary-precision parser instead.
        long long n = 0;
        const auto r = std::from_chars(start, p_, n);
        if (r.ec == std::errc() && r.ptr == p_)
            return py::int_(n);
        return py::reinterpret_steal<py::object>(PyLong_FromString(std::string(start, p_).c_str(), nullptr, 10));
    }

    // Bytes that are not escapes are copied unchanged, so UTF-8 text passes straight through. The
    // closing quote is consumed before the str is made.
    py::str string()
    {
        if (p_ == end_ || *p_ != '"')
            fail();
        ++p_;
        std::string out;
        while (p_ != end_ && *p_ != '"') {
            if (*p_ != '\\') {
                out.push_back(*p_++);
                continue;
            }
            if (++p_ == end_)
                fail();
            const char e = *p_++;
            switch (e) {
            case '"': case '\\': case '/': out.push_back(e); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                unsigned cp = hex4();
                if (cp >= 0xD800 && cp < 0xDC00 && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                    p_ += 2;
                    const unsigned low = hex4();
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                fail();
            }
        }
        if (p_ == end_)
            fail();
        ++p_;
        return py::str(out);
    }

    // Takes exactly four hex digits of either case; "12G4" stops at G and fails.
    unsigned hex4()
    {
        if (end_ - p_ < 4)
            fail();
        unsigned v = 0;
        const auto r = std::from_chars(p_, p_ + 4, v, 16);
        if (r.ptr != p_ + 4)
            fail();
        p_ += 4;
        return v;
    }

    // Encodes cp in one to four bytes by its range. 0xE9 is below 0x800, so it becomes 0xC3 (0xC0
    // | 0xE9 >> 6) and then 0xA9 (0x80 | 0xE9 & 0x3F).
    static void appendUtf8(std::string& s, unsigned cp)
    {
        if (cp < 0x80) {
            s.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    const char* p_;
    const char* end_;
};

} // namespace

// The reader is a temporary that lives until the end of this statement, and text, which its
// pointers point into, outlives it.
py::object pythonFromJson(const std::string& text)
{
    return JsonReader(text).document();
}

} // namespace lix::python
