// Method statements: every word parses by its family, and each family's messages.
#include "StatementParse.h"

#include "language/statements/QZLMethodExp.h"

#include <gtest/gtest.h>

namespace {

// Grouped by the operands a word takes: an object and an amount, an object alone, the game and a
// value, or two objects. Each message repeats the word from the script, so words that share a
// family also check that the right one is named.
TEST(MethodParseTest, Errors)
{
    struct Case {
        // The cases show the order of the checks: first that an object is there, then that the
        // word is an object at all, then that it is ME or IT, and last the amount. So "moveleft
        // game 1" passes the second check and fails the third. In "moveup it {" the brace does not
        // count as an amount.
        std::string line;
        std::string message;
    } cases[] = {
        // amount methods
        {"moveleft", "You didn't specify what object to moveleft in this instruction."},
        {"moveleft ball 1",
         "When you called the moveleft method, I expected it to be called on an object, but you "
         "called it on \"ball\"."},
        {"setspeed me.speed 1",
         "When you called the setspeed method, I expected it to be called on an object, but you "
         "called it on \"me.speed\"."},
        {"moveleft game 1", "Method moveleft can only be applied to ME or IT."},
        {"changespeed keyboard 1", "Method changespeed can only be applied to ME or IT."},
        {"setdirection mouse 1", "Method setdirection can only be applied to ME or IT."},
        {"movehigher joystick 1", "Method movehigher can only be applied to ME or IT."},
        {"moveright me", "You didn't specify an amount to moveright by."},
        {"moveup it {", "You didn't specify an amount to moveup by."},
        {"movedown me random(1)", "@@@3"},
        {"movedown me random(1,2", "@@@3"},
        {"changedirection me \"left", "@@@3"},
        {"moveforward me counter$", "@@@3"},
        // object methods
        {"move", "You didn't specify what object to move in this instruction."},
        {"unmove ball", "@@@3"},
        {"hide me.x", "@@@3"},
        {"destroy game", "Method destroy can only be applied to ME or IT."},
        {"undestroy keyboard", "Method undestroy can only be applied to ME or IT."},
        // game methods
        {"setbackground", "You have to specify object game in a setbackground instruction."},
        {"setmap me \"map\"", "You have to specify object game in a setmap instruction."},
        {"setmusic game.music \"x\"", "You have to specify object game in a setmusic instruction."},
        {"setbackground game", "You didn't a value in this instruction."},
        {"setmap game \"level", "@@@3"},
        {"setmusic game random(a", "@@@3"},
        // rebound
        {"rebound", "You didn't specify what object to rebound in this instruction."},
        {"rebound wall me",
         "When you called the rebound method, I expected it to be called on an object, but you "
         "called it on \"wall\"."},
        {"rebound me", "You didn't specify what object to rebound against in this instruction."},
        {"rebound me wall",
         "When you called the rebound method, I expected it to be called on an object, but you "
         "called it on \"wall\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StatementParse run;
        QZLMethodExp node;
        run.parse(node, {"pause", c.line}, 2);
        run.expectError(c.message, 2);
    }
}

// The quoted line is the cleaned one: the leading blanks, the capitals and the comment after the
// semicolon are gone, and "MoveLeft" is also lower case inside the message.
TEST(MethodParseTest, FullErrorText)
{
    StatementParse run;
    QZLMethodExp node;
    run.parse(node, {"  MoveLeft Ball 1   ; go"});
    EXPECT_EQ(run.errorText(),
              oneLineErrorText("When you called the moveleft method, I expected it to be called "
                               "on an object, but you called it on \"ball\".",
                               "moveleft ball 1", 1));
}

// Parsing checks the form of an operand and not its type: "setspeed me "fast"" and "changespeed me
// ball" both parse. Words after the last operand are ignored, as in "destroy me now" and
// "destroyall me it".
TEST(MethodParseTest, Parsed)
{
    struct Case {
        std::string line;
        std::string method;
        // The expected printed form, where an empty string stands for an object the word does not
        // take. REBOUND is the one word here that accepts objects such as game, keyboard or mouse
        // in both places; the movement words take ME or IT only.
        std::string obj1;
        std::string obj2;
        std::string value;  // "" for an operand the word does not take
    } cases[] = {
        {"moveleft me 1", "moveleft", "me", "", "1"},
        {"moveright it -2.5", "moveright", "it", "", "-2.5"},
        {"moveup me counter$step", "moveup", "me", "", "counter$step"},
        {"movedown it me.speed", "movedown", "it", "", "me.speed"},
        {"moveforward me random(1,10)", "moveforward", "me", "", "random(1,10)"},
        {"movehigher me 1 and more words", "movehigher", "me", "", "1"},
        {"movelower me 2", "movelower", "me", "", "2"},
        {"changedirection it 90", "changedirection", "it", "", "90"},
        {"setdirection me 180", "setdirection", "me", "", "180"},
        {"setspeed me \"fast\"", "setspeed", "me", "", "\"fast\""},
        {"changespeed me ball", "changespeed", "me", "", "BALL"},
        {"move me", "move", "me", "", ""},
        {"unmove it", "unmove", "it", "", ""},
        {"destroy me now", "destroy", "me", "", ""},
        {"hide me", "hide", "me", "", ""},
        {"show it", "show", "it", "", ""},
        {"undestroy me", "undestroy", "me", "", ""},
        {"setbackground game \"sky\"", "setbackground", "game", "", "\"sky\""},
        {"setmap game text$map", "setmap", "game", "", "text$map"},
        {"setmusic game tune", "setmusic", "game", "", "TUNE"},
        {"rebound me it", "rebound", "me", "it", ""},
        {"rebound game keyboard", "rebound", "game", "keyboard", ""},
        {"rebound mouse joystick", "rebound", "mouse", "joystick", ""},
        {"destroyall", "destroyall", "", "", ""},
        {"destroyall me it", "destroyall", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StatementParse run;
        QZLMethodExp node;
        // The pause after the statement must stay unread. A next line of 2 shows that the method
        // took exactly one line.
        run.parse(node, {c.line, "pause"});
        run.expectParsed(2);
        EXPECT_EQ(node.linenum, 1);
        EXPECT_EQ(node.Method, c.method);
        EXPECT_EQ(node.obj1.toString(), c.obj1);
        EXPECT_EQ(node.obj2.toString(), c.obj2);
        // An operand that is not taken is checked by its kind, so one that was parsed by mistake
        // cannot pass merely because it prints as nothing.
        if (c.value.empty())
            EXPECT_EQ(node.value1.operandKind, QZLSimpleExp::None);
        else
            EXPECT_EQ(node.value1.toString(), c.value);
        // Run for every family, so printing is also tried on nodes whose second object or value
        // was never filled in.
        node.Display(2);
        EXPECT_TRUE(run.hooks.runtimeErrors.empty()) << "Display reports nothing";
    }
}

}  // namespace
