// What the windows of Lix and of the entry form share: the key code of the key catcher, the painting of the surface, the icon.
#pragma once

#include "Surface.h"

class QIcon;
class QKeyEvent;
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

// The program icon (48 and 256 px), the same for Lix, LixDati and LixMod; set
// once on the application, every window of the program shows it.
QIcon programIcon();

} // namespace lix::window
