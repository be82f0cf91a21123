// Whole-file reading and atomic saving (write, flush, sync, then rename; Qt 6.4's QSaveFile
// does not report a failed flush, so it is not used). Bytes pass through untouched: the files are
// Windows-1252 and the core keeps that encoding.
#include "platform/TextFile.h"

#include "platform/RegularFile.h"
#include "platform/SaveSteps.h"
#include "platform/SaveTemporary.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

// Files made on Windows end lines in CR LF, older Mac tools in CR, Linux editors in LF.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(lineStart, i - lineStart));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < text.size())
        lines.emplace_back(text.substr(lineStart));
    return lines;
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

bool readAll(const QString& path, std::string& bytes)
{
    QFile file;
    if (!openRegularFile(path, file))
        return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    bytes.assign(content.constData(), std::size_t(content.size()));
    return true;
}

bool readLines(const QString& path, std::vector<std::string>& lines)
{
    std::string bytes;
    if (!readAll(path, bytes))
        return false;
    lines = splitLines(bytes);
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
