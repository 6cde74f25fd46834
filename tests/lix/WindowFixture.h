// A Lix window started in a temporary working directory, past its title panel.
#pragma once

#include "GoldenFile.h"
#include "LixWindow.h"
#include "Menu.h"
#include "ScreenText.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lix {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        oldDir_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    void TearDown() override
    {
        w.reset();
        QDir::setCurrent(oldDir_);
    }

    // Opens the window and waits until the title panel has gone.
    void start(int widthPx = 1280, int titleMs = 0, const std::string& startFile = {})
    {
        LixWindow::Options o;
        o.titleDelayMs = titleMs;
        o.screenWidthPx = widthPx;
        o.startFile = startFile;
        w = std::make_unique<LixWindow>(o);
        w->setExitHandler([this] { ++exits; });
        w->resize(1280, 1024);
        w->show();
        waitForMenu();
    }

    void waitForMenu()
    {
        QElapsedTimer t;
        t.start();
        while (w->titleShowing() && t.elapsed() < 5000)
            QTest::qWait(5);
        ASSERT_FALSE(w->titleShowing());
    }

    LixState& st() { return w->state(); }
    void key(char c) { QTest::keyClick(w->text(88), c); }
    void key(Qt::Key k) { QTest::keyClick(w->text(88), k); }
    void enter(int box) { QTest::keyClick(w->text(box), Qt::Key_Return); }
    void type(int box, const QString& s)
    {
        w->text(box)->clear();
        bool ascii = true;
        for (QChar c : s)
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(w->text(box), s);
        else
            w->text(box)->insert(s);  // the test library types ASCII only
    }
    void clickSurface() { QTest::mouseClick(w.get(), Qt::LeftButton, Qt::NoModifier, QPoint(640, 900)); }

    // Texts on the screen surface, in drawing order.
    std::vector<std::string> screenTexts() const
    {
        std::vector<std::string> out;
        for (const DrawOp& op : w->state().screen.ops())
            if (op.kind == DrawOp::Text)
                out.push_back(op.text);
        return out;
    }
    // The text ops of the screen surface, in drawing order.
    std::vector<DrawOp> textOps() const
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : w->state().screen.ops())
            if (op.kind == DrawOp::Text)
                out.push_back(op);
        return out;
    }
    // The text op with this text, or nullptr.
    const DrawOp* screenText(const std::string& text) const
    {
        for (const DrawOp& op : w->state().screen.ops())
            if (op.kind == DrawOp::Text && op.text == text)
                return &op;
        return nullptr;
    }
    bool menuShown() const
    {
        for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10})
            if (!w->command(n)->isVisible())
                return false;
        return true;
    }
    bool menuHidden() const
    {
        for (int n = 1; n <= 10; ++n)
            if (w->command(n)->isVisible())
                return false;
        return true;
    }
    QWidget* focused() const { return w->focusWidget(); }

    // The surface as text for a golden file, one "y x |text|" line per text.
    std::string surfaceText() const { return screentext::surfaceLines(w->state().screen); }
    // "Command<n> |caption|" for each button n, as the window shows it.
    std::string commandText(std::initializer_list<int> ns) const
    {
        std::string out;
        for (int n : ns)
            out += "Command" + std::to_string(n) + " |" + w->command(n)->text().toStdString() + "|\n";
        return out;
    }
    // "Label<n> |caption|" for each prompt label n, as the window shows it.
    std::string labelText(std::initializer_list<int> ns) const
    {
        std::string out;
        for (int n : ns)
            out += "Label" + std::to_string(n) + " |" + w->label(n)->text().toStdString() + "|\n";
        return out;
    }
    // The screens of one test gathered for one golden file, each under "== heading".
    void record(const std::string& heading, const std::string& text) { screens_ += "== " + heading + "\n" + text; }
    // Compares the recorded screens with golden/<name>; a mismatch leaves
    // <name>.actual in the folder the test was started from.
    void expectScreens(const std::string& name) const
    {
        lix::testing::expectGoldenFile(std::string(LIX_SCREENS_GOLDEN_DIR) + "/" + name, screens_,
                                       oldDir_.toStdString() + "/" + name + ".actual");
    }

    QTemporaryDir dir_;
    QString oldDir_;
    std::unique_ptr<LixWindow> w;
    int exits = 0;
    std::string screens_;
};

} // namespace lix
