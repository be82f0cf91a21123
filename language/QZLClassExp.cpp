#include "language/QZLClassExp.h"

#include "language/QZParse.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"

bool QZLClassExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    const int h = curIndex;
    std::string closeName;
    const int e = QZParse::findBlockEnd(rawCode, h, name, closeName);
    const std::string N = Cp1252::toUpper(name);
    if (e == -1) {
        QZParse::parseError("The " + N + " class definition block does not have an ending! (No "
                                "\"}CLASSES\" found.)",
                            rawCode, h, -1);
        return false;
    }
    if (closeName != name) {
        QZParse::parseError(QZParse::mismatchMessage("this class definition block", N, Cp1252::toUpper(closeName)),
                            rawCode, h, e);
        return false;
    }
    QZParse::BlockDepth depth;
    if (!depth.enter(rawCode, h))
        return false;

    int index = h;
    for (;;) {
        ++index;
        curIndex = index;
        if (index >= e)
            return true;
        const int b = QZParse::findNextBlock(rawCode, index);
        if (b == -1 || b >= e)
            return true;
        std::string E, C;
        const int x = QZParse::findBlockEnd(rawCode, b, E, C);
        const std::string upperE = Cp1252::toUpper(E);
        if (x == -1) {
            QZParse::parseError("I can't find the end of the " + upperE + " event block.", rawCode,
                                b, -1);
            return false;
        }
        if (C != E) {
            QZParse::parseError(QZParse::mismatchMessage("this event block", upperE, Cp1252::toUpper(C)), rawCode,
                                b, x);
            return false;
        }
        QZLExpPtr body;
        if (!getEventExp(E, body)) {
            QZParse::parseError(upperE + " is not a valid event block.  Did you misspell one of the "
                                         "event names?",
                                rawCode, b, x);
            return false;
        }
        if (body->headerLine == 0)
            body->headerLine = b;
        QZParse::BlockDepth blockDepth;
        if (!blockDepth.enter(rawCode, b) || !body->Parse(rawCode, b + 1, x - 1))
            return false;
        index = x;
    }
}

bool QZLClassExp::getEventExp(const std::string& EventName, QZLExpPtr& exp) const
{
    if (EventName == "normal")
        exp = normal;
    else if (EventName == "collision")
        exp = collision;
    else if (EventName == "create")
        exp = Create;
    else if (EventName == "destroy")
        exp = destroy;
    else if (EventName == "mapchange")
        exp = mapChange;
    else
        return false;
    return true;
}

void QZLClassExp::Display(int n) const
{
    for (const QZLExpPtr& list : {normal, collision, mapChange, Create, destroy})
        list->Display(n + 1);
}
