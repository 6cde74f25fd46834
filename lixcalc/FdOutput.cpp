// Standard output of LixCalc: buffered writes to a file descriptor that keep the reason of a failure.
#include "FdOutput.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace lix::batch {

// The whole buffer is the put area from the start, so characters collect in buffer_ until it is
// full and overflow is called.
FdOutput::FdOutput(int fd, std::size_t bufferSize) : fd_(fd), buffer_(bufferSize)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutput::~FdOutput()
{
    // A failure here cannot be reported by the destructor; it stays only in error_.
    drain();
}

bool FdOutput::writeAll(const char* p, std::size_t n)
{
    // After the first failure every write is refused, so error_ keeps the errno of that first
    // failure.
    if (error_ != 0)
        return false;
    while (n > 0) {
        const ssize_t w = ::write(fd_, p, n);
        if (w < 0) {
            // A write interrupted by a signal is simply retried.
            if (errno == EINTR)
                continue;
            error_ = errno;
            return false;
        }
        // Zero bytes written for a nonzero count is no progress; it becomes EIO so the loop cannot
        // spin.
        if (w == 0) {
            error_ = EIO;
            return false;
        }
        // Partial writes move on: 10 bytes with w = 4 leave 6 bytes to write from p + 4.
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool FdOutput::drain()
{
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    // The put area is emptied before the write, so buffered bytes are dropped even when the write
    // fails.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return n == 0 || writeAll(buffer_.data(), n);
}

FdOutput::int_type FdOutput::overflow(int_type c)
{
    if (!drain())
        return traits_type::eof();
    // With c = eof (a flush) only the drain is done; otherwise the drained buffer has room for c.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize FdOutput::xsputn(const char* s, std::streamsize n)
{
    const std::size_t size = static_cast<std::size_t>(n);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), s, size);
        pbump(static_cast<int>(n));
        return n;
    }
    // Larger than what is left: the buffer, then the text itself.
    if (!drain() || !writeAll(s, size))
        return 0;
    return n;
}

int FdOutput::sync()
{
    // -1 here makes a flush of the stream set badbit.
    return drain() ? 0 : -1;
}

std::string outputFailure(const std::streambuf* out)
{
    // A stream buffer of any other type, or an FdOutput without a failure, gives the plain text.
    if (const auto* fd = dynamic_cast<const FdOutput*>(out); fd && fd->error() != 0)
        return std::generic_category().message(fd->error());
    return "write error";
}

} // namespace lix::batch
