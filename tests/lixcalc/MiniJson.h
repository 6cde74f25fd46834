// A small strict JSON reader for checking the output of LixCalc in tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace minijson {

struct Value {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool b = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> members;  // in the order written

    const Value& operator[](const std::string& key) const;  // throws when missing
    const Value& operator[](std::size_t i) const { return items.at(i); }
    std::vector<std::string> keys() const;
};

// Throws std::runtime_error on anything that is not one complete JSON value.
Value parse(const std::string& text);

} // namespace minijson
