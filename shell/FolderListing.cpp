#include "shell/FolderListing.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace {

bool addressable(const QString& name)
{
    return !name.contains('\\') && Cp1252::toUnicode(Cp1252::fromUnicode(name)) == name;
}

}  // namespace

QStringList sortedEntries(const QString& folder, EntryKind kind)
{
    QStringList names = QDir(folder).entryList((kind == EntryKind::Folders ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& name) { return !addressable(name); });
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
        return ignoringCase != 0 ? ignoringCase < 0 : a < b;
    });
    return names;
}
