// Printed pages to PDF: file names, page count, failures.
#include "PrintOut.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

namespace lix {
namespace {

// Builds a time_t from local calendar fields; tm_isdst of -1 lets mktime work out daylight saving
// itself, so the given wall-clock time is kept whatever the season and the expected stamp stays
// 140709.
std::time_t localTime(int y, int mo, int d, int h, int mi, int s)
{
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// Two pages drawn alike apart from the page number, each kept as the surface's display list; the
// PDF test expects exactly these two pages, as "/Count 2".
PageList twoPages()
{
    PageList pages;
    for (int i = 1; i <= 2; ++i) {
        Surface s;
        s.setScale(-30, -10, 180, 287);
        s.setFont("Arial", 11, false);
        s.line(-3, 8, 157, 8);
        s.printAt(143, 10, "pag. " + std::to_string(i));
        pages.push_back(s.ops());
    }
    return pages;
}

TEST(PrintOut, FileNamesTellTheDataSetAndTheTime)
{
    // From the expected names, the stamp is date, hyphen, time: 2024-03-05 14:07:09 gives
    // 20240305-140709.
    const std::time_t t = localTime(2024, 3, 5, 14, 7, 9);
    struct Case {
        std::string label, name;
    };
    // As the expectations show, slashes and spaces become underscores, a path-like label keeps no
    // dots or leading separators, a trailing non-ASCII word is dropped, 60 characters are cut to
    // 40, and an empty or all-forbidden label falls back to "Lix".
    const std::vector<Case> cases = {
        {"Albero 1/2 - prova", "Albero_1_2_-_prova-20240305-140709.pdf"},
        {"", "Lix-20240305-140709.pdf"},
        {"../../etc/passwd", "etc_passwd-20240305-140709.pdf"},
        {"Riduttore è", "Riduttore-20240305-140709.pdf"},
        {std::string(60, 'x'), std::string(40, 'x') + "-20240305-140709.pdf"},
        {"\"*?<>|", "Lix-20240305-140709.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printFileName(c.label, t), c.name) << c.label;
}

TEST(PrintOut, PagesGoToOnePdfAndTheNameIsNeverReused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Same label, same directory, most likely within the same second: the second call must choose
    // another path and not overwrite the first file.
    const PrintOutcome a = printPages(twoPages(), "prova", dir.path().toStdString());
    const PrintOutcome b = printPages(twoPages(), "prova", dir.path().toStdString());
    EXPECT_NE(a.pdfPath, b.pdfPath);
    for (const PrintOutcome& o : {a, b}) {
        QFile f(QString::fromStdString(o.pdfPath));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << o.pdfPath;
        const QByteArray pdf = f.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        // "/Count 2" in the page tree shows that both pages went into the one PDF.
        EXPECT_TRUE(pdf.contains("/Count 2"));
        EXPECT_EQ(QFileInfo(f).absolutePath(), QDir(dir.path()).absolutePath());
        // The line reported to the user has to name the written file.
        EXPECT_NE(printOutcomeLine(o).find(o.pdfPath), std::string::npos);
    }
}

TEST(PrintOut, AnUnwritablePdfIsAnError)
{
    QTemporaryDir dir;
    // The subdirectory "manca" is never created, so the file cannot be opened for writing.
    const std::string missing = (dir.path() + "/manca/x.pdf").toStdString();
    EXPECT_THROW(writePagesPdf(twoPages(), missing), std::runtime_error);
    // A failed write leaves no partial file behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
    // printPages throws as well, rather than returning an outcome, when its target directory does
    // not exist.
    EXPECT_THROW(printPages(twoPages(), "x", (dir.path() + "/manca").toStdString()), std::runtime_error);
}

} // namespace
} // namespace lix
