// samplepictures: draws every picture of the sample games and writes their maps, so that
// tools/make-sample-pictures.sh can make them all again.
// usage: samplepictures GAMES_FOLDER GIF_WORK_FOLDER
#include "tools/samplepictures/SampleArt.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);  // lettering needs the fonts
    if (argc != 3) {
        std::fprintf(stderr, "usage: samplepictures GAMES_FOLDER GIF_WORK_FOLDER\n");
        return 2;
    }
    const QString games = QString::fromLocal8Bit(argv[1]);
    const QString gifs = QString::fromLocal8Bit(argv[2]);
    const bool drawn = drawMazeWalk(SampleFolder(games, gifs, "maze"))
                       && drawAppleCatch(SampleFolder(games, gifs, "apples"))
                       && drawCometChase(SampleFolder(games, gifs, "comets"));
    return drawn ? 0 : 1;
}
