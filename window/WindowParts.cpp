// What the windows of Lix and of the entry form share: the key code of the key catcher, the painting of the surface, the icon.
#include "WindowParts.h"

#include "QtRender.h"

#include <QAbstractButton>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

namespace lix::window {

int keyCode(const QKeyEvent* e)
{
    // Esc, Return and Enter are decided by key() before the text is looked at, so keypad Enter and
    // Return give the same code.
    switch (e->key()) {
    case Qt::Key_Escape: return kKeyEsc;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty())
        return -1;
    // Only the first UTF-16 unit of the typed text counts; typing "a" gives 97.
    return t.at(0).unicode();
}

void paintSurface(QWidget& widget, const Surface& surface)
{
    QPainter p(&widget);
    const Color bg = surface.backColor();
    // The background is filled first, so whatever the display list leaves unpainted shows the
    // surface's background colour.
    p.fillRect(widget.rect(), QColor(bg.r, bg.g, bg.b));
    paintOps(p, surface.ops(), QRectF(widget.rect()), 1.0);
}

void ControlWidgets::add(const std::string& name, QWidget* widget)
{
    // Both maps are written together, so lookups work by name and by widget.
    widgets_[name] = widget;
    names_[widget] = name;
}

QWidget* ControlWidgets::widget(const std::string& name) const
{
    const auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

const std::string* ControlWidgets::name(const QObject* widget) const
{
    const auto it = names_.find(widget);
    // The pointer refers to the string held in the map, not to a copy.
    return it == names_.end() ? nullptr : &it->second;
}

void mirrorControl(QWidget& widget, const QString& caption, const QFont* font, bool enabled, bool visible)
{
    // Only labels, line edits and buttons take the caption; any other widget gets just the font,
    // enabled and visible state.
    if (auto* l = qobject_cast<QLabel*>(&widget)) {
        if (l->text() != caption)
            l->setText(caption);
    } else if (auto* t = qobject_cast<QLineEdit*>(&widget)) {
        if (t->text() != caption)
            t->setText(caption);
    } else if (auto* b = qobject_cast<QAbstractButton*>(&widget)) {
        if (b->text() != caption)
            b->setText(caption);
    }
    // A null font leaves the widget's current font alone.
    if (font && widget.font() != *font)
        widget.setFont(*font);
    // Qt does nothing when these stand already.
    widget.setEnabled(enabled);
    widget.setVisible(visible);
}

QIcon programIcon()
{
    QIcon icon;
    // Both sizes are added so Qt can pick the nearer one wherever the icon is shown; the ":/"
    // paths are Qt resource paths.
    icon.addFile(QStringLiteral(":/lix/lix-48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/lix/lix-256.png"), QSize(256, 256));
    return icon;
}

} // namespace lix::window
