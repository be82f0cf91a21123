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
    if (word.size() >= 2 && word.back() == '{')
        word.remove_suffix(1);
    const std::string key = Cp1252::toLower(EditorText::trimmed(word));
    const auto entry = std::find_if(HelpLineTable.begin(), HelpLineTable.end(),
                                    [&key](const HelpLineEntry& e) { return e.keyword == key; });
    return entry == HelpLineTable.end() ? std::string() : std::string(entry->syntax);
}

}  // namespace QZ

bool lineHelp(const std::string& text, int caret, std::string& help)
{
    if (caret == 0)
        return false;
    const int start = EditorText::lineStartAt(text, caret);
    std::string_view line = std::string_view(text).substr(std::size_t(start),
                                                          std::size_t(EditorText::lineEndAt(text, caret) - start));
    if (line.empty())
        return false;
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (line.find(' ', 2) != std::string_view::npos)  // a one-letter first word does not cut the line
        line = line.substr(0, line.find(' '));
    help = QZ::HelpLineFor(line);
    return true;
}
