// The game display as a PNG file: what the game window would show when the run ended.
#pragma once

#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"

#include <QSaveFile>
#include <QString>

#include <cstdio>

// False, after saying why, when the file cannot be written; an old file then stays.
inline bool writeDisplayPng(const QString& pngFile)
{
    QSaveFile file(pngFile);
    if (!file.open(QIODevice::WriteOnly)
        || !QZInterpreter::GlobalContext().screen().Display.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "qzrun: cannot write %s\n", qPrintable(pngFile));
        return false;
    }
    return true;
}
