// The window of LixDati and LixMod: a borderless form the size of the screen
// that mirrors the controls of a Form into widgets and feeds key presses and
// clicks back to the dialogue.
#pragma once

#include "Form.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

class QLineEdit;

namespace lix::form {

struct EntryFormOptions {
    int screenWidthPx = 0;                // 0: the width of the window when first shown
    std::string exchangePath = "WXY";     // the exchange file, relative to the working directory
    bool start = true;                    // run the program's start when first shown
};

// The whole program LixDati or LixMod: the form over the whole screen on the
// exchange file of the working directory, until the dialogue ends it.
int runEntryProgram(int argc, char** argv, Mode mode);

class EntryForm : public QWidget {
public:
    using Options = EntryFormOptions;

    explicit EntryForm(Mode mode, Options options = Options(), QWidget* parent = nullptr);
    ~EntryForm() override;

    Form& form() { return form_; }
    const Form& form() const { return form_; }

    // The widget of a control by its name; nullptr for a name the form does not have.
    QWidget* widget(const std::string& name) const;
    // Centre of a control in global screen pixels.
    QPoint controlCentre(const std::string& name) const;

    // Called instead of closing the window when the program ends (tests).
    void setExitHandler(std::function<void()> onExit) { onExit_ = std::move(onExit); }

    // Feed an event to the dialogue as the widgets would, then mirror the form.
    void keyPress(const std::string& control, int key);
    void click(const std::string& control);

    // Writes the controls of the Form into the widgets and sets the focus.
    void mirror();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    void layoutControls();
    void startUp();
    // Copies the typed texts of the boxes into the Form.
    void readBoxes();
    // Runs one event of the dialogue; an unexpected fault is shown, never fatal.
    void run(const std::function<void()>& handler);
    void finish();

    Form form_;
    Options options_;
    std::function<void()> onExit_;
    std::map<std::string, QWidget*> widgets_;
    std::map<QObject*, std::string> names_;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace lix::form
