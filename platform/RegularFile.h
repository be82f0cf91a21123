// The one way a file of a game or the template is opened for reading: only a regular file.
// A FIFO or a device under a game file's name would block the read or never end.
#pragma once

#include <QFile>
#include <QString>

// Opens realPath read-only into file when it is a regular file (a link to one counts);
// false, with file closed, for anything else or when it cannot be opened. Never blocks.
bool openRegularFile(const QString& realPath, QFile& file);
