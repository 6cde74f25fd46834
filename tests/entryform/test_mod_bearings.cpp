// Bearings and sections reviewed in LixMod: a bearing opened with every field
// filled, a type change within its family, the re-entry of both bearings, the
// copy of S on an equal designation and the review of the section list.
#include "DataFile.h"
#include "Form.h"
#include "Numbers.h"
#include "ReviewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lix::form {
namespace {

using namespace reviewtest;

const std::string kStartHeading =
    "     Click la disposizione dei cuscinetti. Un doppio click correttivo fa tornare agli input del cuscinetto S.";
const std::string kModHeading = "     Un doppio click correttivo fa tornare agli input del cuscinetto S.";

// LixMod started on an example.
class ModBearings : public ::testing::Test {
protected:
    TempDir dir;
    Form f{Mode::LixMod};

    void start(const std::string& example)
    {
        f = Form(Mode::LixMod);
        ProjectData d = loadExample(example);
        writeExchange(dir, d);
        startMod(f, dir);
        ASSERT_EQ(f.reviewMode, 2);
    }

    void walk(const std::vector<std::pair<std::string, std::string>>& fields)
    {
        for (const auto& [box, text] : fields) {
            ASSERT_EQ(f.focus, box) << "before " << text;
            enter(f, box, text);
        }
    }

    // The overview confirmed and the sigla accepted: the file LixMod writes.
    std::string writeAndRead()
    {
        click(f, "Command18");
        acceptSigla(f);
        EXPECT_TRUE(f.written);
        return readBytes(dir.exchange());
    }
};

TEST_F(ModBearings, OpenedBearingShowsEveryField)
{
    const struct {
        const char* example;
        int bearing;
        std::vector<std::pair<std::string, std::string>> boxes;  // box, text ("-" hidden)
        const char* typeHint;
        std::vector<int> typeButtons;  // visible type buttons
        bool typesEnabled;
    } cases[] = {
        {"generic_deep_groove.lix", 1,
         {{"Text31", "6308-2Z/C3"}, {"Text11", " 42300"}, {"Label12", "    Click se diverso:"},
          {"Text12", "  Classe di giuoco interno: C3"}, {"Text13", " 24000"}, {"Text14", " 40"}, {"Text15", "-"}},
         "     Una modifica del tipo richiederà la reintroduzione dei dati a partire dal cuscinetto S.",
         {12, 13, 14, 15, 16, 17}, true},
        {"generic_deep_groove.lix", 2,
         {{"Text31", "6208"}, {"Text12", "  Classe di giuoco interno: normale"}, {"Text13", " 19000"}},
         "     Una modifica del tipo richiederà la reintroduzione dei dati a partire dal cuscinetto S.",
         {12, 13, 15, 16}, true},
        {"helical_bevel_tapered_O.lix", 1,
         {{"Text31", "30207 J2/Q"}, {"Text11", " 61600"},
          {"Label12", "  Z  coefficiente per le mutue azioni assiali tra i due cuscinetti"}, {"Text12", " 0,5"},
          {"Label13", "  X2"}, {"Text13", " 0,4"}, {"Label14", "  Y2"}, {"Text14", " 1,6"}, {"Text15", " 35"},
          {"Label16", " cS  [mm]   spostamento del centro di spinta dalla mezzeria di S"}, {"Text16", " 5,9"}},
         "     Per cuscinetti obliqui il tipo di T deve essere uguale al tipo di S.", {12, 13, 14, 15, 16, 17}, true},
        {"helical_bevel_tapered_O.lix", 2,
         {{"Text31", "30208 J2/Q"}, {"Text11", " 72100"}, {"Text16", " 6,6"},
          {"Label16", " cT  [mm]   spostamento del centro di spinta dalla mezzeria di T"}},
         "     Per cuscinetti obliqui il tipo di T deve essere uguale al tipo di S.", {17}, false},
        {"worm_angular_contact.lix", 1,
         {{"Text11", " 42300"}, {"Text12", "-"}, {"Text13", " 0,35"}, {"Text14", " 0,57"}, {"Text15", " 30"},
          {"Text16", " 17,5"}},
         "     Per cuscinetti obliqui il tipo di T deve essere uguale al tipo di S.", {12, 13, 14, 15, 16, 17}, true},
        {"variable_two_points.lix", 1,
         {{"Label12", "  Y1"}, {"Text12", " 0"}, {"Text13", " 1"}, {"Text14", " 0"}, {"Text15", "-"}},
         "     Una modifica del tipo richiederà la reintroduzione dei dati a partire dal cuscinetto S.",
         {12, 13, 14, 15, 16, 17}, true},
        {"variable_two_points.lix", 2,
         {{"Text31", "22208 E"}, {"Text12", " 2,4"}, {"Text14", " 3,6"}, {"Text15", " 40"}, {"Text16", "-"}},
         "     Una modifica del tipo richiederà la reintroduzione dei dati a partire dal cuscinetto S.",
         {12, 13, 15, 16}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " bearing " + std::to_string(c.bearing));
        start(c.example);
        click(f, c.bearing == 1 ? "Command19" : "Command20");
        const int kind = c.bearing == 1 ? f.data.bearingKindS : f.data.bearingKindT;
        EXPECT_EQ(f.bearingStep, kind);
        EXPECT_EQ(f.text("Label32"), kModHeading);
        EXPECT_EQ(f.c("Command", 6 + f.data.arrangement).back, kChosenYellow);
        EXPECT_EQ(f.c("Command", 11 + kind).back, kChosenYellow);
        EXPECT_EQ(f.text("Label33"), c.bearing == 1 ? "Cuscinetto S" : "Cuscinetto T");
        EXPECT_EQ(f.text("Label34"), c.typeHint);
        EXPECT_EQ(f.text("Label11"), "  C  [N]   coefficiente di carico dinamico");
        for (const auto& [box, text] : c.boxes) {
            if (text == std::string("-")) {
                EXPECT_FALSE(f.c(box).visible) << box;
            } else {
                EXPECT_TRUE(f.c(box).visible) << box;
                EXPECT_EQ(f.text(box), text) << box;
            }
        }
        for (int n = 12; n <= 17; ++n) {
            const bool visible = std::find(c.typeButtons.begin(), c.typeButtons.end(), n) != c.typeButtons.end();
            EXPECT_EQ(f.c("Command", n).visible, visible) << n;
            if (visible) {
                EXPECT_EQ(f.c("Command", n).enabled, c.typesEnabled) << n;
            }
        }
        EXPECT_FALSE(textsAt(f, 100).empty());  // the explanations of the type
        EXPECT_EQ(f.focus, "Text88");
        EXPECT_TRUE(f.c("Command18").visible);
        // Confirmed unchanged, the overview comes back.
        click(f, "Command18");
        EXPECT_EQ(f.reviewMode, 2);
    }
}

TEST_F(ModBearings, PlainBearingsOpenWithTheirNotice)
{
    start("plain_bearings.lix");
    click(f, "Command19");
    EXPECT_EQ(f.c("Command11").back, kChosenYellow);
    EXPECT_FALSE(f.c("Text31").visible);
    EXPECT_EQ(f.data.arrangementText, "Cuscinetti radenti - Plain bearings.");
    EXPECT_EQ(textsAt(f, 55),
              std::vector<std::string>{"Il programma assume che ambedue i cuscinetti siano radenti e non calcolerà le durate,"});
    EXPECT_TRUE(f.c("Command18").visible);
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);
}

TEST_F(ModBearings, TypeChangeWithinTheFamilyClearsOnlyThatBearing)
{
    start("generic_deep_groove.lix");
    const ProjectData before = f.data;
    click(f, "Command19");
    click(f, "Command13");
    EXPECT_EQ(f.bearingReentry, 0);
    EXPECT_EQ(f.data.bearingKindS, 2);
    EXPECT_EQ(f.data.bearingName[1], "6308-2Z/C3");
    for (int s = 2; s <= 8; ++s)
        EXPECT_EQ(f.data.bearing(1, s), 0) << s;
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(f.data.bearing(2, s), before.bearing(2, s)) << s;
    EXPECT_EQ(f.data.clearanceT, before.clearanceT);
    EXPECT_EQ(f.focus, "Text11");
    // The cleared bearing cannot be confirmed before its new data are in.
    EXPECT_FALSE(f.c("Command18").visible);
    walk({{"Text11", "40000"}, {"Text12", "0,73"}, {"Text13", "0,62"}, {"Text14", "1,17"}, {"Text15", "40"}});
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);

    ProjectData back;
    ASSERT_TRUE(parseDataText(writeAndRead(), ReadMode::MainExchangeFile, back).ok);
    EXPECT_EQ(back.bearingKindS, 2);
    EXPECT_EQ(back.bearing(1, 2), 40000);
    EXPECT_EQ(back.bearing(1, 8), 0);  // no C0 of the deep-groove bearing left
    EXPECT_EQ(back.bearingKindT, 1);
    EXPECT_EQ(back.bearing(2, 8), 19000);
}

TEST_F(ModBearings, FamilyChangeOrArrangementClickStartsTheReentry)
{
    const struct {
        const char* example;
        const char* opened;
        const char* button;
    } cases[] = {
        {"generic_deep_groove.lix", "Command19", "Command14"},
        {"generic_deep_groove.lix", "Command20", "Command13"},  // a type change of T alone is no re-entry
        {"helical_bevel_tapered_O.lix", "Command19", "Command12"},
        {"helical_bevel_tapered_O.lix", "Command19", "Command16"},
        {"helical_bevel_tapered_O.lix", "Command19", "Command7"},
        {"plain_bearings.lix", "Command19", "Command11"},
        {"generic_deep_groove.lix", "Command20", "Command8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.opened + " " + c.button);
        start(c.example);
        click(f, c.opened);
        click(f, c.button);
        if (std::string(c.button) == "Command13") {
            EXPECT_EQ(f.bearingReentry, 0);
            continue;
        }
        EXPECT_EQ(f.bearingReentry, 2);
        EXPECT_EQ(f.data.arrangement, -10);
        EXPECT_EQ(f.bearingIndex, 1);
        EXPECT_EQ(f.bearingStep, 0);
        EXPECT_EQ(f.data.bearingKindS, 0);
        EXPECT_EQ(f.data.bearingKindT, 0);
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(f.data.bearingData[i], 0) << i;
        EXPECT_EQ(f.data.bearingName[1], "");
        EXPECT_EQ(f.data.bearingName[2], "");
        EXPECT_EQ(f.text("Label32"), kStartHeading);
        for (int n = 6; n <= 11; ++n)
            EXPECT_TRUE(f.c("Command", n).visible) << n;
        EXPECT_FALSE(f.c("Text31").visible);
        EXPECT_FALSE(f.c("Command18").visible);
    }
}

// A re-entry with each arrangement, walked to the end; the file written
// carries the new bearings.
TEST_F(ModBearings, ReentryWithEachArrangement)
{
    const struct {
        int arrangement;
        int typeS;  // button of S; T is of the same type
    } cases[] = {{0, 17}, {1, 14}, {2, 16}, {3, 12}, {4, 15}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("arrangement " + std::to_string(c.arrangement));
        start("generic_deep_groove.lix");
        click(f, "Command19");
        click(f, "Command7");
        click(f, "Command" + std::to_string(6 + c.arrangement));
        EXPECT_EQ(f.data.arrangement, c.arrangement);
        if (c.arrangement == 5) {
            ASSERT_TRUE(f.c("Command18").visible);
            click(f, "Command18");
            EXPECT_EQ(f.reviewMode, 2);
            EXPECT_EQ(f.data.bearingKindS, 0);
            continue;
        }
        EXPECT_EQ(f.focus, "Text31");
        const int type = c.typeS - 11;
        // Fields of the type, for S and for T.
        std::vector<std::pair<std::string, std::string>> fields = {{"Text11", "50000"}};
        if (type == 1)
            fields.insert(fields.end(), {{"Text13", "20000"}, {"Text14", "40"}});
        else if (type == 3)
            fields.insert(fields.end(), {{"Text13", "0,35"}, {"Text14", "0,57"}, {"Text15", "30"}, {"Text16", "12"}});
        else
            fields.insert(fields.end(), {{"Text12", "0,5"}, {"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "40"}});
        if (type == 6)
            fields.push_back({"Text16", "6"});

        enter(f, "Text31", "S-new");
        click(f, "Command" + std::to_string(c.typeS));
        walk(fields);
        click(f, "Command18");
        EXPECT_EQ(f.bearingIndex, 2);
        EXPECT_EQ(f.focus, "Text31");
        EXPECT_EQ(f.text("Text31"), "");
        enter(f, "Text31", "T-new");
        if (f.bearingStep != type)
            click(f, "Command" + std::to_string(c.typeS));
        walk(fields);
        click(f, "Command18");
        EXPECT_EQ(f.reviewMode, 2);
        EXPECT_EQ(f.data.bearingsDone, 1);
        EXPECT_EQ(f.data.bearingKindS, type);
        EXPECT_EQ(f.data.bearingKindT, type);
        EXPECT_EQ(f.data.bearingName[2], "T-new");
        EXPECT_EQ(f.data.bearing(2, 2), 50000);
    }
    // The last walk written out.
    start("generic_deep_groove.lix");
    click(f, "Command19");
    click(f, "Command6");
    click(f, "Command6");
    enter(f, "Text31", "32207");
    click(f, "Command17");
    walk({{"Text11", "61600"}, {"Text12", "0,5"}, {"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "35"}, {"Text16", "-5,9"}});
    click(f, "Command18");
    enter(f, "Text31", "32208");
    walk({{"Text11", "72100"}, {"Text12", "0,5"}, {"Text13", "0,4"}, {"Text14", "1,6"}, {"Text15", "40"}, {"Text16", "6,6"}});
    click(f, "Command18");
    expectGolden("bearings_reentry_tapered_O.wxy", writeAndRead());
}

TEST_F(ModBearings, SecondArrangementClickInAReentryReturnsToS)
{
    start("generic_deep_groove.lix");
    click(f, "Command19");
    click(f, "Command10");
    click(f, "Command10");
    enter(f, "Text31", "6208");
    click(f, "Command12");
    walk({{"Text11", "30000"}, {"Text13", "19000"}, {"Text14", "40"}});
    click(f, "Command18");
    enter(f, "Text31", "6209");
    click(f, "Command12");
    click(f, "Command8");  // from T
    EXPECT_EQ(f.data.arrangement, -10);
    EXPECT_EQ(f.bearingIndex, 1);
    EXPECT_EQ(f.reviewMode, 0);
    EXPECT_EQ(f.data.bearingName[1], "");
    EXPECT_EQ(f.data.bearing(1, 2), 0);
    EXPECT_EQ(f.text("Label32"), kModHeading);
    click(f, "Command8");
    EXPECT_EQ(f.data.arrangement, 2);
    EXPECT_EQ(f.focus, "Text31");
    EXPECT_EQ(f.text("Label33"), "Cuscinetto S");
}

TEST_F(ModBearings, EqualDesignationMakesTACopyOfS)
{
    start("generic_deep_groove.lix");
    click(f, "Command20");
    click(f, "Text31");
    EXPECT_FALSE(f.c("Command18").visible);
    EXPECT_EQ(textsAt(f, 90), std::vector<std::string>{"Se la scelta è per un tipo obliquo a 1 corona di sfere o rulli,"});
    EXPECT_EQ(textsAt(f, 94.5), std::vector<std::string>{"click sulla disposizione e ricominciare dal cuscinetto S."});
    enter(f, "Text31", "6308-2Z/C3");
    ASSERT_TRUE(f.c("Command18").visible);
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(f.data.bearing(2, s), f.data.bearing(1, s)) << s;
    EXPECT_EQ(f.data.clearanceT, 3);

    start("worm_angular_contact.lix");
    click(f, "Command19");
    click(f, "Text31");
    EXPECT_EQ(textsAt(f, 90), std::vector<std::string>{"Se la scelta è per un tipo non obliquo a 1 corona,"});
}

TEST_F(ModBearings, SectionReview)
{
    // An empty list renounces the moments and returns at once.
    start("generic_deep_groove.lix");
    click(f, "Command29");
    EXPECT_EQ(f.text("Text2"), " 3, -30,  110,  160");
    enter(f, "Text2", "");
    EXPECT_EQ(f.reviewMode, 2);
    EXPECT_EQ(f.data.sectionCount, 0);
    EXPECT_TRUE(hasText(f, "Nessuna richiesta di momenti flettenti"));

    // A corrected list is confirmed back to the overview and written.
    start("generic_deep_groove.lix");
    click(f, "Command29");
    enter(f, "Text2", "2, -30, 55.5");
    EXPECT_EQ(f.reviewMode, 1);
    ASSERT_TRUE(f.c("Command18").visible);
    click(f, "Command18");
    EXPECT_EQ(f.reviewMode, 2);
    ProjectData back;
    ASSERT_TRUE(parseDataText(writeAndRead(), ReadMode::MainExchangeFile, back).ok);
    EXPECT_EQ(back.sectionCount, 2);
    EXPECT_EQ(back.sectionZ[9], -30);
    EXPECT_EQ(back.sectionZ[10], 55.5);
}

} // namespace
} // namespace lix::form
