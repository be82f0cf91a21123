/*
 * Builds the tree of states and classes from the source lines and answers look-ups by name in it.
 * Parse empties the tables, finds the program block and hands each section inside it to
 * readSection, which appends one name and one node per block. Names and nodes sit in parallel
 * vectors, with lastState and lastClass as their highest valid indexes, and the look-ups scan
 * these from the front. A failed Parse leaves what was registered before the error in place.
 */
#include "language/QZLProgramExp.h"

#include "language/QZLRunHooks.h"
#include "language/QZParse.h"
#include "language/ReadBlock.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"

namespace {

// A header line without its closing "{": the name a state or class is registered by.
std::string headerText(const std::string& line)
{
    // Dropping one character turns "states{" into "states", the form that Parse compares and the
    // look-ups search for.
    return line.substr(0, line.size() - 1);
}

}  // namespace

// The comparison is exact and the first match wins, so of two states with the same name this
// returns lists of the earlier one. On an unknown state exp stays as it was.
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
    // An unknown class gives false without a report here, unlike an unknown state in
    // getSubStateExp.
    const std::shared_ptr<const QZLClassExp> found = findClass(classn);
    return found && found->getEventExp(evt, exp);
}

// The result shares ownership, so a block still held by a caller outlives a later Parse that
// clears the tables.
std::shared_ptr<const QZLClassExp> QZLProgramExp::findClass(const std::string& classn) const
{
    for (int i = 0; i <= lastClass; ++i)
        if (classNames[i] == classn)
            return classExps[i];
    return nullptr;
}

bool QZLProgramExp::Parse(const SourceLines& rawCode, int curIndex)
{
    classExps.clear();
    classNames.clear();
    stateExps.clear();
    stateNames.clear();
    // With -1 the look-up loops run zero times until a block is registered.
    lastClass = lastState = -1;

    const int p = QZParse::findNextBlock(rawCode, curIndex);
    // The test for -1 has to come first, as p is used as a line index right after it. The error
    // names curIndex because p may not be a line.
    if (p == -1 || rawCode(p) != "program{") {
        QZParse::parseError("I could not find the beginning of the PROGRAM block (\"PROGRAM{\")!",
                            rawCode, curIndex, -1);
        return false;
    }
    const QZParse::BlockRules rules{
        .missingEnd = QZParse::fixedMessage("Could not find a PROGRAM block ending "
                                            "(\"}PROGRAM\")!  This is usually caused by "
                                            "mismatched braces."),
        .mismatchWhat = "the program block",
        .mismatchAtEnd = true};
    QZParse::Block program;
    if (!QZParse::readBlock(rawCode, p, rules, program))
        return false;
    const int e = program.end;

    // Each search starts one line below i, first the program header and then the end of the last
    // section. With the program at 0, STATES ending at 8 and CLASSES at 20, the searches start at
    // 1, 9 and 21.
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

// Reads a STATES or CLASSES section, then registers and parses each of its blocks in file
// order: each block's header line without its "{" is its registered name.
template <class BlockExp>
bool readSection(const SourceLines& rawCode, int k, const QZParse::BlockRules& rules,
                 int& sectionEnd, std::vector<std::string>& names,
                 std::vector<std::shared_ptr<BlockExp>>& exps, int& last)
{
    QZParse::Block section;
    if (!QZParse::readBlock(rawCode, k, rules, section))
        return false;
    sectionEnd = section.end;
    int index = k + 1;
    for (;;) {
        int b = QZParse::findNextBlock(rawCode, index);
        // A header beyond sectionEnd belongs to whatever follows, so the section is complete; one
        // without blocks is valid too.
        if (b == -1 || b > sectionEnd)
            return true;
        // Name, node and index grow together before the block is parsed, so they still match when
        // its Parse fails. After two classes last is 1.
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
    const QZParse::BlockRules rules{.missingEnd = QZParse::fixedMessage(
        "The STATES block does not have an ending! (No \"}STATES\" found.)")};
    return readSection(rawCode, k, rules, sectionEnd, stateNames, stateExps, lastState);
}

bool QZLProgramExp::parseClasses(const SourceLines& rawCode, int k, int& sectionEnd)
{
    const QZParse::BlockRules rules{
        .missingEnd = QZParse::fixedMessage(
            "The CLASSES block does not have an ending! (No \"}CLASSES\" found.)"),
        .mismatchWhat = "this CLASSES block"};
    return readSection(rawCode, k, rules, sectionEnd, classNames, classExps, lastClass);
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
    // Case is ignored here but not in findClass: a class registered as "ball" is known as "BALL",
    // yet findClass finds it only as "ball".
    const std::string wanted = Cp1252::toLower(classn);
    for (int i = 0; i <= lastClass; ++i)
        if (Cp1252::toLower(classNames[i]) == wanted)
            return true;
    return false;
}
