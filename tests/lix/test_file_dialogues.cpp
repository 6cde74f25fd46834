// The open and save dialogues with real files in a temporary working directory.
#include "WindowFixture.h"

#include "DataFile.h"
#include "Report.h"

#include <QFile>
#include <QFontMetricsF>

namespace lix {
namespace {

// Reads the whole file at path; a file that cannot be opened gives an empty array, so two missing
// files compare equal.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small fixed-load data set.
ProjectData sample()
{
    // The comma in the sigla is expected back whole after an open, so the file must keep it inside
    // one field.
    ProjectData d;
    d.loadCount = 1;
    d.arrangement = ArrangementO;
    d.span = 120;
    d.speed = 1450;
    d.coaxialLoad = -250.5;
    d.clearanceS = 2;
    d.clearanceT = 3;
    d.loadParam[1] = 60;
    d.loadComp[1] = 1500;
    d.loadComp[7] = 200;
    d.bearingData[3] = 25500;
    d.bearingData[4] = 19000;
    d.bearingData[15] = 13200;
    d.bearingData[16] = 10000;
    d.bearingKindS = 1;
    d.bearingKindT = 1;
    d.bearingName[1] = "6306";
    d.bearingName[2] = "6206";
    d.sigla = "Albero, prova 1";
    // The text is derived from the same arrangement constant set two lines above, so the two
    // fields cannot disagree.
    d.arrangementText = arrangementTextOf(ArrangementO);
    return d;
}

// Each test starts with albero.dat, holding the sample, in its temporary working directory, and
// the window already running, so paths can be given relative to that directory.
class FileDialogues : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ProjectData d = sample();
        // The file must exist before start(); ASSERT ends the test at once if writing fails, since
        // every open below depends on it.
        ASSERT_TRUE(saveMainDataFile("albero.dat", d).ok);
        start();
    }

    // The open dialogue: the key brings up text box 81, the path is typed there, and Enter on that
    // box confirms it.
    void open(const QString& path)
    {
        key('a');
        type(81, path);
        enter(81);
    }
    // The save dialogue asks twice and in this order: the sigla in box 82, confirmed before box 83
    // takes the path.
    void save(const QString& sigla, const QString& path)
    {
        key('s');
        type(82, sigla);
        enter(82);
        type(83, path);
        enter(83);
    }
    // Returns the single text on screen; any other count gives a marker such as "<3 texts>", so a
    // failed comparison shows how many texts there were.
    std::string message() const
    {
        const auto t = screenTexts();
        return t.size() == 1 ? t.front() : "<" + std::to_string(t.size()) + " texts>";
    }
};

// After a good open the prompt goes, one message stands at y 50, the data set is complete, the
// output commands 3, 4, 5 and 9 are enabled and focus returns to box 88.
TEST_F(FileDialogues, OpenReadsTheFileAndEnablesTheOutputCommands)
{
    key('a');
    // The command code during the open prompt, distinct from the 83 seen during save.
    EXPECT_EQ(st().commandCode, 65);
    record("open prompt", labelText({81}));
    EXPECT_TRUE(w->text(81)->isVisible());
    EXPECT_EQ(focused(), w->text(81));
    type(81, "albero.dat");
    enter(81);
    record("opened", surfaceText());
    ASSERT_EQ(screenTexts().size(), 1u);
    EXPECT_DOUBLE_EQ(screenText(message())->y1, 50);
    EXPECT_EQ(st().data.dataComplete, 1);
    EXPECT_EQ(st().data.sigla, "Albero, prova 1");
    EXPECT_EQ(st().data.span, 120);
    EXPECT_EQ(st().filePath, "albero.dat");
    EXPECT_EQ(st().fileStep, 0);
    // The caption of command 1 is the fixed-load one, following the option read from the file.
    EXPECT_EQ(w->command(1)->text(), "solo &Carichi fissi");
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(w->text(81)->isVisible());
    for (int n : {3, 4, 5, 9})
        EXPECT_TRUE(w->command(n)->isEnabled());
    EXPECT_EQ(focused(), w->text(88));
    // The screens recorded above are compared with the golden file of that name.
    expectScreens("file_open.txt");
}

// Each bad name gives the same message and leaves an empty data set, with the output command 4
// disabled.
TEST_F(FileDialogues, OpenWithABadNameEmptiesTheDataSet)
{
    // An empty WXY made beforehand; by the end of the opens it must be gone.
    QFile("WXY").open(QIODevice::WriteOnly);
    open("albero.dat");
    QFile bad("rotto.dat");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("1,2,3\r\nciao\r\n");
    bad.close();
    // A missing file, a file whose contents do not parse, and a path through a directory that does
    // not exist.
    for (const QString& path : {QString("manca.dat"), QString("rotto.dat"), QString("sub\\albero.dat")}) {
        // Set to 1 before each open so that finding 0 afterwards proves the failed read cleared
        // it.
        st().data.variableCount = 1;
        open(path);
        EXPECT_EQ(message(), "   Nome file errato !") << path.toStdString();
        EXPECT_EQ(st().data.dataComplete, 0);
        EXPECT_EQ(st().data.sigla, "");
        EXPECT_EQ(st().data.variableCount, 0);
        EXPECT_TRUE(menuShown());
        EXPECT_FALSE(w->command(4)->isEnabled());
    }
    EXPECT_FALSE(QFile::exists("WXY"));

    // With the variable-load option on, the failed read turns it off and the
    // caption follows, so that the next toggle turns it on again visibly.
    key('c');
    // ASSERT makes sure the toggle took effect, else the reset checked below would prove nothing.
    ASSERT_EQ(st().data.variableCount, 1);
    ASSERT_EQ(w->command(1)->text().toStdString(), "&Car. fissi e variabili");
    open("manca.dat");
    EXPECT_EQ(st().data.variableCount, 0);
    EXPECT_EQ(w->command(1)->text().toStdString(), "solo &Carichi fissi");
    // Command 6 is hidden again once the option is off.
    EXPECT_FALSE(w->command(6)->isVisible());
    key('c');
    EXPECT_EQ(st().data.variableCount, 1);
    EXPECT_EQ(w->command(1)->text().toStdString(), "&Car. fissi e variabili");
}

// The same copy is reached with backslashes, with slashes and by an absolute path; each must read
// as complete.
TEST_F(FileDialogues, BackslashesAndSlashesAreDirectorySeparators)
{
    QDir().mkpath("prove/sub");
    QFile::copy("albero.dat", "prove/sub/a.dat");
    open("prove\\sub\\a.dat");
    EXPECT_EQ(st().data.dataComplete, 1);
    open("prove/sub/a.dat");
    EXPECT_EQ(st().data.dataComplete, 1);
    open(QDir::current().absoluteFilePath("prove/sub/a.dat"));
    EXPECT_EQ(st().data.dataComplete, 1);
}

// An empty answer after a good open returns to the menu with the data set marked incomplete,
// though its sigla stays.
TEST_F(FileDialogues, EmptyOpenAnswerAndClickInThePathBox)
{
    open("albero.dat");
    key('a');
    // A click in the box leaves it empty rather than refilling it with the last path.
    QTest::mouseClick(w->text(81), Qt::LeftButton);
    record("path box clicked", labelText({81}));
    EXPECT_TRUE(w->text(81)->text().isEmpty());
    enter(81);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(st().data.dataComplete, 0);
    EXPECT_EQ(st().data.sigla, "Albero, prova 1");  // kept, but the outputs are off
    EXPECT_FALSE(w->command(3)->isEnabled());
    expectScreens("file_open_empty_answer.txt");
}

// Saving what was just opened writes a file byte for byte equal to the one read, both to a new
// path and over the file itself.
TEST_F(FileDialogues, SaveAfterOpenIsByteIdenticalAndProposesThePath)
{
    QDir().mkpath("out");
    open("albero.dat");
    key('s');
    // The save dialogue runs under code 83 from its first prompt.
    EXPECT_EQ(st().commandCode, 83);
    record("sigla prompt", labelText({82}));
    // The sigla prompt is filled with the current sigla, so Enter alone keeps it.
    EXPECT_EQ(w->text(82)->text(), "Albero, prova 1");
    EXPECT_EQ(focused(), w->text(82));
    enter(82);
    record("path prompt", labelText({82, 83}));
    // The path prompt proposes the path last opened.
    EXPECT_EQ(w->text(83)->text(), "albero.dat");
    EXPECT_TRUE(w->label(82)->isVisible());
    EXPECT_EQ(focused(), w->text(83));
    // A backslash here writes into the out directory made above, as the comparison of contents
    // shows.
    type(83, "out\\copia.dat");
    enter(83);
    record("saved", surfaceText());
    ASSERT_EQ(screenTexts().size(), 1u);
    EXPECT_DOUBLE_EQ(screenText(message())->y1, 50);
    EXPECT_EQ(contents("out/copia.dat"), contents("albero.dat"));
    EXPECT_EQ(st().fileStep, 0);
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(w->text(83)->isVisible());

    // Over the original file itself.
    save("Albero, prova 1", "albero.dat");
    // Saving over the source still leaves the two files equal, so the save wrote the same bytes
    // back.
    record("saved over the original", surfaceText());
    EXPECT_EQ(contents("out/copia.dat"), contents("albero.dat"));
    expectScreens("file_save.txt");
}

// With no data loaded the sigla prompt opens at file step 1.
TEST_F(FileDialogues, SiglaPrompts)
{
    key('s');
    record("sigla prompt, no data", labelText({82}));
    EXPECT_EQ(st().fileStep, 1);
    // A sigla with double quotes is refused: the box is emptied and the path box stays hidden.
    type(82, "con \"virgolette\"");
    enter(82);
    record("sigla with quotes", labelText({82}));
    EXPECT_TRUE(w->text(82)->text().isEmpty());
    EXPECT_FALSE(w->text(83)->isVisible());
    // Text typed after the refusal is cleared by a click in the box.
    QTest::keyClicks(w->text(82), "x");
    QTest::mouseClick(w->text(82), Qt::LeftButton);
    EXPECT_TRUE(w->text(82)->text().isEmpty());
    enter(82);  // an empty sigla is stored empty
    EXPECT_EQ(st().data.sigla, "");
    // With no file read or written yet, the path box is proposed empty.
    record("path prompt, no file yet", labelText({83}));
    EXPECT_TRUE(w->text(83)->text().isEmpty());
    expectScreens("file_sigla_prompts.txt");
}

// A caption reads whole at every screen width: wrapped at its blanks and, when
// it still does not fit its label, painted in a smaller size of its font.
TEST_F(FileDialogues, PromptCaptionsReadWholeAtEveryScreenWidth)
{
    struct Screen { int w, h; };
    // Three screen sizes; SCOPED_TRACE tags any failure with the width.
    for (const Screen sc : {Screen{1000, 750}, Screen{1280, 1024}, Screen{1920, 1080}}) {
        SCOPED_TRACE(sc.w);
        // The window is started at that width, resized, and events processed so the layout is
        // settled before measuring.
        start(sc.w);
        w->resize(sc.w, sc.h);
        QCoreApplication::processEvents();
        open("albero.dat");
        key('s');
        enter(82);
        // A suffix over the limit keeps the dialogue open with a message in label 83, giving a
        // long caption to measure.
        type(83, "albero.data");
        enter(83);
        // Label 84 gets a long caption in the state; mirror() carries it into the widgets.
        st().c("Label84").caption = kLifeTooHighCaption;
        w->mirror();
        for (int n : {83, 84}) {
            const QLabel* l = w->label(n);
            const QRect room = promptCaptionRoom(*l, w->text(n));
            // The room for the caption ends above the top of its text box, so the two never
            // overlap.
            EXPECT_LE(room.bottom() + l->y(), w->text(n)->y());
            const QFont f = promptCaptionFont(l->font(), l->text(), room.size());
            // The caption is measured wrapped at blanks in the chosen font and must fit the room
            // both ways.
            const QRectF used = QFontMetricsF(f).boundingRect(QRectF(room), Qt::AlignLeft | Qt::TextWordWrap, l->text());
            EXPECT_LE(used.width(), room.width()) << n;
            EXPECT_LE(used.height(), room.height()) << n;
            // The shrunk font stays at least three quarters of the label's own size.
            EXPECT_GE(f.pointSizeF(), 0.75 * l->font().pointSizeF()) << n;  // still a size to read
        }
    }
    // Wrapping alone is not always enough: then the caption gets smaller.
    const QFont base = w->label(83)->font();
    // Three times the caption cannot fit by wrapping alone, so the chosen font must be smaller
    // than the base one.
    const QString caption = w->label(83)->text().repeated(3);
    const QSize room = promptCaptionRoom(*w->label(83), w->text(83)).size();
    const QFont f = promptCaptionFont(base, caption, room);
    EXPECT_LT(f.pointSizeF(), base.pointSizeF());
    EXPECT_LE(QFontMetricsF(f).boundingRect(QRectF(QPointF(), QSizeF(room)), Qt::AlignLeft | Qt::TextWordWrap, caption)
                  .height(),
              room.height());
}

// Each path refused keeps the dialogue open with its message under the prompt.
TEST_F(FileDialogues, PathCheckMessages)
{
    open("albero.dat");
    key('s');
    enter(82);
    // The suffix after the last dot is too long here, so the path is refused.
    type(83, "C:\\dir\\sub\\albero.data");
    enter(83);
    record("suffix too long", labelText({83}));
    const QString suffixTooLong = w->label(83)->text();
    // A second Enter with the same path leaves the message and the path as they are, the message
    // not repeated.
    enter(83);  // the message already stands at the end: not again
    EXPECT_EQ(w->label(83)->text(), suffixTooLong);
    EXPECT_EQ(w->text(83)->text(), "C:\\dir\\sub\\albero.data");
    EXPECT_TRUE(w->text(83)->isVisible());

    // A 31-character name is recorded as too long; the next path is over both limits.
    type(83, QString(31, 'n') + ".dat");
    enter(83);
    record("name too long", labelText({83}));
    type(83, QString(31, 'n') + ".dati");
    enter(83);
    record("name and suffix too long", labelText({83}));

    // Quotes in a path empty the box, and a click afterwards does not bring typed text back.
    type(83, "per \"caso\".dat");
    enter(83);
    record("path with quotes", labelText({83}));
    EXPECT_TRUE(w->text(83)->text().isEmpty());
    QTest::keyClicks(w->text(83), "abc");
    QTest::mouseClick(w->text(83), Qt::LeftButton);
    EXPECT_TRUE(w->text(83)->text().isEmpty());

    // Name and suffix within limits, with a drive prefix: written where typed.
    QDir().mkpath("C:/dir/sub");
    // Several dots are allowed: the name and suffix are within limits, so the file is written into
    // the directories the drive prefix names.
    type(83, "C:\\dir\\sub\\a.b.c");
    enter(83);
    record("saved", surfaceText());
    EXPECT_EQ(contents("C:/dir/sub/a.b.c"), contents("albero.dat"));
    // Only albero.dat sits in the working directory: no file named after the whole typed path was
    // written there.
    EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"albero.dat"});
    expectScreens("file_path_checks.txt");
}

// A path that cannot be written gives "Percorso errato !" at y 50, back at the menu, with the data
// set and albero.dat unchanged.
TEST_F(FileDialogues, AFailedSaveKeepsThePreviousFileAndTheDataSet)
{
    open("albero.dat");
    const QByteArray before = contents("albero.dat");
    QDir().mkpath("cartella");
    struct Case {
        QString sigla, path;
    };
    // A directory that does not exist, an empty path, and the name of an existing directory.
    const std::vector<Case> cases = {
        {"Albero, prova 1", "manca\\albero.dat"},  // no such directory
        {"Albero, prova 1", ""},                   // empty path
        {"Albero, prova 1", "cartella"},           // a directory
    };
    for (const Case& c : cases) {
        save(c.sigla, c.path);
        EXPECT_EQ(message(), "   Percorso errato !") << c.path.toStdString();
        EXPECT_DOUBLE_EQ(screenText("   Percorso errato !")->y1, 50);
        EXPECT_TRUE(menuShown());
        EXPECT_EQ(st().data.dataComplete, 1);
        EXPECT_EQ(st().data.span, 120);
        EXPECT_EQ(contents("albero.dat"), before);
    }
    // The directory is not replaced by a file and no manca directory is created.
    EXPECT_TRUE(QFileInfo("cartella").isDir());
    EXPECT_FALSE(QFile::exists("manca"));

    // A sigla the file cannot carry is refused on Enter, before a path is asked.
    key('s');
    // Letters the file cannot carry keep the sigla prompt open with the text as typed, the path
    // box hidden and the old sigla kept.
    type(82, "α β");
    enter(82);
    EXPECT_TRUE(w->text(82)->isVisible());
    EXPECT_FALSE(w->text(83)->isVisible());
    EXPECT_EQ(w->text(82)->text(), "α β");
    EXPECT_EQ(st().data.sigla, "Albero, prova 1");
    EXPECT_EQ(contents("albero.dat"), before);
}

// A click on the surface hides every prompt box and label from 81 to 84 and hands focus back to
// box 88.
TEST_F(FileDialogues, AClickOnTheSurfaceAbandonsTheDialogue)
{
    key('s');
    enter(82);
    EXPECT_TRUE(w->text(83)->isVisible());
    clickSurface();
    EXPECT_TRUE(menuShown());
    for (int n : {81, 82, 83, 84}) {
        EXPECT_FALSE(w->text(n)->isVisible()) << n;
        EXPECT_FALSE(w->label(n)->isVisible()) << n;
    }
    EXPECT_EQ(focused(), w->text(88));
}

// Lix FILE: the file opened at start as with "A", and the window title naming it.
class StartFile : public WindowFixture {};

// A file named at start is read as the open command would read it, and a missing file leaves the
// data set empty, the outputs off and the plain title.
TEST_F(StartFile, AFileNamedAtStartIsOpenedAsWithA)
{
    struct Case {
        std::string file;
        bool ok;
    };
    const std::string examples = LIX_EXAMPLES_DIR;
    for (const Case& c : {Case{examples + "/plain_bearings.lix", true}, Case{"manca.lix", false}}) {
        // The third argument is the file named at start.
        start(1280, 0, c.file);
        ProjectData expected;
        // The same file read directly gives the sigla the window must show.
        const bool read = readDataFile(c.file, ReadMode::MainDataFile, expected).ok;
        ASSERT_EQ(read, c.ok) << c.file;
        EXPECT_TRUE(menuShown()) << c.file;
        record(c.ok ? "read" : "not read", surfaceText());
        EXPECT_EQ(st().data.dataComplete, c.ok ? 1 : 0) << c.file;
        EXPECT_EQ(st().data.sigla, c.ok ? expected.sigla : "") << c.file;
        // The path is kept even when the read fails.
        EXPECT_EQ(st().filePath, c.file) << c.file;
        EXPECT_EQ(w->command(3)->isEnabled(), c.ok) << c.file;
        EXPECT_EQ(w->windowTitle().toStdString(), c.ok ? "Lix - plain_bearings.lix" : "Lix") << c.file;
        EXPECT_EQ(focused(), w->text(88)) << c.file;
    }
    expectScreens("file_at_start.txt");
}

// The title follows the last read or save and falls back to "Lix" when the option toggle clears
// the data set.
TEST_F(StartFile, TitleNamesTheFileLastReadOrSaved)
{
    start();
    EXPECT_EQ(w->windowTitle().toStdString(), "Lix");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LIX_EXAMPLES_DIR "/plain_bearings.lix"), QStringLiteral("cuscinetti.lix")));
    key('A');
    type(81, QStringLiteral("cuscinetti.lix"));
    enter(81);
    EXPECT_EQ(w->windowTitle().toStdString(), "Lix - cuscinetti.lix");
    key('S');
    enter(82);
    type(83, QStringLiteral("copia.lix"));
    enter(83);
    ASSERT_TRUE(QFile::exists(QStringLiteral("copia.lix")));
    EXPECT_EQ(w->windowTitle().toStdString(), "Lix - copia.lix");
    key('C');  // the option toggled: the data set is cleared
    EXPECT_EQ(w->windowTitle().toStdString(), "Lix");
}

} // namespace
} // namespace lix
