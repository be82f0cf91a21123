// The one way a file of a game or the template is opened for reading: only a regular file.
// A FIFO or a device under a game file's name would block the read or never end.
#pragma once

#include <QFile>
#include <QString>

#include <string_view>

// Opens realPath read-only into file when it is a regular file (a link to one counts);
// false, with file closed, for anything else or when it cannot be opened. Never blocks.
bool openRegularFile(const QString& realPath, QFile& file);

// The same as a descriptor for the caller to close; -1 where the above gives false.
int openRegularFile(const QString& realPath);

// A folder held open, so that many files below it are opened without resolving its path
// again for each: a listing of a thousand games reads a thousand files.
class OpenFolder {
public:
    explicit OpenFolder(const QString& realPath);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    // The regular file at relative ("00000001/prop.qzd", the names as the file system
    // holds them) as a descriptor for the caller to close, when none of its names is a
    // symbolic link, so it lies inside this folder; -1 otherwise (a link, no such file,
    // anything but a regular file, a folder that could not be opened). Never blocks.
    int openRegularFile(std::string_view relative) const;

private:
    int descriptor_ = -1;
};
