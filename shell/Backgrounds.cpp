/*
 * Lists the picture files in a game's folder and loads one of them by name. Both functions resolve
 * the path through GamePath first; when that fails, the list stays empty and the load returns
 * false.
 */
#include "shell/Backgrounds.h"

#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "platform/Picture.h"
#include "shell/FolderListing.h"

namespace Backgrounds {

std::vector<std::string> list(const GameInfo& game)
{
    std::vector<std::string> names;
    QString folder;
    if (!GamePath::resolveGameFile(gameFile(game, ""), folder))
        return names;
    const QStringList files = sortedEntries(folder, EntryKind::Files);
    // One pass per extension over the same sorted files groups the kinds: a.jpg, b.gif, c.bmp come
    // out as c.bmp, b.gif, a.jpg.
    for (const QString extension : {".bmp", ".gif", ".jpg"}) {
        const QString icon = "icon" + extension;
        for (const QString& file : files) {
            if (file.endsWith(extension, Qt::CaseInsensitive)
                && file.compare(icon, Qt::CaseInsensitive) != 0)
                names.push_back(Cp1252::fromUnicode(file));
        }
    }
    return names;
}

bool picture(const GameInfo& game, const std::string& name, QImage& out)
{
    QString path;
    return GamePath::resolveGameFile(gameFile(game, name), path) && Picture::load(path, out);
}

}  // namespace Backgrounds
