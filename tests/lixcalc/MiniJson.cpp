// A small strict JSON reader for checking the output of LixCalc in tests.
#include "MiniJson.h"

#include <charconv>
#include <stdexcept>

namespace minijson {

// Looks through members in the order written and returns the first with this key, so of two equal
// keys the earlier wins. A missing key throws std::runtime_error naming it.
const Value& Value::operator[](const std::string& key) const
{
    for (const auto& m : members)
        if (m.first == key)
            return m.second;
    throw std::runtime_error("no key " + key);
}

// Keys in written order, repeats included.
std::vector<std::string> Value::keys() const
{
    std::vector<std::string> k;
    for (const auto& m : members)
        k.push_back(m.first);
    return k;
}

namespace {

// Recursive descent over text held by reference, so the text must outlive the parser. p_ is the
// byte offset that every reader moves forward and that fail() reports.
class Parser {
public:
    explicit Parser(const std::string& t) : t_(t) {}

    // One value followed only by whitespace: "1 2" fails with text after the value.
    Value document()
    {
        Value v = value();
        space();
        if (p_ != t_.size())
            fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what)
    {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(p_));
    }
    void space()
    {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n' || t_[p_] == '\r' || t_[p_] == '\t'))
            ++p_;
    }
    // Matches the whole word at p_ and moves past it only on a match. At the end of the text "nul"
    // does not match, falls through to the number branch and fails there as number expected.
    bool take(const char* word)
    {
        const std::string w(word);
        if (t_.compare(p_, w.size(), w) == 0) {
            p_ += w.size();
            return true;
        }
        return false;
    }
    Value value()
    {
        space();
        if (p_ >= t_.size())
            fail("value expected");
        Value v;
        const char c = t_[p_];
        if (take("null")) {
            v.kind = Value::Null;
        } else if (take("true")) {
            v.kind = Value::Bool;
            v.b = true;
        } else if (take("false")) {
            v.kind = Value::Bool;
        } else if (c == '"') {
            v.kind = Value::String;
            v.text = string();
        } else if (c == '[') {
            ++p_;
            v.kind = Value::Array;
            space();
            // An empty array returns at once. Otherwise each item must be followed by ',' or ']',
            // so a trailing comma as in "[1,]" fails when value() meets ']'.
            if (p_ < t_.size() && t_[p_] == ']') {
                ++p_;
                return v;
            }
            for (;;) {
                v.items.push_back(value());
                space();
                if (p_ < t_.size() && t_[p_] == ',') {
                    ++p_;
                    continue;
                }
                if (p_ < t_.size() && t_[p_] == ']') {
                    ++p_;
                    break;
                }
                fail("',' or ']' expected");
            }
        } else if (c == '{') {
            ++p_;
            v.kind = Value::Object;
            space();
            if (p_ < t_.size() && t_[p_] == '}') {
                ++p_;
                return v;
            }
            for (;;) {
                space();
                if (p_ >= t_.size() || t_[p_] != '"')
                    fail("key expected");
                std::string k = string();
                space();
                if (p_ >= t_.size() || t_[p_] != ':')
                    fail("':' expected");
                ++p_;
                // Members are appended even when a key repeats.
                v.members.emplace_back(k, value());
                space();
                if (p_ < t_.size() && t_[p_] == ',') {
                    ++p_;
                    continue;
                }
                if (p_ < t_.size() && t_[p_] == '}') {
                    ++p_;
                    break;
                }
                fail("',' or '}' expected");
            }
        } else {
            v.kind = Value::Number;
            // JSON number grammar: -? int frac? exp?
            const std::size_t start = p_;
            if (t_[p_] == '-')
                ++p_;
            if (p_ >= t_.size() || !isdigit(static_cast<unsigned char>(t_[p_])))
                fail("number expected");
            if (t_[p_] == '0' && p_ + 1 < t_.size() && isdigit(static_cast<unsigned char>(t_[p_ + 1])))
                fail("leading zero");
            while (p_ < t_.size() && (isdigit(static_cast<unsigned char>(t_[p_])) || t_[p_] == '.' ||
                                      t_[p_] == 'e' || t_[p_] == 'E' || t_[p_] == '+' || t_[p_] == '-'))
                ++p_;
            const auto res = std::from_chars(t_.data() + start, t_.data() + p_, v.number);
            if (res.ec != std::errc() || res.ptr != t_.data() + p_)
                fail("bad number");
        }
        return v;
    }
    std::string string()
    {
        ++p_;  // opening quote
        std::string s;
        while (p_ < t_.size() && t_[p_] != '"') {
            if (static_cast<unsigned char>(t_[p_]) < 0x20)
                fail("control character in string");
            if (t_[p_] == '\\') {
                ++p_;
                if (p_ >= t_.size())
                    fail("bad escape");
                const char e = t_[p_];
                if (e == 'n')
                    s += '\n';
                else if (e == 't')
                    s += '\t';
                else if (e == 'r')
                    s += '\r';
                else if (e == 'u') {
                    s += '?';
                    p_ += 4;
                } else
                    s += e;
                ++p_;
            } else {
                s += t_[p_++];
            }
        }
        // Running out of text before the closing quote fails as unterminated.
        if (p_ >= t_.size())
            fail("unterminated string");
        ++p_;
        return s;
    }

    const std::string& t_;
    std::size_t p_ = 0;
};

} // namespace

// A temporary Parser over text; errors come out as std::runtime_error with a "JSON: " message and
// the offset.
Value parse(const std::string& text)
{
    return Parser(text).document();
}

} // namespace minijson
