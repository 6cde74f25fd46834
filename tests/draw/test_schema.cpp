// Shaft schema: side-view positions, cross-section order and arcs, screen and printed page.
#include "DrawFixtures.h"
#include "Numbers.h"
#include "Menu.h"
#include "OutputCommands.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lix;
using namespace lix::test;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<DrawOp> drawn(const ProjectData& d, const SchemaStyle& style = printerSchemaStyle())
{
    Surface s;
    s.setScale(printerSchemaScale());
    drawSchema(s, d, style);
    return s.ops();
}

// Horizontal dimension line of loading point i (the first line at its height).
const DrawOp* dimensionLine(const std::vector<DrawOp>& ops, int i)
{
    const double li = -65 - 24 * (i - 1);
    for (const auto& op : ops)
        if (op.kind == DrawOp::Line && op.y1 == li && op.y2 == li)
            return &op;
    return nullptr;
}

} // namespace

TEST(Schema, SideViewPositions)
{
    struct Case {
        const char* name;
        double span;
        std::vector<Pt> pts;
        double xS, xT;
        std::vector<double> x;
    };
    const Case cases[] = {
        {"left overhang", 200, {{-50, 0}, {100, 0}}, 75, 275, {25, 175}},
        {"inside the span", 100, {{20, 0}, {80, 0}}, 25, 275, {75, 225}},
        {"right overhang", 100, {{50, 0}, {150, 0}}, 25, 25 + 500.0 / 3, {25 + 250.0 / 3, 275}},
        {"point at S", 100, {{0, 0}, {100, 0}}, 25, 275, {25, 275}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d;
        setPoints(d, c.span, c.pts);
        const auto ops = drawn(d);
        const DrawOp* s = findText(ops, "S");
        const DrawOp* t = findText(ops, "T");
        ASSERT_TRUE(s && t);
        EXPECT_NEAR(s->x1, c.xS - 6, 1e-9);
        EXPECT_NEAR(t->x1, c.xT - 6, 1e-9);
        EXPECT_EQ(s->y1, 35);
        for (std::size_t i = 1; i <= c.x.size(); ++i) {
            const DrawOp* dim = dimensionLine(ops, static_cast<int>(i));
            ASSERT_TRUE(dim);
            EXPECT_NEAR(dim->x1, c.xS, 1e-9);
            EXPECT_NEAR(dim->x2, c.x[i - 1], 1e-9);
            const DrawOp* num = findText(ops, " " + std::to_string(i));
            ASSERT_TRUE(num);
            EXPECT_NEAR(num->x1, c.x[i - 1] - 6.8, 1e-9);
            EXPECT_EQ(num->y1, -16);
        }
        // Span value at 0.35 of the span, extension at S down past the last dimension.
        const DrawOp* span = findText(ops, fVq(c.span));
        ASSERT_TRUE(span);
        EXPECT_NEAR(span->x1, c.xS + 0.35 * (c.xT - c.xS), 1e-9);
        EXPECT_EQ(span->font.size, 9.6);
        bool extension = false;
        for (const auto& op : ops)
            extension |= op.kind == DrawOp::Line && near(op.x1, c.xS) && op.y1 == -65 - 24 * 2 + 18 &&
                         op.y2 == -15;
        EXPECT_TRUE(extension);
    }
}

TEST(Schema, SectionOrderSkipsVariablePoints)
{
    struct Case {
        const char* name;
        int variableCount, index1, index2;
        std::vector<int> order;
    };
    // alfa_k: 90, -30 (drawn at 330), 45, 90, 10
    const Case cases[] = {
        {"one variable point", 1, 5, 0, {3, 1, 4, 2}},
        {"two variable points", 2, 1, 5, {3, 4, 2}},
        {"fixed loads only", 0, 0, 0, {5, 3, 1, 4, 2}},
        // The point numbers alone mark the variable-load points, as in the reports.
        {"variable-load points named, option off", 0, 2, 4, {5, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d;
        setPoints(d, 300, {{10, 90}, {20, -30}, {30, 45}, {40, 90}, {50, 10}});
        d.variableCount = static_cast<Integer>(c.variableCount);
        d.variableIndex1 = static_cast<Integer>(c.index1);
        d.variableIndex2 = static_cast<Integer>(c.index2);
        std::vector<int> order;
        for (const auto& a : sortedSectionAngles(d))
            order.push_back(a.point);
        EXPECT_EQ(order, c.order);

        // The arc numbers stand on the x axis of the section in the same order.
        std::vector<int> numbers;
        const double m = 100.0 / 6;
        for (const auto& op : drawn(d))
            if (op.kind == DrawOp::Text && op.y1 == 0 && op.x1 > 492) {
                numbers.push_back(std::stoi(op.text));
                EXPECT_NEAR(op.x1, 492 + numbers.size() * m, 1e-9);
            }
        EXPECT_EQ(numbers, c.order);
    }
}

TEST(Schema, ArcsAndArrowsOfTheSection)
{
    for (double a : {0.0, 45.0, 180.0, 250.0, 359.5}) {
        SCOPED_TRACE(a);
        ProjectData d;
        setPoints(d, 100, {{50, a}});
        const auto ops = drawn(d);
        const double q = 7 + 50;  // one point: M = 50
        const double rad = a * kPi / 180;

        // The arc starts with a chord from 0 to 15 degrees.
        std::size_t chord = 0;
        while (chord < ops.size() && !(ops[chord].kind == DrawOp::Line && near(ops[chord].x1, 492 + q) &&
                                       ops[chord].y1 == 0))
            ++chord;
        ASSERT_LT(chord, ops.size());
        EXPECT_NEAR(ops[chord].x2, 492 + q * std::cos(15 * kPi / 180), 1e-9);
        EXPECT_NEAR(ops[chord].y2, q * std::sin(15 * kPi / 180), 1e-9);

        // Then one joined line through the points of every degree on the circle,
        // upper half-plane up to 180, lower beyond, in the pen of the schema.
        std::vector<DrawOp> arc;
        for (std::size_t i = chord + 1; i < ops.size() && ops[i].kind == DrawOp::Line && ops[i].x1 != 492; ++i)
            arc.push_back(ops[i]);
        const std::size_t whole = static_cast<std::size_t>(a);
        const std::size_t expected = a < 180 ? whole + (whole != a) : 180 + (whole - 180) + (whole != a);
        EXPECT_EQ(arc.size(), expected);
        for (std::size_t i = 0; i < arc.size(); ++i) {
            EXPECT_EQ(arc[i].lineWidth, printerSchemaStyle().normalWidth);
            EXPECT_NEAR(std::hypot(arc[i].x2 - 492, arc[i].y2), q, 1e-6);
            if (i > 0) {
                EXPECT_EQ(arc[i].x1, arc[i - 1].x2);
                EXPECT_EQ(arc[i].y1, arc[i - 1].y2);
            }
            if (arc[i].x1 != arc[i].x2 || arc[i].y1 != arc[i].y2) {
                EXPECT_LE(std::hypot(arc[i].x2 - arc[i].x1, arc[i].y2 - arc[i].y1), q * kPi / 180 + 1e-9);
            }
            if (i < 180) {
                EXPECT_GE(arc[i].y2, 0);
            } else {
                EXPECT_LE(arc[i].y2, 0);
            }
        }
        if (!arc.empty()) {
            EXPECT_NEAR(arc.front().x1, 492 + q, 1e-9);
            EXPECT_NEAR(arc.back().x2, 492 + q * std::cos(rad), 1e-9);
            EXPECT_NEAR(arc.back().y2, q * std::sin(rad), 1e-5);
        }
        // No single points are left of the arc (the point of the z axis is not on it).
        for (const auto& op : opsOf(ops, DrawOp::Point))
            EXPECT_EQ(op.x1, 297);

        // Arrow from the centre to radius Q + 20, its head pointing outwards.
        const double tipX = 492 + (q + 20) * std::cos(rad), tipY = (q + 20) * std::sin(rad);
        std::size_t shaft = 0;
        while (shaft < ops.size() && !(ops[shaft].kind == DrawOp::Line && ops[shaft].x1 == 492 &&
                                       ops[shaft].y1 == 0 && near(ops[shaft].x2, tipX, 1e-9)))
            ++shaft;
        ASSERT_LT(shaft + 4, ops.size());
        EXPECT_NEAR(ops[shaft].y2, tipY, 1e-9);
        for (int h = 1; h <= 4; ++h) {
            const DrawOp& barb = ops[shaft + h];
            EXPECT_LE(std::hypot(barb.x2 - 492, barb.y2), q + 20 + 1e-9);
        }
        const double back = 12 * std::cos(18 * kPi / 180), side = 12 * std::sin(18 * kPi / 180);
        EXPECT_NEAR(std::hypot(ops[shaft + 1].x2 - 492, ops[shaft + 1].y2), std::hypot(q + 20 - back, side), 1e-9);
    }
}

TEST(Schema, AxesAndArrowheadDirections)
{
    ProjectData d;
    setPoints(d, 100, {{50, 45}, {60, 45}, {70, 45}, {80, 45}});
    const auto ops = drawn(d);
    // Dash-dot axes of the section: 21 dashes each, ending at 618 and at 126.
    int xDashes = 0, yDashes = 0;
    double xEnd = 0, yEnd = 0;
    for (const auto& op : ops) {
        if (op.kind != DrawOp::Line)
            continue;
        if (op.y1 == 0 && op.y2 == 0 && op.x1 >= 366 && op.x2 <= 618) {
            ++xDashes;
            xEnd = std::max(xEnd, op.x2);
        }
        if (op.x1 == 492 && op.x2 == 492) {
            ++yDashes;
            yEnd = std::max(yEnd, op.y2);
        }
    }
    EXPECT_EQ(xDashes, 21);
    EXPECT_EQ(yDashes, 21);
    EXPECT_NEAR(xEnd, 618, 1e-9);
    EXPECT_NEAR(yEnd, 126, 1e-9);

    // Arrowheads: the barbs of "pointing right" lie left of the tip, of "pointing up" below it.
    for (const auto& op : ops) {
        if (op.kind != DrawOp::Line)
            continue;
        if (op.x1 == 320 && op.y1 == 0) {
            EXPECT_LT(op.x2, 320);
        }
        if (near(op.x1, 618) && op.y1 == 0) {
            EXPECT_LT(op.x2, 618);
        }
        if (op.x1 == 25 && near(op.y1, 126)) {
            EXPECT_LT(op.y2, 126);
        }
    }
    // More than three points: arrows reach Q + 10 with heads of size 4.
    const double m = 100.0 / 5;
    bool found = false;
    for (const auto& op : ops)
        found |= op.kind == DrawOp::Line && op.x1 == 492 && op.y1 == 0 && near(op.x2, 492 + (7 + 4 * m + 10) * std::cos(kPi / 4));
    EXPECT_TRUE(found);
}

TEST(Schema, NothingToScaleIsAnError)
{
    ProjectData empty;
    EXPECT_THROW(drawn(empty), std::runtime_error);
    ProjectData flat;
    setPoints(flat, 0, {{0, 0}});
    EXPECT_THROW(drawn(flat), std::runtime_error);
}

TEST(Schema, ScreenCommand)
{
    struct Case {
        int widthPx;
        double frame, normal;
        Font font;
    };
    const Case cases[] = {
        {1000, 2, 1, {"Ms Sans Serif", 10, false}},
        {1280, 3, 2, {"Ms Sans Serif", 14, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widthPx);
        LixState st;
        st.page.st.screenWidthPx = c.widthPx;
        st.page.st.baseFontSize = 12;
        st.page.st.outputDevice = 2;
        setPoints(st.data, 100, {{20, 30}});
        sCommSi(st);
        sSchVid(st);
        EXPECT_FALSE(st.c("Command2").visible);  // the menu is hidden
        EXPECT_EQ(st.reportPage, 1);
        EXPECT_EQ(st.page.st.outputDevice, 1);
        const auto& ops = st.screen.ops();
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops.front().kind, DrawOp::Rect);  // the frame comes first
        EXPECT_EQ(ops.front().lineWidth, c.frame);
        EXPECT_EQ(ops.front().scale, (UserScale{-40, 248, 720, -496}));
        const DrawOp* z = findText(ops, "z");
        ASSERT_TRUE(z);
        EXPECT_EQ(z->font.name, c.font.name);
        EXPECT_EQ(z->font.size, c.font.size);
        EXPECT_EQ(z->font.bold, c.font.bold);
        EXPECT_EQ(ops[1].lineWidth, 5);  // shaft
        EXPECT_EQ(dimensionLine(ops, 1)->lineWidth, c.normal);
        EXPECT_TRUE(st.printer.pages().empty());
    }
}

TEST(Schema, PrintedSchemaSharesPageOneWithTheReportHeader)
{
    LixState st;
    setPoints(st.data, 100, {{20, 30}, {80, 120}});
    st.data.sigla = "Albero di prova";
    // A page left open by an earlier interrupted print is emptied.
    st.printer.page().printAt(0, 0, "stale");
    st.page.st.pageNumber = 0;
    sSchSt(st);
    EXPECT_EQ(st.page.st.outputDevice, 2);
    EXPECT_TRUE(st.printer.hasOpenPage());
    st.page.sPag();  // the printed report begins page 1 here
    st.printer.endPage();

    ASSERT_EQ(st.printer.pages().size(), 1u);
    const auto& ops = st.printer.pages()[0];
    EXPECT_FALSE(findText(ops, "stale"));
    const UserScale schema{-133, 14270.0 / 33, 890, -27310.0 / 33 - 14270.0 / 33};
    const UserScale text{-30, -10, 210, 297};
    ASSERT_EQ(ops.front().scale, schema);
    EXPECT_EQ(ops.front().kind, DrawOp::Line);  // no frame on paper: the shaft first
    EXPECT_EQ(ops.front().lineWidth, 10);
    EXPECT_TRUE(findText(ops, "pag. 1"));
    EXPECT_EQ(findText(ops, "pag. 1")->scale, text);
    EXPECT_EQ(findText(ops, "z")->font.name, "Arial");
    EXPECT_EQ(findText(ops, "z")->font.size, 11);
    EXPECT_EQ(opsOf(ops, DrawOp::Rect).size(), 0u);

    // The figure falls between the rules at 50 and 141 mm of the page text.
    auto pageY = [&](double y) { return -10 + (y - schema.top) / schema.height * 297; };
    for (const auto& op : ops)
        if (op.scale == schema) {
            EXPECT_GT(pageY(op.y1), 50);
            EXPECT_LT(pageY(op.y1), 141);
        }
}
