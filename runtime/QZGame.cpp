// The game object: game.background, game.music, game.map and the work of SETBACKGROUND.
#include "runtime/QZGame.h"

#include "language/QZLRunHooks.h"
#include "platform/GamePath.h"
#include "platform/Gdi.h"
#include "platform/Picture.h"
#include "runtime/QZContext.h"

#include <QFileInfo>

bool QZGame::setBackground(QZContext& ctx, const QZLValueExp& filename, int linenum)
{
    // A number has no plain text; toBasicString has reported that.
    const std::string fileName = filename.toBasicString();
    if (filename.getType() != QZLValueExp::QZText && filename.getType() != QZLValueExp::QZClass)
        return false;
    const std::string failure = "Could not load background named " + filename.toString();
    QString realPath;
    if (!ctx.findGameFile(fileName, realPath)) {
        QZInterpreter::ReportError(failure, linenum);
        return false;
    }
    GameScreen& screen = ctx.screen();
    GameScreen::setSizeAndClear(screen.Background, ctx.GAMEWIDTH, ctx.GAMEHEIGHT);
    // temppic takes the picture's size.
    if (!Picture::load(realPath, screen.temppic)) {
        QZInterpreter::ReportError(failure, linenum);
        return false;
    }
    // Stretched or shrunk over the whole game area, proportions not kept.
    Gdi::StretchBlt(screen.Background, 0, 0, ctx.GAMEWIDTH, ctx.GAMEHEIGHT, screen.temppic, 0, 0,
                    screen.temppic.width(), screen.temppic.height());
    GameScreen::setSizeAndClear(screen.temppic, 10, 10);
    return true;
}

bool QZGame::getProperty(const std::string& prop, QZLValueExp& y) const
{
    y = QZLValueExp();
    if (prop == "background")
        y.String2QZText(backgroundName);
    else if (prop == "music")
        y.String2QZText(musicName);
    else if (prop == "map")
        y.String2QZText(mapObject.name);
    else
        return false;
    return true;
}
