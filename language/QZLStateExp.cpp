#include "language/QZLStateExp.h"

#include "language/QZLRunHooks.h"
#include "language/QZParse.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"

bool QZLStateExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    const int h = curIndex;
    std::string closeName;
    const int e = QZParse::findBlockEnd(rawCode, h, name, closeName);
    const std::string N = Cp1252::toUpper(name);
    if (e == -1) {
        QZParse::parseError("I can't find the end of the state block named " + N + ".", rawCode, h,
                            -1);
        return false;
    }
    if (closeName != name) {
        QZParse::parseError(
            QZParse::mismatchMessage("this state block", N, Cp1252::toUpper(closeName)), rawCode,
            h, e);
        return false;
    }
    QZParse::BlockDepth depth;
    if (!depth.enter(rawCode, h))
        return false;

    int index = h;
    for (;;) {
        const int b = QZParse::findNextBlock(rawCode, index + 1);
        if (b == -1 || b > e) {
            curIndex = e + 1;
            return true;
        }
        const std::string& header = rawCode(b);
        const std::string S = header.substr(0, header.size() - 1);
        QZLExp* body = nullptr;
        std::string missingEnd;
        if (S == "initialize") {
            body = initializeExp.get();
            missingEnd = "I can't find the end of the INITIALIZE block inside of state named " + N + "!";
        } else if (S == "loop") {
            body = loopExp.get();
            missingEnd = "I can't find the end of the LOOP block inside state named " + N + "!";
        } else {
            QZParse::parseError("While reading the definition of the state named " + N +
                                    ", I found  " + S +
                                    " where only INITIALIZE and LOOP blocks are allowed.",
                                rawCode, b, -1);
            return false;
        }
        std::string openName, endName;
        const int x = QZParse::findBlockEnd(rawCode, b, openName, endName);
        if (x == -1 || x > e) {
            QZParse::parseError(missingEnd, rawCode, b, -1);
            return false;
        }
        QZParse::BlockDepth blockDepth;
        if (!blockDepth.enter(rawCode, b) || !body->Parse(rawCode, b + 1, x - 1))
            return false;
        index = x;
    }
}

void QZLStateExp::Display(int n) const
{
    initializeExp->Display(n + 1);
    loopExp->Display(n + 1);
}

bool QZLStateExp::getSubStateExp(const std::string& substatelabel, QZLExpPtr& exp) const
{
    if (substatelabel == "loop") {
        exp = loopExp;
        return true;
    }
    if (substatelabel == "initialize") {
        exp = initializeExp;
        return true;
    }
    QZInterpreter::ReportError("[Internal error!] Tried to get substate " + substatelabel, 1);
    return false;
}
