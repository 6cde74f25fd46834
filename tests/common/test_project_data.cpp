// Index layout of the data set, the derived bearing kinds, the clearing rule and what a sigla may hold.
#include "ProjectData.h"
#include "Sigla.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lix;

// param(3, 4) lands on loadParam[21], which is 3 + 6 * (4 - 1): each parameter index takes a block
// of six loads. bearing(2, 8) lands on bearingData[16].
TEST(ProjectData, IndexLayout)
{
    ProjectData d;
    d.param(3, 4) = 42;
    EXPECT_EQ(d.loadParam[3 + 18], 42);
    d.bearing(2, 8) = 7;
    EXPECT_EQ(d.bearingData[16], 7);
    // Indexing is checked: loadParam starts at 1, so index 0 throws, and varLoad1 holds indices 0
    // to 73, so 74 throws.
    EXPECT_THROW(d.loadParam[0], std::out_of_range);
    EXPECT_THROW(d.varLoad1[74], std::out_of_range);
    EXPECT_NO_THROW(d.varLoad1[0]);
}

TEST(ProjectData, DerivedBearingKinds)
{
    // Bearing 2 is set from each case. Arrangement 5 gives kind 0 whatever the rest. With oblique
    // bearings, roller 1 gives 6 and roller 0 gives 3. Without them, a roller gives 5 with y2 set
    // and 4 without. A non-roller gives 1 with a positive c0 and 2 with y2 set or a negative c0.
    struct Case { int arrangement, oblique; double roller, y2, c0; int kind; };
    const Case cases[] = {
        {5, 1, 1, 1, 1, 0}, {0, 1, 1, 0, 0, 6}, {0, 1, 0, 0, 0, 3},
        {2, 0, 1, 1.5, 0, 5}, {2, 0, 1, 0, 0, 4}, {3, 0, 0, 0, 1000, 1},
        {4, 0, 0, 1.2, 0, 2}, {4, 0, 0, 0, -5, 2},
    };
    for (const auto& c : cases) {
        ProjectData d;
        d.arrangement = static_cast<Integer>(c.arrangement);
        d.obliqueBearings = static_cast<Integer>(c.oblique);
        d.bearing(2, 1) = c.roller;
        d.bearing(2, 5) = c.y2;
        d.bearing(2, 8) = c.c0;
        EXPECT_EQ(deriveBearingKind(d, 2), c.kind) << c.arrangement << c.oblique << c.roller;
    }
}

// clearProjectData keeps the variable count and indices, the bearing kinds and the format marker.
// Everything else listed here, including texts, tables and dataComplete, goes back to zero or
// empty.
TEST(ProjectData, ClearKeepsOptionKindsAndMarker)
{
    ProjectData d;
    d.variableCount = 2; d.variableIndex1 = 1; d.variableIndex2 = 3;
    d.bearingKindS = 6; d.bearingKindT = 6; d.formatMarker = 898;
    d.loadCount = 3; d.span = 100; d.sigla = "x"; d.tableState = 2; d.requiredLife = 5000;
    d.varLoad1[36] = 12; d.sectionZ[2] = 4; d.bearingName[1] = "6205"; d.bearingName[5] = "line";
    d.dataComplete = 1;
    clearProjectData(d);
    EXPECT_EQ(d.variableCount, 2);
    EXPECT_EQ(d.variableIndex1, 1);
    EXPECT_EQ(d.variableIndex2, 3);
    EXPECT_EQ(d.bearingKindS, 6);
    EXPECT_EQ(d.formatMarker, 898);
    EXPECT_EQ(d.loadCount, 0);
    EXPECT_EQ(d.span, 0);
    EXPECT_EQ(d.sigla, "");
    EXPECT_EQ(d.tableState, 0);
    EXPECT_EQ(d.requiredLife, 0);
    EXPECT_EQ(d.varLoad1[36], 0);
    EXPECT_EQ(d.sectionZ[2], 0);
    EXPECT_EQ(d.bearingName[1], "");
    EXPECT_EQ(d.dataComplete, 0);
    // The arrangement text is looked up from the code alone, so it does not depend on the cleared
    // data.
    EXPECT_EQ(arrangementTextOf(3), "Cuscinetto T bloccato assialmente  -  Bearing T axially blocked.");
}

// What a typed sigla may hold: the data file quotes its texts and is Windows-1252.
TEST(Sigla, EnterAcceptsWhatTheFileCanCarry)
{
    struct Case {
        const char* text;
        bool accepted;
        bool clearBox;
        const char* named;  // the character the refusal names, "" for none
    };
    // The cases are: empty accepted; Windows-1252 characters accepted; a double quote refused and
    // the box cleared; a character outside Windows-1252 refused and named at the end of the
    // message; a newline named "a capo"; a broken UTF-8 sequence refused without naming a
    // character.
    const Case cases[] = {
        {"", true, false, ""},
        {"Albero 1 - \u00df 35\u00b0, \u20ac", true, false, ""},  // all in Windows-1252
        {"con \"virgolette\"", false, true, ""},
        {"freccia \u2192 destra", false, false, "\u2192"},
        {"due\nrighe", false, false, "a capo"},
        {"rotto \xc3", false, false, ""},  // a broken sequence cannot be shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SiglaVerdict v = checkSigla(c.text);
        EXPECT_EQ(v.accepted, c.accepted);
        EXPECT_EQ(v.clearBox, c.clearBox);
        // The message is empty exactly when the sigla is accepted.
        EXPECT_EQ(v.message.empty(), c.accepted);
        if (*c.named) {
            EXPECT_EQ(v.message.substr(v.message.size() - std::string(c.named).size()), c.named);
        }
    }
    // The prompt is different for an empty sigla and for one already entered.
    EXPECT_NE(std::string(siglaPrompt("")), siglaPrompt("x"));
}
