// runsample: plays a sample game in a real game window, started as the workbench's Play
// starts it, until the last window closes; the screenshot test looks at what it shows.
#include "editor/ScriptText.h"
#include "platform/QtDialogs.h"
#include "platform/WindowStyle.h"
#include "runtime/QZInterpreter.h"
#include "shell/WindowSeams.h"
#include "tools/qzrun/GameRun.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QZInterpreter::installRunHooks();
    WindowStyle::applyToApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: runsample GAME_FOLDER\n");
        return 2;
    }
    const QString gameFolder = QString::fromLocal8Bit(argv[1]);
    std::string code;
    if (!loadScriptText(QDir(gameFolder).filePath("code.txt"), code)) {
        std::fprintf(stderr, "runsample: cannot read the script of %s\n", argv[1]);
        return 2;
    }
    if (!selectGame(gameFolder))
        return 2;
    QtDialogs dialogs;
    setDialogs(&dialogs);
    WindowSeams windows;
    QZInterpreter::RunProgram(code, 1);
    return app.exec();
}
