#include "shell/IconPool.h"

#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/GamePath.h"
#include "platform/Picture.h"
#include "platform/SaveFailure.h"
#include "platform/TextFile.h"
#include "shell/FolderListing.h"
#include "shell/GameLibrary.h"

#include <QFile>
#include <QFileInfo>

namespace IconPool {

namespace {

const std::string poolFolder = "qzd\\icons\\";

// The extension after the name's last dot; empty for a name without one.
std::string extension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot + 1);
}

bool poolPath(const std::string& name, QString& path)
{
    return GamePath::resolve(GamePath::programDirectory(), poolFolder + name, "qzd", path);
}

}  // namespace

std::vector<std::string> list()
{
    std::vector<std::string> names;
    QString folder;
    if (!poolPath("", folder))
        return names;
    for (const QString& entry : sortedEntries(folder, EntryKind::Files)) {
        const std::string name = Cp1252::fromUnicode(entry);
        QImage loaded;
        if (!extension(name).empty() && picture(name, loaded))  // a link out of qzd is no picture
            names.push_back(name);
    }
    return names;
}

bool picture(const std::string& name, QImage& out)
{
    QString path;
    return poolPath(name, path) && Picture::load(path, out);
}

std::string iconFileName(const std::string& name)
{
    return "icon." + extension(name);
}

bool changeGameIcon(const GameInfo& game, const std::string& name)
{
    const std::string sourceText = poolFolder + name;
    const std::string targetText = gameFile(game, iconFileName(name));
    QString source;
    QString target;
    std::string bytes;
    QImage checked;
    if (!poolPath(name, source) || !Picture::load(source, checked)
        || !TextFile::readAll(source, bytes)) {
        dialogs().messageBox("I can't read the picture " + sourceText
                             + ", so your game keeps its old icon.");
        return false;
    }
    const QString oldIcon = gameIcon(game);
    if (!GamePath::resolveGameFile(targetText, target)) {
        // In the game's own folder only a link that leads out of the games folder, or nowhere, is refused.
        dialogs().messageBox("I won't replace " + targetText + ": it is a link that doesn't lead to a file in "
                             "the games folder.  Your game keeps its old icon.");
        return false;
    }
    int error = 0;
    if (!TextFile::writeAtomic(target, bytes, error)) {
        dialogs().messageBox(SaveFailure::told(
            "I can't copy " + sourceText + " to " + targetText + ", so your game keeps its old icon.", error));
        return false;
    }
    // The copy may have replaced the old icon itself (same name, perhaps in other letters).
    if (oldIcon.isEmpty() || QFileInfo(oldIcon) == QFileInfo(target) || QFile::remove(oldIcon))
        return true;
    const std::string oldText = gameFile(game, Cp1252::fromUnicode(QFileInfo(oldIcon).fileName()));
    dialogs().messageBox("I can't remove the old icon " + oldText + ", so your game may go on showing it.");
    return false;
}

}  // namespace IconPool
