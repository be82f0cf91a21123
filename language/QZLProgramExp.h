// The program tree: the PROGRAM block's states and classes, and the run's look-ups of
// a state's INITIALIZE or LOOP list and a class's event list.
#pragma once

#include "language/QZLClassExp.h"
#include "language/QZLStateExp.h"

#include <memory>
#include <string>
#include <vector>

class QZLProgramExp {
public:
    std::vector<std::shared_ptr<QZLClassExp>> classExps;
    std::vector<std::string> classNames;
    int lastClass = -1;
    std::vector<std::shared_ptr<QZLStateExp>> stateExps;
    std::vector<std::string> stateNames;
    int lastState = -1;

    bool getSubStateExp(const std::string& statelabel, const std::string& substatelabel,
                        QZLExpPtr& exp) const;
    bool getEventExp(const std::string& classn, const std::string& evt, QZLExpPtr& exp) const;
    // The class block of that name, compared case-sensitively; nullptr when there is none.
    std::shared_ptr<const QZLClassExp> findClass(const std::string& classn) const;
    bool Parse(const SourceLines& rawCode, int curIndex);
    void Display(int n) const;
    bool knownClass(const std::string& classn) const;

private:
    bool parseStates(const SourceLines& rawCode, int k, int& sectionEnd);
    bool parseClasses(const SourceLines& rawCode, int k, int& sectionEnd);
};
