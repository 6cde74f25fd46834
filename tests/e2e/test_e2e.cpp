// Lix, LixDati and LixMod as a user runs them: real windows on an X display of
// their own, keys and clicks through xdotool, the data sets checked in the files they write.
#include "XSession.h"

#include "DataFile.h"
#include "Engine.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace lix::e2e {
namespace {

const QString kLixDatiWindow = QStringLiteral("LixDati  -  Input dati del programma Lix");
const QString kLixModWindow = QStringLiteral("LixMod  -  Modifiche di dati del programma Lix");

QString shotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(LIX_E2E_SHOTS_DIR));
    return QDir(QStringLiteral(LIX_E2E_SHOTS_DIR)).filePath(name);
}

// One step of a dialogue: a click on a control of the form, or a text typed
// into the focused box and accepted with Enter.
struct Step {
    enum Kind { Click, Enter, Replace, Key } kind;
    std::string control;  // Click
    QString text;         // Enter, Replace: the text; Key: the key
};
Step click(const std::string& control) { return {Step::Click, control, {}}; }
Step enter(const QString& text) { return {Step::Enter, {}, text}; }
// The box keeps a text of its own: select it and type over it.
Step replace(const QString& text) { return {Step::Replace, {}, text}; }
Step key(const QString& keysym) { return {Step::Key, {}, keysym}; }

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        x = std::make_unique<XSession>();
        ASSERT_TRUE(x->ok()) << x->error().toStdString();
    }

    // Starts Lix and waits until its title panel has given way to the menu.
    void startLix()
    {
        lix = x->start(QStringLiteral("Lix"));
        ASSERT_EQ(lix->state(), QProcess::Running) << lix->errorString().toStdString();
        lixWindow = x->waitForWindowOf(lix->processId());
        ASSERT_FALSE(lixWindow.isEmpty()) << "no Lix window";
        // The title panel is black to its edges; the menu stands on the window colour.
        ASSERT_TRUE(XSession::waitUntil(
            [&] {
                const QString c = x->pixel(5, 5);
                return !c.isEmpty() && c != QLatin1String("#000000");
            },
            20000))
            << "the title panel did not end";
    }

    void lixKey(const QString& keysym) { x->key(lixWindow, keysym); }
    void lixEnter(const QString& text) { x->enter(lixWindow, text); }

    // "I" in Lix until the child's window is there (keys are not taken while
    // the menu is still coming up).
    QString openChild(const QString& windowName, const QStringList& keys)
    {
        for (const QString& k : keys)
            lixKey(k);
        const QString w = x->waitForWindowNamed(windowName);
        return w;
    }

    void run(const QString& window, const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::Click: x->click(formControl(*x, s.control)); break;
            case Step::Enter: x->enter(window, s.text); break;
            case Step::Replace: x->replace(window, s.text); break;
            case Step::Key: x->key(window, s.text); break;
            }
        }
    }

    // The exchange file as the child left it (read as LixMod reads it, with its completeness item).
    ProjectData exchangeFile()
    {
        ProjectData d;
        const ReadResult r = readDataFile(x->path(QStringLiteral("WXY")).toStdString(), ReadMode::LixMod, d);
        EXPECT_TRUE(r.ok) << r.message;
        return d;
    }

    // Saves the data set of Lix with "S": the sigla as it stands, then the file name.
    void saveFromLix(const QString& name)
    {
        lixKey(QStringLiteral("s"));
        lixEnter(QString());  // sigla kept
        x->replace(lixWindow, name);  // the prompt offers the path of the last file
        ASSERT_TRUE(x->waitForFile(name)) << "Lix did not save " << name.toStdString();
    }

    // Opens a data file with "A" and its path prompt.
    void openInLix(const QString& example, const QString& name)
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(LIX_EXAMPLES_DIR "/") + example, x->path(name)));
        lixKey(QStringLiteral("a"));
        lixEnter(name);
    }

    ProjectData readSaved(const QString& name)
    {
        ProjectData d;
        const ReadResult r = readDataFile(x->path(name).toStdString(), ReadMode::MainDataFile, d);
        EXPECT_TRUE(r.ok) << name.toStdString() << ": " << r.message;
        return d;
    }

    void endLix()
    {
        lixKey(QStringLiteral("Escape"));
        EXPECT_TRUE(lix->waitForFinished(10000)) << "Lix did not end on Esc";
    }

    std::unique_ptr<XSession> x;
    QProcess* lix = nullptr;
    QString lixWindow;
};

// General data of a shaft with two or three loading points.
std::vector<Step> generalData(int points)
{
    return {enter(QString::number(points)), enter("300"), enter("1450"), enter("-250")};
}

// A helical gear at k = 60 and a bevel gear at k = 200, torques in balance.
std::vector<Step> helicalAndBevel()
{
    return {
        click("Command1"), enter("60"), enter("90"), enter("-120,5"), enter("80"), enter("20,5"), enter("15"),
        click("Command18"),
        click("Command2"), enter("200"), enter("270"), enter("120,5"), enter("150"), enter("20"), enter("-30"),
        enter("60"),
    };
}

void append(std::vector<Step>& a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
}

// The loading points typed by helicalAndBevel, as the data set must hold them.
void expectHelicalAndBevel(const ProjectData& d)
{
    EXPECT_EQ(d.span, 300);
    EXPECT_EQ(d.speed, 1450);
    EXPECT_EQ(d.coaxialLoad, -250);
    EXPECT_EQ(d.loadKind[1], LoadCylindricalGear);
    EXPECT_EQ(d.loadKind[2], LoadBevelGear);
    struct Slot {
        int point, param;
        double value;
    };
    const std::vector<Slot> table = {
        {1, 1, 60}, {1, 2, 90}, {1, 3, -120.5}, {1, 4, 80}, {1, 5, 20.5}, {1, 6, 15}, {1, 7, 0},
        {2, 1, 200}, {2, 2, 270}, {2, 3, 120.5}, {2, 4, 150}, {2, 5, 20}, {2, 6, -30}, {2, 7, 60},
    };
    for (const Slot& s : table)
        EXPECT_EQ(d.param(s.point, s.param), s.value) << "point " << s.point << " parameter " << s.param;
}

TEST_F(EndToEnd, NewDataSetTypedIntoLixDatiComesBackToLix)
{
    startLix();
    const QString form = openChild(kLixDatiWindow, {QStringLiteral("I")});
    ASSERT_FALSE(form.isEmpty()) << "LixDati did not open";
    // Lix handed over an empty data set.
    ProjectData handed = exchangeFile();
    EXPECT_EQ(handed.loadCount, 0);
    EXPECT_EQ(handed.dataComplete, 0);

    std::vector<Step> steps = generalData(2);
    append(steps, helicalAndBevel());
    run(form, steps);
    x->screenshot(shotPath(QStringLiteral("lixdati-loads.png")));

    // Enter in Lix while LixDati is still open must take nothing back: taken,
    // it would read Lix's own file and leave LixDati's for nobody.
    lixKey(QStringLiteral("Return"));

    // Plain bearings, no sections, a sigla: LixDati writes the exchange file and ends.
    run(form, {click("Command18"), click("Command11"), click("Command18"), enter(QString()), enter("Prova e2e")});
    ASSERT_TRUE(x->waitForWindowGone(form)) << "LixDati did not end after the sigla";
    const ProjectData d = exchangeFile();
    EXPECT_EQ(d.loadCount, 2);
    expectHelicalAndBevel(d);
    EXPECT_EQ(d.arrangement, ArrangementPlain);
    EXPECT_EQ(d.sectionCount, 0);
    EXPECT_EQ(d.sigla, "Prova e2e");
    EXPECT_EQ(d.dataComplete, 1);
    EXPECT_EQ(d.geometryDone, 1);
    EXPECT_EQ(d.loadsDone, 1);
    EXPECT_EQ(d.bearingsDone, 1);

    // Enter in Lix: the data set comes back and the exchange file goes.
    lixKey(QStringLiteral("Return"));
    EXPECT_TRUE(x->waitForNoFile(QStringLiteral("WXY"))) << "Lix did not take the data set back";
    saveFromLix(QStringLiteral("ritorno.lix"));
    ProjectData saved;
    ASSERT_TRUE(readDataFile(x->path(QStringLiteral("ritorno.lix")).toStdString(), ReadMode::MainDataFile, saved).ok);
    expectHelicalAndBevel(saved);
    EXPECT_EQ(saved.sigla, "Prova e2e");
    endLix();
}

// A stray "a" in LixDati's key catcher reads the exchange file again: LixDati
// starts over on its first screen, and the entry typed from there comes back
// to Lix whole.
TEST_F(EndToEnd, KeyAInLixDatiStartsTheEntryOver)
{
    startLix();
    const QString form = openChild(kLixDatiWindow, {QStringLiteral("I")});
    ASSERT_FALSE(form.isEmpty()) << "LixDati did not open";
    // Three points announced; at the kind choice of point 1 the key catcher has the focus.
    run(form, generalData(3));
    run(form, {key(QStringLiteral("a"))});
    x->screenshot(shotPath(QStringLiteral("lixdati-read-again.png")));

    std::vector<Step> steps = generalData(2);
    append(steps, helicalAndBevel());
    append(steps, {click("Command18"), click("Command11"), click("Command18"), enter(QString()), enter("Di nuovo")});
    run(form, steps);
    ASSERT_TRUE(x->waitForWindowGone(form)) << "LixDati did not end after the sigla";
    const ProjectData d = exchangeFile();
    EXPECT_EQ(d.loadCount, 2);
    expectHelicalAndBevel(d);
    EXPECT_EQ(d.sigla, "Di nuovo");
    EXPECT_EQ(d.dataComplete, 1);

    lixKey(QStringLiteral("Return"));
    EXPECT_TRUE(x->waitForNoFile(QStringLiteral("WXY"))) << "Lix did not take the data set back";
    saveFromLix(QStringLiteral("di_nuovo.lix"));
    expectHelicalAndBevel(readSaved(QStringLiteral("di_nuovo.lix")));
    endLix();
}

// Compares a saved data file with its golden file: every item as written,
// except the force components the calculation resolved from the gears, whose
// last digits follow the floating-point library. A difference leaves the file
// beside the test output for a look.
void expectGolden(const QString& saved, const QString& golden)
{
    const QString goldenPath = QStringLiteral(LIX_E2E_GOLDEN_DIR "/") + golden;
    ProjectData got;
    ProjectData want;
    const ReadResult rg = readDataFile(saved.toStdString(), ReadMode::MainDataFile, got);
    const ReadResult rw = readDataFile(goldenPath.toStdString(), ReadMode::MainDataFile, want);
    ASSERT_TRUE(rg.ok) << rg.message;
    ASSERT_TRUE(rw.ok) << rw.message;
    bool same = true;
    for (int n = 1; n <= 42; ++n) {
        const double tolerance = 1e-9 * std::max(1.0, std::fabs(want.loadComp[n]));
        same = same && std::fabs(got.loadComp[n] - want.loadComp[n]) <= tolerance;
        EXPECT_NEAR(got.loadComp[n], want.loadComp[n], tolerance) << "load component " << n;
    }
    got.loadComp = want.loadComp;
    std::string a;
    std::string b;
    ASSERT_TRUE(formatDataText(got, 0, a).ok);
    ASSERT_TRUE(formatDataText(want, 0, b).ok);
    same = same && a == b;
    EXPECT_EQ(a, b);
    if (!same) {
        QFile::remove(shotPath(golden));
        QFile::copy(saved, shotPath(golden));
        ADD_FAILURE() << "the saved file differs from " << golden.toStdString() << "; it is in "
                      << shotPath(golden).toStdString();
    }
}

TEST_F(EndToEnd, WholeDataSetFromLixDatiIsReportedAndSavedByLix)
{
    startLix();
    const QString form = openChild(kLixDatiWindow, {QStringLiteral("I")});
    ASSERT_FALSE(form.isEmpty()) << "LixDati did not open";

    std::vector<Step> steps = generalData(3);
    append(steps, helicalAndBevel());
    append(steps, {
        click("Command18"),
        // A generic load with an axial component at dKa = 100.
        click("Command5"), enter("250"), enter("0"), enter("1500"), enter("0"), enter("300"), enter("100"),
        click("Command18"),
        // Tapered roller bearings in O: S, then T of the same type by force.
        click("Command6"), enter("30207"), click("Command17"),
        enter("54200"), enter("0,5"), enter("0,4"), enter("1,6"), enter("35"), enter("13,5"),
        click("Command18"),
        enter("30208"), enter("63000"), enter("0,5"), enter("0,4"), enter("1,6"), enter("40"), enter("-14"),
    });
    run(form, steps);
    x->screenshot(shotPath(QStringLiteral("lixdati-bearing-t.png")));
    run(form, {click("Command18"), enter("2,60,200")});
    x->screenshot(shotPath(QStringLiteral("lixdati-sections.png")));
    run(form, {click("Command18"), enter("Albero e2e")});
    ASSERT_TRUE(x->waitForWindowGone(form)) << "LixDati did not end after the sigla";

    // Back in Lix: Enter, a page of the report, the menu again by a click on
    // the surface, then "Salva file" by its button.
    lixKey(QStringLiteral("Return"));
    ASSERT_TRUE(x->waitForNoFile(QStringLiteral("WXY"))) << "Lix did not take the data set back";
    lixKey(QStringLiteral("v"));
    x->screenshot(shotPath(QStringLiteral("lix-report.png")));
    x->click(QPoint(x->width() / 2, x->height() * 9 / 10));
    x->click(lixButton(*x, 9));
    lixEnter(QString());
    x->replace(lixWindow, QStringLiteral("albero.lix"));
    ASSERT_TRUE(x->waitForFile(QStringLiteral("albero.lix")));

    const ProjectData d = readSaved(QStringLiteral("albero.lix"));
    expectHelicalAndBevel(d);
    EXPECT_EQ(d.loadKind[3], LoadGeneric);
    EXPECT_EQ(d.comp(3, 1), 1500);
    EXPECT_EQ(d.comp(3, 3), 300);
    EXPECT_EQ(d.param(3, 4), 100);
    EXPECT_EQ(d.arrangement, ArrangementO);
    EXPECT_EQ(d.bearingKindS, BearingTaperedRoller);
    EXPECT_EQ(d.bearingKindT, BearingTaperedRoller);
    EXPECT_EQ(d.obliqueBearings, 1);
    EXPECT_EQ(d.bearingName[1], "30207");
    EXPECT_EQ(d.bearingName[2], "30208");
    EXPECT_EQ(d.bearing(1, 2), 54200);
    EXPECT_EQ(d.bearing(2, 6), 14);  // c stored positive
    EXPECT_EQ(d.sectionCount, 2);
    EXPECT_EQ(d.sectionZ[9], 60);
    EXPECT_EQ(d.sectionZ[10], 200);
    EXPECT_EQ(d.sigla, "Albero e2e");
    expectGolden(x->path(QStringLiteral("albero.lix")), QStringLiteral("gears_tapered_O.lix"));
    endLix();
}

// Lives of both methods, as Lix computes them for its report.
std::vector<double> lives(ProjectData d)
{
    CalcResults r;
    sCalcGen(d, r);
    return {r.slot(LhS), r.slot(LhT), r.slot(LhS, kCentresBlock), r.slot(LhT, kCentresBlock)};
}

TEST_F(EndToEnd, SensesOfRotationInvertedInLixMod)
{
    startLix();
    // A spur gear alone: turned the other way round its bearings carry the same loads.
    openInLix(QStringLiteral("older_format.lix"), QStringLiteral("ruota.lix"));
    const QString form = openChild(kLixModWindow, {QStringLiteral("I"), QStringLiteral("1")});
    ASSERT_FALSE(form.isEmpty()) << "LixMod did not open";
    x->screenshot(shotPath(QStringLiteral("lixmod-overview.png")));
    run(form, {click("Command27")});
    x->screenshot(shotPath(QStringLiteral("lixmod-inversion.png")));
    run(form, {key("x"), click("Command18"), enter(QString())});
    ASSERT_TRUE(x->waitForWindowGone(form)) << "LixMod did not end after the sigla";

    lixKey(QStringLiteral("Return"));
    ASSERT_TRUE(x->waitForNoFile(QStringLiteral("WXY"))) << "Lix did not take the data set back";
    saveFromLix(QStringLiteral("invertito.lix"));

    const ProjectData before = readSaved(QStringLiteral("ruota.lix"));
    const ProjectData after = readSaved(QStringLiteral("invertito.lix"));
    ASSERT_EQ(after.loadCount, before.loadCount);
    int torques = 0;
    for (int i = 1; i <= before.loadCount; ++i) {
        EXPECT_EQ(after.param(i, 3), -before.param(i, 3)) << "point " << i;
        torques += before.param(i, 3) != 0;
    }
    EXPECT_GT(torques, 0);
    EXPECT_EQ(after.sigla, before.sigla);
    EXPECT_EQ(after.span, before.span);
    EXPECT_EQ(after.bearingData[3], before.bearingData[3]);
    const std::vector<double> l0 = lives(before);
    const std::vector<double> l1 = lives(after);
    ASSERT_EQ(l0.size(), l1.size());
    EXPECT_GT(l0[0], 0);
    EXPECT_GT(l0[1], 0);
    for (std::size_t k = 0; k < l0.size(); ++k)
        EXPECT_NEAR(l1[k], l0[k], 1e-9 * l0[k]) << "life " << k;
    endLix();
}

// "1" in Lix after LixMod has written its file and ended, instead of Enter:
// what LixMod wrote is taken back first, and LixMod opens again on it.
TEST_F(EndToEnd, ChoiceOneAfterTheChildWroteItsFileKeepsWhatWasEntered)
{
    startLix();
    openInLix(QStringLiteral("older_format.lix"), QStringLiteral("ruota.lix"));
    const QString form = openChild(kLixModWindow, {QStringLiteral("I"), QStringLiteral("1")});
    ASSERT_FALSE(form.isEmpty()) << "LixMod did not open";
    run(form, {click("Command27"), key("x"), click("Command18"), enter(QString())});
    ASSERT_TRUE(x->waitForWindowGone(form)) << "LixMod did not end after the sigla";

    lixKey(QStringLiteral("1"));
    const QString again = x->waitForWindowNamed(kLixModWindow);
    ASSERT_FALSE(again.isEmpty()) << "LixMod did not open again";
    // The file handed to the second LixMod holds the inverted torques.
    const ProjectData before = readSaved(QStringLiteral("ruota.lix"));
    const ProjectData handed = exchangeFile();
    ASSERT_EQ(handed.loadCount, before.loadCount);
    int torques = 0;
    for (int i = 1; i <= before.loadCount; ++i) {
        EXPECT_EQ(handed.param(i, 3), -before.param(i, 3)) << "point " << i;
        torques += before.param(i, 3) != 0;
    }
    EXPECT_GT(torques, 0);
    EXPECT_EQ(handed.dataComplete, 1);

    // Left with Esc, the second LixMod gives back what it was given.
    x->key(again, QStringLiteral("Escape"));
    ASSERT_TRUE(x->waitForWindowGone(again)) << "LixMod did not end on Esc";
    lixKey(QStringLiteral("Return"));
    ASSERT_TRUE(x->waitForNoFile(QStringLiteral("WXY"))) << "Lix did not take the data set back";
    saveFromLix(QStringLiteral("invertito.lix"));
    const ProjectData after = readSaved(QStringLiteral("invertito.lix"));
    for (int i = 1; i <= before.loadCount; ++i)
        EXPECT_EQ(after.param(i, 3), -before.param(i, 3)) << "point " << i;
    endLix();
}

// Lix FILE opens the file at start; the title names it, and every window shows the program icon.
TEST_F(EndToEnd, LixOpensTheFileNamedOnItsCommandLine)
{
    const QString example = QStringLiteral(LIX_EXAMPLES_DIR "/plain_bearings.lix");
    lix = x->start(QStringLiteral("Lix"), {example});
    ASSERT_EQ(lix->state(), QProcess::Running) << lix->errorString().toStdString();
    lixWindow = x->waitForWindowOf(lix->processId());
    ASSERT_FALSE(lixWindow.isEmpty()) << "no Lix window";
    const auto property = [&](const QString& window, const QString& name) {
        return x->run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name}).trimmed();
    };
    ASSERT_TRUE(XSession::waitUntil([&] {
        return property(lixWindow, QStringLiteral("_NET_WM_NAME")).endsWith(QStringLiteral("\"Lix - plain_bearings.lix\""));
    })) << property(lixWindow, QStringLiteral("_NET_WM_NAME")).toStdString();
    const auto hasIcon = [&](const QString& window) {
        return property(window, QStringLiteral("_NET_WM_ICON")).contains(QStringLiteral("Icon ("));
    };
    EXPECT_TRUE(hasIcon(lixWindow)) << property(lixWindow, QStringLiteral("_NET_WM_ICON")).left(200).toStdString();
    x->screenshot(shotPath(QStringLiteral("lix-start-file.png")));

    // The data set is the file's: saved again, it is the same data set.
    saveFromLix(QStringLiteral("copia.lix"));
    std::string a, b;
    ASSERT_TRUE(formatDataText(readSaved(QStringLiteral("copia.lix")), 0, a).ok);
    ProjectData original;
    ASSERT_TRUE(readDataFile(example.toStdString(), ReadMode::MainDataFile, original).ok);
    ASSERT_TRUE(formatDataText(original, 0, b).ok);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(XSession::waitUntil([&] {
        return property(lixWindow, QStringLiteral("_NET_WM_NAME")).endsWith(QStringLiteral("\"Lix - copia.lix\""));
    }));

    // The child keeps its caption and shows the same icon.
    const QString form = openChild(kLixModWindow, {QStringLiteral("I"), QStringLiteral("1")});
    ASSERT_FALSE(form.isEmpty()) << "LixMod did not open";
    EXPECT_TRUE(property(form, QStringLiteral("_NET_WM_NAME")).contains(QStringLiteral("LixMod  -  Modifiche")));
    EXPECT_TRUE(hasIcon(form));
    x->key(form, QStringLiteral("Escape"));
    ASSERT_TRUE(x->waitForWindowGone(form));
    lixKey(QStringLiteral("Return"));
    endLix();
}

TEST_F(EndToEnd, SpanChangedInLixModWalksTheAbscissaCheck)
{
    startLix();
    openInLix(QStringLiteral("helical_bevel_tapered_O.lix"), QStringLiteral("riduttore.lix"));
    const QString form = openChild(kLixModWindow, {QStringLiteral("I"), QStringLiteral("1")});
    ASSERT_FALSE(form.isEmpty()) << "LixMod did not open";
    run(form, {
        // General data: the span from 180 to 200, speed and coaxial load as they are.
        click("Command21"), click("Text22"), replace("200"), enter(QString()), enter(QString()),
        click("Command18"),
    });
    x->screenshot(shotPath(QStringLiteral("lixmod-abscissa-check.png")));
    run(form, {
        // k of point 1 confirmed, k of point 2 moved; then the sections as they are.
        enter(QString()), replace("150"), enter(QString()), click("Command18"),
        // Back on the overview: confirmed, the sigla kept.
        click("Command18"), enter(QString()),
    });
    ASSERT_TRUE(x->waitForWindowGone(form)) << "LixMod did not end after the sigla";

    lixKey(QStringLiteral("Return"));
    ASSERT_TRUE(x->waitForNoFile(QStringLiteral("WXY"))) << "Lix did not take the data set back";
    saveFromLix(QStringLiteral("campata.lix"));
    const ProjectData before = readSaved(QStringLiteral("riduttore.lix"));
    ProjectData after = readSaved(QStringLiteral("campata.lix"));
    EXPECT_EQ(after.span, 200);
    EXPECT_EQ(after.param(1, 1), before.param(1, 1));
    EXPECT_EQ(after.param(2, 1), 150);
    EXPECT_EQ(after.sectionCount, before.sectionCount);
    // Nothing else changed, but for what Lix adds on the way: the force
    // components resolved by the calculation after the return. The tapered
    // rollers keep the clearance class they were read with.
    after.span = before.span;
    after.param(2, 1) = before.param(2, 1);
    after.loadComp = before.loadComp;
    EXPECT_EQ(after.clearanceS, before.clearanceS);
    EXPECT_EQ(after.clearanceT, before.clearanceT);
    std::string a, b;
    ASSERT_TRUE(formatDataText(before, 0, a).ok);
    ASSERT_TRUE(formatDataText(after, 0, b).ok);
    EXPECT_EQ(a, b);
    endLix();
}

} // namespace
} // namespace lix::e2e
