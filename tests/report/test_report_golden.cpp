// Whole report pages as text, compared with reviewed golden files kept beside this test.
#include "DataSets.h"
#include "GoldenFile.h"
#include "OutputCommands.h"
#include "ReportText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace lix;

namespace {

// Compares text with golden/<name>.txt (LIX_UPDATE_GOLDEN rewrites it); on a
// mismatch the text produced is left in the build folder for a diff.
void expectGolden(const std::string& name, const std::string& text)
{
    lix::testing::expectGoldenFile(std::string(LIX_REPORT_GOLDEN_DIR) + "/" + name + ".txt", text,
                                   std::string(LIX_REPORT_ACTUAL_DIR) + "/" + name + ".actual.txt");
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
    for (const auto& set : test::goldenDataSets()) {
        LixState s;
        s.data = set.make();
        calculateData(s);
        expectGolden(set.name, screenReportText(s.data, s.results));
    }
}

TEST(ReportGolden, PrintedReportOfEveryDataSet)
{
    for (const auto& set : test::goldenDataSets()) {
        LixState s;
        s.data = set.make();
        s.page.st.pageNumber = 0;
        calculateData(s);
        sStT(s);
        expectGolden("print_" + set.name, printedText(s));
    }
}
