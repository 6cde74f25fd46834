// LixCalc's PDF module: the printed pages through the PDF output of Lix, with one Qt application for a whole run.
#include "PdfModule.h"

#include "PrintOut.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace lix;
using namespace lix::batch;

namespace {

// The module is loaded once per process and its Qt application lives until
// lixcalc_pdf_finish: fonts and the platform are set up once for all files.
std::unique_ptr<QGuiApplication>& application()
{
    static std::unique_ptr<QGuiApplication> app;
    return app;
}

// Qt's messages on standard error, but not its remark on a session without
// a runtime folder, which a batch run usually is.
void qtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg || text.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "LixCalc: Qt: %s\n", text.toLocal8Bit().constData());
}

void startQt()
{
    if (QCoreApplication::instance()) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            throw std::runtime_error("no GUI application for the fonts");
        return;
    }
    // Fonts need a GUI application; a PDF needs no display, so a batch run
    // does not depend on one (nor fails on a display that has gone away).
    // Qt keeps argc and argv for the life of the application.
    static char name[] = "LixCalc";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, platformOption, offscreen, nullptr};
    static int argc = 0;
    argc = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? 3 : 1;
    qInstallMessageHandler(qtMessage);
    application() = std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int lixcalc_pdf_stamp()
{
    return pdfModuleStamp();
}

__attribute__((visibility("default"))) bool lixcalc_pdf_render(const PrintedPageList* pages, const std::string* title,
                                                                std::string* pdf, std::string* why)
{
    try {
        startQt();
        *pdf = pagesPdf(*pages, *title);
        return true;
    } catch (const std::exception& e) {
        *why = e.what();
        return false;
    }
}

__attribute__((visibility("default"))) void lixcalc_pdf_finish()
{
    application().reset();
}

} // extern "C"
