// Checks and conversions of the path typed in the file dialogues.
#pragma once

#include <string>

namespace lix {

struct NameCheck {
    bool nameTooLong = false;    // more than 30 characters before the first point
    bool suffixTooLong = false;  // more than 3 characters after it
    bool ok() const { return !nameTooLong && !suffixTooLong; }
};

// Strips up to nine directory levels ("\" or "/") and, when no separator is
// left, a drive prefix ("X:"), then checks the name and its suffix.
NameCheck checkFileName(const std::string& path);

// The path as the file system takes it: "\" typed as separator becomes "/".
std::string systemPath(const std::string& typed);

} // namespace lix
