/*
 * Finds the help for the word that begins the caret's line. lineHelp cuts the line out of the
 * split text, skips its leading blanks and gives the first word to HelpLineFor, which looks for an
 * exact match in the table. An unknown word still succeeds and empties the help, whereas a false
 * return leaves it untouched.
 */
#include "editor/HelpLine.h"

#include "editor/TextPositions.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <array>

namespace {

struct HelpLineEntry {
    std::string_view keyword;  // lower case
    std::string_view syntax;
};

constexpr std::array<HelpLineEntry, 29> HelpLineTable{{
    {"move", "MOVE <object>"},
    {"create", "CREATE <class> <tag> <sprite-graphic> <direction> <speed> <x> <y> <z>"},
    {"moveleft", "MOVELEFT <object> <amount>"},
    {"moveright", "MOVERIGHT <object> <amount>"},
    {"moveup", "MOVEUP <object> <amount>"},
    {"movedown", "MOVEDOWN <object> <amount>"},
    {"moveforward", "MOVEFORWARD <object> <amount>"},
    {"movehigher", "MOVEHIGHER <object> <amount>"},
    {"movelower", "MOVELOWER <object> <amount>"},
    {"changedirection", "CHANGEDIRECTION <object> <angle>"},
    {"changeposition", "CHANGEPOSITION <object> <x> <y> <z>"},
    {"setspeed", "SETSPEED <object> <speed>"},
    {"changespeed", "CHANGESPEED <object> <amount>"},
    {"setposition", "SETPOSITION <object> <x> <y> <z>"},
    {"setdirection", "SETDIRECTION <object> <angle>"},
    {"rebound", "REBOUND <object 1> <object 2>"},
    {"hide", "HIDE <object>"},
    {"show", "SHOW <object>"},
    {"destroy", "DESTROY <object>"},
    {"destroyall", "DESTROYALL (no arguments)"},
    {"setbackground", "SETBACKGROUND game <picture name>"},
    {"setmap", "SETMAP game <map name>"},
    {"setmusic", "SETMUSIC game <music name>"},
    {"unmove", "UNMOVE <object>"},
    {"setstate", "SETSTATE <newstate>"},
    {"if", "IF <A> <op> <B> { ... }ELSE{ ... }IF"},
    {"change", "CHANGE <variable> <delta>"},
    {"set", "SET <variable> <value>"},
    {"pause", "PAUSE"},
}};

}  // namespace

namespace QZ {

std::string HelpLineFor(std::string_view word)
{
    // "IF{" is looked up as "if"; a lone "{" is kept and finds nothing.
    if (word.size() >= 2 && word.back() == '{')
        word.remove_suffix(1);
    const std::string key = Cp1252::toLower(EditorText::trimmed(word));
    const auto entry = std::find_if(HelpLineTable.begin(), HelpLineTable.end(),
                                    [&key](const HelpLineEntry& e) { return e.keyword == key; });
    return entry == HelpLineTable.end() ? std::string() : std::string(entry->syntax);
}

}  // namespace QZ

bool lineHelp(const SplitText& text, int caret, std::string& help)
{
    if (caret == 0)
        return false;
    const std::size_t start = text.lineStart(std::size_t(std::max(caret, 0)));
    // Lines end at the CR of their CR LF; the last line may have none and then runs to the end of
    // the text.
    const std::size_t cr = text.find('\r', start);
    const std::string caretLine = text.substr(start, (cr == std::string::npos ? text.size() : cr) - start);
    std::string_view line = caretLine;
    if (line.empty())
        return false;
    // On a line of blanks the search gives npos, so min removes the whole line and the help
    // becomes empty.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    // The search starts at index 2 but the cut is at the first blank: "IF A" becomes "IF", while
    // "X 1" stays whole and matches no keyword.
    if (line.find(' ', 2) != std::string_view::npos)  // a one-letter first word does not cut the line
        line = line.substr(0, line.find(' '));
    help = QZ::HelpLineFor(line);
    return true;
}
