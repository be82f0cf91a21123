#include "language/QZLProgramExp.h"

#include "language/QZLRunHooks.h"
#include "language/QZParse.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"

namespace {

// A header line without its closing "{": the name a state or class is registered by.
std::string headerText(const std::string& line)
{
    return line.substr(0, line.size() - 1);
}

}  // namespace

bool QZLProgramExp::getSubStateExp(const std::string& statelabel,
                                   const std::string& substatelabel, QZLExpPtr& exp) const
{
    for (int i = 0; i <= lastState; ++i)
        if (stateNames[i] == statelabel)
            return stateExps[i]->getSubStateExp(substatelabel, exp);
    QZInterpreter::ReportError("I could not find state " + statelabel + "!", 1);
    return false;
}

bool QZLProgramExp::getEventExp(const std::string& classn, const std::string& evt,
                                QZLExpPtr& exp) const
{
    for (int i = 0; i <= lastClass; ++i)
        if (classNames[i] == classn)
            return classExps[i]->getEventExp(evt, exp);
    return false;
}

bool QZLProgramExp::Parse(const SourceLines& rawCode, int curIndex)
{
    classExps.clear();
    classNames.clear();
    stateExps.clear();
    stateNames.clear();
    lastClass = lastState = -1;

    const int p = QZParse::findNextBlock(rawCode, curIndex);
    if (p == -1 || rawCode(p) != "program{") {
        QZParse::parseError("I could not find the beginning of the PROGRAM block (\"PROGRAM{\")!",
                            rawCode, curIndex, -1);
        return false;
    }
    std::string openName, closeName;
    const int e = QZParse::findBlockEnd(rawCode, p, openName, closeName);
    if (e == -1) {
        QZParse::parseError("Could not find a PROGRAM block ending (\"}PROGRAM\")!  This is "
                            "usually caused by mismatched braces.",
                            rawCode, p, -1);
        return false;
    }
    if (closeName != "program") {
        QZParse::parseError(QZParse::mismatchMessage("the program block", "PROGRAM",
                                                     Cp1252::toUpper(closeName)),
                            rawCode, e, -1);
        return false;
    }
    QZParse::BlockDepth depth;
    if (!depth.enter(rawCode, p))
        return false;

    int i = p;
    while (i < e) {
        // Not bounded by the program's end: a section after "}program" is read too.
        const int k = QZParse::findNextBlock(rawCode, i + 1);
        if (k == -1)
            break;
        const std::string header = headerText(rawCode(k));
        int sectionEnd = 0;
        if (header == "states") {
            if (!parseStates(rawCode, k, sectionEnd))
                return false;
        } else if (header == "classes") {
            if (!parseClasses(rawCode, k, sectionEnd))
                return false;
        } else {
            QZParse::parseError("I found a block named " + Cp1252::toUpper(header) +
                                    " where there only should have been blocks named STATES and "
                                    "CLASSES.",
                                rawCode, k, -1);
            return false;
        }
        i = sectionEnd;
    }
    return true;
}

namespace {

// Registers and parses every state or class block of a section, in file order: each
// block's header line without its "{" is its registered name.
template <class BlockExp>
bool readBlocks(const SourceLines& rawCode, int k, int s, std::vector<std::string>& names,
                std::vector<std::shared_ptr<BlockExp>>& exps, int& last)
{
    QZParse::BlockDepth depth;
    if (!depth.enter(rawCode, k))
        return false;
    int index = k + 1;
    for (;;) {
        int b = QZParse::findNextBlock(rawCode, index);
        if (b == -1 || b > s)
            return true;
        names.push_back(headerText(rawCode(b)));
        exps.push_back(std::make_shared<BlockExp>());
        ++last;
        // The block leaves b where the search for the next one starts.
        if (!exps.back()->Parse(rawCode, b))
            return false;
        index = b;
    }
}

}  // namespace

bool QZLProgramExp::parseStates(const SourceLines& rawCode, int k, int& sectionEnd)
{
    std::string openName, closeName;
    sectionEnd = QZParse::findBlockEnd(rawCode, k, openName, closeName);
    if (sectionEnd == -1) {
        QZParse::parseError("The STATES block does not have an ending! (No \"}STATES\" found.)",
                            rawCode, k, -1);
        return false;
    }
    return readBlocks(rawCode, k, sectionEnd, stateNames, stateExps, lastState);
}

bool QZLProgramExp::parseClasses(const SourceLines& rawCode, int k, int& sectionEnd)
{
    std::string openName, closeName;
    sectionEnd = QZParse::findBlockEnd(rawCode, k, openName, closeName);
    if (sectionEnd == -1) {
        QZParse::parseError("The CLASSES block does not have an ending! (No \"}CLASSES\" found.)",
                            rawCode, k, -1);
        return false;
    }
    if (closeName != openName) {
        QZParse::parseError(QZParse::mismatchMessage("this CLASSES block", "CLASSES",
                                                     Cp1252::toUpper(closeName)),
                            rawCode, k, sectionEnd);
        return false;
    }
    return readBlocks(rawCode, k, sectionEnd, classNames, classExps, lastClass);
}

void QZLProgramExp::Display(int n) const
{
    for (const auto& classExp : classExps)
        classExp->Display(n + 2);
    for (const auto& stateExp : stateExps)
        stateExp->Display(n + 2);
}

bool QZLProgramExp::knownClass(const std::string& classn) const
{
    const std::string wanted = Cp1252::toLower(classn);
    for (int i = 0; i <= lastClass; ++i)
        if (Cp1252::toLower(classNames[i]) == wanted)
            return true;
    return false;
}
