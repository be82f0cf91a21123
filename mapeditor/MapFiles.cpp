// Opening and saving maps and loading background pictures for the map editor.
#include "mapeditor/MapFiles.h"

#include "platform/Dialogs.h"
#include "platform/GamePath.h"
#include "platform/Picture.h"
#include "platform/SaveFailure.h"

#include <QFileInfo>

namespace MapFiles {

// Both maps and pictures pass through here before a file is touched. A refusal has already been
// reported when it returns false, so callers just return.
bool resolve(const std::string& name, QString& realPath)
{
    if (GamePath::resolveInGamesFolder(name, realPath))
        return true;
    dialogs().messageBox("I can't use the name " + name
                         + "!  Type a name inside the games folder, such as 00000001\\level1, "
                           "without a drive letter, \"..\" or a backslash at the start.");
    return false;
}

bool openMap(const std::string& name, QZMap& map)
{
    QString path;
    if (!resolve(name, path))
        return false;
    // Tested before loading, so that a missing file or a folder gets a different message from a
    // file that is no map.
    if (!QFileInfo(path).isFile()) {
        dialogs().messageBox("I can't find the map " + name + " in the games folder!");
        return false;
    }
    if (!map.load(path)) {
        dialogs().messageBox("I can't read the map " + name + "!  It is not a map file.");
        return false;
    }
    return true;
}

// Refuses in turn a bad name, a folder and an existing file that does not load as a map; only then
// does it write.
bool saveMap(const QZMap& map, const std::string& name)
{
    QString path;
    if (!resolve(name, path))
        return false;
    const QFileInfo existing(path);
    if (existing.isDir()) {
        dialogs().messageBox("I can't save the map as " + name + ": that is a folder!");
        return false;
    }
    // Loaded only to prove that the existing file is a map; its contents are dropped. A path with
    // nothing on disk skips the test, so a new file can be saved.
    QZMap old;
    if (GamePath::existsOnDisk(path) && !old.load(path)) {
        dialogs().messageBox("I won't save the map as " + name
                             + ": that file is not a map, and I would replace it!");
        return false;
    }
    int error = 0;
    // A failed save puts its reason in error, which SaveFailure::told receives with the message.
    if (!map.save(path, error)) {
        dialogs().messageBox(
            SaveFailure::told("I couldn't save the map as " + name + "!  Any old file is unchanged.", error));
        return false;
    }
    dialogs().messageBox(name + " saved.");
    return true;
}

// Returns false for a refused name or an unreadable picture, each already reported.
bool loadPicture(const std::string& name, QImage& picture)
{
    QString path;
    if (!resolve(name, path))
        return false;
    if (!Picture::load(path, picture)) {
        dialogs().messageBox("I can't load the picture " + name
                             + "!  It must be a BMP, GIF or JPEG file in the games folder.");
        return false;
    }
    return true;
}

}  // namespace MapFiles
