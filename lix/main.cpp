// Lix: bearing lives, bending moments and admissible variable loads of a shaft on two bearings.
#include "LixWindow.h"

#include <QApplication>
#include <QScreen>

#include <csignal>

int main(int argc, char** argv)
{
    // Under a file-size limit a write fails with its error instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    lix::LixWindow window;
    // Without a window manager showMaximized() does nothing: take the screen's
    // working area first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
