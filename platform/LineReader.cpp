// Line-by-line reading through a buffer of our own; the bytes pass through untouched, since
// the files are Windows-1252 and the core keeps that encoding.
#include "platform/LineReader.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes read into at, at most size; -1 on a failure.
ssize_t readSome(int descriptor, char* at, std::size_t size)
{
    ssize_t n = 0;
    // A signal that interrupts the read before any byte arrives gives EINTR, which is no failure
    // of the file, so the call is repeated.
    do
        n = ::read(descriptor, at, size);
    while (n < 0 && errno == EINTR);
    return n;
}

const char* lineBreak(const char* from, const char* end)
{
    return std::find_if(from, end, [](char c) { return c == '\r' || c == '\n'; });
}

}  // namespace

LineReader::LineReader(const QString& path) : LineReader(openRegularFile(path)) {}

LineReader::LineReader(int descriptor) : descriptor_(descriptor), failed_(descriptor < 0) {}

LineReader::~LineReader()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool LineReader::fail()
{
    // Closing at once and setting the descriptor to -1 keeps the destructor from closing it twice;
    // returning false lets callers write return fail().
    failed_ = true;
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    return false;
}

// Overwrites the buffer from its beginning, so it may be called only once buffered() is false, or
// bytes not yet taken would be lost.
bool LineReader::fill()
{
    if (failed_)
        return false;
    if (!buffer_)
        buffer_ = std::make_unique_for_overwrite<char[]>(BufferBytes);
    const ssize_t n = readSome(descriptor_, buffer_.get(), BufferBytes);
    if (n < 0)
        return fail();
    start_ = 0;
    end_ = std::size_t(n);
    readBytes_ += std::uint64_t(n);
    return n > 0;
}

bool LineReader::next(std::size_t mostBytes, std::string& line)
{
    // With no byte left there is no line, which is why a break at the very end adds none.
    if (failed_ || (!buffered() && !fill()))
        return false;
    std::string read;
    while (buffered() || fill()) {
        const char* from = buffer_.get() + start_;
        const char* end = buffer_.get() + end_;
        const char* stop = lineBreak(from, end);
        // The subtraction cannot wrap, since this test has kept read.size() within mostBytes on
        // each earlier pass. With mostBytes 10 and 8 bytes held, a further 3 fail.
        if (std::size_t(stop - from) > mostBytes - read.size())
            return fail();
        read.append(from, stop);
        start_ += std::size_t(stop - from);
        if (stop != end) {
            ++start_;
            // A CR LF split by the buffer's end is still one break.
            if (*stop == '\r' && (buffered() || fill()) && buffer_[start_] == '\n')
                ++start_;
            break;
        }
    }
    // A read error inside the loop, even while looking for the LF after a CR, drops the partial
    // line and leaves the caller's string untouched.
    if (failed_)
        return false;
    line = std::move(read);
    return true;
}

bool LineReader::rest(std::size_t mostBytes, std::string& bytes)
{
    if (failed_)
        return false;
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        return fail();
    // Bytes read ahead but not taken do not count: with 16384 read and start_ at 100, the position
    // is 100.
    const std::uint64_t position = readBytes_ - (end_ - start_);
    const std::uint64_t size = std::uint64_t(std::max<off_t>(0, status.st_size));
    const std::uint64_t left = size > position ? size - position : 0;
    if (left > mostBytes)
        return fail();
    std::string read;
    try {
        read.resize(std::size_t(left));
    } catch (const std::bad_alloc&) {
        return fail();
    }
    std::size_t got = std::min(std::size_t(left), end_ - start_);
    if (got > 0)
        std::memcpy(read.data(), buffer_.get() + start_, got);
    start_ += got;
    while (got < left) {
        // The remainder goes straight into the result, behind the buffered bytes copied first.
        const ssize_t n = readSome(descriptor_, read.data() + got, std::size_t(left) - got);
        if (n < 0)
            return fail();
        if (n == 0)
            break;  // the file became shorter: what is there is the file
        got += std::size_t(n);
        readBytes_ += std::uint64_t(n);
    }
    read.resize(got);
    bytes = std::move(read);
    return true;
}
