// LixMod: the overview of the data set, its confirmation, the sign inversions
// and the failed start, on a plain Form started on an exchange file.
#include "ReviewFixture.h"

#include "DataFile.h"
#include "EntryForm.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

using namespace lix;
using namespace lix::form;
using namespace lix::form::reviewtest;

namespace {

const char* const kExamples[] = {
    "generic_deep_groove.lix", "helical_bevel_tapered_O.lix", "older_format.lix",
    "plain_bearings.lix",      "variable_two_points.lix",     "worm_angular_contact.lix",
};

std::string stem(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

// The whole picture of the overview: the free text and the controls shown.
std::string overviewPicture(const Form& f)
{
    std::string out;
    for (const std::string& l : surfaceLines(f))
        out += l + "\n";
    out += "buttons: " + visibleReviewButtons(f) + "\n";
    for (const auto& [name, ctl] : f.controls)
        if (ctl.visible && name.rfind("Command", 0) == 0) {
            char colour[40];
            std::snprintf(colour, sizeof colour, " %d,%d,%d", ctl.back.r, ctl.back.g, ctl.back.b);
            out += name + " |" + ctl.caption + "|" + colour + "\n";
        }
    out += "focus: " + f.focus + "\n";
    return out;
}

} // namespace

TEST(LixModOverview, EveryExampleAsThePictureReviewedOnce)
{
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        TempDir dir;
        ProjectData d = loadExample(example);
        writeExchange(dir, d);
        Form f(Mode::LixMod);
        startMod(f, dir);
        EXPECT_EQ(f.reviewMode, 2);
        expectGolden("mod_overview_" + stem(example) + ".txt", overviewPicture(f));
    }
}

TEST(LixModOverview, ItemsFollowTheDataSet)
{
    // The lines are told by a part of their text; the whole texts are in the
    // golden pictures mod_overview_<example>.txt.
    struct Case {
        const char* example;
        const char* buttons;     // visible Command19..Command29
        double warningY;         // first line of the warnings
        const char* bearingS;    // in the line of S at y = 15
        const char* bearingT;    // in the line of T at y = 24
        const char* sections;    // in the line at y = 97, "" when none
    };
    const Case cases[] = {
        {"generic_deep_groove.lix", "19 20 21 22 23 27 28 29", 105, "S  rigido a sfere   -   Sigla  6308-2Z/C3",
         "T  rigido a sfere   -   Sigla  6208", "z =   -30    110    160"},
        {"variable_two_points.lix", "19 20 21 22 23 27 28", 98, "S  a rulli cilindrici   -   Sigla  NU 208 ECP",
         "T  a rulli   -   Sigla  22208 E", ""},
        {"plain_bearings.lix", "19 20 21 22 27 28 29", 105, "Cuscinetti radenti", "Cuscinetti radenti",
         "z =    80    150"},
        {"worm_angular_contact.lix", "19 20 21 27 28 29", 105, "Sigla  7306 BECBP", "Sigla  7306 BECBP", "Nessuna"},
    };
    const auto lineWith = [](const Form& f, double y, const std::string& part) {
        const std::vector<std::string> at = textsAt(f, y);
        return at.size() == 1 && at[0].find(part) != std::string::npos;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        TempDir dir;
        ProjectData d = loadExample(c.example);
        writeExchange(dir, d);
        Form f(Mode::LixMod);
        startMod(f, dir);
        EXPECT_EQ(visibleReviewButtons(f), c.buttons);
        EXPECT_TRUE(lineWith(f, c.warningY, "Avvertenza"));
        EXPECT_TRUE(lineWith(f, 15, c.bearingS));
        EXPECT_TRUE(lineWith(f, 24, c.bearingT));
        if (*c.sections)
            EXPECT_TRUE(lineWith(f, 97, c.sections));
        else
            EXPECT_TRUE(textsAt(f, 97).empty());
        expectGolden("mod_overview_" + stem(c.example) + ".txt", overviewPicture(f));
        EXPECT_TRUE(f.c("Command18").visible);
        for (int n = 19; n <= 29; ++n) {
            EXPECT_TRUE(f.c("Command", n).caption.empty());
            EXPECT_EQ(f.c("Command", n).back, kReviewColor);
        }
    }
}

// Confirming the overview at once writes the data set as read, with the data
// set complete, the three done flags set and the sigla as confirmed; clearance
// classes outside 2..4 come back as the normal class.
TEST(LixModOverview, ConfirmedAtOnceWritesTheDataSetUnchanged)
{
    struct Case {
        const char* example;
        int flagsRead;      // geometryDone, loadsDone, bearingsDone and dataComplete in "WXY"
        const char* sigla;  // typed over the sigla read; nullptr keeps it
    };
    const Case cases[] = {
        {"generic_deep_groove.lix", 1, nullptr},   {"helical_bevel_tapered_O.lix", 1, nullptr},
        {"older_format.lix", 1, nullptr},          {"plain_bearings.lix", 0, nullptr},
        {"variable_two_points.lix", 0, "Variante B"}, {"worm_angular_contact.lix", 1, ""},
    };
    // The sigla prompt of each case (with or without a sigla read) is in mod_sigla_prompts.txt.
    Screens prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        TempDir dir;
        ProjectData d = loadExample(c.example);
        d.geometryDone = d.loadsDone = d.bearingsDone = static_cast<Integer>(c.flagsRead);
        d.dataComplete = static_cast<Integer>(c.flagsRead);
        const std::string read = writeExchange(dir, d);

        std::string expected = writtenBack(read);
        if (c.sigla) {
            ProjectData e;
            ASSERT_TRUE(parseDataText(expected, ReadMode::LixMod, e).ok);
            e.sigla = c.sigla;
            ASSERT_TRUE(formatDataText(e, 1, expected).ok);
        }

        Form f(Mode::LixMod);
        startMod(f, dir);
        click(f, "Command18");
        prompts.add(std::string(c.example) + (d.sigla.empty() ? ", no sigla read" : ", a sigla read"),
                    captionLines(f, {"Label82"}));
        EXPECT_EQ(f.text("Text82"), d.sigla);
        EXPECT_EQ(f.focus, "Text82");
        EXPECT_EQ(readBytes(dir.exchange()), read) << "nothing is written before the sigla";
        if (c.sigla)
            f.setCaption("Text82", c.sigla);
        acceptSigla(f);
        EXPECT_TRUE(f.written);
        EXPECT_TRUE(f.quit);
        EXPECT_EQ(readBytes(dir.exchange()), expected);
    }
    expectGolden("mod_sigla_prompts.txt", prompts.text());
}

TEST(LixModOverview, EscEndsWithoutWriting)
{
    TempDir dir;
    ProjectData d = loadExample("helical_bevel_tapered_O.lix");
    d.dataComplete = 0;
    const std::string read = writeExchange(dir, d);
    Form f(Mode::LixMod);
    startMod(f, dir);
    ASSERT_EQ(f.focus, "Text88");
    key(f, "Text88", kKeyEsc);
    EXPECT_TRUE(f.quit);
    EXPECT_FALSE(f.written);
    EXPECT_EQ(readBytes(dir.exchange()), read);
}

// Each inversion shows its result; a second one restores every value; the file
// written after both is the one read (but for the completeness flags).
TEST(LixModInversion, TwiceGivesBackTheOriginal)
{
    // The result screens are in mod_inversion_screens.txt: one line at 50, or
    // for generic loads only (no torque to change) a note for every point at
    // 54.5, 59 and 63.5; the variable-load points get no note.
    struct Case {
        const char* example;
        const char* button;
        std::vector<double> resultY;  // heights of the lines of the result screen
        std::vector<double> once;     // the inverted parameter of points 1..loadCount
    };
    const Case cases[] = {
        {"helical_bevel_tapered_O.lix", "Command27", {50}, {-150, 150}},
        {"helical_bevel_tapered_O.lix", "Command28", {50}, {15, -35}},
        {"generic_deep_groove.lix", "Command27", {54.5, 59, 63.5}, {0, 0, 0}},
        {"generic_deep_groove.lix", "Command28", {50}, {0, 0, 0}},
        {"variable_two_points.lix", "Command27", {50}, {0, 210, 0}},
        {"worm_angular_contact.lix", "Command28", {50}, {78.69}},
    };
    Screens screens;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.button);
        TempDir dir;
        ProjectData d = loadExample(c.example);
        const std::string read = writeExchange(dir, d);
        const int param = std::string(c.button) == "Command27" ? 3 : 6;
        Form f(Mode::LixMod);
        startMod(f, dir);
        const ProjectData original = f.data;
        const std::vector<std::string> heading = textsAt(f, 3);  // of the overview
        ASSERT_EQ(heading.size(), 1u);

        click(f, c.button);
        const std::vector<std::string> result = surfaceLines(f);
        ASSERT_EQ(result.size(), c.resultY.size());
        for (std::size_t k = 0; k < result.size(); ++k)
            EXPECT_EQ(textsAt(f, c.resultY[k]).size(), 1u) << c.resultY[k];
        screens.add(std::string(c.example) + " " + c.button, screenText(f));
        EXPECT_EQ(visibleReviewButtons(f), "");
        EXPECT_FALSE(f.c("Command18").visible);
        EXPECT_EQ(f.focus, "Text88");
        ASSERT_EQ(static_cast<int>(c.once.size()), f.data.loadCount);
        for (int i = 1; i <= f.data.loadCount; ++i)
            EXPECT_EQ(f.data.param(i, param), c.once[i - 1]) << "point " << i;

        key(f, "Text88", 'x');
        EXPECT_EQ(f.reviewMode, 2);
        EXPECT_EQ(textsAt(f, 3), heading);
        click(f, c.button);
        key(f, "Text88", kKeyEnter);
        for (int i = 1; i <= 42; ++i)
            EXPECT_EQ(f.data.loadParam[i], original.loadParam[i]) << "parameter " << i;
        click(f, "Command18");
        acceptSigla(f);
        EXPECT_EQ(readBytes(dir.exchange()), writtenBack(read));
    }
    expectGolden("mod_inversion_screens.txt", screens.text());
}

// On the screen of an inversion every key returns to the overview: Esc does not
// end the program and A does not read the exchange file again.
TEST(LixModInversion, AnyKeyReturnsToTheOverview)
{
    for (int code : {kKeyEsc, kKeyEnter, int('a'), int('A'), int('1')}) {
        SCOPED_TRACE(code);
        TempDir dir;
        ProjectData d = loadExample("helical_bevel_tapered_O.lix");
        writeExchange(dir, d);
        Form f(Mode::LixMod);
        startMod(f, dir);
        const std::vector<std::string> overview = surfaceLines(f);
        click(f, "Command27");
        ASSERT_EQ(f.reviewItem, 49);
        key(f, "Text88", code);
        EXPECT_FALSE(f.quit);
        EXPECT_EQ(f.reviewItem, 0);
        EXPECT_EQ(f.data.param(1, 3), -150) << "the inversion stays";
        EXPECT_EQ(visibleReviewButtons(f), "19 20 21 22 27 28 29");
        EXPECT_NE(surfaceLines(f), overview);
        EXPECT_TRUE(hasText(f, "Carico N. 1  fisso ,  ruota cilindrica  -  k = 55 ,  alfa_k = 30 ,  Mt = -150 ,  dm' = "
                               "62,5 ,  alfa_t' = 20,65 ,  ßm' = -15"));
        // Back on the overview, Esc ends the program again.
        key(f, "Text88", kKeyEsc);
        EXPECT_TRUE(f.quit);
    }
}

TEST(LixModStart, WithoutAReadableExchangeFileOnlyTheMessage)
{
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: no file
    };
    const Case cases[] = {{"missing", nullptr}, {"not a data file", "1,2,3\r\nciao\r\n"}, {"empty", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.bytes)
            writeBytes(dir.exchange(), c.bytes);
        Form f(Mode::LixMod);
        startMod(f, dir);
        // One line at 50 (not_independent.txt).
        ASSERT_EQ(textsAt(f, 50).size(), 1u);
        expectGolden("not_independent.txt", screenText(f));
        EXPECT_EQ(visibleReviewButtons(f), "");
        EXPECT_FALSE(f.c("Command18").visible);
        EXPECT_EQ(f.focus, "Text88");
        EXPECT_FALSE(f.quit);
        key(f, "Text88", 'a');
        EXPECT_TRUE(f.quit);
        EXPECT_FALSE(f.written);
        if (c.bytes)
            EXPECT_EQ(readBytes(dir.exchange()), c.bytes);
        else
            EXPECT_FALSE(std::ifstream(dir.exchange()).good());
    }
}

// The real window: the inversion by a click on its button, Esc on the result
// back to the overview, the confirmation and the sigla by click and Enter.
TEST(LixModWindow, InversionAndConfirmationByClicksAndKeys)
{
    TempDir dir;
    ProjectData d = loadExample("helical_bevel_tapered_O.lix");
    const std::string read = writeExchange(dir, d);
    EntryFormOptions o;
    o.exchangePath = dir.exchange();
    EntryForm win(Mode::LixMod, o);
    int exits = 0;
    win.setExitHandler([&exits] { ++exits; });
    win.setGeometry(0, 0, 1280, 1024);
    win.show();
    expectGolden("window_title_lixmod.txt", win.windowTitle().toStdString() + "\n");

    QWidget* invert = win.widget("Command27");
    ASSERT_TRUE(invert && invert->isVisible());
    EXPECT_FALSE(win.widget("Command24")->isVisible());
    QTest::mouseClick(invert, Qt::LeftButton);
    EXPECT_FALSE(invert->isVisible());
    // The result line of the inversion of the torques (mod_window_inversion.txt).
    EXPECT_EQ(textsAt(win.form(), 50).size(), 1u);
    expectGolden("mod_window_inversion.txt", screenText(win.form()));

    QTest::keyClick(win.widget("Text88"), Qt::Key_Escape);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(invert->isVisible());
    EXPECT_EQ(win.form().reviewMode, 2);

    QTest::mouseClick(win.widget("Command18"), Qt::LeftButton);
    auto* sigla = qobject_cast<QLineEdit*>(win.widget("Text82"));
    ASSERT_TRUE(sigla && sigla->isVisible());
    EXPECT_EQ(sigla->text().toStdString(), d.sigla);
    QTest::keyClick(sigla, Qt::Key_Return);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(readBytes(dir.exchange()), writtenBack(read, {{44, 1, "-150"}, {45, 1, "150"}}));
}
