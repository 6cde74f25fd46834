// Finished printer pages to a PDF file in A4 portrait and, when the system has one, to the default printer.
#include "PrintOut.h"

#include "QtRender.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

namespace lix {

namespace {

// Line widths on paper are dots of a 300 dpi printer.
constexpr double kPrinterDotsPerInch = 300.0;

// Paints the page over the whole device. The pen unit is the device's logical DPI over 300, so one
// line-width unit is one dot of a 300 dpi printer. For example, the PDF writer set to 600 dpi
// gives a pen unit of 2 device units.
void paintPage(QPainter& p, const std::vector<DrawOp>& ops, QPaintDevice& dev)
{
    const QRectF area(0, 0, dev.width(), dev.height());
    paintOps(p, ops, area, dev.logicalDpiX() / kPrinterDotsPerInch);
}

QPageLayout a4Portrait()
{
    // Zero margins make the device rectangle the whole A4 sheet, so the ops' scales map onto the
    // full paper.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

namespace {

// The pages as one A4-portrait PDF document written to out.
bool writePdf(QIODevice& out, const PageList& pages, const QString& title)
{
    QPdfWriter writer(&out);
    writer.setPageLayout(a4Portrait());
    // At 600 dpi, paintPage's pen unit is 600 / 300 = 2.
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Lix"));
    writer.setTitle(title);
    QPainter p;
    if (!p.begin(&writer))
        return false;
    bool ok = true;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The first page exists once begin() succeeds, so newPage() is called only between pages.
        // A failed newPage stops the loop and makes the result false.
        if (i > 0 && !writer.newPage()) {
            ok = false;
            break;
        }
        paintPage(p, pages[i], writer);
    }
    // With no pages, one white unit is filled so the document still has one page with something
    // painted on it.
    if (pages.empty())
        p.fillRect(QRectF(0, 0, 1, 1), Qt::white);
    // end() runs even after a failed newPage, so the painter is always closed. Either failure
    // makes the result false.
    return p.end() && ok;
}

} // namespace

void writePagesPdf(const PageList& pages, const std::string& path)
{
    const QString file = QString::fromStdString(path);
    // Written beside the target and renamed over it at the end: a failed
    // write leaves an existing file as it was.
    QSaveFile out(file);
    // The PDF title is the file's complete base name: "/dir/a.b.pdf" gives "a.b".
    const bool ok = out.open(QIODevice::WriteOnly) && writePdf(out, pages, QFileInfo(file).completeBaseName());
    // commit() renames the temporary file over the target. If the open, the write or the commit
    // fails, cancelWriting() drops the temporary file before the throw.
    if (!ok || !out.commit()) {
        out.cancelWriting();
        throw std::runtime_error("cannot write " + path);
    }
}

std::string pagesPdf(const PageList& pages, const std::string& title)
{
    QBuffer out;
    // The buffer's byte array collects the PDF; it must be open before writePdf hands it to
    // QPdfWriter.
    out.open(QIODevice::WriteOnly);
    if (!writePdf(out, pages, QString::fromStdString(title)))
        throw std::runtime_error("cannot make the PDF document");
    return out.data().toStdString();
}

std::string printPagesOnDefaultPrinter(const PageList& pages)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With no default printer nothing is printed and the empty name reports it; this is not an
    // exception.
    if (info.isNull())
        return std::string();
    for (const auto& page : pages) {
        // A fresh QPrinter for each page makes each page its own print job.
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setPageLayout(a4Portrait());
        // Full-page mode puts the device origin at the paper edge instead of the printable area,
        // matching the zero-margin layout.
        printer.setFullPage(true);
        printer.setDocName(QStringLiteral("Lix"));
        QPainter p;
        if (!p.begin(&printer))
            throw std::runtime_error("printer refused the job: " + info.printerName().toStdString());
        paintPage(p, page, printer);
        if (!p.end())
            throw std::runtime_error("printer failed: " + info.printerName().toStdString());
    }
    // The name is returned only after every page was accepted and ended.
    return info.printerName().toStdString();
}

std::string printFileName(const std::string& label, std::time_t t)
{
    std::string base;
    // Each run of other bytes, multi-byte UTF-8 characters included, becomes a single '_': "a
    // b/c" gives "a_b_c".
    for (char c : label) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.';
        if (safe)
            base.push_back(c);
        else if (base.empty() || base.back() != '_')
            base.push_back('_');
    }
    // No hidden files, no option-like names, no ".." tricks at the ends.
    const auto edge = [](char c) { return c == '_' || c == '.' || c == '-'; };
    // Leading edge characters are stripped before the cut to 40, trailing ones after it, so the
    // cut cannot leave a trailing '_', '.' or '-'. For example, "__.x-" gives "x".
    while (!base.empty() && edge(base.front()))
        base.erase(base.begin());
    if (base.size() > 40)
        base.resize(40);
    while (!base.empty() && edge(base.back()))
        base.pop_back();
    if (base.empty())
        base = "Lix";

    std::tm tm{};
    // localtime_r fills the caller's tm instead of a shared static one.
    localtime_r(&t, &tm);
    char stamp[32];
    // "%Y%m%d-%H%M%S" yields 15 characters plus the terminator, well inside the 32 bytes.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    return base + "-" + stamp + ".pdf";
}

PrintOutcome printPages(const PageList& pages, const std::string& label, const std::string& directory)
{
    // An empty directory means the current directory.
    const QDir dir(QString::fromStdString(directory.empty() ? std::string(".") : directory));
    const QString name = QString::fromStdString(printFileName(label, std::time(nullptr)));
    QString path = dir.absoluteFilePath(name);
    // Numbering starts at 2 and goes up until no file of that name exists: "x-<stamp>.pdf" becomes
    // "x-<stamp>-2.pdf", then "-3", and so on.
    for (int n = 2; QFileInfo::exists(path); ++n) {
        QString numbered = name;
        // The insertion point is size - 4, just before the ".pdf" that printFileName always
        // appends.
        numbered.insert(numbered.size() - 4, QStringLiteral("-%1").arg(n));
        path = dir.absoluteFilePath(numbered);
    }
    PrintOutcome out;
    // cleanPath removes "." and ".." segments and doubled separators from the absolute path.
    out.pdfPath = QDir::cleanPath(path).toStdString();
    // The PDF is written first; if writing throws, the printer is never reached.
    writePagesPdf(pages, out.pdfPath);
    out.printerName = printPagesOnDefaultPrinter(pages);
    return out;
}

std::string printOutcomeLine(const PrintOutcome& outcome)
{
    std::string line = "   Stampa salvata in " + outcome.pdfPath;
    // Without a default printer, the line names only the PDF path.
    if (!outcome.printerName.empty())
        line += " e inviata a " + outcome.printerName;
    return line;
}

} // namespace lix
