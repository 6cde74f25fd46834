// State of the main program: the controls of its window by name.
#include "LixState.h"

#include <stdexcept>

namespace lix {

namespace {

const char* const kMenuCaptions[11] = {
    nullptr,
    "solo &Carichi fissi",
    "&Input o varianti",
    "sche&Ma in video",
    "&Video. dati ",
    "stam&Pa schema, dati",
    "&Diagrammi di carico",
    "&Help",
    "&Apri file",
    "&Salva file",
    "Esc = uscita",
};

} // namespace

LixState::LixState()
{
    // The menu (1..10) and the title lines (11, 13, 14, 15).
    for (int n = 1; n <= 15; ++n)
        if (n != 12)
            controls["Command" + std::to_string(n)].caption = n <= 10 ? kMenuCaptions[n] : "";
    controls["Label1"];
    for (int n = 81; n <= 84; ++n) {
        controls["Label" + std::to_string(n)];
        controls["Text" + std::to_string(n)];
    }
    // The key catcher: present and focused, though of no visible size.
    controls["Text88"].visible = true;
}

Control& LixState::c(const std::string& name)
{
    const auto it = controls.find(name);
    if (it == controls.end())
        throw std::out_of_range("no control " + name);
    return it->second;
}

const Control& LixState::c(const std::string& name) const
{
    const auto it = controls.find(name);
    if (it == controls.end())
        throw std::out_of_range("no control " + name);
    return it->second;
}

} // namespace lix
