// The script object "game": its three properties and the work of SETBACKGROUND.
#pragma once

#include "language/QZLValueExp.h"
#include "runtime/QZMap.h"

#include <string>

class QZContext;

class QZGame {
public:
    std::string backgroundName;
    std::string musicName;
    QZMap mapObject;

    bool setBackground(QZContext& ctx, const QZLValueExp& filename, int linenum);
    bool getProperty(const std::string& prop, QZLValueExp& y) const;
};
