// The child programs LixDati and LixMod started as processes beside the running Lix.
#include "ProcessLauncher.h"

#include "HelperDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace lix {

ProcessLauncher::~ProcessLauncher()
{
    // A child that has ended is collected; one still open is left to the user
    // (it becomes the child of the system when Lix ends).
    reap();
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
    const std::string file = QFile::encodeName(path).toStdString();

    // The child runs in the working directory of Lix (inherited), reads
    // nothing from its standard input and writes to the same outputs.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::string arg0 = file;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, file.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    reap();  // the child of an earlier cycle, if it has ended
    pid_ = pid;
    return true;
}

bool ProcessLauncher::reap()
{
    if (pid_ <= 0)
        return false;
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid_, &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0)
        return true;
    pid_ = 0;  // ended and collected (or not ours to wait for)
    return false;
}

bool ProcessLauncher::running()
{
    return reap();
}

} // namespace lix
