// Standard output of LixCalc: buffered writes to a file descriptor that keep the reason of a failure.
#pragma once

#include <streambuf>
#include <string>
#include <vector>

namespace lix::batch {

// A stream buffer that writes to fd with write(2). The first failed write
// (a full disk, a closed descriptor, a reader that has gone) is kept with its
// errno; from then on the stream is bad and nothing more is written.
class FdOutput : public std::streambuf {
public:
    explicit FdOutput(int fd, std::size_t bufferSize = 1 << 16);
    ~FdOutput() override;

    // Makes every write fail with err (a descriptor found closed at the start).
    void failWith(int err) { error_ = err; }
    // errno of the first failure, 0 while none.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool drain();
    bool writeAll(const char* p, std::size_t n);

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

// Why writes to out failed: the system's reason when out writes through an
// FdOutput, else a plain "write error".
std::string outputFailure(const std::streambuf* out);

} // namespace lix::batch
