// Lix: bearing lives, bending moments and admissible variable loads of a shaft on two bearings.
#include "LixWindow.h"
#include "WindowParts.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include <csignal>

int main(int argc, char** argv)
{
    // Under a file-size limit a write fails with its error instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    app.setWindowIcon(lix::window::programIcon());
    // Lix FILE: the data file opened at start, as if chosen with "A".
    lix::LixWindow::Options options;
    const QStringList args = app.arguments();
    if (args.size() > 1)
        options.startFile = QFile::encodeName(args.at(1)).toStdString();
    lix::LixWindow window(options);
    // Without a window manager showMaximized() does nothing: take the screen's
    // working area first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
