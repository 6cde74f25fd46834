// Data the entry must neither lose nor change behind the user's back: the key a
// in the key catcher, a data set the calculation cannot take, the clearance
// class of a review, walking through boxes with Enter, a restart of the loads,
// the speed, the type of an angular-contact pair and the sigla.
#include "DataFile.h"
#include "Flow.h"
#include "LoadsFixture.h"
#include "ReviewFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace lix;
using namespace lix::form;
using namespace lix::form::reviewtest;

namespace {

// The one line of the reload at height y (its text is in read_again.txt); the
// text itself.
std::string expectReadAgainAt(const Form& f, double y)
{
    const std::vector<std::string> at = textsAt(f, y);
    EXPECT_EQ(at.size(), 1u) << y;
    if (at.size() != 1)
        return "";
    expectGolden("read_again.txt", "|" + at[0] + "|\n");
    return at[0];
}

// Enter on each box in turn as it stands (the walk of a correction); fails at
// the first box that does not hold the focus when its turn comes.
void walkUnchanged(Form& f, const std::vector<std::string>& boxes)
{
    for (const std::string& box : boxes) {
        ASSERT_EQ(f.focus, box);
        ASSERT_TRUE(f.c(box).visible && f.c(box).enabled) << box;
        onKeyPress(f, box, kKeyEnter);
    }
}

void typeInto(Form& f, const std::vector<std::pair<std::string, std::string>>& fields)
{
    for (const auto& [box, text] : fields) {
        ASSERT_EQ(f.focus, box) << "before " << text;
        enter(f, box, text);
    }
}

// LixMod started on an example changed by `edit`; the bytes of the exchange file.
std::string startModOn(Form& f, const TempDir& dir, const std::string& example,
                       void (*edit)(ProjectData&) = nullptr)
{
    ProjectData d = loadExample(example);
    if (edit)
        edit(d);
    const std::string read = writeExchange(dir, d);
    f = Form(Mode::LixMod);
    startMod(f, dir);
    return read;
}

// The overview confirmed with the sigla as it stands: the bytes LixMod writes.
std::string confirmOverview(Form& f, const TempDir& dir)
{
    EXPECT_EQ(f.reviewMode, 2);
    click(f, "Command18");
    acceptSigla(f);
    EXPECT_TRUE(f.written);
    return readBytes(dir.exchange());
}

// LixDati on the empty data set Lix hands over.
void startDati(Form& f, const TempDir& dir)
{
    ProjectData empty;
    writeExchange(dir, empty);
    f = Form(Mode::LixDati);
    f.exchangePath = dir.exchange();
    firstDisplay(f, 1280);
    startLixDati(f);
}

} // namespace

// ---- The key a in the key catcher -------------------------------------------------------------

// LixDati reads the file again and starts over on its first screen: nothing
// entered so far stays on the screen or in the data set.
TEST(KeyCatcherReload, LixDatiStartsOverOnItsFirstScreen)
{
    for (int code : {int{'a'}, int{'A'}}) {
        TempDir dir;
        Form f;
        startDati(f, dir);
        loadstest::enterGeneral(f, "2", "300", "1450", "-250");
        click(f, "Command1");
        typeInto(f, {{"Text11", "60"}, {"Text12", "90"}});
        ASSERT_EQ(f.data.loadCount, 2);
        f.setFocus("Text88");
        key(f, "Text88", code);

        EXPECT_FALSE(f.quit);
        EXPECT_EQ(f.loadIndex, 0);
        EXPECT_EQ(f.loadInProgress, 0);
        EXPECT_EQ(f.focus, "Text21");
        EXPECT_TRUE(f.c("Label49").visible);
        for (const char* box : {"Text21", "Text22", "Text23", "Text24"}) {
            EXPECT_TRUE(f.c(box).visible) << box;
            EXPECT_EQ(f.text(box), "") << box;
        }
        for (const char* gone : {"Command1", "Label2", "Text11", "Text12", "Label4", "Text4", "Command18"})
            EXPECT_FALSE(f.c(gone).visible) << gone;
        EXPECT_EQ(f.data.loadCount, 0);
        EXPECT_EQ(f.data.span, 0);
        EXPECT_EQ(f.data.param(1, 1), 0);
        EXPECT_EQ(f.data.dataComplete, 0);
        expectReadAgainAt(f, 50);

        // The entry starts again from its first box.
        loadstest::enterGeneral(f, "1", "200", "1000", "0");
        EXPECT_EQ(f.focus, "Text88");
        EXPECT_TRUE(f.c("Command1").visible);
        EXPECT_EQ(f.data.loadCount, 1);
    }
}

// LixMod reads the file again and draws the overview of what it now holds,
// from an opened item as from the overview; on the screen of an inversion a
// key only returns to the overview.
TEST(KeyCatcherReload, LixModDrawsTheOverviewAgain)
{
    TempDir dir;
    Form f;
    const std::string read = startModOn(f, dir, "older_format.lix");
    const double torque = f.data.param(1, 3);
    ASSERT_NE(torque, 0);
    const std::vector<std::string> overviewTitle = textsAt(f, 3);
    ASSERT_EQ(overviewTitle.size(), 1u);

    click(f, "Command27");  // senses of rotation inverted in memory
    ASSERT_EQ(f.data.param(1, 3), -torque);
    key(f, "Text88", 'a');  // on the inversion screen: back to the overview only
    EXPECT_EQ(f.reviewMode, 2);
    EXPECT_EQ(f.data.param(1, 3), -torque);
    const std::vector<std::string> notReadAgain = surfaceLines(f);

    key(f, "Text88", 'a');  // on the overview: read again
    EXPECT_EQ(f.data.param(1, 3), torque);
    EXPECT_EQ(f.reviewMode, 2);
    EXPECT_EQ(textsAt(f, 3), overviewTitle);
    const std::string readAgain = expectReadAgainAt(f, 117);
    ASSERT_FALSE(readAgain.empty());
    for (const std::string& l : notReadAgain)
        EXPECT_EQ(l.find("|" + readAgain + "|"), std::string::npos) << "no reload before: " << l;
    EXPECT_EQ(visibleReviewButtons(f), "19 20 21 27 28 29");

    click(f, "Command21");  // an item opened: the key catcher has the focus
    ASSERT_EQ(f.focus, "Text88");
    key(f, "Text88", 'A');
    EXPECT_EQ(f.reviewMode, 2);
    EXPECT_EQ(textsAt(f, 3), overviewTitle);
    EXPECT_FALSE(f.c("Text21").visible);
    EXPECT_TRUE(f.c("Command18").visible);
    EXPECT_EQ(confirmOverview(f, dir), writtenBack(read));
}

TEST(KeyCatcherReload, AFileThatCannotBeReadIsAFailedStart)
{
    TempDir dir;
    Form f;
    startModOn(f, dir, "older_format.lix");
    std::remove(dir.exchange().c_str());
    key(f, "Text88", 'a');
    EXPECT_EQ(f.lastKey, kLastKeyQuit);
    EXPECT_EQ(textsAt(f, 50).size(), 1u);
    expectGolden("not_independent.txt", screenText(f));
    EXPECT_FALSE(f.c("Command18").visible);
    key(f, "Text88", 'x');
    EXPECT_TRUE(f.quit);
    EXPECT_FALSE(f.written);
}

// ---- A data set the calculation cannot take is never written as complete -----------------------

// A data set without loading points (a data file may hold one, and every data
// file Lix reads is complete) cannot be confirmed on the overview.
TEST(CompleteDataSet, LixModRefusesToConfirmWithoutLoadingPoints)
{
    for (const char* example : {"older_format.lix", "variable_two_points.lix"}) {
        TempDir dir;
        ProjectData d = loadExample(example);
        d.dataComplete = 1;
        d.loadCount = 0;
        const std::string read = writeExchange(dir, d);
        Form f(Mode::LixMod);
        startMod(f, dir);
        ASSERT_EQ(f.reviewMode, 2) << example;
        click(f, "Command18");
        EXPECT_FALSE(f.c("Text82").visible) << example;
        EXPECT_EQ(f.reviewMode, 2) << example;
        EXPECT_EQ(textsAt(f, 117).size(), 1u) << example;
        EXPECT_FALSE(f.written);
        EXPECT_EQ(readBytes(dir.exchange()), read);
        // Corrected from the general data, the data set goes.
        click(f, "Command21");
        click(f, "Text21");
        enter(f, "Text21", "1");
        EXPECT_EQ(f.data.loadCount, 1) << example;
    }
}

TEST(CompleteDataSet, TheWriteNeverCallsCompleteWhatHasNoLoadingPoints)
{
    struct Case { Mode mode; int loadCount; int written; };
    const Case cases[] = {
        {Mode::LixDati, 0, 0}, {Mode::LixMod, 0, 0}, {Mode::LixMod, 7, 0},
        {Mode::LixDati, 1, 1}, {Mode::LixMod, 6, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Form f(c.mode);
        f.exchangePath = dir.exchange();
        f.data = loadExample("older_format.lix");
        f.data.loadCount = static_cast<Integer>(c.loadCount);
        f.data.dataComplete = 1;
        f.fileStep = 2;
        sSalva(f);
        ASSERT_TRUE(f.written);
        const std::string bytes = readBytes(dir.exchange());
        const std::string line3 = bytes.substr(bytes.find("\r\n", bytes.find("\r\n") + 2) + 2);
        EXPECT_EQ(line3.substr(0, line3.find("\r\n")).back(), c.written ? '1' : '0') << c.loadCount;
    }
}

// ---- A review confirmed unchanged writes the data set back as it came --------------------------

TEST(ReviewUnchanged, ClearanceClassOfEveryKindComesBackAsRead)
{
    const char* const examples[] = {"helical_bevel_tapered_O.lix", "worm_angular_contact.lix",
                                    "generic_deep_groove.lix", "plain_bearings.lix", "older_format.lix"};
    for (const char* example : examples) {
        for (int cls : {0, 1, 2, 3, 5}) {
            SCOPED_TRACE(std::string(example) + " class " + std::to_string(cls));
            TempDir dir;
            ProjectData d = loadExample(example);
            d.clearanceS = static_cast<Integer>(cls);
            d.clearanceT = static_cast<Integer>(cls);
            std::string read = writeExchange(dir, d);
            // Lix writes 0 for a class outside 2..4 only through its reader; write the raw class.
            read = withItem(withItem(read, 1, 11, std::to_string(cls)), 2, 3, std::to_string(cls));
            writeBytes(dir.exchange(), read);
            Form f(Mode::LixMod);
            startMod(f, dir);
            const std::string written = confirmOverview(f, dir);
            EXPECT_EQ(written, writtenBack(read));
            ProjectData back;
            ASSERT_TRUE(parseDataText(written, ReadMode::LixMod, back).ok);
            if (back.bearingKindS != BearingDeepGrooveBall) {
                EXPECT_EQ(back.clearanceS, cls);
            }
        }
    }
}

// ---- Walking through boxes with Enter keeps their values ---------------------------------------

// Values shown rounded (Eta with three decimals, d with two) come back
// unchanged from a walk through their boxes with Enter.
TEST(WalkWithEnter, RoundedBoxesKeepTheStoredValue)
{
    struct Case {
        const char* name;
        const char* example;
        void (*edit)(ProjectData&);
        std::vector<std::string> clicks;  // the item and the box of the correction
        std::vector<std::string> boxes;   // the walk
    };
    const Case cases[] = {
        {"worm: Eta 0.7777", "worm_angular_contact.lix", [](ProjectData& d) { d.param(1, 7) = 0.7777; },
         {"Command21", "Text11"}, {"Text11", "Text12", "Text4", "Text15", "Text16", "Text6", "Text19", "Text20"}},
        {"angular contact: d 35.4567", "worm_angular_contact.lix", [](ProjectData& d) { d.bearing(1, 7) = 35.4567; },
         {"Command19", "Text11"}, {"Text11", "Text13", "Text14", "Text15", "Text16"}},
        {"deep groove: d 40.005, C0 24000.5", "generic_deep_groove.lix",
         [](ProjectData& d) {
             d.bearing(2, 7) = 40.005;
             d.bearing(2, 8) = 24000.5;
         },
         {"Command20", "Text13"}, {"Text13", "Text14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Form f;
        const std::string read = startModOn(f, dir, c.example, c.edit);
        for (const std::string& control : c.clicks)
            click(f, control);
        walkUnchanged(f, c.boxes);
        ASSERT_TRUE(f.c("Command18").visible);
        click(f, "Command18");
        EXPECT_EQ(confirmOverview(f, dir), writtenBack(read));
    }
}

// LixDati: a click on k of a point for a correction, then Enter through the
// following boxes as Label10 invites: every box shows its value and keeps it.
TEST(WalkWithEnter, CorrectionFromKInLixDatiShowsAndKeepsEveryValue)
{
    Form f = loadstest::datiForm();
    loadstest::enterGeneral(f, "1");
    click(f, "Command5");
    typeInto(f, {{"Text11", "55"}, {"Text12", "30"}, {"Text4", "1000,123456"}, {"Text5", "-200"},
                 {"Text17", "300"}, {"Text18", "80"}});
    ASSERT_TRUE(f.c("Command18").visible);
    const ProjectData before = f.data;

    click(f, "Text11");
    EXPECT_FALSE(f.c("Command18").visible);
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"Text11", " 55"}, {"Text12", " 30"}, {"Text4", " 1000,123456"}, {"Text5", " -200"},
        {"Text17", " 300"}, {"Text18", " 80"}};
    for (const auto& [box, text] : shown) {
        ASSERT_EQ(f.focus, box);
        EXPECT_EQ(f.text(box), text) << box;
        onKeyPress(f, box, kKeyEnter);
    }
    EXPECT_TRUE(f.c("Command18").visible);
    EXPECT_EQ(f.data.comp(1, 1), before.comp(1, 1));
    EXPECT_EQ(f.data.comp(1, 2), -200);
    EXPECT_EQ(f.data.comp(1, 3), 300);
    EXPECT_EQ(f.data.param(1, 4), 80);
    // A value typed anew is read as typed.
    click(f, "Text4");
    enter(f, "Text4", "1000,12");
    EXPECT_EQ(f.data.comp(1, 1), 1000.12);
}

// ---- A restart of the loads keeps the general data -------------------------------------------

TEST(RestartOfTheLoads, SpeedAndCoaxialLoadStayAsTheyWere)
{
    TempDir dir;
    Form f;
    startModOn(f, dir, "helical_bevel_tapered_O.lix", [](ProjectData& d) {
        d.speed = 1450.25;
        d.coaxialLoad = -250.5;
    });
    click(f, "Command21");
    click(f, "Text21");
    enter(f, "Text21", "2");
    EXPECT_EQ(f.text("Text23"), " 1450,25");
    EXPECT_EQ(f.text("Text24"), " -250,5");
    walkUnchanged(f, {"Text22", "Text23", "Text24"});
    EXPECT_EQ(f.data.speed, 1450.25);
    EXPECT_EQ(f.data.coaxialLoad, -250.5);
    EXPECT_EQ(f.loadIndex, 1);
    EXPECT_TRUE(f.c("Command1").visible);
}

// ---- A speed of 0 or less is refused where it is typed -----------------------------------------

TEST(Speed, ZeroOrLessIsRefusedInBothPrograms)
{
    for (const char* typed : {"0", "-5", "0,004", "abc", ""}) {
        SCOPED_TRACE(typed);
        Form dati = loadstest::datiForm();
        typeInto(dati, {{"Text21", "2"}, {"Text22", "300"}, {"Text23", typed}});
        EXPECT_EQ(dati.focus, "Text23");
        EXPECT_EQ(dati.text("Text23"), "");
        EXPECT_EQ(dati.data.speed, 0);
        typeInto(dati, {{"Text23", "0,005"}});
        EXPECT_EQ(dati.data.speed, 0.01);
        EXPECT_EQ(dati.focus, "Text24");

        TempDir dir;
        Form mod;
        startModOn(mod, dir, "helical_bevel_tapered_O.lix");
        const double speed = mod.data.speed;
        click(mod, "Command21");
        click(mod, "Text23");
        enter(mod, "Text23", typed);
        EXPECT_EQ(mod.focus, "Text23");
        EXPECT_EQ(mod.text("Text23"), "");
        EXPECT_EQ(mod.data.speed, speed);
        EXPECT_FALSE(mod.c("Command18").visible);
    }
}

// ---- An angular-contact pair keeps one type --------------------------------------------------

// S changed from tapered rollers to angular-contact balls: T follows S (type
// and roller flag) and its data are asked after S.
TEST(AngularContactPair, TFollowsSAndIsAskedAgain)
{
    TempDir dir;
    Form f;
    startModOn(f, dir, "helical_bevel_tapered_O.lix");
    ASSERT_EQ(f.data.bearingKindS, BearingTaperedRoller);
    click(f, "Command19");
    click(f, "Command14");
    EXPECT_EQ(f.data.bearingKindS, BearingAngularContactBall);
    EXPECT_EQ(f.data.bearingKindT, BearingAngularContactBall);
    EXPECT_EQ(f.data.bearing(1, 1), 0);
    EXPECT_EQ(f.data.bearing(2, 1), 0);
    typeInto(f, {{"Text11", "30000"}, {"Text13", "0,35"}, {"Text14", "0,57"}, {"Text15", "35"}, {"Text16", "15"}});
    click(f, "Command18");
    // Not the overview yet: the designation of T.
    EXPECT_EQ(f.bearingIndex, 2);
    ASSERT_EQ(f.focus, "Text31");
    EXPECT_EQ(f.text("Text31"), "");
    typeInto(f, {{"Text31", "7207"}});
    EXPECT_FALSE(f.c("Command17").visible);
    typeInto(f, {{"Text11", "31000"}, {"Text13", "0,35"}, {"Text14", "0,57"}, {"Text15", "35"}, {"Text16", "16"}});
    click(f, "Command18");
    ASSERT_EQ(f.reviewMode, 2);

    ProjectData back;
    ASSERT_TRUE(parseDataText(confirmOverview(f, dir), ReadMode::MainExchangeFile, back).ok);
    EXPECT_EQ(back.bearingKindS, BearingAngularContactBall);
    EXPECT_EQ(back.bearingKindT, BearingAngularContactBall);
    EXPECT_EQ(back.bearing(1, 1), 0);
    EXPECT_EQ(back.bearing(2, 1), 0);
    EXPECT_EQ(back.bearing(2, 2), 31000);
    EXPECT_EQ(back.bearing(2, 3), 0.5);  // Z of an angular-contact pair
    EXPECT_EQ(back.bearingName[2], "7207");
    EXPECT_EQ(back.obliqueBearings, 1);
}

// T opened for review in a pair that must be equal takes S's type with S's
// roller flag, also when the file read held a flag of T that disagreed.
TEST(AngularContactPair, OpeningTTakesTheRollerFlagWithTheType)
{
    TempDir dir;
    Form f;
    startModOn(f, dir, "helical_bevel_tapered_O.lix");
    ASSERT_EQ(f.data.bearingKindS, BearingTaperedRoller);
    ASSERT_EQ(f.data.bearing(1, kSlotRoller), 1);
    f.data.bearing(2, kSlotRoller) = 0;  // as an older file may hold it
    click(f, "Command20");
    EXPECT_EQ(f.data.bearingKindT, BearingTaperedRoller);
    EXPECT_EQ(f.data.bearing(2, kSlotRoller), 1);
    click(f, "Command18");
    ASSERT_EQ(f.reviewMode, kReviewOverview);
    ProjectData back;
    ASSERT_TRUE(parseDataText(confirmOverview(f, dir), ReadMode::MainExchangeFile, back).ok);
    EXPECT_EQ(back.bearingKindT, BearingTaperedRoller);
    EXPECT_EQ(back.bearing(2, kSlotRoller), 1);
}

// ---- The sigla refuses what the file cannot carry, at once -----------------------------------------

TEST(Sigla, CharacterOutsideWindows1252IsRefusedOnEnter)
{
    // The caption of each refusal, naming the character, is in sigla_bad_characters.txt.
    struct Case { std::string typed; };
    const Case cases[] = {{"freccia \u2192 destra"}, {"albero \u4e2d"}, {"due\nrighe"}};
    Screens screens;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TempDir dir;
        Form f;
        const std::string read = startModOn(f, dir, "older_format.lix");
        click(f, "Command18");
        enter(f, "Text82", c.typed);
        std::string shown = c.typed;
        const std::size_t lineBreak = shown.find('\n');
        if (lineBreak != std::string::npos)
            shown.replace(lineBreak, 1, "\\n");
        screens.add(shown, captionLines(f, {"Label82"}));
        EXPECT_EQ(f.text("Text82"), c.typed) << "kept for correction";
        EXPECT_EQ(f.focus, "Text82");
        EXPECT_FALSE(f.written);
        EXPECT_FALSE(f.writeFailed);
        EXPECT_EQ(readBytes(dir.exchange()), read);
        enter(f, "Text82", "freccia \u00e8 \u20ac");  // è and € are in Windows-1252
        EXPECT_TRUE(f.written);
    }
    expectGolden("sigla_bad_characters.txt", screens.text());
}
