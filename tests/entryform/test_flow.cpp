// LixDati flow: the start from the exchange file, the failed start, the sigla,
// the writing of the exchange file and the order of the confirmation.
#include "DataFile.h"
#include "Flow.h"
#include "Form.h"
#include "ReviewFixture.h"
#include "ScratchDirFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace lix;
using namespace lix::form;

namespace {

// Reads the whole file at path into one string, so a test can compare the exchange file byte for
// byte before and after an action.
std::string fileBytes(const std::string& path)
{
    // Binary mode keeps every byte as stored, line ends included, so the comparison sees any
    // rewrite of the file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A form in a scratch folder of its own, with "WXY" written from an example.
class FlowTest : public ::testing::Test {
protected:
    // Declared before dir_ and wxy_ because members are built in declaration order and both of
    // those read scratch_; moving this line below them would make them read an object not yet
    // built.
    fixture::ScratchDir scratch_{"lix-flow"};
    // A reference into scratch_, valid for the life of the fixture; tests build paths inside the
    // scratch folder from it, such as a subfolder that does not exist yet.
    const std::filesystem::path& dir_ = scratch_.dir();
    // The exchange-file path every test hands to its form; no file is there until a test writes
    // one.
    const std::string wxy_ = scratch_.path("WXY");

    // Writes the example as Lix would hand it over, with the given completeness.
    ProjectData writeExample(const std::string& name, Integer complete)
    {
        ProjectData d;
        // EXPECT rather than ASSERT because gtest's fatal assertions can only be used in functions
        // returning void, and this helper returns the data.
        EXPECT_TRUE(readDataFile(std::string(LIX_EXAMPLES_DIR) + "/" + name, ReadMode::MainDataFile, d).ok);
        // Overwritten before saving so each test chooses the completeness item;
        // StartReadsTheFileAndDropsItsCompletenessItem writes 1 to see what each program does with
        // it.
        d.dataComplete = complete;
        EXPECT_TRUE(saveMainExchangeFile(d, wxy_).ok);
        // Returned so a test can compare the form's data, such as span and loadCount, with what
        // was written.
        return d;
    }
    void start(Form& f, Mode m = Mode::LixDati)
    {
        // A fresh Form of the chosen mode replaces whatever f held, so nothing from an earlier
        // call survives.
        f = Form(m);
        // Set before firstDisplay and startLixDati because the start reads the exchange file from
        // this path; with no file there the start fails, as the first two tests show.
        f.exchangePath = wxy_;
        // At 1280 pixels the base font is 10, per FontSizesFollowTheScreenWidth.
        firstDisplay(f, 1280);
        startLixDati(f);
    }
    ProjectData readBack()
    {
        ProjectData d;
        // Reads wxy_ as a main exchange file; on failure the reader's message is printed with the
        // failed expectation.
        const ReadResult r = readDataFile(wxy_, ReadMode::MainExchangeFile, d);
        EXPECT_TRUE(r.ok) << r.message;
        return d;
    }

};

// The failed start: one line at 50 and nothing else (not_independent.txt).
void expectNotIndependent(const Form& f)
{
    // Exactly one text line at height 50; the comparison of the whole screen against
    // not_independent.txt then shows nothing else is drawn.
    EXPECT_EQ(reviewtest::textsAt(f, 50).size(), 1u);
    reviewtest::expectGolden("not_independent.txt", reviewtest::screenText(f));
}

} // namespace

// With no WXY each start fails, leaves lastKey at kLastKeyQuit and the focus on the key catcher
// Text88, and one key press of any sort then ends the form without writing.
TEST_F(FlowTest, WithoutExchangeFileOnlyTheMessageThenAnyKeyEnds)
{
    // A letter, Enter and space each end the form, so no particular key is required.
    for (int key : {int{'x'}, kKeyEnter, int{' '}}) {
        Form f;
        start(f);
        expectNotIndependent(f);
        EXPECT_EQ(f.lastKey, kLastKeyQuit);
        EXPECT_EQ(f.focus, "Text88");
        EXPECT_FALSE(f.quit);
        onKeyPress(f, "Text88", key);
        EXPECT_TRUE(f.quit);
        EXPECT_FALSE(f.written);
        // The file is still absent after quitting: the failed start creates nothing.
        EXPECT_FALSE(std::filesystem::exists(wxy_));
    }
}

TEST_F(FlowTest, DamagedExchangeFileIsAFailedStart)
{
    // The file exists but holds two lines that are not a data set, so reading it fails just like a
    // missing file.
    std::ofstream(wxy_) << "1,2,3\r\nnot a data set\r\n";
    Form f;
    start(f);
    expectNotIndependent(f);
    // Same end state as the missing file: the next key will quit.
    EXPECT_EQ(f.lastKey, kLastKeyQuit);
}

TEST_F(FlowTest, StartReadsTheFileAndDropsItsCompletenessItem)
{
    // Saved with completeness 1 so both readings below can show what each program does with it.
    const ProjectData d = writeExample("generic_deep_groove.lix", 1);
    Form f;
    start(f);
    // lastKey 0 marks a good start, unlike the kLastKeyQuit of a failed one.
    EXPECT_EQ(f.lastKey, 0);
    EXPECT_DOUBLE_EQ(f.data.span, d.span);
    EXPECT_EQ(f.data.loadCount, d.loadCount);
    EXPECT_EQ(f.data.dataComplete, 0) << "LixDati does not take over the completeness item";
    // All seventeen choice buttons, Command1 to Command17, start in kChoiceCyan after a good
    // start.
    for (int n = 1; n <= 17; ++n)
        EXPECT_EQ(f.c("Command", n).back, kChoiceCyan) << n;

    // The same file read through sApri in LixMod, without start(), keeps completeness 1, so the
    // item is dropped only by the LixDati start.
    Form m(Mode::LixMod);
    m.exchangePath = wxy_;
    EXPECT_TRUE(sApri(m));
    EXPECT_EQ(m.data.dataComplete, 1) << "LixMod keeps it";
}

TEST_F(FlowTest, EscEndsWithoutWritingAndTheFileStaysAsItWas)
{
    writeExample("generic_deep_groove.lix", 0);
    // Bytes taken after writing and before the form starts, so any later write shows as a
    // difference.
    const std::string before = fileBytes(wxy_);
    Form f;
    start(f);
    // An in-memory change that Esc must not save.
    f.data.span = 999;
    f.show("Text22");
    // Esc from an input box quits at once with written false, and the file bytes below still match
    // those taken before.
    onKeyPress(f, "Text22", kKeyEsc);
    EXPECT_TRUE(f.quit);
    EXPECT_FALSE(f.written);
    EXPECT_EQ(fileBytes(wxy_), before);
}

// sSalva is called directly on a form that was never started, once with an empty sigla and once
// with a filled one; each case adds its Label82 caption to the screens compared with
// sigla_prompts.txt.
TEST_F(FlowTest, SiglaPromptCaptionDependsOnTheSiglaRead)
{
    // The caption of each case is in sigla_prompts.txt.
    reviewtest::Screens screens;
    for (const char* sigla : {"", "Riduttore 3"}) {
        Form f;
        f.exchangePath = wxy_;
        f.data.sigla = sigla;
        // Text21 shown and a line drawn at 50 before sSalva, so the checks below prove sSalva
        // hides the box and empties the surface.
        f.show("Text21");
        printAt(f, 50, "vecchio");
        sSalva(f);
        screens.add(std::string("sigla read |") + sigla + "|", reviewtest::captionLines(f, {"Label82"}));
        // The sigla held in the data is put into Text82 for editing, unchanged.
        EXPECT_EQ(f.text("Text82"), sigla);
        EXPECT_TRUE(f.c("Label82").visible);
        EXPECT_TRUE(f.c("Text82").visible);
        EXPECT_FALSE(f.c("Text21").visible);
        EXPECT_EQ(f.focus, "Text82");
        // The old line at 50 is gone: the surface holds no drawing operations.
        EXPECT_TRUE(f.surface.ops().empty());
        EXPECT_FALSE(f.written);
        // sSalva alone only opens the prompt; nothing is written until Enter in Text82.
        EXPECT_FALSE(std::filesystem::exists(wxy_));
    }
    reviewtest::expectGolden("sigla_prompts.txt", screens.text());
}

TEST_F(FlowTest, QuoteInTheSiglaIsRefusedThenAnEmptySiglaIsWritten)
{
    // Written with completeness 0.
    writeExample("plain_bearings.lix", 0);
    Form f;
    start(f);
    // The example's clearance class 0 becomes clearanceS 2 on reading; ASSERT stops here
    // otherwise, since the read-back checks below rely on that value.
    ASSERT_EQ(f.data.clearanceS, 2) << "class 0 read as normal";
    // Set after the start, which leaves it 0 in LixDati, so the read-back can show the written
    // file carries the form's in-memory value.
    f.data.dataComplete = 1;
    sSalva(f);

    // A sigla with double quotes, put in as the box caption as if typed.
    f.setCaption("Text82", "albero \"A\"");
    // Enter refuses it: Label82 shows the message in sigla_quote_refused.txt, the box is emptied
    // and fileStep does not reach 2.
    onKeyPress(f, "Text82", kKeyEnter);
    reviewtest::expectGolden("sigla_quote_refused.txt", reviewtest::captionLines(f, {"Label82"}));
    EXPECT_EQ(f.text("Text82"), "");
    EXPECT_FALSE(f.written);
    EXPECT_NE(f.fileStep, 2);

    // Enter again on the now empty box is accepted: the file is written, the form quits and
    // fileStep becomes 2.
    onKeyPress(f, "Text82", kKeyEnter);
    EXPECT_TRUE(f.written);
    EXPECT_TRUE(f.quit);
    EXPECT_EQ(f.fileStep, 2);
    // Read back from disk: empty sigla, completeness 1 as set in memory, both clearances 2 and
    // kFormatMarker.
    const ProjectData back = readBack();
    EXPECT_EQ(back.sigla, "");
    EXPECT_EQ(back.dataComplete, 1);
    EXPECT_EQ(back.clearanceS, 2);
    EXPECT_EQ(back.clearanceT, 2);
    EXPECT_EQ(back.formatMarker, kFormatMarker);
}

// Drives command18Click by hand through the last two of three points: points 1 and 2 have kind 0,
// point 3 kind 4, and bearingKindS starts at 3.
TEST_F(FlowTest, ConfirmationWalksThePointsThenTheBearings)
{
    Form f;
    f.exchangePath = wxy_;
    f.data.loadCount = 3;
    f.data.loadKind[1] = 0;
    f.data.loadKind[2] = 0;
    f.data.loadKind[3] = 4;
    f.data.bearingKindS = 3;
    f.keepTexts = 1;
    // Point 2 of 3 in progress, with keepTexts 1 as after a correction.
    f.loadIndex = 2;
    f.loadInProgress = 1;
    // The first confirmation closes point 2: keepTexts and loadInProgress go back to 0, loadIndex
    // moves to 3 and its kind buttons show; loadsDone stays 0 while a point remains.
    command18Click(f);
    EXPECT_EQ(f.keepTexts, 0);
    EXPECT_EQ(f.loadInProgress, 0);
    EXPECT_EQ(f.loadIndex, 3);
    EXPECT_TRUE(f.c("Command1").visible) << "kind buttons for the next point";
    EXPECT_EQ(f.data.loadsDone, 0);

    // The second confirmation closes the last point: loadIndex returns to 0, geometry and loads
    // are marked done, the kind 4 at point 3 sets hasGearLoads to 1 and bearingKindS is reset to
    // 0.
    command18Click(f);
    EXPECT_EQ(f.loadIndex, 0);
    EXPECT_EQ(f.bearingStep, 0);
    EXPECT_EQ(f.data.geometryDone, 1);
    EXPECT_EQ(f.data.loadsDone, 1);
    EXPECT_EQ(f.data.hasGearLoads, 1);
    EXPECT_EQ(f.data.bearingKindS, 0);
}

// The gear flag after the last point, in both programs: the six points of the
// data set are looked at, never more, whatever the count says.
TEST_F(FlowTest, GearFlagLooksAtTheSixPointsInBothPrograms)
{
    struct Case {
        Mode mode;
        int loadCount;
        int gearPoint;  // 0: none
        Integer expected;
    };
    // Count 3 with a gear at point 3 gives 1 and without one gives 0 in either mode; count 7 with
    // the gear at point 6 still gives 1, and without a gear 0.
    const Case cases[] = {
        {Mode::LixDati, 3, 3, 1}, {Mode::LixMod, 3, 3, 1}, {Mode::LixDati, 3, 0, 0},
        {Mode::LixMod, 3, 0, 0},  {Mode::LixDati, 7, 6, 1}, {Mode::LixMod, 7, 6, 1},
        {Mode::LixMod, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode == Mode::LixMod ? "LixMod" : "LixDati") + " count " +
                     std::to_string(c.loadCount) + " gear at " + std::to_string(c.gearPoint));
        Form f(c.mode);
        f.exchangePath = wxy_;
        // A count of 7, one above the points the data set holds, stored as it is.
        f.data.loadCount = static_cast<Integer>(c.loadCount);
        // gearPoint 0 leaves every kind at its default, so the flag must come out 0.
        if (c.gearPoint > 0)
            f.data.loadKind[c.gearPoint] = LoadCylindricalGear;
        // loadIndex equal to the count makes this click the confirmation of the last point, 7 in
        // the count-7 cases.
        f.loadIndex = c.loadCount;
        f.loadInProgress = 1;
        EXPECT_NO_THROW(command18Click(f));
        EXPECT_EQ(f.data.hasGearLoads, c.expected);
        EXPECT_EQ(f.data.loadsDone, 1);
        EXPECT_EQ(f.loadIndex, 0);
        // After the last point the programs part: LixMod returns to its overview, LixDati goes on
        // to bearing S with bearingIndex 1.
        if (c.mode == Mode::LixMod)
            EXPECT_EQ(f.reviewMode, kReviewOverview) << "back to the overview";
        else
            EXPECT_EQ(f.bearingIndex, 1) << "on to bearing S";
    }
}

// Two points of kind 0, a kind 1 at point 3 beyond the count and loadIndex at the last point:
// after the confirmation the flag keeps its starting value, 0 stays 0 and 1 stays 1.
TEST_F(FlowTest, GenericLoadsLeaveTheGearFlagAsRead)
{
    for (Integer flag : {0, 1}) {
        Form f;
        f.data.loadCount = 2;
        f.data.loadKind[3] = 1;  // beyond the count: not looked at
        f.data.hasGearLoads = flag;
        f.loadIndex = 2;
        command18Click(f);
        EXPECT_EQ(f.data.hasGearLoads, flag);
    }
}

// With variable loads the confirmation at bearing S goes straight to the sigla: dataComplete 1,
// fileStep 1, Text82 shown and focused, and the sections box Text2 never offered.
TEST_F(FlowTest, VariableLoadsGoFromTheBearingsStraightToTheSigla)
{
    Form f;
    f.exchangePath = wxy_;
    f.data.loadCount = 2;
    f.data.variableCount = 1;
    f.data.variableIndex1 = 1;
    // A plain arrangement, which per the whole-dialogue test in test_general_loads.cpp asks no
    // bearing designation.
    f.data.arrangement = ArrangementPlain;
    f.bearingIndex = 1;
    command18Click(f);
    EXPECT_EQ(f.data.dataComplete, 1);
    EXPECT_EQ(f.fileStep, 1);
    EXPECT_TRUE(f.c("Text82").visible);
    EXPECT_EQ(f.focus, "Text82");
    EXPECT_FALSE(f.c("Text2").visible) << "no sections with variable loads";
    // Enter on the empty Text82 writes the file; the read-back keeps completeness 1 and the single
    // variable point.
    onKeyPress(f, "Text82", kKeyEnter);
    EXPECT_TRUE(f.written);
    const ProjectData back = readBack();
    EXPECT_EQ(back.dataComplete, 1);
    EXPECT_EQ(back.variableCount, 1);
}

TEST_F(FlowTest, AFailedWriteKeepsTheSiglaOpen)
{
    Form f;
    // A path inside a folder that does not exist, so the write on Enter fails.
    f.exchangePath = (dir_ / "missing-folder" / "WXY").string();
    f.data.dataComplete = 1;
    sSalva(f);
    f.setCaption("Text82", "prova");
    // The failed write leaves the form open: not written, not quit, writeFailed set, the prompt
    // shown and focused, and the failure drawn on the surface.
    onKeyPress(f, "Text82", kKeyEnter);
    EXPECT_FALSE(f.written);
    EXPECT_FALSE(f.quit);
    EXPECT_TRUE(f.writeFailed);
    EXPECT_TRUE(f.c("Text82").visible);
    EXPECT_EQ(f.focus, "Text82");
    EXPECT_FALSE(f.surface.ops().empty()) << "the failure is shown";

    // Enter tries again once the folder is there.
    std::filesystem::create_directories(dir_ / "missing-folder");
    // The same Enter, with the folder now in place, writes and quits.
    onKeyPress(f, "Text82", kKeyEnter);
    EXPECT_TRUE(f.written);
    EXPECT_TRUE(f.quit);

    Form g;
    g.exchangePath = (dir_ / "other-missing" / "WXY").string();
    // With fileStep 2 set before sSalva, sSalva tries the write at once, without waiting for
    // Enter; the ASSERT confirms that attempt failed.
    g.fileStep = 2;
    sSalva(g);
    ASSERT_TRUE(g.writeFailed);
    // After a failed write, Esc in Text82 quits without writing, unlike Esc in the sigla box
    // during normal use (EscEndsFromEveryBoxButTheSigla).
    onKeyPress(g, "Text82", kKeyEsc);
    EXPECT_TRUE(g.quit);
    EXPECT_FALSE(g.written);
}
