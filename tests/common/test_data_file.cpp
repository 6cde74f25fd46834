// Data files and the exchange file: layout, round trips, reader corrections, bad input, encoding, safe saving.
#include "DataFile.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lix;
namespace fs = std::filesystem;

namespace {

// ---- Text helpers -------------------------------------------------------------

std::vector<std::string> lines(const std::string& t)
{
    // Splits only at CR LF. A last piece without one still becomes a line, a final CR LF adds no
    // empty line, and a lone LF stays inside its line. For example, "a\r\nb" gives {"a", "b"}.
    std::vector<std::string> out;
    std::size_t begin = 0;
    while (begin < t.size()) {
        const auto end = t.find("\r\n", begin);
        if (end == std::string::npos) {
            out.push_back(t.substr(begin));
            break;
        }
        // begin moves two bytes past the separator, onto the next line's first byte.
        out.push_back(t.substr(begin, end - begin));
        begin = end + 2;
    }
    return out;
}

// Every line gets the terminator, the last one included, so join(lines(t)) gives back t when t
// ends in CR LF.
std::string join(const std::vector<std::string>& ls, const char* end = "\r\n")
{
    std::string t;
    for (const auto& l : ls)
        t += l + end;
    return t;
}

// n counts from 1; at() throws for a line past the end. The new line may carry bytes such as CR or
// NUL on purpose.
std::string withLine(const std::string& t, int n, const std::string& line)
{
    auto ls = lines(t);
    ls.at(static_cast<std::size_t>(n - 1)) = line;
    return join(ls);
}

// Keeps the first n lines with their CR LF. An n above the line count pads the text with empty
// lines.
std::string firstLines(const std::string& t, int n)
{
    auto ls = lines(t);
    ls.resize(static_cast<std::size_t>(n));
    return join(ls);
}

// Uses EXPECT rather than ASSERT, so a refused data set records a failure and the test goes on
// with whatever text the writer left.
std::string format(const ProjectData& d, Integer completeness = 0)
{
    std::string t;
    const FileResult r = formatDataText(d, completeness, t);
    EXPECT_TRUE(r.ok) << r.message;
    return t;
}

// Reads the whole file as raw bytes; a missing file gives an empty string.
std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// trunc makes the new bytes replace the whole file, not just its beginning.
void spit(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// ---- Data sets ----------------------------------------------------------------

// Every stored field set, with distinct values of many digits, signs and magnitudes.
ProjectData fullDataSet()
{
    // Every count, flag and text is nonzero or nonempty, so a field dropped or moved by a reader
    // or writer shows up in a comparison.
    ProjectData d;
    d.geometryDone = 1;
    d.loadsDone = 1;
    d.bearingsDone = 1;
    d.arrangement = 1;
    // Six points, one of each kind 1 to 6, set below.
    d.loadCount = 6;
    d.hasGearLoads = 1;
    d.obliqueBearings = 1;
    d.span = 123.456789012345;
    d.speed = 1450.25;
    d.coaxialLoad = -2500.75;
    d.clearanceS = 3;
    d.clearanceT = 4;
    d.bearingKindS = 6;
    d.bearingKindT = 6;
    d.formatMarker = kFormatMarker;
    // Commas and non-ASCII characters exercise the quoting of texts and their single-byte
    // encoding.
    d.sigla = "Riduttore, albero 2: ß 15° àèéìòù €";
    d.arrangementText = arrangementTextOf(1);
    for (int i = 1; i <= 6; ++i)
        d.loadKind[i] = static_cast<Integer>(i);
    for (int n = 1; n <= 42; ++n) {
        d.loadParam[n] = n * 1.0625 - 20;
        // Division by 7 gives values with more digits than the file keeps, so round trips are
        // compared through their file text.
        d.loadComp[n] = -n * 1000.0 / 7;  // 17 significant digits in memory
    }
    // These two values force the exponent form of the number writer, in both directions of
    // magnitude.
    d.loadComp[7] = 1e-7;
    d.loadComp[8] = -3.5e20;
    d.loadParam[9] = 0.5;
    d.loadParam[10] = -0.05;
    for (int i = 1; i <= 16; ++i)
        d.bearingData[i] = i * 1234.5 + 0.125;
    d.bearingName[1] = "30207 J2/Q";
    // A comma inside a bearing name must survive the quoting.
    d.bearingName[2] = "T, con virgola";
    d.sectionCount = 6;
    // The six section slots are 9 to 14.
    for (int i = 9; i <= 14; ++i)
        d.sectionZ[i] = i * 10.5 - 120;
    d.variableCount = 2;
    d.variableIndex1 = 2;
    d.variableIndex2 = 5;
    // State 2 makes the writer emit the table marker, so the tables are read back.
    d.tableState = 2;
    d.requiredLife = 20000;
    d.variableRatio = 0.5;
    d.angleStep = 10;
    d.baseRotation = 1;
    d.directionState = 1;
    // The tables hold entries 0 to 73, 74 in all, for the two directions of rotation.
    for (int j = 0; j <= 73; ++j) {
        d.varLoad1[j] = 1000 + j * 13.5;
        d.varLoad2[j] = d.varLoad1[j] * 0.5;
        d.varLifeS[j] = 20000 + j;
        d.varLifeT[j] = 30000 + 2 * j;
    }
    return d;
}

// Doubles compare to 15 significant digits: their file texts are equal.
#define EXPECT_SAME_NUMBER(a, b) EXPECT_EQ(fileNumberText(a), fileNumberText(b)) << #a

// Integers and texts are compared exactly and doubles by their file text. The reserved fields are
// included; dataComplete is left out because the readers treat it differently.
void expectStoredEqual(const ProjectData& a, const ProjectData& b)
{
    EXPECT_EQ(a.geometryDone, b.geometryDone);
    EXPECT_EQ(a.loadsDone, b.loadsDone);
    EXPECT_EQ(a.bearingsDone, b.bearingsDone);
    EXPECT_EQ(a.arrangement, b.arrangement);
    EXPECT_EQ(a.loadCount, b.loadCount);
    EXPECT_EQ(a.hasGearLoads, b.hasGearLoads);
    EXPECT_EQ(a.obliqueBearings, b.obliqueBearings);
    EXPECT_SAME_NUMBER(a.span, b.span);
    EXPECT_SAME_NUMBER(a.speed, b.speed);
    EXPECT_SAME_NUMBER(a.coaxialLoad, b.coaxialLoad);
    EXPECT_EQ(a.clearanceS, b.clearanceS);
    EXPECT_EQ(a.clearanceT, b.clearanceT);
    EXPECT_EQ(a.bearingKindS, b.bearingKindS);
    EXPECT_EQ(a.bearingKindT, b.bearingKindT);
    EXPECT_EQ(a.formatMarker, b.formatMarker);
    EXPECT_EQ(a.sigla, b.sigla);
    EXPECT_EQ(a.arrangementText, b.arrangementText);
    EXPECT_EQ(a.bearingName[1], b.bearingName[1]);
    EXPECT_EQ(a.bearingName[2], b.bearingName[2]);
    // Compares the whole kind array in one step.
    EXPECT_EQ(a.loadKind, b.loadKind);
    for (int n = 1; n <= 42; ++n) {
        EXPECT_SAME_NUMBER(a.loadParam[n], b.loadParam[n]) << n;
        EXPECT_SAME_NUMBER(a.loadComp[n], b.loadComp[n]) << n;
    }
    for (int i = 1; i <= 16; ++i)
        EXPECT_SAME_NUMBER(a.bearingData[i], b.bearingData[i]) << i;
    EXPECT_EQ(a.sectionCount, b.sectionCount);
    for (int i = 9; i <= 14; ++i)
        EXPECT_SAME_NUMBER(a.sectionZ[i], b.sectionZ[i]) << i;
    EXPECT_EQ(a.variableCount, b.variableCount);
    EXPECT_EQ(a.variableIndex1, b.variableIndex1);
    EXPECT_EQ(a.variableIndex2, b.variableIndex2);
    EXPECT_EQ(a.tableState, b.tableState);
    EXPECT_EQ(a.reservedV5, b.reservedV5);
    EXPECT_SAME_NUMBER(a.requiredLife, b.requiredLife);
    EXPECT_SAME_NUMBER(a.variableRatio, b.variableRatio);
    EXPECT_EQ(a.angleStep, b.angleStep);
    EXPECT_EQ(a.baseRotation, b.baseRotation);
    EXPECT_EQ(a.directionState, b.directionState);
    EXPECT_SAME_NUMBER(a.reservedV6, b.reservedV6);
    for (int j = 0; j <= 73; ++j) {
        EXPECT_SAME_NUMBER(a.varLoad1[j], b.varLoad1[j]) << j;
        EXPECT_SAME_NUMBER(a.varLoad2[j], b.varLoad2[j]) << j;
        EXPECT_SAME_NUMBER(a.varLifeS[j], b.varLifeS[j]) << j;
        EXPECT_SAME_NUMBER(a.varLifeT[j], b.varLifeT[j]) << j;
    }
}

// Checks all 74 entries of one table.
bool allZero(const IndexedArray<double, 0, 73>& t)
{
    for (int j = 0; j <= 73; ++j)
        if (t[j] != 0)
            return false;
    return true;
}

// The four read modes; the bad-input and clearance tests run each text through all of them.
const ReadMode kAllModes[] = {ReadMode::MainDataFile, ReadMode::MainExchangeFile, ReadMode::LixDati,
                              ReadMode::LixMod};

} // namespace

// ---- Writing ----------------------------------------------------------------------

TEST(DataFileWrite, ItemsNumbersAndLineEnds)
{
    // A fresh data set with only a few fields set to awkward values.
    ProjectData d;
    d.span = 0.5;
    d.speed = 1e-7;
    d.coaxialLoad = -1e20;
    d.clearanceS = -1;
    d.sectionZ[9] = -0.05;
    d.sigla = "a, b";
    // Completeness 1 ends up as the last item of the third line.
    std::string t = format(d, 1);
    auto ls = lines(t);
    // variableCount is 0, so the file stops after 75 lines with no variable-load block.
    ASSERT_EQ(ls.size(), 75u);
    EXPECT_EQ(t.substr(t.size() - 2), "\r\n");
    // Numbers drop the leading zero and use a signed two-digit exponent: 0.5 becomes ".5" and 1e-7
    // becomes "1E-07".
    EXPECT_EQ(ls[0], "0,0,0,0,0,0,0,.5,1E-07,-1E+20,-1");
    EXPECT_EQ(ls[1], "0,0,0,0");
    EXPECT_EQ(ls[2], "0,0,0,0,0,0,0,1");
    EXPECT_EQ(ls[3], "-.05");
    EXPECT_EQ(ls[31], "0,0");
    // Each text is quoted, so the comma inside the sigla stays part of it.
    EXPECT_EQ(ls[73], "\"\",\"\",\"a, b\",\"\",\"\"");
    EXPECT_EQ(ls[74], "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");

    // The variable-load block, with the table marker only for valid tables.
    d.variableCount = 1;
    d.tableState = 2;
    ls = lines(format(d));
    // 75 lines, 2 lines of block header, then 74 lines of load pairs and 74 of life pairs.
    ASSERT_EQ(ls.size(), 225u);
    EXPECT_EQ(ls[75], "1,0,0,2,0,0,0,0,0,0");
    // State 2 writes the marker 12345 as the second item of the second header line.
    EXPECT_EQ(ls[76], "0,12345,0,0,0,0,\"\",\"\",\"\"");
    d.tableState = -1;
    // Any other state writes 0 there.
    EXPECT_EQ(lines(format(d))[76], "0,0,0,0,0,0,\"\",\"\",\"\"");
}

// Numbers at the ends of the Double range come back readable: the largest
// Double written with 15 digits would round above the range.
TEST(DataFileWrite, ExtremeNumbersReadBack)
{
    // The largest double, its negative, the smallest subnormal, a negative subnormal, and a
    // 15-digit value just below the maximum.
    const double cases[] = {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(), -1.5e-310, 1.79769313486231e308};
    for (double v : cases) {
        ProjectData d;
        d.formatMarker = kFormatMarker;
        d.span = v;
        ProjectData back;
        // The value goes into the span, which is written as a plain double.
        const ReadResult r = parseDataText(format(d), ReadMode::MainDataFile, back);
        ASSERT_TRUE(r.ok) << v << ": " << r.message;
        // The data read back must write the same text as the original.
        EXPECT_EQ(format(back), format(d)) << v;
        // The value read back may differ by at most 1e-14 of its size.
        EXPECT_LE(std::fabs(back.span - v), std::fabs(v) * 1e-14) << v;
    }
}

// Texts with a quote, a character outside Windows-1252, a line break, or broken UTF-8 are refused.
TEST(DataFileWrite, RefusesTextsTheFileCannotCarry)
{
    struct Case { const char* sigla; const char* message; };
    const Case cases[] = {
        {"Albero \"A\"", "virgolette"},
        {"Ω = 3", "Ω"},              // not in Windows-1252
        {"due\r\nrighe", "a capo"},
        {"rotto \xC3", "\\xC3"},     // broken UTF-8
    };
    for (const auto& c : cases) {
        ProjectData d;
        d.sigla = c.sigla;
        // Filled before the call, to check that a refusal empties the output.
        std::string t = "previous";
        const FileResult r = formatDataText(d, 0, t);
        EXPECT_FALSE(r.ok) << c.sigla;
        // The message must name both the offending character or byte and the field.
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("sigla"), std::string::npos) << r.message;
        EXPECT_TRUE(t.empty());
    }
    ProjectData d;
    // A number with no finite value is refused too, here in a bearing slot.
    d.bearingData[3] = std::numeric_limits<double>::infinity();
    std::string t;
    EXPECT_FALSE(formatDataText(d, 0, t).ok);
}

// ---- Round trips --------------------------------------------------------------------

TEST(DataFileRoundTrip, EveryStoredFieldSurvivesInEveryReader)
{
    // One text, written with completeness 1, is read by all four readers.
    const ProjectData original = fullDataSet();
    const std::string text = format(original, 1);
    struct Case { ReadMode mode; Integer dataComplete; };
    // LixDati drops the completeness item: the caller's value (7 here) stays.
    const Case cases[] = {{ReadMode::MainDataFile, 1}, {ReadMode::MainExchangeFile, 1},
                          {ReadMode::LixDati, 7}, {ReadMode::LixMod, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ProjectData back;
        // Preset to 7, to show which readers set the field and which leave it alone.
        back.dataComplete = 7;
        const ReadResult r = parseDataText(text, c.mode, back);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.noVariableBlock, 0);
        EXPECT_EQ(r.tableMarker, kTableMarker);
        EXPECT_FALSE(tablesIncomplete(back));
        expectStoredEqual(original, back);
        EXPECT_EQ(back.dataComplete, c.dataComplete);
        // A data set read back writes exactly the same bytes, in every mode.
        EXPECT_EQ(format(back, 1), text);  // write -> read -> write is byte-identical
    }
}

// A file built from the layout table, item by item, independently of the writer:
// each number tells its line and item, so a swapped line or item shows at once.
TEST(DataFileRoundTrip, LayoutPutsEveryItemInItsPlace)
{
    // Each number encodes its line and item: num(16, 1) is "1601.25", so a value read into the
    // wrong field shows where it came from.
    auto num = [](int line, int item) { return std::to_string(line * 100 + item) + ".25"; };
    // First line: the three entry flags, arrangement 3, load count 5, the gear flag, the oblique
    // flag, span, speed, coaxial load and clearanceS. Second line: section count 4, an unused
    // item, clearanceT 2 and a 0. Third line: marker 898, the two bearing kinds, and completeness
    // last.
    std::vector<std::string> ls = {
        "1,0,1,3,5,1,0,108.5,1450,-2500.25,3",
        "4,0,2,0",
        "898,6,5,0,0,0,0,0",
    };
    for (int l = 4; l <= 9; ++l)
        ls.push_back(num(l, 1));
    for (int l = 10; l <= 15; ++l)
        ls.push_back(std::to_string(l - 10));
    for (int l = 16; l <= 31; ++l)
        ls.push_back(num(l, 1));
    for (int l = 32; l <= 73; ++l)
        ls.push_back(num(l, 1) + "," + num(l, 2));
    ls.push_back("\"6207-2RS\",\"NU 207, ECP\",\"Sigla, con virgole\",\"\",\"Disposizione ad X - X arrangement.\"");
    ls.push_back("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
    // Variable count, the two variable points, table state, a reserved item, required life, ratio,
    // angle step, base rotation and direction state.
    ls.push_back("2,1,3,2,0,20000,.5,10,1,1");
    // The marker 12345 is what keeps the tables below.
    ls.push_back("0,12345,0,0,0,0,\"\",\"\",\"\"");
    for (int l = 78; l <= 225; ++l)
        ls.push_back(num(l, 1) + "," + num(l, 2));
    const std::string text = join(ls);

    ProjectData d;
    const ReadResult r = parseDataText(text, ReadMode::MainDataFile, d);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(d.geometryDone, 1);
    EXPECT_EQ(d.bearingsDone, 1);
    EXPECT_EQ(d.arrangement, 3);
    EXPECT_EQ(d.loadCount, 5);
    EXPECT_EQ(d.hasGearLoads, 1);
    EXPECT_EQ(d.span, 108.5);
    EXPECT_EQ(d.speed, 1450);
    EXPECT_EQ(d.coaxialLoad, -2500.25);
    EXPECT_EQ(d.clearanceS, 3);
    EXPECT_EQ(d.sectionCount, 4);
    EXPECT_EQ(d.clearanceT, 2);
    EXPECT_EQ(d.formatMarker, 898);
    EXPECT_EQ(d.bearingKindS, 6);
    EXPECT_EQ(d.bearingKindT, 5);
    // Slot i is on line i − 4, so slot 9 reads 501.25.
    for (int i = 9; i <= 14; ++i)
        EXPECT_EQ(d.sectionZ[i], (i - 5) * 100 + 1.25);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(d.loadKind[i], i - 1);
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(d.bearingData[i], (15 + i) * 100 + 1.25);
    for (int n = 1; n <= 42; ++n) {
        EXPECT_EQ(d.loadParam[n], (31 + n) * 100 + 1.25);
        EXPECT_EQ(d.loadComp[n], (31 + n) * 100 + 2.25);
    }
    EXPECT_EQ(d.bearingName[1], "6207-2RS");
    EXPECT_EQ(d.bearingName[2], "NU 207, ECP");
    EXPECT_EQ(d.sigla, "Sigla, con virgole");
    EXPECT_EQ(d.arrangementText, "Disposizione ad X - X arrangement.");  // as read, under the marker
    EXPECT_EQ(d.variableCount, 2);
    EXPECT_EQ(d.variableIndex1, 1);
    EXPECT_EQ(d.variableIndex2, 3);
    EXPECT_EQ(d.tableState, 2);
    EXPECT_EQ(d.requiredLife, 20000);
    EXPECT_EQ(d.variableRatio, 0.5);
    EXPECT_EQ(d.angleStep, 10);
    EXPECT_EQ(d.baseRotation, 1);
    EXPECT_EQ(d.directionState, 1);
    for (int j = 0; j <= 73; ++j) {
        EXPECT_EQ(d.varLoad1[j], (78 + j) * 100 + 1.25);
        EXPECT_EQ(d.varLoad2[j], (78 + j) * 100 + 2.25);
        EXPECT_EQ(d.varLifeS[j], (152 + j) * 100 + 1.25);
        EXPECT_EQ(d.varLifeT[j], (152 + j) * 100 + 2.25);
    }
    // And the writer produces exactly this text.
    EXPECT_EQ(format(d), text);
}

// ---- Reading: variants of a good file --------------------------------------------------

TEST(DataFileRead, FileVariants)
{
    // Valid tables in 225 lines; plain is the same data set with no variable points, written in 75
    // lines.
    const std::string full = format(fullDataSet());  // 225 lines, valid tables
    const std::string plain = [] {
        ProjectData d = fullDataSet();
        d.variableCount = 0;
        return format(d);
    }();

    // Each case pairs a text and a read mode with the checks on the result.
    struct Case {
        const char* name;
        std::string text;
        ReadMode mode;
        std::function<void(const ProjectData&, const ReadResult&)> check;
    };
    const std::vector<Case> cases = {
        {"75 lines", plain, ReadMode::MainDataFile,
         [](const ProjectData& d, const ReadResult& r) {
             // With no block in the file, the flag is set and the tables stay zero.
             EXPECT_EQ(r.noVariableBlock, 1);
             EXPECT_EQ(d.tableState, 0);
             EXPECT_TRUE(allZero(d.varLoad1) && allZero(d.varLifeT));
             EXPECT_EQ(d.variableCount, 0);  // not in the file: the caller's value
         }},
        {"151 lines", firstLines(full, 151), ReadMode::MainDataFile,
         [](const ProjectData& d, const ReadResult& r) {
             EXPECT_EQ(r.noVariableBlock, 0);
             // The load tables come through, the missing lives stay zero, and the tables count as
             // incomplete.
             EXPECT_EQ(d.tableState, 2);
             EXPECT_EQ(d.varLoad1[73], 1000 + 73 * 13.5);
             EXPECT_TRUE(allZero(d.varLifeS) && allZero(d.varLifeT));
             EXPECT_TRUE(tablesIncomplete(d));
         }},
        {"table marker not 12345", withLine(full, 77, "0,1234,0,0,0,0,\"\",\"\",\"\""), ReadMode::LixMod,
         [](const ProjectData& d, const ReadResult& r) {
             // A wrong marker discards all four tables and resets the state, but the variable
             // points themselves are kept.
             EXPECT_EQ(r.tableMarker, 1234);
             EXPECT_EQ(d.variableCount, 2);
             EXPECT_EQ(d.variableIndex2, 5);
             EXPECT_EQ(d.tableState, 0);
             EXPECT_TRUE(allZero(d.varLoad1) && allZero(d.varLoad2) && allZero(d.varLifeS));
             EXPECT_TRUE(tablesIncomplete(d));
         }},
        {"older format", withLine(withLine(plain, 3, "5000,1200.5,99999,0,0,0,0,0"), 74,
                                  "\"A\",\"B\",\"\",\"\",\"\""),
         ReadMode::MainDataFile,
         [](const ProjectData& d, const ReadResult&) {
             // 5000 is not the marker, so the file is taken as older. The arrangement text is
             // rebuilt from code 1, replacing the empty text of the file.
             EXPECT_EQ(d.formatMarker, 0);
             EXPECT_EQ(d.arrangementText, arrangementTextOf(1));
             EXPECT_EQ(d.bearingKindS, BearingTaperedRoller);  // oblique, roller flag set
             EXPECT_EQ(d.bearingKindT, BearingTaperedRoller);
         }},
        {"older format, plain bearings, code outside 0..5 elsewhere",
         withLine(withLine(withLine(plain, 1, "1,1,1,5,6,1,0,100,1000,0,0"), 3, "1001,0,0,0,0,0,0,0"), 74,
                  "\"\",\"\",\"\",\"\",\"\""),
         ReadMode::MainExchangeFile,
         [](const ProjectData& d, const ReadResult&) {
             // Arrangement 5 with older-format kinds gives no bearing kinds. The last item, 0,
             // becomes dataComplete.
             EXPECT_EQ(d.arrangementText, arrangementTextOf(5));
             EXPECT_EQ(d.bearingKindS, 0);
             EXPECT_EQ(d.bearingKindT, 0);
             EXPECT_EQ(d.dataComplete, 0);
         }},
        {"older format, arrangement code 9 keeps its text",
         withLine(withLine(plain, 1, "1,1,1,9,6,1,0,100,1000,0,0"), 3, "2000,0,0,0,0,0,0,0"),
         ReadMode::MainDataFile,
         [](const ProjectData& d, const ReadResult&) {
             // An unknown code leaves the text from the file, which here is that of code 1.
             EXPECT_EQ(d.arrangementText, arrangementTextOf(1));
             EXPECT_EQ(d.bearingKindS, BearingOtherRoller);  // not oblique, roller, Y2 given
         }},
        {"the child programs take line 3 as it stands", withLine(plain, 3, "900,1001,7,0,0,0,0,1.5"),
         ReadMode::LixMod,
         [](const ProjectData& d, const ReadResult&) {
             // In LixMod the marker and both kinds stay as read, with no derivation.
             EXPECT_EQ(d.formatMarker, 900);
             EXPECT_EQ(d.bearingKindS, 1001);
             EXPECT_EQ(d.bearingKindT, 7);
             EXPECT_EQ(d.arrangementText, arrangementTextOf(1));
             EXPECT_EQ(d.dataComplete, 2);  // 1.5 rounds to the even 2
         }},
        {"LF line ends, no final line end, blanks and number forms",
         [&] {
             // Blanks around items, a plus sign, 1.49 rounding to 1, and a D exponent: −25D−1
             // reads as −2.5.
             std::string t = withLine(plain, 1, " 1 , +1,1,1.49,6,1,1,0.5,  1.45E3 ,-25D-1, 3 ");
             // 2.5 and 3.5 round to the even 2 and 4, and −0.5 rounds to 0.
             t = withLine(t, 10, "2.5");
             t = withLine(t, 11, "3.5");
             t = withLine(t, 12, "-0.5");
             t = withLine(t, 74, "  \"x\" , \"y\",unquoted text ,\"\",\"z\"");
             auto ls = lines(t);
             std::string lf = join(ls, "\n");
             // The last LF is removed, so the final line has no terminator.
             lf.pop_back();
             return lf;
         }(),
         ReadMode::MainDataFile,
         [](const ProjectData& d, const ReadResult&) {
             EXPECT_EQ(d.geometryDone, 1);
             EXPECT_EQ(d.arrangement, 1);
             EXPECT_EQ(d.span, 0.5);
             EXPECT_EQ(d.speed, 1450);
             EXPECT_EQ(d.coaxialLoad, -2.5);
             EXPECT_EQ(d.loadKind[1], 2);  // halves to even
             EXPECT_EQ(d.loadKind[2], 4);
             EXPECT_EQ(d.loadKind[3], 0);
             EXPECT_EQ(d.bearingName[1], "x");
             // An unquoted text is trimmed at both ends.
             EXPECT_EQ(d.sigla, "unquoted text");
             EXPECT_EQ(d.arrangementText, "z");
         }},
        {"trailing blank lines", full + "\r\n  \r\n\n", ReadMode::MainDataFile,
         [](const ProjectData&, const ReadResult& r) { EXPECT_EQ(r.tableMarker, kTableMarker); }},
    };
    // Each case starts from a fresh data set, so earlier reads leave nothing behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d;
        const ReadResult r = parseDataText(c.text, c.mode, d);
        ASSERT_TRUE(r.ok) << r.message;
        c.check(d, r);
    }
}

// A class outside 2..4 is "not given" (0) in Lix and "normal" (2) in LixDati.
// LixMod uses the class only for deep-groove ball bearings: it takes the
// normal class there and keeps what it read for every other kind, so that a
// review confirmed unchanged writes it back as it came.
TEST(DataFileRead, ClearanceOutsideTwoToFourDependsOnTheReaderAndTheKind)
{
    // The class goes into clearanceS as the last item of the first line and into clearanceT as the
    // third item of the second line. The kinds come from the third line, under marker 898.
    const std::string base = format(fullDataSet());
    struct Case { int kindS, kindT; };
    const Case kinds[] = {{1, 1}, {6, 6}, {3, 3}, {1, 4}, {2, 1}, {5, 0}, {0, 0}};
    for (const char* cls : {"1", "5", "0", "-3"}) {
        const int read = std::atoi(cls);
        for (const Case& k : kinds) {
            std::string t = withLine(base, 1, std::string("1,1,1,1,6,1,1,123,1450,0,") + cls);
            t = withLine(t, 2, std::string("6,2,") + cls + ",0");
            t = withLine(t, 3, "898," + std::to_string(k.kindS) + "," + std::to_string(k.kindT) + ",0,0,0,0,1");
            for (ReadMode mode : kAllModes) {
                ProjectData d;
                ASSERT_TRUE(parseDataText(t, mode, d).ok);
                // Both main readers give 0. LixMod keeps the value read for every kind but the
                // deep-groove ball bearing, and every other case gives 2.
                auto expected = [&](int kind) {
                    if (mode == ReadMode::MainDataFile || mode == ReadMode::MainExchangeFile)
                        return 0;
                    if (mode == ReadMode::LixMod && kind != BearingDeepGrooveBall)
                        return read;
                    return 2;
                };
                const std::string where = std::string(cls) + " kinds " + std::to_string(k.kindS) + "," +
                                          std::to_string(k.kindT) + " mode " + std::to_string(static_cast<int>(mode));
                EXPECT_EQ(d.clearanceS, expected(k.kindS)) << where;
                EXPECT_EQ(d.clearanceT, expected(k.kindT)) << where;
            }
        }
    }
}

// ---- Reading: bad input ----------------------------------------------------------------------

TEST(DataFileRead, BadInputIsAnErrorAndLeavesTheDataSetAlone)
{
    const std::string full = format(fullDataSet());
    // 3000 bytes from 1 to 251, never 0, with no layout at all.
    std::string binary;
    for (int i = 0; i < 3000; ++i)
        binary.push_back(static_cast<char>((i * 7919) % 251 + 1));

    struct Case { const char* name; std::string text; const char* message; };
    // Each case checks the start of the message it must produce; the expected messages are kept as
    // the reader writes them.
    const std::vector<Case> cases = {
        {"empty file", "", "riga 1: file troppo corto"},
        {"text in a numeric item", withLine(full, 12, "abc"), "riga 12, elemento 1: numero atteso"},
        {"number with junk", withLine(full, 20, "12.5mm"), "riga 20, elemento 1: numero atteso"},
        {"empty numeric item", withLine(full, 40, ",5"), "riga 40, elemento 1: numero atteso"},
        {"not a finite number", withLine(full, 16, "inf"), "riga 16, elemento 1: numero atteso"},
        {"double overflow", withLine(full, 16, "1E400"), "riga 16, elemento 1: numero fuori campo"},
        {"integer out of range", withLine(full, 10, "40000"), "riga 10, elemento 1: numero intero fuori campo"},
        {"integer rounds out of range", withLine(full, 10, "32767.5"), "riga 10"},
        {"more loading points than the arrays hold", withLine(full, 1, "1,1,1,1,7,1,1,123,1450,0,3"),
         "riga 1, elemento 5: numero fuori campo"},
        {"variable-load point beyond 6", withLine(full, 76, "2,2,9,2,0,20000,.5,10,1,1"),
         "riga 76, elemento 3: numero fuori campo"},
        {"too few items", withLine(full, 1, "1,1,1,1,6,1,1,123,1450,0"), "riga 1, elemento 11: elemento mancante"},
        {"too many items", withLine(full, 4, "1,2"), "riga 4, elemento 2: elementi in eccesso"},
        {"unterminated string", withLine(full, 74, "\"a\",\"b\",\"c\",\"\",\"d"), "stringa non terminata"},
        {"quote inside a text", withLine(full, 74, "\"a\",b\"c,\"\",\"\",\"\""), "virgolette"},
        {"junk after a string", withLine(full, 74, "\"a\"x,\"b\",\"c\",\"\",\"d\""), "riga 74, elemento 1"},
        {"too few lines", firstLines(full, 50), "riga 51: file troppo corto"},
        {"block cut short", firstLines(full, 100), "riga 101: file troppo corto"},
        {"lives cut short", firstLines(full, 200), "riga 201: file troppo corto"},
        {"extra lines", full + "0,0\r\n", "riga 226: righe in eccesso"},
        {"stray carriage return", withLine(full, 5, "1\r2"), "riga 5: ritorno a capo"},
        {"NUL byte", withLine(full, 5, std::string("1\0", 2)), "byte nulli"},
        {"binary junk", binary, "riga 1"},
        {"too large", std::string(kMaxDataFileSize + 1, '0'), "troppo grande"},
    };
    for (const auto& c : cases) {
        for (ReadMode mode : kAllModes) {
            ProjectData d;
            // Set before the call to show that a failed read changes nothing.
            d.sigla = "untouched";
            d.dataComplete = 1;
            const ReadResult r = parseDataText(c.text, mode, d);
            EXPECT_FALSE(r.ok) << c.name;
            EXPECT_NE(r.message.find(c.message), std::string::npos) << c.name << ": " << r.message;
            EXPECT_EQ(d.sigla, "untouched") << c.name;
            // loadCount stays 0, so no part of the file reaches the data set.
            EXPECT_EQ(d.loadCount, 0) << c.name;
        }
    }
}

// ---- Encoding -------------------------------------------------------------------------------

TEST(DataFileEncoding, TextsAreSingleBytesOnDisk)
{
    ProjectData d;
    d.formatMarker = kFormatMarker;
    d.sigla = "ß 15° àèéìòù €, Ø";
    // The en dash has a single byte in Windows-1252, so the writer accepts it.
    d.bearingName[1] = "NU 207 – É";  // en dash is in Windows-1252 (96)
    const std::string t = format(d);
    // The whole line is written as the single bytes of the characters.
    EXPECT_EQ(lines(t)[73], "\"NU 207 \x96 \xC9\",\"\",\"\xDF 15\xB0 \xE0\xE8\xE9\xEC\xF2\xF9 \x80, \xD8\",\"\",\"\"");
    ProjectData back;
    ASSERT_TRUE(parseDataText(t, ReadMode::MainDataFile, back).ok);
    EXPECT_EQ(back.sigla, d.sigla);
    EXPECT_EQ(back.bearingName[1], d.bearingName[1]);

    // The bytes Windows-1252 leaves undefined survive a read and a write.
    const std::string odd = withLine(t, 74, "\"\x81\x8D\x8F\x90\x9D\",\"\",\"\",\"\",\"\"");
    ASSERT_TRUE(parseDataText(odd, ReadMode::MainDataFile, back).ok);
    // Writing the line back gives the same bytes, so the read did not swap these bytes for other
    // characters.
    EXPECT_EQ(format(back), odd);
}

// ---- Files on disk ------------------------------------------------------------------------------

class DataFileDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name make the folder unique to each test; any leftover folder of
        // that name is removed first.
        dir_ = fs::temp_directory_path() /
               ("lix-datafile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // Owner permissions come back first, because some tests make the folder read-only and
        // remove_all would then fail.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    // Counts only the direct entries, which is how the tests spot leftover temporary files.
    std::size_t entries(const fs::path& p) const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(p), fs::directory_iterator()));
    }
    fs::path dir_;
};

// The replaced file keeps its permission bits, its bytes are those of the writer, and no temporary
// file is left behind.
TEST_F(DataFileDisk, SaveReplacesTheFileAndReadsBack)
{
    const fs::path file = dir_ / "albero.lix";
    spit(file, "old content");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                    fs::perm_options::replace);
    ProjectData d = fullDataSet();
    // Marker 0 before saving; the save writes the current marker back into d.
    d.formatMarker = 0;
    d.dataComplete = 1;
    const FileResult w = saveMainDataFile(file.string(), d);
    ASSERT_TRUE(w.ok) << w.message;
    EXPECT_EQ(d.formatMarker, kFormatMarker);
    // The data file carries completeness 0 even though dataComplete is 1.
    EXPECT_EQ(slurp(file), format(d, 0));  // completeness item 0 in a data file
    EXPECT_EQ(entries(dir_), 1u);          // no temporary file left
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ProjectData back;
    const ReadResult r = readDataFile(file.string(), ReadMode::MainDataFile, back);
    ASSERT_TRUE(r.ok) << r.message;
    expectStoredEqual(d, back);
    EXPECT_EQ(back.dataComplete, 1);
}

// A refused text and several unwritable targets each leave the earlier file byte for byte.
TEST_F(DataFileDisk, FailedSaveLeavesThePreviousFile)
{
    const fs::path file = dir_ / "albero.lix";
    const std::string previous = format(fullDataSet());
    spit(file, previous);
    fs::create_directories(dir_ / "adir");

    ProjectData bad = fullDataSet();
    // The arrow has no Windows-1252 byte.
    bad.sigla = "freccia →";
    struct Case { const char* name; fs::path target; ProjectData data; const char* message; };
    const std::vector<Case> cases = {
        {"character outside Windows-1252", file, bad, "→"},
        {"target is a folder", dir_ / "adir", fullDataSet(), "Impossibile scrivere"},
        {"folder missing", dir_ / "missing" / "x.lix", fullDataSet(), "Impossibile scrivere"},
        {"empty path", fs::path(), fullDataSet(), "Impossibile scrivere"},
    };
    for (const auto& c : cases) {
        const FileResult r = writeDataFile(c.target.string(), c.data, 0);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.name << ": " << r.message;
        EXPECT_EQ(slurp(file), previous) << c.name;
        // Counts only the file and the folder, so a temporary file left by any case shows up.
        EXPECT_EQ(entries(dir_), 2u) << c.name;  // the file and the folder, no temporary file
        EXPECT_EQ(entries(dir_ / "adir"), 0u) << c.name;
    }

    // These cases are skipped when running as root.
    if (::geteuid() != 0) {  // permissions do not bind root
        // A read-only folder, so no new file can be made beside the target.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        EXPECT_FALSE(writeDataFile(file.string(), fullDataSet(), 0).ok);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(slurp(file), previous);
        // The file itself is read-only while the folder is writable, and the write is still
        // refused.
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);  // write-protected file
        EXPECT_FALSE(writeDataFile(file.string(), fullDataSet(), 0).ok);
        EXPECT_EQ(slurp(file), previous);
    }
}

// Saving through a symbolic link writes the file the link leads to, in that
// file's folder, and leaves the link a link; a link that leads nowhere gets
// its file made, a loop of links is refused.
TEST_F(DataFileDisk, SaveThroughALinkWritesItsTarget)
{
    // Each case rebuilds both folders and then writes through here/l.lix.
    const fs::path here = dir_ / "here", there = dir_ / "there";
    fs::create_directories(here);
    fs::create_directories(there);
    const std::string previous = "old content";
    struct Case {
        const char* name;
        std::vector<std::pair<fs::path, fs::path>> links;  // link -> what it holds
        fs::path target;                                   // the file that gets the data
    };
    const std::vector<Case> cases = {
        {"beside it", {{here / "l.lix", "real.lix"}}, here / "real.lix"},
        {"other folder, relative", {{here / "l.lix", "../there/real.lix"}}, there / "real.lix"},
        {"other folder, absolute", {{here / "l.lix", there / "real.lix"}}, there / "real.lix"},
        {"two links", {{here / "l.lix", "m.lix"}, {here / "m.lix", "../there/real.lix"}}, there / "real.lix"},
        {"dangling", {{here / "l.lix", "../there/new.lix"}}, there / "new.lix"},
    };
    const ProjectData d = fullDataSet();
    for (const Case& c : cases) {
        fs::remove_all(here);
        fs::remove_all(there);
        fs::create_directories(here);
        fs::create_directories(there);
        // Only the real.lix targets exist beforehand, with permissions that must survive. The
        // dangling case's target is made by the write.
        if (c.target.filename() == "real.lix") {
            spit(c.target, previous);
            fs::permissions(c.target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        }
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to, link);

        const FileResult r = writeDataFile((here / "l.lix").string(), d, 0);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.message;
        for (const auto& [link, to] : c.links) {
            // Each link is still a link and still holds the same text.
            ASSERT_TRUE(fs::is_symlink(link)) << c.name;
            EXPECT_EQ(fs::read_symlink(link), to) << c.name;
        }
        EXPECT_EQ(slurp(c.target), format(d, 0)) << c.name;
        if (c.target.filename() == "real.lix") {
            EXPECT_EQ(fs::status(c.target).permissions(), fs::perms::owner_read | fs::perms::owner_write) << c.name;
        }
        // no temporary file left in either folder
        EXPECT_EQ(entries(here), c.links.size() + (c.target.parent_path() == here ? 1 : 0)) << c.name;
        EXPECT_EQ(entries(there), c.target.parent_path() == there ? 1u : 0u) << c.name;
    }

    // Two links that point at each other.
    fs::create_symlink("loop2.lix", here / "loop1.lix");
    fs::create_symlink("loop1.lix", here / "loop2.lix");
    const FileResult loop = writeDataFile((here / "loop1.lix").string(), d, 0);
    EXPECT_FALSE(loop.ok);
    EXPECT_NE(loop.message.find("Impossibile scrivere"), std::string::npos) << loop.message;
    EXPECT_TRUE(fs::is_symlink(here / "loop1.lix"));

    // a pipe (as a device) is never replaced by a file of its name
    ASSERT_EQ(::mkfifo((here / "pipe").c_str(), 0644), 0);
    // The path names a FIFO.
    const FileResult pipe = writeDataFile((here / "pipe").string(), d, 0);
    EXPECT_FALSE(pipe.ok);
    EXPECT_NE(pipe.message.find("not a regular file"), std::string::npos) << pipe.message;
    EXPECT_TRUE(fs::is_fifo(here / "pipe"));
}

// A write that fails half-way (here: the file-size limit, as a full disk would)
// leaves the previous file and no temporary file.
TEST_F(DataFileDisk, WriteFailingHalfWayLeavesThePreviousFile)
{
    // The death test runs in a child process, so the limits set inside it do not reach the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path file = dir_ / "albero.lix";
    const std::string previous = format(fullDataSet());
    spit(file, previous);
    auto saveUnderSizeLimit = [&] {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // The full data file is far longer than 500 bytes, so the write breaks off part way
        // through.
        limit.rlim_cur = limit.rlim_max = 500;
        setrlimit(RLIMIT_FSIZE, &limit);
        const FileResult r = writeDataFile(file.string(), fullDataSet(), 0);
        // The child exits 0 only when the write failed with the expected message.
        std::exit(!r.ok && r.message.find("Impossibile scrivere") != std::string::npos ? 0 : 1);
    };
    EXPECT_EXIT(saveUnderSizeLimit(), ::testing::ExitedWithCode(0), "");
    // The parent then finds the previous bytes and a single entry in the folder.
    EXPECT_EQ(slurp(file), previous);
    EXPECT_EQ(entries(dir_), 1u);
}

TEST_F(DataFileDisk, ReadFailures)
{
    // Ten bytes over the size limit.
    spit(dir_ / "big.lix", std::string(kMaxDataFileSize + 10, '1'));
    struct Case { fs::path path; const char* message; };
    const Case cases[] = {
        {dir_ / "none.lix", "non trovato"},
        {dir_, "non è un file di dati"},
        {dir_ / "big.lix", "troppo grande"},
    };
    for (const auto& c : cases) {
        ProjectData d;
        d.sigla = "untouched";
        const ReadResult r = readDataFile(c.path.string(), ReadMode::MainDataFile, d);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_EQ(d.sigla, "untouched");
    }
}

// "WXY" is the programs' own scratch file: whatever entry of that name
// stands in the folder is replaced, a link included, and what a link leads to
// is never written. A folder or another non-file of that name is refused.
TEST_F(DataFileDisk, ExchangeFileReplacesALinkNeverWhatItLeadsTo)
{
    // Three writers and three links. For each pair, the folder is rebuilt and WXY is created as a
    // link.
    const fs::path wxy = dir_ / kExchangeFileName;
    const fs::path user = dir_ / "user.lix";
    const std::string previous = "the user's own data";
    ProjectData main = fullDataSet();
    main.dataComplete = 1;
    struct Case {
        const char* name;
        fs::path linkTo;  // empty: a dangling link to dir_/gone.lix
    };
    const Case cases[] = {{"relative link", "user.lix"}, {"absolute link", user}, {"dangling link", ""}};
    using Writer = std::function<FileResult()>;
    const std::pair<const char*, Writer> writers[] = {
        {"Lix", [&] { return saveMainExchangeFile(main, wxy.string()); }},
        {"child", [&] { return writeChildExchangeFile(main, wxy.string()); }},
        {"any", [&] { return writeExchangeFile(wxy.string(), main, 1); }},
    };
    for (const auto& [who, write] : writers) {
        for (const Case& c : cases) {
            fs::remove_all(dir_);
            fs::create_directories(dir_);
            spit(user, previous);
            // An empty linkTo stands for a link to gone.lix, which does not exist.
            fs::create_symlink(c.linkTo.empty() ? fs::path("gone.lix") : c.linkTo, wxy);
            const FileResult r = write();
            ASSERT_TRUE(r.ok) << who << ", " << c.name << ": " << r.message;
            // The link is replaced by a regular file; the file it led to keeps its bytes, and a
            // dangling target is never created.
            EXPECT_FALSE(fs::is_symlink(wxy)) << who << ", " << c.name;
            EXPECT_TRUE(fs::is_regular_file(wxy)) << who << ", " << c.name;
            EXPECT_EQ(slurp(wxy), format(main, 1)) << who << ", " << c.name;
            EXPECT_EQ(slurp(user), previous) << who << ", " << c.name;
            EXPECT_FALSE(fs::exists(dir_ / "gone.lix")) << who << ", " << c.name;
            EXPECT_EQ(entries(dir_), 2u) << who << ", " << c.name;  // WXY and user.lix
        }
    }

    // A data file saved through a link still goes to what the link leads to.
    fs::remove(wxy);
    // A data file, unlike the exchange file, is written to what the link leads to.
    fs::create_symlink("user.lix", dir_ / "link.lix");
    ASSERT_TRUE(saveMainDataFile((dir_ / "link.lix").string(), main).ok);
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.lix"));
    EXPECT_EQ(slurp(user), format(main, 0));

    // Not a file: refused with the reason, nothing written or removed.
    fs::create_directories(wxy);
    spit(wxy / "inside", "x");
    FileResult r = saveMainExchangeFile(main, wxy.string());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Impossibile scrivere"), std::string::npos) << r.message;
    // The file inside the folder is still there.
    EXPECT_EQ(slurp(wxy / "inside"), "x");
    EXPECT_FALSE(writeChildExchangeFile(main, wxy.string()).ok);
    fs::remove_all(wxy);
    // A FIFO of that name is refused too, and stays a FIFO.
    ASSERT_EQ(::mkfifo(wxy.c_str(), 0644), 0);
    r = writeChildExchangeFile(main, wxy.string());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("not a regular file"), std::string::npos) << r.message;
    EXPECT_TRUE(fs::is_fifo(wxy));
}

// A write killed half-way leaves no temporary file beside its target.
TEST_F(DataFileDisk, KilledWritesLeaveNoTemporaryFile)
{
    const fs::path file = dir_ / "albero.lix";
    // 8 MiB, so each write takes long enough to be killed part way through.
    const std::string big(8 * 1024 * 1024, 'x');
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child never leaves this loop; only the kill ends it.
            for (;;)
                replaceFileContents(file.string(), big);
        }
        ::usleep(static_cast<useconds_t>(20000 + 7000 * round));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_))
        if (e.path().filename() != "albero.lix")
            left.push_back(e.path().filename().string());
    // Anything left besides the target counts as a failure; the first such name is reported.
    EXPECT_TRUE(left.empty()) << left.size() << " left, the first " << (left.empty() ? "" : left.front());
}

// Temporary files of our own naming that an earlier, killed write left are
// removed by the next write to the same file; fresh ones, and every other
// name, are left alone.
TEST_F(DataFileDisk, NextWriteRemovesStaleTemporaryFiles)
{
    const fs::path file = dir_ / "WXY";
    // Two hours back, to mark the files that count as old.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    struct Case { const char* name; bool old; bool removed; };
    // Only the old files whose names have the writer's own form for this target are removed. Fresh
    // ones, other names and other targets' files stay.
    const Case cases[] = {
        {".WXY.3fa9c01d77.tmp", true, true},
        {".WXY.0.tmp", true, true},
        {".WXY.3fa9c01d78.tmp", false, false},   // a write under way may own it
        {".WXY.notours.tmp", true, false},
        {".WXYZ.3fa9c01d77.tmp", true, false},   // another file's
        {"WXY.3fa9c01d77.tmp", true, false},
        {".WXY.3fa9c01d77.tmp.bak", true, false},
    };
    for (const Case& c : cases) {
        spit(dir_ / c.name, "partial");
        if (c.old)
            fs::last_write_time(dir_ / c.name, old);
    }
    ProjectData d = fullDataSet();
    // The exchange writer cleans up before it writes.
    ASSERT_TRUE(saveMainExchangeFile(d, file.string()).ok);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(dir_ / c.name), !c.removed) << c.name;
    // The data-file writer runs on the same path too.
    ASSERT_TRUE(saveMainDataFile(file.string(), d).ok);  // the data-file writer too
}

TEST_F(DataFileDisk, ExchangeFileCycle)
{
    const std::string wxy = (dir_ / kExchangeFileName).string();
    ProjectData main = fullDataSet();
    // Marker 0 in memory; the main exchange writer still writes 898 and completeness 1.
    main.formatMarker = 0;
    main.dataComplete = 1;
    ASSERT_TRUE(saveMainExchangeFile(main, wxy).ok);
    EXPECT_EQ(lines(slurp(wxy))[2], "898,6,6,0,0,0,0,1");

    // LixMod changes the data and writes back marker and kinds as held.
    ProjectData child;
    ASSERT_TRUE(readDataFile(wxy, ReadMode::LixMod, child).ok);
    EXPECT_EQ(child.dataComplete, 1);
    // LixMod writes back the marker it holds, here 5, without stamping 898.
    child.formatMarker = 5;
    child.span = 200;
    ASSERT_TRUE(writeChildExchangeFile(child, wxy).ok);
    EXPECT_EQ(lines(slurp(wxy))[2], "5,6,6,0,0,0,0,1");

    ProjectData back;
    ASSERT_TRUE(readDataFile(wxy, ReadMode::MainExchangeFile, back).ok);
    EXPECT_EQ(back.span, 200);
    EXPECT_EQ(back.dataComplete, 1);
    // 5 is not 898, so the main exchange reader derives the kinds again and gets 6.
    EXPECT_EQ(back.bearingKindS, 6);  // derived again: the marker is not 898
    ASSERT_TRUE(deleteExchangeFile(wxy).ok);
    EXPECT_FALSE(fs::exists(wxy));
    // Deleting a missing exchange file still succeeds.
    EXPECT_TRUE(deleteExchangeFile(wxy).ok);  // missing file: no error
}
