// The run's colour map: SETMAP and the sprites' re-reading of their squares.
#include "runtime/QZContext.h"

#include "language/QZLRunHooks.h"
#include "platform/GamePath.h"

#include <QFileInfo>

bool QZContext::setMap(const QZLValueExp& filename, int linenum)
{
    // A number has no plain text; toBasicString has reported that.
    const std::string fileName = filename.toBasicString();
    if (filename.getType() != QZLValueExp::QZText && filename.getType() != QZLValueExp::QZClass)
        return false;
    QString realPath;
    if (findGameFile(fileName, realPath)) {
        const bool loaded = map().load(realPath);
        if (!UpdateSpriteMapStates())
            return false;
        if (loaded)
            return true;
    }
    QZInterpreter::ReportError("Could not load map named " + filename.toString(), linenum);
    return false;
}

bool QZContext::UpdateSpriteMapStates()
{
    for (int i = 0; i < spriteCount; ++i)
        if (!UpdateSpriteMapState(i))
            return false;
    return true;
}

bool QZContext::UpdateSpriteMapState(int s)
{
    return sprites[std::size_t(s)]->UpdateMap(*this, map());
}
