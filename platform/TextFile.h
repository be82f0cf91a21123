// Whole-file text reading and atomic writing; texts are Windows-1252 bytes.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace TextFile {

// The most a reader takes of a file: past either, the file counts as one that cannot be read.
struct Limits {
    std::size_t mostBytes;
    std::size_t mostLines;
};

// The file's lines without their breaks: CR LF, a lone CR and a lone LF each end a line;
// a break at the very end adds no empty line. False when the file cannot be read (readAll)
// or passes the limits; the size is checked before anything is read.
bool readLines(const QString& path, const Limits& limits, std::vector<std::string>& lines);

// The same lines as one text, each followed by CR LF (joinLines of readLines), made in one
// pass without a string per line.
bool readText(const QString& path, const Limits& limits, std::string& text);

// The whole file; false when it cannot be read, is no regular file (openRegularFile), holds
// more than mostBytes, or is more than the memory can hold.
bool readAll(const QString& path, std::size_t mostBytes, std::string& bytes);
bool readAll(const QString& path, std::string& bytes);

// Writes a temporary file of our pattern beside path, checks every byte, the flush and the
// sync, then renames it over path; any failure removes it and keeps the old file byte for
// byte. Stale temporaries of earlier, killed saves in that folder are removed first.
bool writeAtomic(const QString& path, std::string_view bytes);
// The same; on a failure error is the system's error number (errno) of the step that failed.
bool writeAtomic(const QString& path, std::string_view bytes, int& error);

// Every line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace TextFile
