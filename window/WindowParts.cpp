// What the windows of Lix and of the entry form share: the key code of the key catcher, the painting of the surface, the icon.
#include "WindowParts.h"

#include "QtRender.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace lix::window {

int keyCode(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: return kKeyEsc;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty())
        return -1;
    return t.at(0).unicode();
}

void paintSurface(QWidget& widget, const Surface& surface)
{
    QPainter p(&widget);
    const Color bg = surface.backColor();
    p.fillRect(widget.rect(), QColor(bg.r, bg.g, bg.b));
    paintOps(p, surface.ops(), QRectF(widget.rect()), 1.0);
}

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/lix/lix-48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/lix/lix-256.png"), QSize(256, 256));
    return icon;
}

} // namespace lix::window
