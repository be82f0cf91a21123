// Making, locking and cleaning up the temporary files of our saves.
#include "platform/SaveTemporary.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveTemporary {

namespace {
const QString Marker = QStringLiteral(".quazel-save.");
constexpr int RandomLength = 6;
constexpr char RandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A file is made before it can be locked. Saves hold the folder locked shared while they make
// and lock theirs, the clean-up holds it exclusively, so it never finds one made and not yet
// locked.
class FolderLock {
public:
    FolderLock(const QString& folder, int operation)
        : descriptor_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        while (descriptor_ >= 0 && !held_) {
            held_ = ::flock(descriptor_, operation) == 0;
            if (!held_ && errno != EINTR)
                break;
        }
    }
    ~FolderLock()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }

private:
    int descriptor_;
    bool held_ = false;
};

// Whether no save holds the file's lock, so a killed save left it: no save takes up a file
// it did not make. A link, a FIFO or anything but a regular file is none of ours.
bool isLeftBehind(const QByteArray& path)
{
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    const bool unlocked = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
                          && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return unlocked;
}
}  // namespace

QString nameFor(const QString& fileName)
{
    QString name = '.' + fileName + Marker;
    for (int i = 0; i < RandomLength; ++i)
        name += QLatin1Char(RandomLetters[QRandomGenerator::global()->bounded(int(sizeof RandomLetters) - 1)]);
    return name;
}

bool isSaveTemporary(const QString& fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\..+\\.quazel-save\\.[A-Za-z0-9]{%1}$").arg(RandomLength),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(fileName).hasMatch();
}

int create(const QString& folder, const QString& fileName, std::string& temporaryName)
{
    const FolderLock folderLock(folder, LOCK_SH);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = QFile::encodeName(folder + '/' + nameFor(fileName)).toStdString();
        const int descriptor = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            // Where the file system has no locks, no clean-up can take one either and removes nothing.
            ::flock(descriptor, LOCK_EX | LOCK_NB);
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

void removeStale(const QString& folder)
{
    const FolderLock folderLock(folder, LOCK_EX);
    if (!folderLock.held())
        return;
    const QDir dir(folder);
    const QStringList names = dir.entryList({'*' + Marker + '*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        if (isSaveTemporary(name) && isLeftBehind(path))
            ::unlink(path.constData());
    }
}

}  // namespace SaveTemporary
