// Reading a file of a game from its start, line by line, and no further than its format
// needs: a reader that takes a few lines never holds the rest of the file in memory.
#pragma once

#include <QFile>
#include <QString>

#include <cstddef>
#include <string>

class LineReader {
public:
    // Opens path as a regular file (openRegularFile); a failed open makes every read fail.
    explicit LineReader(const QString& path);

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

    QFile file_;
    bool failed_ = false;
};
