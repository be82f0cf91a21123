// Reading a file of a game from its start, line by line, and no further than its format
// needs: a reader that takes a few lines never holds the rest of the file in memory.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class LineReader {
public:
    // The most bytes read from the file at a time.
    static constexpr std::size_t BufferBytes = 16384;

    // Opens path as a regular file (openRegularFile); a failed open makes every read fail.
    explicit LineReader(const QString& path);
    // Reads the regular file open as descriptor and closes it; -1 makes every read fail.
    explicit LineReader(int descriptor);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its break: CR LF, a lone CR and a lone LF each end a line, and
    // a break at the very end adds no empty line. False at the end of the file, and on a
    // failure: the file cannot be read, or the line runs past mostBytes (failed() tells).
    bool next(std::size_t mostBytes, std::string& line);

    // What follows the lines read, when it is no more than mostBytes; false on a failure.
    bool rest(std::size_t mostBytes, std::string& bytes);

    // The file could not be opened or read, or passed a limit; every later read fails.
    bool failed() const { return failed_; }

private:
    bool fail();
    // Bytes while the buffer is empty; false at the end of the file or on a failure.
    bool fill();
    bool buffered() const { return start_ < end_; }

    int descriptor_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0;  // the buffer's bytes not yet taken are start_ to end_
    std::size_t end_ = 0;
    std::uint64_t readBytes_ = 0;  // from the file so far, taken or still in the buffer
    bool failed_ = false;
};
