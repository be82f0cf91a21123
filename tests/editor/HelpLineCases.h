// A line of each statement form and the help bar's text for it, shared by the model's
// test and the window's.
#pragma once

// Pairs a source line with the exact text the bar must show while the caret is on it. Both are
// string literals, so the table needs no set-up and no owner.
struct HelpLineCase {
    const char* line;
    const char* help;
};

// One test gives each row a text of its own, the other joins all rows into one text and counts a
// line for each, so a row must not contain a line break. The "if" row opens a block that nothing
// closes: once loaded, the rows after it stand deeper, and their help must come out the same.
inline constexpr HelpLineCase helpLineCases[] = {
    {"move me", "MOVE <object>"},
    {"create ball b1 ball.spr 0 1 0 0 0", "CREATE <class> <tag> <sprite-graphic> <direction> <speed> <x> <y> <z>"},
    {"moveleft me 1", "MOVELEFT <object> <amount>"},
    {"moveright me 1", "MOVERIGHT <object> <amount>"},
    {"moveup me 1", "MOVEUP <object> <amount>"},
    {"movedown me 1", "MOVEDOWN <object> <amount>"},
    {"moveforward me 1", "MOVEFORWARD <object> <amount>"},
    {"movehigher me 1", "MOVEHIGHER <object> <amount>"},
    {"movelower me 1", "MOVELOWER <object> <amount>"},
    {"changedirection me 90", "CHANGEDIRECTION <object> <angle>"},
    {"changeposition me 1 2 3", "CHANGEPOSITION <object> <x> <y> <z>"},
    {"setspeed me 2", "SETSPEED <object> <speed>"},
    {"changespeed me 1", "CHANGESPEED <object> <amount>"},
    {"setposition me 1 2 3", "SETPOSITION <object> <x> <y> <z>"},
    {"setdirection me 90", "SETDIRECTION <object> <angle>"},
    {"rebound me it", "REBOUND <object 1> <object 2>"},
    {"hide me", "HIDE <object>"},
    {"show me", "SHOW <object>"},
    {"destroy me", "DESTROY <object>"},
    {"destroyall", "DESTROYALL (no arguments)"},
    {"setbackground game sky.bmp", "SETBACKGROUND game <picture name>"},
    {"setmap game level1", "SETMAP game <map name>"},
    {"setmusic game tune", "SETMUSIC game <music name>"},
    {"unmove me", "UNMOVE <object>"},
    {"setstate play", "SETSTATE <newstate>"},
    {"if counter$a = 1 {", "IF <A> <op> <B> { ... }ELSE{ ... }IF"},
    {"change counter$a 1", "CHANGE <variable> <delta>"},
    {"set counter$a 1", "SET <variable> <value>"},
    {"pause", "PAUSE"},
};
