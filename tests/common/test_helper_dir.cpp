// Where the programs find their helpers: beside themselves in the build tree, in lib/lix of an install.
#include "HelperDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class HelperDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("lix-helperdir-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // A build tree: everything in bin. An install tree: the commands in bin, the helpers in lib/lix.
        touch(root_ / "build/bin/Lix");
        touch(root_ / "build/bin/LixDati");
        touch(root_ / "build/bin/lixcalc-pdf.so");
        touch(root_ / "prefix/bin/Lix");
        touch(root_ / "prefix/lib/lix/LixDati");
        touch(root_ / "prefix/lib/lix/lixcalc-pdf.so");
    }
    void TearDown() override { fs::remove_all(root_); }

    static void touch(const fs::path& p)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p).put('x');
    }
    std::string at(const std::string& rel) const { return (root_ / rel).string(); }

    fs::path root_;
};

TEST_F(HelperDirTest, BuildTreeBesideInstallTreeInLibLix)
{
    struct Case {
        const char* ownDir;
        const char* helper;
        const char* expected;
    };
    const Case cases[] = {
        {"build/bin", "LixDati", "build/bin/"},
        {"build/bin/", "lixcalc-pdf.so", "build/bin/"},
        {"prefix/bin", "LixDati", "prefix/lib/lix/"},
        {"prefix/bin/", "lixcalc-pdf.so", "prefix/lib/lix/"},
        // Missing everywhere: the install folder, where an error message points the user.
        {"build/bin", "LixMod", "build/lib/lix/"},
        {"prefix/bin", "LixMod", "prefix/lib/lix/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ownDir) + " " + c.helper);
        EXPECT_EQ(lix::helperDir(at(c.ownDir), c.helper), at(c.expected));
    }
}

TEST_F(HelperDirTest, UnknownProgramFolderGivesNoFolder)
{
    // Never a relative answer that would resolve against the working directory.
    EXPECT_EQ(lix::helperDir("", "LixDati"), "");
}

} // namespace
