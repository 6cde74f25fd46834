// Printed pages to a PDF file for the batch command; the only part of LixCalc that uses Qt.
#include "PdfFile.h"

#include "PrintOut.h"

#include <QGuiApplication>

#include <memory>
#include <stdexcept>

namespace lix::batch {

void writePdfFile(const PrintedPageList& pages, const std::string& path)
{
    // The writer removes what it could not write: an existing file that may
    // not be written is left alone, and the common reasons get their words.
    checkPdfTarget(path);
    const auto refuse = [&path](const char* why) {
        throw std::runtime_error(path + ": cannot write the PDF file (" + why + ")");
    };

    // Fonts need a GUI application; a PDF needs no display, so a batch run
    // does not depend on one (nor fails on a display that has gone away).
    // Qt keeps argc and argv for the life of the application.
    char name[] = "LixCalc";
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char* argv[] = {name, platformOption, offscreen, nullptr};
    int argc = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? 3 : 1;
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QGuiApplication>(argc, argv);
    else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        refuse("no GUI application for the fonts");
    try {
        writePagesPdf(pages, path);
    } catch (const std::runtime_error&) {
        refuse("write failed");
    }
}

} // namespace lix::batch
