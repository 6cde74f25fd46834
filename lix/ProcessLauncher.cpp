// The child programs LixDati and LixMod started as processes beside the running Lix.
#include "ProcessLauncher.h"

#include "HelperDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace lix {

ProcessLauncher::ProcessLauncher() = default;

ProcessLauncher::~ProcessLauncher()
{
    // Destroying a running QProcess would kill it: a child still open when Lix
    // ends is left to the user, its process object let go.
    if (process_ && process_->state() != QProcess::NotRunning)
        return;
    delete process_;
}

bool ProcessLauncher::start(const std::string& program)
{
    // Beside the running executable, or in the helper folder of an install: never through PATH.
    const std::string folder =
        helperDir(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), program);
    const QString path = QDir(QFile::decodeName(folder.c_str())).absoluteFilePath(QString::fromStdString(program));
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    auto* p = new QProcess;
    p->setProgram(path);
    p->setWorkingDirectory(QDir::currentPath());
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedChannels);  // no pipes to fill or to break
    p->start();
    if (!p->waitForStarted(10000)) {
        delete p;
        return false;
    }
    if (process_ && process_->state() == QProcess::NotRunning)
        delete process_;
    process_ = p;
    return true;
}

bool ProcessLauncher::running()
{
    if (!process_ || process_->state() == QProcess::NotRunning)
        return false;
    process_->waitForFinished(0);  // notes an end the event loop has not seen yet
    return process_->state() != QProcess::NotRunning;
}

} // namespace lix
