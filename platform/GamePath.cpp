// Windows-style path texts on a case-sensitive file system. The names come from scripts
// and map files, so whatever they lead to is kept inside the allowed folder.
#include "platform/GamePath.h"

#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace GamePath {

namespace {

std::vector<std::string_view> splitComponents(std::string_view pathText)
{
    std::vector<std::string_view> components;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= pathText.size(); ++i) {
        if (i == pathText.size() || pathText[i] == '\\' || pathText[i] == '/') {
            components.push_back(pathText.substr(start, i - start));
            start = i + 1;
        }
    }
    if (components.size() > 1 && components.back().empty())
        components.pop_back();  // a folder text ends in a separator
    return components;
}

bool hasDriveLetter(std::string_view pathText)
{
    return pathText.size() >= 2 && pathText[1] == ':'
           && ((pathText[0] >= 'a' && pathText[0] <= 'z') || (pathText[0] >= 'A' && pathText[0] <= 'Z'));
}

// An empty first component is an absolute path; "." and ".." could climb out.
bool componentsAllowed(const std::vector<std::string_view>& components)
{
    for (std::string_view component : components)
        if (component.empty() || component == "." || component == "..")
            return false;
    return true;
}

QString child(const QString& dir, const QString& name)
{
    return dir.endsWith('/') ? dir + name : dir + '/' + name;  // only the root ends in '/'
}

// What lstat says of a path: one call tells whether it is there and whether it is a link.
struct OnDisk {
    bool there = false;
    bool link = false;
};

OnDisk lookAt(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, S_ISLNK(status.st_mode)};
}

// The entry of dir named component exactly, else ignoring letter case; empty when none.
// link tells whether the entry found is a symbolic link. Entries whose names Windows-1252
// cannot hold can match no script text.
QString findEntry(const QString& dir, std::string_view component, bool& link)
{
    const QString exact = Cp1252::toUnicode(component);
    const OnDisk exactly = lookAt(child(dir, exact));
    link = exactly.link;
    if (exactly.there)
        return exact;
    const std::string wanted = Cp1252::toLower(component);
    const QStringList entries = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        const std::string bytes = Cp1252::fromUnicode(entry);
        if (Cp1252::toLower(bytes) == wanted && Cp1252::toUnicode(bytes) == entry) {
            link = lookAt(child(dir, entry)).link;
            return entry;
        }
    }
    return {};
}

bool isInside(const QString& path, const QString& folder)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && !folder.isEmpty()
           && (canonical == folder || canonical.startsWith(folder + '/'));
}

}  // namespace

bool resolve(const QString& programDir, std::string_view pathText, std::string_view allowedFolder,
             QString& realPath)
{
    const std::vector<std::string_view> components = splitComponents(pathText);
    if (hasDriveLetter(pathText) || !componentsAllowed(components)
        || Cp1252::toLower(components.front()) != Cp1252::toLower(allowedFolder))
        return false;
    QString path = QDir::cleanPath(programDir.isEmpty() ? QStringLiteral(".") : programDir);
    QString folder;  // the allowed folder as found, when it exists
    QString deepestExisting;
    bool throughLink = false;  // some existing component below the allowed folder is a link
    bool onDisk = true;
    for (std::size_t i = 0; i < components.size(); ++i) {
        bool link = false;
        const QString entry = onDisk ? findEntry(path, components[i], link) : QString();
        onDisk = !entry.isEmpty();
        path = child(path, onDisk ? entry : Cp1252::toUnicode(components[i]));
        if (onDisk && i == 0) {
            folder = path;
        } else if (onDisk) {
            deepestExisting = path;
            throughLink = throughLink || link;
        }
    }
    // A symbolic link below the allowed folder may lead anywhere: what exists must stay inside.
    // Without one, plain entries of the folder are inside it, and no link needs following.
    if (throughLink && !isInside(deepestExisting, QFileInfo(folder).canonicalFilePath()))
        return false;
    realPath = path;
    return true;
}

namespace {
QString& programDirectoryStore()
{
    static QString directory;
    return directory;
}
}  // namespace

QString programDirectory()
{
    const QString& directory = programDirectoryStore();
    return directory.isEmpty() ? QDir::currentPath() : directory;
}

void setProgramDirectory(const QString& directory)
{
    programDirectoryStore() = directory;
}

bool resolveGameFile(std::string_view pathText, QString& realPath)
{
    return resolve(programDirectory(), pathText, "games", realPath);
}

bool resolveInGamesFolder(std::string_view name, QString& realPath)
{
    return !name.empty() && !hasDriveLetter(name) && resolveGameFile("games\\" + std::string(name), realPath);
}

bool existsOnDisk(const QString& path)
{
    return lookAt(path).there;  // a dangling link is there all the same
}

}  // namespace GamePath
