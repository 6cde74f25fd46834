// LixMod: review and change of the data set that Lix hands over through "WXY".
#include "EntryForm.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    lix::form::EntryForm window(lix::form::Mode::LixMod);
    // The form covers the whole screen by itself: without a window manager
    // (and without a border) there is nobody to maximise it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.show();
    window.activateWindow();
    window.raise();
    return app.exec();
}
