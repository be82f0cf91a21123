// A folder's entries read with readdir: a games folder of a thousand games is listed each
// time the launcher is shown, and the entry's type comes with its name for nearly all.
#include "shell/FolderListing.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

bool addressable(const QString& name)
{
    return !name.contains('\\') && Cp1252::toUnicode(Cp1252::fromUnicode(name)) == name;
}

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// What an entry is; a link is what it leads to, or nothing when it leads nowhere.
struct EntryType {
    bool link = false;
    bool there = false;
    bool folder = false;
    bool file = false;
};

EntryType typeOf(int folder, const dirent& entry)
{
    const auto ofStatus = [](const struct stat& status, bool link) {
        return EntryType{link, true, S_ISDIR(status.st_mode), S_ISREG(status.st_mode)};
    };
    struct stat status {};
    switch (entry.d_type) {
    case DT_DIR:
        return {false, true, true, false};
    case DT_REG:
        return {false, true, false, true};
    case DT_LNK:
        return ::fstatat(folder, entry.d_name, &status, 0) == 0 ? ofStatus(status, true) : EntryType{true};
    case DT_UNKNOWN:  // file systems that leave the type to a stat
        if (::fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return {};
        if (!S_ISLNK(status.st_mode))
            return ofStatus(status, false);
        return ::fstatat(folder, entry.d_name, &status, 0) == 0 ? ofStatus(status, true) : EntryType{true};
    default:
        return {false, true};
    }
}

// As QDir lists them without its System flag: a plain entry of the kind, or a link that
// leads somewhere other than to the other kind.
bool listed(const EntryType& type, EntryKind kind)
{
    if (!type.there)
        return false;
    const bool folders = kind == EntryKind::Folders;
    if (!type.link)
        return folders ? type.folder : type.file;
    return folders ? !type.file : !type.folder;
}

// The name with each character case-folded, as QString's comparison ignoring case folds it.
QString folded(const QString& name)
{
    QString key = name;
    for (QChar& c : key)
        c = QChar(QChar::toCaseFolded(c.unicode()));
    return key;
}

}  // namespace

QStringList sortedEntries(const QString& folder, EntryKind kind)
{
    std::vector<std::pair<QString, QString>> keyed;  // folded name, name
    const std::unique_ptr<DIR, FolderCloser> listing(::opendir(QFile::encodeName(folder).constData()));
    // QDir decodes the folder's path with the name, so a byte order mark is kept as the
    // name's first character.
    QStringDecoder fromUtf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    if (listing) {
        const int descriptor = ::dirfd(listing.get());
        while (const dirent* entry = ::readdir(listing.get())) {
            if (entry->d_name[0] == '.' || !listed(typeOf(descriptor, *entry), kind))
                continue;  // "." and "..", and hidden names
            QString name = fromUtf8(entry->d_name);  // no valid UTF-8, no name a path text can match
            if (addressable(name))
                keyed.emplace_back(folded(name), std::move(name));
        }
    }
    // By name with letter case ignored; exactly only between names that differ in case alone.
    std::sort(keyed.begin(), keyed.end());
    QStringList names;
    names.reserve(qsizetype(keyed.size()));
    for (auto& [key, name] : keyed)
        names.push_back(std::move(name));
    return names;
}
