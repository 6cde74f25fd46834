// Whole report pages as text, compared with reviewed golden files kept beside this test.
#include "OutputCommands.h"
#include "ReportFixtures.h"
#include "ReportText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace lix;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Compares text with golden/<name>.txt. With LIX_UPDATE_GOLDEN set the file is
// rewritten instead (to be reviewed before it is committed); on a mismatch the
// text produced is left in the build folder for a diff.
void expectGolden(const std::string& name, const std::string& text)
{
    const std::string golden = std::string(LIX_REPORT_GOLDEN_DIR) + "/" + name + ".txt";
    if (std::getenv("LIX_UPDATE_GOLDEN")) {
        writeFile(golden, text);
        return;
    }
    const std::string expected = readFile(golden);
    if (expected != text) {
        const std::string actual = std::string(LIX_REPORT_ACTUAL_DIR) + "/" + name + ".actual.txt";
        writeFile(actual, text);
        ADD_FAILURE() << name << ": report text differs from " << golden << "\n  diff " << golden << " " << actual;
    }
}

// The printed pages as text, pages separated by a form-feed line.
std::string printedText(LixState& s)
{
    std::string out;
    bool first = true;
    for (const auto& page : s.printer.pages()) {
        if (!first)
            out += "\f\n";
        first = false;
        for (const std::string& l : displayListText(page))
            out += l + "\n";
    }
    return out;
}

} // namespace

TEST(ReportGolden, ScreenReportOfEveryDataSet)
{
    for (const auto& set : testdata::goldenDataSets()) {
        LixState s;
        s.data = set.make();
        calculateData(s);
        expectGolden(set.name, screenReportText(s.data, s.results));
    }
}

TEST(ReportGolden, PrintedReportOfEveryDataSet)
{
    for (const auto& set : testdata::goldenDataSets()) {
        LixState s;
        s.data = set.make();
        s.page.st.pageNumber = 0;
        calculateData(s);
        sStT(s);
        expectGolden("print_" + set.name, printedText(s));
    }
}
