// The built programs as processes: a file-size limit is a write error, never a
// kill, and LixCalc faults on a data set without loading points.
#include "DataFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

namespace {

QString program(const char* name) { return QStringLiteral(LIX_BIN_DIR "/") + QLatin1String(name); }

// Signals the process ignores, from /proc (the mask of the SigIgn line).
unsigned long long ignoredSignals(qint64 pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("SigIgn:", 0) == 0)
            return std::stoull(line.substr(7), nullptr, 16);
    return 0;
}

constexpr unsigned long long bit(int signal) { return 1ULL << (signal - 1); }

} // namespace

// Every program ignores SIGXFSZ from its start: under `ulimit -f` a write
// fails with its error and the program goes on (message, retry, old file).
TEST(FileSizeLimit, EveryWindowProgramIgnoresTheSignal)
{
    for (const char* name : {"Lix", "LixDati", "LixMod"}) {
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        p.start(program(name), {});
        ASSERT_TRUE(p.waitForStarted(10000)) << name;
        // The process exists before its main runs: wait until the window is up
        // (the mask is set first thing in main).
        bool ignored = false;
        for (int i = 0; i < 200 && !ignored; ++i) {
            ignored = (ignoredSignals(p.processId()) & bit(SIGXFSZ)) != 0;
            if (!ignored)
                p.waitForFinished(50);
        }
        EXPECT_TRUE(ignored) << name;
        p.kill();
        p.waitForFinished(5000);
    }
}

// LixCalc under a file-size limit: --save fails with status 2 and a message,
// the previous file stays (a kill would give no status and no message).
TEST(FileSizeLimit, LixCalcSaveFailsWithItsStatus)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString out = work.filePath(QStringLiteral("salvato.lix"));
    {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    QProcess p;
    p.setWorkingDirectory(work.path());
    const QString command = QStringLiteral("ulimit -f 1; exec '%1' --save '%2' '%3'")
                                .arg(program("LixCalc"), out,
                                     QStringLiteral(LIX_EXAMPLES_DIR "/variable_two_points.lix"));
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "killed by a signal";
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_FALSE(p.readAllStandardError().isEmpty());
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("previous"));
}

// A data file that says complete without loading points (every data file read
// is complete) is an arithmetic fault, not a report of zeros.
TEST(CompleteDataSet, LixCalcFaultsWithoutLoadingPoints)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    lix::ProjectData d;
    ASSERT_TRUE(lix::readDataFile(LIX_EXAMPLES_DIR "/older_format.lix", lix::ReadMode::MainDataFile, d).ok);
    for (int count : {0}) {
        d.loadCount = static_cast<lix::Integer>(count);
        const std::string file = work.filePath(QStringLiteral("vuoto.lix")).toStdString();
        ASSERT_TRUE(lix::writeDataFile(file, d, 0).ok);
        QProcess p;
        p.start(program("LixCalc"), {QStringLiteral("--json"), QString::fromStdString(file)});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QByteArray json = p.readAllStandardOutput();
        EXPECT_EQ(p.exitCode(), 1) << count << ": " << json.toStdString();
        EXPECT_TRUE(json.contains("\"ok\":false")) << count << ": " << json.toStdString();
    }
}
