// The help bar: the syntax of the statement word that begins the caret's line.
#include "editor/CodeEditorModel.h"
#include "editor/HelpLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HelpLineTest, EveryWordOfTheTable)
{
    const struct {
        const char* line;
        const char* help;
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CodeEditorModel model;
        const std::string text = std::string("x\r\n    ") + c.line;
        model.textEdited(text, static_cast<int>(text.size()));
        model.ShowLineHelp();
        EXPECT_EQ(model.helpText(), c.help);
    }
}

TEST(HelpLineTest, WhatTheBarShowsForALine)
{
    const struct {
        const char* name;
        std::string line;
        const char* help;
    } cases[] = {
        {"a trailing \"{\" is dropped", "if{", "IF <A> <op> <B> { ... }ELSE{ ... }IF"},
        {"upper case finds the same", "  MoveLeft me 1", "MOVELEFT <object> <amount>"},
        {"whole words only", "setstatex play", ""},
        {"a longer word is not its prefix", "moveleftx me 1", ""},
        {"a closing line", "}if", ""},
        {"a one-letter word leaves the whole line", "a b", ""},
        {"a comment line", "; move me", ""},
        {"a word that is no statement", "program{", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CodeEditorModel model;
        model.textEdited(c.line, static_cast<int>(c.line.size()));
        model.ShowLineHelp();
        EXPECT_EQ(model.helpText(), c.help);
    }
}

TEST(HelpLineTest, TheStartOfTheTextAndEmptyLinesKeepTheBar)
{
    CodeEditorModel model;
    EXPECT_EQ(model.helpText(), "Welcome to the Quazel Code Editor!");
    model.textEdited("pause\r\n\r\nmove me", 0);
    model.ShowLineHelp();
    EXPECT_EQ(model.helpText(), "Welcome to the Quazel Code Editor!");
    model.setCaret(2);
    model.ShowLineHelp();
    EXPECT_EQ(model.helpText(), "PAUSE");
    model.setCaret(7);  // the empty line
    model.ShowLineHelp();
    EXPECT_EQ(model.helpText(), "PAUSE");
}

TEST(HelpLineTest, HelpLineForTrimsAndDropsOneBrace)
{
    EXPECT_EQ(QZ::HelpLineFor(" Pause "), "PAUSE");
    EXPECT_EQ(QZ::HelpLineFor("if{"), "IF <A> <op> <B> { ... }ELSE{ ... }IF");
    EXPECT_EQ(QZ::HelpLineFor("if{{"), "");
    EXPECT_EQ(QZ::HelpLineFor("{"), "");
}

}  // namespace
