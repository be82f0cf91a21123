// One class block of the CLASSES section: a kind of sprite with its five event lists.
#pragma once

#include "language/QZLExp.h"

#include <string>

class QZLClassExp {
public:
    QZLExpPtr normal = std::make_shared<QZLExp>();
    QZLExpPtr collision = std::make_shared<QZLExp>();
    QZLExpPtr mapChange = std::make_shared<QZLExp>();
    QZLExpPtr Create = std::make_shared<QZLExp>();
    QZLExpPtr destroy = std::make_shared<QZLExp>();
    std::string name;

    bool Parse(const SourceLines& rawCode, int& curIndex);
    bool getEventExp(const std::string& EventName, QZLExpPtr& exp) const;
    void Display(int n) const;
};
