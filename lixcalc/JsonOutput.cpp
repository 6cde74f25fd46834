// The JSON form of a LixCalc run: results of both methods, load components, moments and tables.
#include "JsonOutput.h"

#include <nlohmann/json.hpp>

namespace lix::batch {

namespace {

using Json = nlohmann::ordered_json;

// The object of one method: B is the offset of that method's block in resultSet, added to each
// slot. centres picks the base of the reaction components and adds "settled".
Json block(const CalcResults& r, int B, bool centres)
{
    // Json is ordered_json, so the keys come out in the order of this table.
    static const struct {
        const char* name;
        int slot;
    } slots[] = {
        {"FrS", FrS}, {"FrT", FrT}, {"alfaS", alfaS}, {"alfaT", alfaT}, {"FiS", FiS}, {"FiT", FiT},
        {"FaS", FaS}, {"FaT", FaT}, {"FqS", FqS},     {"FqT", FqT},     {"cS", cS},   {"cT", cT},
        {"dlS", dlS}, {"dlT", dlT}, {"Y2S", Y2S},     {"Y2T", Y2T},     {"LhS", LhS}, {"LhT", LhT},
    };
    Json b = Json::object();
    for (const auto& s : slots)
        b[s.name] = r.resultSet[s.slot + B];
    const int k = centres ? kCentresComp : kConventionalComp;
    const char* comps[] = {"RSx", "RSy", "RTx", "RTy"};
    // The four components are stored after the base k, at k + 1 to k + 4.
    for (int c = 0; c < 4; ++c)
        b[comps[c]] = r.reactionComp[k + 1 + c];
    if (centres)
        b["settled"] = static_cast<bool>(r.reactionCentresSettled);
    return b;
}

Json moments(bool present, const SectionMoments& m)
{
    // null when the section has no moments for this method.
    if (!present)
        return nullptr;
    return Json{{"MfxzLeft", m.MfxzLeft}, {"MfyzLeft", m.MfyzLeft}, {"Mfxz", m.Mfxz}, {"Mfyz", m.Mfyz}};
}

template <class Table>
Json table(const Table& t)
{
    Json a = Json::array();
    // Both ends are included: first 1 and last 3 give three elements.
    for (int j = Table::first; j <= Table::last; ++j)
        a.push_back(t[j]);
    return a;
}

} // namespace

std::string jsonReport(const ProjectData& d, const CalcRun& run, RunError error, const std::string* file)
{
    Json j = Json::object();
    // Inserted first, so with ordered_json "file" leads the object.
    if (file)
        j["file"] = *file;
    j["ok"] = error == RunError::None;
    // null on success, else "arithmetic" or "file".
    j["error"] = error == RunError::None ? Json() : Json(error == RunError::Arithmetic ? "arithmetic" : "file");

    if (error != RunError::None) {
        // The same keys as on success, all null, so every line has one key set.
        for (const char* k : {"totalAxialLoad", "KzS", "KzT", "conventional", "reactionCentres", "loadComp",
                              "sections", "variable"})
            j[k] = nullptr;
    } else {
        const CalcResults& r = run.results;
        j["totalAxialLoad"] = r.totalAxialLoad;
        j["KzS"] = r.resultSet[KzS];
        j["KzT"] = r.resultSet[KzT];
        j["conventional"] = block(r, kConventionalBlock, false);
        // reactionCentres is null unless reactionCentresComputed is exactly 1.
        j["reactionCentres"] = r.reactionCentresComputed == 1 ? block(r, kCentresBlock, true) : Json();

        Json loadComp = Json::array();
        // Indices 1 to 42 give 42 numbers; index 0 is not written.
        for (int i = 1; i <= 42; ++i)
            loadComp.push_back(d.loadComp[i]);
        j["loadComp"] = std::move(loadComp);

        Json sections = Json::array();
        for (const SectionResult& s : run.sections)
            sections.push_back(Json{{"z", s.z},
                                    {"status", s.status},
                                    {"conventional", moments(s.hasConventional, s.conventional)},
                                    {"reactionCentres", moments(s.hasCentres, s.centres)}});
        j["sections"] = std::move(sections);

        // No variable-load points: variable is null.
        if (d.variableCount == 0) {
            j["variable"] = nullptr;
        } else {
            j["variable"] = Json{{"tableState", d.tableState},         {"angleStep", d.angleStep},
                                 {"directionState", d.directionState}, {"varLoad1", table(d.varLoad1)},
                                 {"varLoad2", table(d.varLoad2)},      {"varLifeS", table(d.varLifeS)},
                                 {"varLifeT", table(d.varLifeT)}};
        }
    }
    // dump(-1) writes one line without indentation. The replace handler puts U+FFFD for bytes that
    // are not UTF-8 instead of throwing. The newline ends the JSON Lines record.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace lix::batch
