// The main window of Lix: drawing surface, menu buttons, prompts, key catcher and the command dispatcher.
#pragma once

#include "Commands.h"
#include "LixState.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace lix {

// Room of a prompt caption in its label: the part above the label's text box,
// which overlaps the lower part of the label.
QRect promptCaptionRoom(const QLabel& label, const QWidget* box);
// Font in which a prompt caption is painted in a label of the given room: the
// label's own font when the caption, wrapped at its blanks, fits; otherwise a
// smaller size of it.
QFont promptCaptionFont(const QFont& font, const QString& caption, const QSize& room);

struct LixWindowOptions {
    int titleDelayMs = 4000;  // how long the title panel stays
    int screenWidthPx = 0;    // 0: measure the screen; otherwise taken as measured
    std::string startFile;    // a data file opened at start, as if chosen with "A"
};

class LixWindow : public QWidget, public Shell {
public:
    using Options = LixWindowOptions;

    explicit LixWindow(Commands commands = standardCommands(), Options options = Options(),
                       QWidget* parent = nullptr);
    ~LixWindow() override;

    LixState& state() { return state_; }
    Commands& commands() { return commands_; }
    // Called instead of closing the window when the program ends (tests).
    void setExitHandler(std::function<void()> onExit) { onExit_ = std::move(onExit); }
    // How the input cycle starts LixDati and LixMod (tests give a fake).
    void setChildLauncher(std::unique_ptr<ChildLauncher> launcher);

    // Controls by their form number: buttons 1..15, labels 1 and 81..84, text boxes 81..84 and 88.
    QPushButton* command(int n) const;
    QLabel* label(int n) const;
    QLineEdit* text(int n) const;
    bool titleShowing() const { return titleShowing_; }

    // Shell
    void sCommSi() override;
    void sCommNo() override;
    void sLabNo() override;
    std::string label84Caption() const override;
    void setLabel84Caption(const std::string& caption) override;
    void showRequiredLifePrompt() override;
    void showLabel1(const std::string& caption) override;
    void disableOutputCommands() override;
    void setOptionCaption(bool variableLoads) override;

    // Command dispatcher: runs the command whose code is in commandCode.
    void sProc();
    // The key rules of Text88 for one typed character code (27 Esc, 13 Enter).
    void keyText88(int code);
    // Clicks on the menu buttons 1..10.
    void clickCommand(int n);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void startUp();
    void endTitle();
    void applyFonts();
    // Runs f; any failure restores the data set and shows the error screen.
    void guarded(const std::function<void()>& f);
    void errorScreen(const std::string& reason);
    void requiredLifePrompt();
    void finishPrinting();
    void endProgram();

    // File dialogues.
    void sApri();
    void sSalva();
    void readChosenFile();
    void writeChosenFile();
    void text81Enter();
    void text82Enter();
    void text83Enter();
    void text84Enter();

    LixState state_;
    Commands commands_;
    Options options_;
    std::function<void()> onExit_;
    std::unique_ptr<ChildLauncher> children_;

    std::array<QPushButton*, 16> commandButtons_{};  // 1..15 (12 unused)
    QLabel* label1_ = nullptr;
    std::array<QLabel*, 4> promptLabels_{};     // 81..84
    std::array<QLineEdit*, 4> promptTexts_{};   // 81..84
    QLineEdit* text88_ = nullptr;
    QTimer* titleTimer_ = nullptr;
    bool started_ = false;
    bool titleShowing_ = false;
    int guardDepth_ = 0;
};

} // namespace lix
