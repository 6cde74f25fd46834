// What the windows of Lix and of the entry form share: the key code of the key catcher, the painting of the surface, the icon.
#pragma once

#include "Surface.h"

#include <map>
#include <string>

class QFont;
class QIcon;
class QKeyEvent;
class QObject;
class QString;
class QWidget;

namespace lix::window {

// Character codes of the keys both dialogues handle by name.
constexpr int kKeyEnter = 13;
constexpr int kKeyEsc = 27;

// Character code of a key press as a key catcher sees it: kKeyEsc, kKeyEnter
// (Return and the keypad's Enter), else the first character typed; -1 for keys
// that type nothing (modifiers, arrows, function keys).
int keyCode(const QKeyEvent* e);

// Paints the surface over the whole widget: its background colour, then its
// display list scaled to the widget. Called from the widget's paintEvent.
void paintSurface(QWidget& widget, const Surface& surface);

// The widgets of a window by the names of the form's controls ("Command4",
// "Text81"), and the name of a widget that reports an event.
class ControlWidgets {
public:
    void add(const std::string& name, QWidget* widget);
    // The widget of a control; nullptr for a name the window does not have.
    QWidget* widget(const std::string& name) const;
    // The name of a control's widget; nullptr for a widget of no control.
    const std::string* name(const QObject* widget) const;
    const std::map<std::string, QWidget*>& all() const { return widgets_; }

private:
    std::map<std::string, QWidget*> widgets_;
    std::map<const QObject*, std::string> names_;
};

// Mirror of one control's state into its widget, after every event of the
// dialogue. Only what changed is written, so that a box being typed in keeps
// its cursor and an unchanged window costs no relayout: the caption (the text
// of a label, a text box or a button), then the font (when given), whether it
// is enabled and whether it is shown.
void mirrorControl(QWidget& widget, const QString& caption, const QFont* font, bool enabled, bool visible);

// The program icon (48 and 256 px), the same for Lix, LixDati and LixMod; set
// once on the application, every window of the program shows it.
QIcon programIcon();

} // namespace lix::window
