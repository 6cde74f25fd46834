// Lix, LixDati and LixMod as a user runs them: real windows on an X display of
// their own, keys and clicks through xdotool, the data sets checked in the files they write.
#include "XSession.h"

#include "DataFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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

[[maybe_unused]] QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One step of a dialogue: a click on a control of the form, or a text typed
// into the focused box and accepted with Enter.
struct Step {
    enum Kind { Click, Enter } kind;
    std::string control;  // Click
    QString text;         // Enter
};
Step click(const std::string& control) { return {Step::Click, control, {}}; }
Step enter(const QString& text) { return {Step::Enter, {}, text}; }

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
            if (s.kind == Step::Click)
                x->click(formControl(*x, s.control));
            else
                x->enter(window, s.text);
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
        lixEnter(name);
        ASSERT_TRUE(x->waitForFile(name)) << "Lix did not save " << name.toStdString();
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

} // namespace
} // namespace lix::e2e
