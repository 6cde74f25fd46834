// The JSON form of a LixCalc run: results of both methods, load components, moments and tables.
#include "JsonOutput.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lix::batch {

std::string jsonNumber(double v)
{
    if (!std::isfinite(v))
        return "null";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string jsonString(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

namespace {

// Builds one object or array item by item.
class Writer {
public:
    void key(const char* k)
    {
        comma();
        out_ += jsonString(k);
        out_ += ":";
        pendingValue_ = true;
    }
    void number(double v) { value(jsonNumber(v)); }
    void integer(int v) { value(std::to_string(v)); }
    void boolean(bool v) { value(v ? "true" : "false"); }
    void null() { value("null"); }
    void text(const std::string& s) { value(jsonString(s)); }
    void open(char bracket)
    {
        if (!pendingValue_)
            comma();
        pendingValue_ = false;
        out_ += bracket;
        first_ = true;
    }
    void close(char bracket)
    {
        out_ += bracket;
        first_ = false;
    }
    std::string str() const { return out_; }

private:
    void comma()
    {
        if (!first_)
            out_ += ",";
        first_ = false;
    }
    void value(const std::string& v)
    {
        if (!pendingValue_)
            comma();
        pendingValue_ = false;
        out_ += v;
        first_ = false;
    }

    std::string out_;
    bool first_ = true;
    bool pendingValue_ = false;
};

void block(Writer& w, const CalcResults& r, int B, bool centres)
{
    static const struct {
        const char* name;
        int slot;
    } slots[] = {
        {"FrS", FrS}, {"FrT", FrT}, {"alfaS", alfaS}, {"alfaT", alfaT}, {"FiS", FiS}, {"FiT", FiT},
        {"FaS", FaS}, {"FaT", FaT}, {"FqS", FqS},     {"FqT", FqT},     {"cS", cS},   {"cT", cT},
        {"dlS", dlS}, {"dlT", dlT}, {"Y2S", Y2S},     {"Y2T", Y2T},     {"LhS", LhS}, {"LhT", LhT},
    };
    w.open('{');
    for (const auto& s : slots) {
        w.key(s.name);
        w.number(r.resultSet[s.slot + B]);
    }
    const int k = centres ? kCentresComp : kConventionalComp;
    const char* comps[] = {"RSx", "RSy", "RTx", "RTy"};
    for (int c = 0; c < 4; ++c) {
        w.key(comps[c]);
        w.number(r.reactionComp[k + 1 + c]);
    }
    if (centres) {
        w.key("settled");
        w.boolean(r.reactionCentresSettled);
    }
    w.close('}');
}

void moments(Writer& w, bool present, const SectionMoments& m)
{
    if (!present) {
        w.null();
        return;
    }
    w.open('{');
    w.key("MfxzLeft");
    w.number(m.MfxzLeft);
    w.key("MfyzLeft");
    w.number(m.MfyzLeft);
    w.key("Mfxz");
    w.number(m.Mfxz);
    w.key("Mfyz");
    w.number(m.Mfyz);
    w.close('}');
}

template <class Table>
void table(Writer& w, const char* name, const Table& t)
{
    w.key(name);
    w.open('[');
    for (int j = Table::first; j <= Table::last; ++j)
        w.number(t[j]);
    w.close(']');
}

} // namespace

std::string jsonReport(const ProjectData& d, const CalcRun& run, RunError error)
{
    Writer w;
    w.open('{');
    w.key("ok");
    w.boolean(error == RunError::None);
    w.key("error");
    if (error == RunError::None)
        w.null();
    else
        w.text(error == RunError::Arithmetic ? "arithmetic" : "file");

    const char* resultKeys[] = {"totalAxialLoad", "KzS", "KzT", "conventional", "reactionCentres",
                                "loadComp", "sections", "variable"};
    if (error != RunError::None) {
        for (const char* k : resultKeys) {
            w.key(k);
            w.null();
        }
        w.close('}');
        return w.str();
    }

    const CalcResults& r = run.results;
    w.key("totalAxialLoad");
    w.number(r.totalAxialLoad);
    w.key("KzS");
    w.number(r.resultSet[KzS]);
    w.key("KzT");
    w.number(r.resultSet[KzT]);
    w.key("conventional");
    block(w, r, kConventionalBlock, false);
    w.key("reactionCentres");
    if (r.reactionCentresComputed == 1)
        block(w, r, kCentresBlock, true);
    else
        w.null();

    w.key("loadComp");
    w.open('[');
    for (int i = 1; i <= 42; ++i)
        w.number(d.loadComp[i]);
    w.close(']');

    w.key("sections");
    w.open('[');
    for (const SectionResult& s : run.sections) {
        w.open('{');
        w.key("z");
        w.number(s.z);
        w.key("status");
        w.integer(s.status);
        w.key("conventional");
        moments(w, s.hasConventional, s.conventional);
        w.key("reactionCentres");
        moments(w, s.hasCentres, s.centres);
        w.close('}');
    }
    w.close(']');

    w.key("variable");
    if (d.variableCount == 0) {
        w.null();
    } else {
        w.open('{');
        w.key("tableState");
        w.integer(d.tableState);
        w.key("angleStep");
        w.integer(d.angleStep);
        w.key("directionState");
        w.integer(d.directionState);
        table(w, "varLoad1", d.varLoad1);
        table(w, "varLoad2", d.varLoad2);
        table(w, "varLifeS", d.varLifeS);
        table(w, "varLifeT", d.varLifeT);
        w.close('}');
    }
    w.close('}');
    return w.str();
}

} // namespace lix::batch
