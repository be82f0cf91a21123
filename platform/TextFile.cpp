// Whole-file reading and atomic saving (write, flush, sync, then rename; Qt 6.4's QSaveFile
// does not report a failed flush, so it is not used). Bytes pass through untouched: the files are
// Windows-1252 and the core keeps that encoding.
#include "platform/TextFile.h"

#include "platform/LineReader.h"
#include "platform/SaveSteps.h"
#include "platform/SaveTemporary.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

// Files made on Windows end lines in CR LF, older Mac tools in CR, Linux editors in LF.
// Calls line(start, length) for each line, then gives the number of lines.
template <typename Line>
std::size_t forEachLine(std::string_view text, Line line)
{
    std::size_t count = 0;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        line(lineStart, i - lineStart);
        ++count;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < text.size()) {
        line(lineStart, text.size() - lineStart);
        ++count;
    }
    return count;
}

std::size_t lineCount(std::string_view text)
{
    return forEachLine(text, [](std::size_t, std::size_t) {});
}

// The file's bytes and their number of lines, within the limits; the lines are counted
// before any is split off.
bool readWithin(const QString& path, const Limits& limits, std::string& bytes, std::size_t& lines)
{
    if (!readAll(path, limits.mostBytes, bytes))
        return false;
    lines = lineCount(bytes);
    return lines <= limits.mostLines;
}

// The system's error of the step that just failed; a step that failed without one is an I/O error.
int lastError()
{
    return errno != 0 ? errno : EIO;
}

// The rename itself is on the disk only once the folder is; a failure here loses nothing.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

bool readAll(const QString& path, std::size_t mostBytes, std::string& bytes)
{
    return LineReader(path).rest(mostBytes, bytes);
}

bool readAll(const QString& path, std::string& bytes)
{
    return readAll(path, std::numeric_limits<std::size_t>::max(), bytes);
}

bool readLines(const QString& path, const Limits& limits, std::vector<std::string>& lines)
{
    std::string bytes;
    std::size_t count = 0;
    if (!readWithin(path, limits, bytes, count))
        return false;
    std::vector<std::string> read;
    read.reserve(count);
    const std::string_view text = bytes;
    forEachLine(text, [&](std::size_t start, std::size_t length) { read.emplace_back(text.substr(start, length)); });
    lines = std::move(read);
    return true;
}

bool readText(const QString& path, const Limits& limits, std::string& text)
{
    std::string bytes;
    std::size_t count = 0;
    if (!readWithin(path, limits, bytes, count))
        return false;
    std::string joined;
    joined.reserve(bytes.size() + 2 * count);
    const std::string_view all = bytes;
    forEachLine(all, [&](std::size_t start, std::size_t length) {
        joined += all.substr(start, length);
        joined += "\r\n";
    });
    text = std::move(joined);
    return true;
}

bool writeAtomic(const QString& path, std::string_view bytes)
{
    int error = 0;
    return writeAtomic(path, bytes, error);
}

bool writeAtomic(const QString& path, std::string_view bytes, int& error)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    SaveTemporary::removeStale(folder);
    const std::string targetName = QFile::encodeName(target.absoluteFilePath()).toStdString();
    std::string temporaryName;
    const int descriptor = SaveTemporary::create(folder, target.fileName(), temporaryName);
    if (descriptor < 0) {
        error = lastError();
        return false;
    }
    struct stat old {};
    if (::stat(targetName.c_str(), &old) == 0)
        ::fchmod(descriptor, old.st_mode & 07777);  // the saved file keeps its permissions
    // A second descriptor keeps the file locked after the close, until the rename is done.
    const int lock = ::dup(descriptor);
    std::FILE* file = lock < 0 ? nullptr : ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        error = lastError();
        ::close(descriptor);
        if (lock >= 0)
            ::close(lock);
        ::unlink(temporaryName.c_str());
        return false;
    }
    SaveSteps& steps = saveSteps();
    errno = 0;
    bool saved = steps.write(file, bytes) == bytes.size() && steps.flush(file) && steps.sync(file);
    error = saved ? 0 : lastError();
    if (std::fclose(file) != 0 && saved) {
        saved = false;
        error = lastError();
    }
    if (saved && !steps.rename(temporaryName, targetName)) {
        saved = false;
        error = lastError();
    }
    if (!saved)
        ::unlink(temporaryName.c_str());
    ::close(lock);
    if (saved)
        syncFolder(folder);
    return saved;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace TextFile
