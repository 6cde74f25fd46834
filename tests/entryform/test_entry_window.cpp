// The entry form as a window: controls at their fractions of the screen, the
// mirror of the form into widgets, and keys and clicks reaching the dialogue.
#include "DataFile.h"
#include "EntryForm.h"
#include "Flow.h"
#include "QtRender.h"
#include "ReviewFixture.h"
#include "ScratchDirFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

using namespace lix;
using namespace lix::form;

namespace {

// Types a text key by key, as a keyboard with the Italian letters would.
void type(QWidget* w, const QString& text)
{
    // Each character goes as a press and a release; the key code is the upper-case code point,
    // while the event text keeps the character as typed, so the box receives the letter itself,
    // accented ones included.
    for (const QChar ch : text) {
        const int key = ch.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

// Unlike type, the key code and the text are given separately, so Return can be sent with the "\r"
// text that a keyboard delivers with it.
void press(QWidget* w, int key, const QString& text)
{
    QKeyEvent p(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent r(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &p);
    QApplication::sendEvent(w, &r);
}

// Each test gets its own scratch directory and exchange path; exits_ counts the calls of the exit
// handler of every window opened, so a test sees whether a key or a click ended the program while
// the window is still there to inspect.
class EntryWindowTest : public ::testing::Test {
protected:
    fixture::ScratchDir scratch_{"lix-window"};
    // Declared after scratch_ because members are initialised in declaration order: the scratch
    // directory must exist before its path is taken.
    const std::string wxy_ = scratch_.path("WXY");

    // A window of w x h pixels; the program's start runs when it is shown.
    std::unique_ptr<EntryForm> open(int w, int h, bool start = true, Mode m = Mode::LixDati)
    {
        EntryFormOptions o;
        o.exchangePath = wxy_;
        // With start false the program's start does not run on show, so a test can set the form by
        // hand first.
        o.start = start;
        auto win = std::make_unique<EntryForm>(m, o);
        win->setExitHandler([this] { ++exits_; });
        win->setGeometry(0, 0, w, h);
        win->show();
        return win;
    }
    // Saves the deep-groove example as the exchange file with dataComplete 0, the file a started
    // program reads from wxy_; a failed read or save makes ASSERT return from this helper only.
    void writeExample()
    {
        ProjectData d;
        ASSERT_TRUE(readDataFile(LIX_EXAMPLES_DIR "/generic_deep_groove.lix", ReadMode::MainDataFile, d).ok);
        d.dataComplete = 0;
        ASSERT_TRUE(saveMainExchangeFile(d, wxy_).ok);
    }

    int exits_ = 0;
};

} // namespace

TEST_F(EntryWindowTest, ControlsSitAtTheirFractionsOfTheScreen)
{
    auto win = open(1280, 1024, false);
    struct Case {
        const char* name;
        QRect r;
    } cases[] = {
        {"Text21", QRect(38, 102, 291, 20)},
        {"Label24", QRect(950, 77, 291, 31)},
        {"Command18", QRect(1024, 922, 205, 34)},
        {"Text82", QRect(128, 348, 1050, 31)},
        {"Text88", QRect(51, 1023, 1024, 1)},
    };
    for (const auto& c : cases) {
        QWidget* w = win->widget(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.r) << c.name;
    }
    // The centre is the top-left corner plus half the size, 1024 + 205/2 = 1126 and 922 + 34/2 =
    // 939, mapped to global coordinates.
    EXPECT_EQ(win->controlCentre("Command18"), win->mapToGlobal(QPoint(1024 + 102, 922 + 17)));
    EXPECT_EQ(win->form().baseFontSize, 10);
    EXPECT_EQ(win->windowTitle().trimmed().left(7), QStringLiteral("LixDati"));
    EXPECT_TRUE(win->windowFlags().testFlag(Qt::FramelessWindowHint));

    // A smaller screen: the same fractions, the smaller fonts.
    auto small = open(1024, 768, false);
    EXPECT_EQ(small->widget("Text21")->geometry(), QRect(31, 77, 233, 15));
    EXPECT_EQ(small->form().baseFontSize, 8);
    EXPECT_DOUBLE_EQ(small->widget("Label33")->font().pointSizeF(), 12);
}

TEST_F(EntryWindowTest, CaptionOfEachProgram)
{
    reviewtest::expectGolden("window_title_lixdati.txt",
                             open(800, 600, false, Mode::LixDati)->windowTitle().toStdString() + "\n");
    reviewtest::expectGolden("window_title_lixmod.txt",
                             open(800, 600, false, Mode::LixMod)->windowTitle().toStdString() + "\n");
}

TEST_F(EntryWindowTest, WidgetsMirrorTheForm)
{
    auto win = open(1280, 1024, false);
    Form& f = win->form();
    // The form state is changed directly; the widgets show none of it until mirror() copies
    // visibility, enabled state, captions and colours into them.
    f.data.loadCount = 2;
    f.loadIndex = 1;
    f.data.loadKind[1] = 2;
    f.show("Text13");
    f.setCaption("Text13", " 45");
    f.c("Text14").visible = true;
    f.c("Text14").enabled = false;
    groupDone(f);
    sComm(f);
    win->mirror();
    auto* t13 = qobject_cast<QLineEdit*>(win->widget("Text13"));
    ASSERT_NE(t13, nullptr);
    EXPECT_TRUE(t13->isVisible());
    EXPECT_EQ(t13->text(), QStringLiteral(" 45"));
    EXPECT_FALSE(win->widget("Text14")->isEnabled());
    EXPECT_FALSE(win->widget("Text15")->isVisible());
    EXPECT_TRUE(win->widget("Command18")->isVisible());
    EXPECT_EQ(qobject_cast<QPushButton*>(win->widget("Command18"))->text(), QStringLiteral("click per conferma"));
    EXPECT_TRUE(win->widget("Command18")->styleSheet().contains(QStringLiteral("rgb(128, 255, 255)")));
    EXPECT_TRUE(win->widget("Command2")->styleSheet().contains(QStringLiteral("rgb(255, 255, 0)")));
    // After mirror the key catcher still holds the focus, though Text13 is visible.
    EXPECT_EQ(win->focusWidget(), win->widget("Text88"));
}

TEST_F(EntryWindowTest, TypedSiglaAndEnterWriteTheFileAndEndTheProgram)
{
    writeExample();
    auto win = open(1280, 1024);
    Form& f = win->form();
    ASSERT_EQ(f.lastKey, 0) << "started from the exchange file";
    // A complete data set with an empty sigla: after sSalva the sigla box Text82 is shown and
    // takes the focus.
    f.data.dataComplete = 1;
    f.data.sigla = "";
    sSalva(f);
    win->mirror();
    auto* box = qobject_cast<QLineEdit*>(win->widget("Text82"));
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(win->focusWidget(), box);

    // A double quote in the sigla is refused: the box is emptied, the refusal caption is compared
    // with the golden file, and the program does not end.
    type(box, QStringLiteral("Albero \"B\""));
    press(box, Qt::Key_Return, QStringLiteral("\r"));
    reviewtest::expectGolden("sigla_quote_refused.txt", reviewtest::captionLines(f, {"Label82"}));
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(exits_, 0);

    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(exits_, 0) << "Esc does nothing in the sigla box";

    // The accented letter goes through type as a key event with its text, and the file read back
    // must hold it unchanged.
    type(box, QStringLiteral("Albero B, velocità 1450"));
    press(box, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(exits_, 1);
    EXPECT_TRUE(f.written);
    ProjectData back;
    ASSERT_TRUE(readDataFile(wxy_, ReadMode::MainExchangeFile, back).ok);
    EXPECT_EQ(back.sigla, "Albero B, velocità 1450");
    EXPECT_EQ(back.dataComplete, 1);
}

TEST_F(EntryWindowTest, EscInABoxEndsAndClickOnABoxCorrects)
{
    writeExample();
    auto win = open(1280, 1024);
    Form& f = win->form();
    f.data.loadCount = 2;
    f.loadIndex = 1;
    f.show("Text13");
    groupDone(f);
    win->mirror();
    // A click on a filled box starts a correction: keepTexts becomes 1, the confirm button hides
    // and the box takes the focus.
    QTest::mouseClick(win->widget("Text13"), Qt::LeftButton);
    EXPECT_EQ(f.keepTexts, 1);
    EXPECT_FALSE(win->widget("Command18")->isVisible());
    EXPECT_EQ(win->focusWidget(), win->widget("Text13"));

    // Esc in an entry box ends the program without writing, unlike Esc in the sigla box.
    QTest::keyClick(win->widget("Text13"), Qt::Key_Escape);
    EXPECT_EQ(exits_, 1);
    EXPECT_FALSE(f.written);
}

TEST_F(EntryWindowTest, FailedStartEndsAtTheFirstKeyInTheKeyCatcher)
{
    // No exchange file was written before opening, so the start fails.
    auto win = open(1280, 1024);
    Form& f = win->form();
    EXPECT_EQ(f.lastKey, kLastKeyQuit);
    QWidget* catcher = win->widget("Text88");
    EXPECT_EQ(win->focusWidget(), catcher);
    // Shift alone must not count as the first key.
    QTest::keyClick(catcher, Qt::Key_Shift);
    EXPECT_EQ(exits_, 0) << "a modifier alone types nothing";
    QTest::keyClick(catcher, Qt::Key_X);
    EXPECT_EQ(exits_, 1);
    // A failed start that ends writes no exchange file.
    EXPECT_FALSE(std::filesystem::exists(wxy_));
}

namespace {

// Relative luminance of an sRGB colour (WCAG).
double luminance(QRgb c)
{
    // Linearises one 8-bit channel: for 128, s = 0.502, ((0.502 + 0.055) / 1.055)^2.4 is about
    // 0.216.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    // The ratio runs from 1 for equal colours to 21 for black on white, (1 + 0.05) / (0 + 0.05).
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// LixMod's point screens: the heading printed on the surface and Label50 both
// read whole, at the small and the large fonts.
TEST_F(EntryWindowTest, HeadingOfThePointScreensClearsLabel50)
{
    writeExample();
    for (const QSize size : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        for (const char* item : {"Command21", "Command22"}) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + item);
            auto win = open(size.width(), size.height(), true, Mode::LixMod);
            win->click(item);
            const Form& f = win->form();
            const QWidget* label50 = win->widget("Label50");
            ASSERT_TRUE(label50->isVisible());
            bool found = false;
            // Text ops with y1 up to 10 are taken as the heading; y1 is on a scale of 125 for the
            // screen height, so at 1024 pixels y1 = 10 lies 81.92 pixels down.
            for (const DrawOp& op : f.surface.ops()) {
                if (op.kind != DrawOp::Text || op.y1 > 10)
                    continue;
                found = true;
                // The line height of bold Ms Sans Serif at the form's base size gives the bottom
                // of the heading, which must not pass the top of Label50.
                const QFontMetrics fm(qtFont("Ms Sans Serif", f.baseFontSize, true), win.get());
                const double top = op.y1 * size.height() / 125.0;
                EXPECT_GE(top, 0);
                EXPECT_LE(top + fm.height(), label50->geometry().top()) << op.text;
            }
            // Without a heading op the loop would check nothing and pass.
            EXPECT_TRUE(found);
        }
    }
}

// Greyed boxes that carry information draw their text at a contrast of at
// least 4.5:1 on their background.
TEST_F(EntryWindowTest, GreyedBoxesAreReadable)
{
    writeExample();
    auto win = open(1280, 1024, true, Mode::LixMod);
    win->click("Command22");  // point 2: the general data for information only
    for (const char* box : {"Text21", "Text22", "Text23"}) {
        auto* t = qobject_cast<QLineEdit*>(win->widget(box));
        ASSERT_NE(t, nullptr);
        ASSERT_FALSE(t->isEnabled()) << box;
        ASSERT_FALSE(t->text().trimmed().isEmpty()) << box;
        // A pixel 3 from the right edge at mid-height is taken as the background; the darkest
        // pixel in the left half, past the first two columns, is taken as the text.
        const QImage img = t->grab().toImage();
        const QRgb background = img.pixel(img.width() - 3, img.height() / 2);
        QRgb darkest = background;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 2; x < img.width() / 2; ++x)
                if (luminance(img.pixel(x, y)) < luminance(darkest))
                    darkest = img.pixel(x, y);
        EXPECT_GE(contrast(darkest, background), 4.5) << box;
        // The palette's disabled text on disabled base is checked as well, so the rule holds for
        // the colours set and not only for the pixels of this rendering.
        EXPECT_GE(contrast(t->palette().color(QPalette::Disabled, QPalette::Text).rgb(),
                           t->palette().color(QPalette::Disabled, QPalette::Base).rgb()),
                  4.5)
            << box;
    }
}
