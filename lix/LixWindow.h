// The main window of Lix: widgets for the controls of its dialogue, mirrored after every event.
#pragma once

#include "LixState.h"
#include "WindowParts.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <functional>
#include <map>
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

class LixWindow : public QWidget {
public:
    using Options = LixWindowOptions;

    explicit LixWindow(Options options = Options(), QWidget* parent = nullptr);
    ~LixWindow() override;

    // The program state with the dialogue; after changing it directly, call mirror().
    LixState& state() { return state_; }
    // Called instead of closing the window when the program ends (tests).
    void setExitHandler(std::function<void()> onExit) { onExit_ = std::move(onExit); }
    // How the input cycle starts LixDati and LixMod (tests give a fake).
    void setChildLauncher(std::unique_ptr<ChildLauncher> launcher);
    // Where printed pages go (tests give a fake); by default a PDF and the default printer.
    void setPagePrinter(std::unique_ptr<PagePrinter> printer);

    // Controls by their form number: buttons 1..15, labels 1 and 81..84, text boxes 81..84 and 88.
    QPushButton* command(int n) const;
    QLabel* label(int n) const;
    QLineEdit* text(int n) const;
    bool titleShowing() const { return state_.titleShowing; }

    // Writes the controls, the focus and the title of the dialogue into the widgets.
    void mirror();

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
    // Runs one event of the dialogue on the texts typed so far, then mirrors it.
    void run(const std::function<void()>& event);

    LixState state_;
    Options options_;
    std::function<void()> onExit_;
    std::unique_ptr<ChildLauncher> children_;
    std::unique_ptr<PagePrinter> pagePrinter_;

    window::ControlWidgets widgets_;
    // The controls as last written into the widgets: a mirror touches only
    // the widgets whose control has changed.
    std::map<std::string, Control> mirrored_;
    bool mirroredOnce_ = false;
    bool hasMirroredWindowFont_ = false;
    Font mirroredWindowFont_;
    QTimer* titleTimer_ = nullptr;
    bool started_ = false;
};

} // namespace lix
