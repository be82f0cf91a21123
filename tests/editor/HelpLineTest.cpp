// The help bar: the syntax of the statement word that begins the caret's line.
#include "editor/CodeEditorModel.h"
#include "editor/HelpLine.h"
#include "editor/HelpLineCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The line comes second and behind four blanks, so its word has to be found past the indentation.
// The caret is at the end of the text, which shows that the help depends on the line and not on
// the word at the caret.
TEST(HelpLineTest, EveryWordOfTheTable)
{
    for (const HelpLineCase& c : helpLineCases) {
        SCOPED_TRACE(c.line);
        CodeEditorModel model;
        const std::string text = std::string("x\r\n    ") + c.line;
        model.textEdited(text, static_cast<int>(text.size()));
        model.ShowLineHelp();
        EXPECT_EQ(model.helpText(), c.help);
    }
}

// A new model shows a welcome text, so an empty help here means that the bar was cleared, not left
// as it was.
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

// One model goes through three places in turn. At 0 the welcome text stays although the line
// begins with a statement; 2 is inside "pause"; 7 is 5 characters and a CR LF further on, the
// empty line, which leaves the help as it was.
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

// One brace is taken off and the rest must match whole: "if{{" leaves "if{", which is no
// statement, and "{" leaves nothing.
TEST(HelpLineTest, HelpLineForTrimsAndDropsOneBrace)
{
    EXPECT_EQ(QZ::HelpLineFor(" Pause "), "PAUSE");
    EXPECT_EQ(QZ::HelpLineFor("if{"), "IF <A> <op> <B> { ... }ELSE{ ... }IF");
    EXPECT_EQ(QZ::HelpLineFor("if{{"), "");
    EXPECT_EQ(QZ::HelpLineFor("{"), "");
}

}  // namespace
