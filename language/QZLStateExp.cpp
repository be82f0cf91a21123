/*
 * Reads one state block into its two statement lists and hands them out by label. Parse first
 * fixes where the state ends, then walks the sub-blocks within that range and lets the matching
 * list parse the lines between header and end. On success it moves curIndex past the state, which
 * is how the caller's loop reaches the next one.
 */
#include "language/QZLStateExp.h"

#include "language/QZLRunHooks.h"
#include "language/QZParse.h"
#include "language/ReadBlock.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"

bool QZLStateExp::Parse(const SourceLines& rawCode, int& curIndex)
{
    QZParse::Block state;
    const QZParse::BlockRules rules{
        [](const std::string& N) {
            return "I can't find the end of the state block named " + N + ".";
        },
        "this state block"};
    if (!QZParse::readBlock(rawCode, curIndex, rules, state))
        return false;
    name = state.openName;
    const int e = state.end;
    const std::string N = Cp1252::toUpper(name);

    int index = curIndex;
    for (;;) {
        const int b = QZParse::findNextBlock(rawCode, index + 1);
        if (b == -1 || b > e) {
            curIndex = e + 1;
            return true;
        }
        const std::string& header = rawCode(b);
        const std::string S = header.substr(0, header.size() - 1);
        // Only borrowed: the member pointers keep owning the lists. As QZLExp::Parse appends, a
        // second LOOP block in the same state adds its statements after those of the first.
        QZLExp* body = nullptr;
        std::string missingEnd;
        if (S == "initialize") {
            body = initializeExp.get();
            missingEnd =
                "I can't find the end of the INITIALIZE block inside of state named " + N + "!";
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
        // A sub-block must end inside its state.
        const QZParse::BlockRules subRules{.missingEnd = QZParse::fixedMessage(missingEnd),
                                           .lastLine = e};
        QZParse::Block sub;
        if (!QZParse::readBlock(rawCode, b, subRules, sub) ||
            !body->Parse(rawCode, b + 1, sub.end - 1))
            return false;
        index = sub.end;
    }
}

void QZLStateExp::Display(int n) const
{
    initializeExp->Display(n + 1);
    loopExp->Display(n + 1);
}

// The caller gets a share of the list itself, not a copy; an unknown label leaves exp unchanged.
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
