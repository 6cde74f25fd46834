// LixMod on a plain Form: exchange files from the examples, events and the free text.
#include "ReviewFixture.h"

#include "DataFile.h"
#include "Flow.h"
#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lix::form::reviewtest {

namespace fs = std::filesystem;

// mkdtemp rewrites the XXXXXX in the buffer in place, so tmpl then holds the created path. If
// creation fails, the constructor throws, so no TempDir exists without its directory.
TempDir::TempDir()
{
    std::string tmpl = (fs::temp_directory_path() / "lixmod-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
}

// The error_code overload keeps remove_all from throwing in a destructor. A failed removal is
// ignored.
TempDir::~TempDir()
{
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::string readBytes(const std::string& path) { return lix::testing::readBytes(path); }

void writeBytes(const std::string& path, const std::string& bytes) { lix::testing::writeBytes(path, bytes); }

// EXPECT rather than ASSERT, so a failed read records the file name and message and still returns
// whatever d holds.
ProjectData loadExample(const std::string& fileName)
{
    ProjectData d;
    const ReadResult r = readDataFile(std::string(LIX_EXAMPLES_DIR) + "/" + fileName, ReadMode::MainDataFile, d);
    EXPECT_TRUE(r.ok) << fileName << ": " << r.message;
    return d;
}

// The returned text is the bytes as written to the exchange path, not a re-serialisation of d.
std::string writeExchange(const TempDir& dir, ProjectData& d)
{
    const FileResult r = saveMainExchangeFile(d, dir.exchange());
    EXPECT_TRUE(r.ok) << r.message;
    return readBytes(dir.exchange());
}

// exchangePath must be set before startLixMod, which runs after the first display at the given
// width.
void startMod(Form& f, const TempDir& dir, int screenWidthPx)
{
    f.exchangePath = dir.exchange();
    firstDisplay(f, screenWidthPx);
    startLixMod(f);
}

void click(Form& f, const std::string& control) { onClick(f, control); }

void enter(Form& f, const std::string& box, const std::string& text)
{
    f.setCaption(box, text);
    onKeyPress(f, box, kKeyEnter);
}

void key(Form& f, const std::string& control, int code) { onKeyPress(f, control, code); }

// If Text82 is not visible, the ASSERT returns before the Enter is sent.
void acceptSigla(Form& f)
{
    ASSERT_TRUE(f.c("Text82").visible);
    onKeyPress(f, "Text82", kKeyEnter);
}

// Each line has the form "y x |text|" using %g. For example, y 12.5 and x 0 with text abc give
// "12.5 0 |abc|", the same form as bearingstest::line.
std::vector<std::string> surfaceLines(const Form& f)
{
    std::vector<std::string> out;
    for (const DrawOp& op : f.surface.ops()) {
        if (op.kind != DrawOp::Text)
            continue;
        char pos[64];
        std::snprintf(pos, sizeof pos, "%g %g ", op.y1, op.x1);
        out.push_back(pos + ("|" + op.text + "|"));
    }
    return out;
}

// Positions are doubles, so equality uses a 1e-9 tolerance.
std::vector<std::string> textsAt(const Form& f, double y)
{
    std::vector<std::string> out;
    for (const DrawOp& op : f.surface.ops())
        if (op.kind == DrawOp::Text && std::abs(op.y1 - y) < 1e-9)
            out.push_back(op.text);
    return out;
}

// Surface lines come first, then one line per named control. A missing control reads "(none)", and
// hidden controls appear with their caption like visible ones.
std::string screenText(const Form& f, const std::vector<std::string>& controls)
{
    std::string out;
    for (const std::string& l : surfaceLines(f))
        out += l + "\n";
    for (const std::string& name : controls) {
        const auto it = f.controls.find(name);
        out += name + (it == f.controls.end() ? " (none)" : " |" + it->second.caption + "|") + "\n";
    }
    return out;
}

// Unlike screenText, hidden controls are marked " hidden" and the surface is not included.
std::string captionLines(const Form& f, const std::vector<std::string>& controls)
{
    std::string out;
    for (const std::string& name : controls) {
        const auto it = f.controls.find(name);
        if (it == f.controls.end())
            out += name + " (none)\n";
        else
            out += name + " |" + it->second.caption + "|" + (it->second.visible ? "" : " hidden") + "\n";
    }
    return out;
}

bool hasText(const Form& f, const std::string& text)
{
    for (const DrawOp& op : f.surface.ops())
        if (op.kind == DrawOp::Text && op.text == text)
            return true;
    return false;
}

// Lists the numbers of the visible buttons Command19 to Command29, separated by spaces, for
// example "19 21 29".
std::string visibleReviewButtons(const Form& f)
{
    std::string out;
    for (int n = 19; n <= 29; ++n) {
        const auto it = f.controls.find("Command" + std::to_string(n));
        if (it != f.controls.end() && it->second.visible)
            out += (out.empty() ? "" : " ") + std::to_string(n);
    }
    return out;
}

// Lines are separated by CRLF, and line and item are both 1-based. The function throws when there
// are fewer lines or items than requested.
std::string withItem(const std::string& bytes, int line, int item, const std::string& value)
{
    std::size_t start = 0;
    for (int l = 1; l < line; ++l) {
        start = bytes.find("\r\n", start);
        if (start == std::string::npos)
            throw std::runtime_error("no such line");
        start += 2;
    }
    const std::size_t end = bytes.find("\r\n", start);
    std::string text = bytes.substr(start, end - start);
    // Commas inside a quoted text do not separate items.
    auto nextComma = [&text](std::size_t from) {
        bool quoted = false;
        for (std::size_t k = from; k < text.size(); ++k) {
            if (text[k] == '"')
                quoted = !quoted;
            else if (text[k] == ',' && !quoted)
                return k;
        }
        return std::string::npos;
    };
    std::size_t a = 0;
    for (int i = 1; i < item; ++i) {
        a = nextComma(a);
        if (a == std::string::npos)
            throw std::runtime_error("no such item");
        ++a;
    }
    std::size_t b = nextComma(a);
    if (b == std::string::npos)
        b = text.size();
    // Only the item text between its commas is replaced. The commas themselves and the other items
    // stay as they were.
    text.replace(a, b - a, value);
    return bytes.substr(0, start) + text + bytes.substr(end);
}

std::string writtenBack(const std::string& read, const std::vector<Edit>& edits)
{
    // As Lix reads it: a class outside 2..4 stays "not given".
    ProjectData d;
    EXPECT_TRUE(parseDataText(read, ReadMode::MainExchangeFile, d).ok);
    std::string expected = read;
    for (int item = 1; item <= 3; ++item)
        expected = withItem(expected, 1, item, "1");
    expected = withItem(expected, 3, 8, "1");
    // LixMod takes the normal class only for a deep-groove ball bearing read
    // without a valid one; the other kinds keep the class as read.
    if ((d.clearanceS < 2 || d.clearanceS > 4) && d.bearingKindS == BearingDeepGrooveBall)
        expected = withItem(expected, 1, 11, "2");
    if ((d.clearanceT < 2 || d.clearanceT > 4) && d.bearingKindT == BearingDeepGrooveBall)
        expected = withItem(expected, 2, 3, "2");
    // Edits are applied after the fixed rewrites and in order, so a later edit of the same item
    // wins.
    for (const Edit& e : edits)
        expected = withItem(expected, e.line, e.item, e.value);
    return expected;
}

// The golden file's path is built under LIX_ENTRY_GOLDEN_DIR, and name plus ".actual" is passed
// along with the text.
void expectGolden(const std::string& name, const std::string& text)
{
    lix::testing::expectGoldenFile(std::string(LIX_ENTRY_GOLDEN_DIR) + "/" + name, text, name + ".actual");
}

} // namespace lix::form::reviewtest
