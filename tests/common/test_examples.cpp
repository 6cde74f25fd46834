// The example data files: in step with their generator, readable, and coherent as a data entry leaves them.
#include "DataFile.h"
#include "Examples.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace lix;

namespace {

// The stream is opened in binary so line endings reach the comparison unchanged. A file that
// cannot be opened reads as an empty string, so the check below fails instead of throwing.
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(Examples, FilesMatchTheGenerator)
{
    // Each generated example is compared byte for byte with the file of the same name under
    // LIX_EXAMPLES_DIR, so any change to the generator shows up here until the files are written
    // again.
    for (const auto& e : buildExamples())
        EXPECT_EQ(slurp(std::string(LIX_EXAMPLES_DIR) + "/" + e.fileName), e.bytes)
            << e.fileName << " is out of date: run make_examples " << LIX_EXAMPLES_DIR;
}

TEST(Examples, ReadAndAreCoherent)
{
    for (const auto& e : buildExamples()) {
        SCOPED_TRACE(e.fileName);
        ProjectData d;
        // The bytes are parsed as a main data file. ASSERT ends the whole test at the first
        // example that fails to read, because the checks below would only repeat that failure.
        const ReadResult r = parseDataText(e.bytes, ReadMode::MainDataFile, d);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(d.dataComplete, 1);
        EXPECT_EQ(d.bearingKindS, deriveBearingKind(d, 1));
        EXPECT_EQ(d.bearingKindT, deriveBearingKind(d, 2));
        EXPECT_EQ(d.arrangementText, arrangementTextOf(d.arrangement));
        EXPECT_TRUE(d.loadCount >= 1 && d.loadCount <= 6);
        bool gears = false;
        // Loads are numbered from 1, and param(i, 1) is each load's abscissa. EXPECT_LT needs
        // strictly increasing abscissas, so two loads at the same abscissa fail.
        for (int i = 1; i <= d.loadCount; ++i) {
            gears = gears || d.loadKind[i] != LoadGeneric;
            if (i > 1) {
                EXPECT_LT(d.param(i - 1, 1), d.param(i, 1)) << "points in increasing abscissa";
            }
        }
        EXPECT_EQ(d.hasGearLoads, gears ? 1 : 0);
        // This compares sectionZ[9] up to sectionZ[8 + sectionCount] in neighbouring pairs and
        // requires them non-decreasing. With sectionCount 0 or 1 the loop does not run.
        for (int i = 10; i < 9 + d.sectionCount; ++i)
            EXPECT_LE(d.sectionZ[i - 1], d.sectionZ[i]);
        // noVariableBlock is 1 exactly when the data set has no variable points.
        EXPECT_EQ(r.noVariableBlock, d.variableCount == 0 ? 1 : 0);
        if (d.variableCount != 0) {
            EXPECT_EQ(d.tableState, 0);
            EXPECT_TRUE(tablesIncomplete(d));
        }
        if (e.fileName == "older_format.lix") {
            EXPECT_EQ(d.formatMarker, 0);
            EXPECT_EQ(d.bearingKindS, BearingDeepGrooveBall);
            EXPECT_EQ(d.bearingKindT, BearingCylindricalRoller);
        } else {
            EXPECT_EQ(d.formatMarker, kFormatMarker);
        }
    }
}
