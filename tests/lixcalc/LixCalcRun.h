// The LixCalc command run in the test process, and its JSON Lines read back.
#pragma once

#include "LixCalc.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace lix::batch::test {

using Json = nlohmann::ordered_json;

struct Outcome {
    int status;
    std::string out, err;
};

// The whole command on args, with input on standard input.
inline Outcome lixcalc(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = lixCalcMain(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Every line of a JSON Lines text as one object.
inline std::vector<Json> jsonLines(const std::string& text)
{
    std::vector<Json> objects;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        objects.push_back(Json::parse(line));
    return objects;
}

} // namespace lix::batch::test
