// One state block of the STATES section, with its INITIALIZE and LOOP statement lists.
#pragma once

#include "language/QZLExp.h"

#include <string>

class QZLStateExp {
public:
    std::string name;
    QZLExpPtr initializeExp = std::make_shared<QZLExp>();
    QZLExpPtr loopExp = std::make_shared<QZLExp>();

    bool Parse(const SourceLines& rawCode, int& curIndex);
    void Display(int n) const;
    bool getSubStateExp(const std::string& substatelabel, QZLExpPtr& exp) const;
};
