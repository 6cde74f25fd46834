// LixCalc: batch calculation of Lix data files, printed as text, JSON or PDF.
#include "FdOutput.h"
#include "LixCalc.h"

#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard descriptor closed by the caller gets /dev/null, so that no file
// the program opens takes its number; returns whether it was closed.
bool reserveIfClosed(int fd)
{
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
        ::dup2(null, fd);
        ::close(null);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Under a file-size limit a write fails with its error instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool inputClosed = reserveIfClosed(0);
    const bool outputClosed = reserveIfClosed(1);
    reserveIfClosed(2);

    lix::batch::FdOutput out(1);
    if (outputClosed)
        out.failWith(EBADF);  // what is printed is lost: say so at the end
    std::ostream stdOut(&out);
    if (inputClosed)
        std::cin.setstate(std::ios::badbit);

    const std::vector<std::string> args(argv + 1, argv + argc);
    return lix::batch::lixCalcMain(args, std::cin, stdOut, std::cerr);
}
