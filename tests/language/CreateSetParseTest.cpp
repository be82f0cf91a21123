// CREATE, SETSTATE, SET, CHANGE and PAUSE: one line each, read word by word.
#include "StatementParse.h"

#include "language/statements/QZLCreateExp.h"
#include "language/statements/QZLDebugExp.h"
#include "language/statements/QZLMutateExp.h"
#include "language/statements/QZLSetStateExp.h"

#include <gtest/gtest.h>

namespace {

// A statement as the script has it, and the message its parse must give.
struct ErrorCase {
    std::string line;
    std::string message;
};

template <class Node>
void expectErrors(const std::vector<ErrorCase>& cases)
{
    for (const ErrorCase& c : cases) {
        // Names the script line in a failure, since the cases share the same checks.
        SCOPED_TRACE(c.line);
        StatementParse run;
        Node node;
        run.parse(node, {"pause", c.line}, 2);
        run.expectError(c.message, 2);
    }
}

// Follows the messages for x, y and z only. These come last, so a word left out earlier shifts the
// others forward and shows up as a missing position.
const std::string positionHint = "  (This might mean you forgot a different argument earlier on.)";

// Each line has one operand more than the line before, so the gap moves through the reading order:
// class, tag, graphic, direction, speed, x, y, z. The first missing operand is the one reported.
TEST(CreateParseTest, EachMissingOperandHasItsMessage)
{
    expectErrors<QZLCreateExp>({
        {"create", "This create instruction does not contain a class name!"},
        {"create ball", "This create instruction doesn't have a tag."},
        {"create ball 0", "This create instruction doesn't have a sprite graphic."},
        {"create ball 0 \"ball\"", "This create instruction doesn't specify an initial direction."},
        {"create ball 0 \"ball\" 90", "This create instruction doesn't specify an initial speed."},
        {"create ball 0 \"ball\" 90 1",
         "This create instruction doesn't specify an initial x position." + positionHint},
        {"create ball 0 \"ball\" 90 1 0",
         "This create instruction doesn't specify an initial y position." + positionHint},
        {"create ball 0 \"ball\" 90 1 0 0",
         "This create instruction doesn't specify an initial z position." + positionHint},
    });
}

// Here the word is present but cannot be read: a variable with no name after its $, a quote that
// is not closed, a random( without its end. The message must name that operand, not a later one,
// and be the same as for a missing operand.
TEST(CreateParseTest, AnOperandThatIsNoOperandHasTheSameMessage)
{
    expectErrors<QZLCreateExp>({
        {"create counter$ 0 \"ball\" 90 1 0 0 0",
         "This create instruction does not contain a class name!"},
        {"create ball \"tag 0 90 1 0 0 0", "This create instruction doesn't have a tag."},
        {"create ball 0 \"ball 90 1 0 0 0", "This create instruction doesn't have a sprite graphic."},
        {"create ball 0 \"ball\" random(1 1 0 0 0",
         "This create instruction doesn't specify an initial direction."},
        {"create ball 0 \"ball\" 90 text$ 0 0 0",
         "This create instruction doesn't specify an initial speed."},
        {"create ball 0 \"ball\" 90 1 \" 0 0",
         "This create instruction doesn't specify an initial x position." + positionHint},
        {"create ball 0 \"ball\" 90 1 0 random(0,",
         "This create instruction doesn't specify an initial y position." + positionHint},
        {"create ball 0 \"ball\" 90 1 0 0 counter$",
         "This create instruction doesn't specify an initial z position." + positionHint},
    });
}

// Mixes the kinds of operand: a class name, a variable, a text, numbers, a property and a random.
// The verb may be in capitals, and the word after z is ignored.
TEST(CreateParseTest, Parsed)
{
    StatementParse run;
    QZLCreateExp node;
    run.parse(node, {"CREATE Ball counter$t \"ball\" 90 me.speed -5 .5 random(1,2) extra"});
    // The number expected here is one past the statement's line, as in the other parsed cases of
    // this file.
    run.expectParsed(2);
    EXPECT_EQ(node.linenum, 1);
    // Class names come out in capitals, whatever the script wrote.
    EXPECT_EQ(node.classname.toString(), "BALL");
    EXPECT_EQ(node.tag.toString(), "counter$t");
    EXPECT_EQ(node.Graphic.toString(), "\"ball\"");
    EXPECT_EQ(node.Direction.toString(), "90");
    EXPECT_EQ(node.speed.toString(), "me.speed");
    EXPECT_EQ(node.x.toString(), "-5");
    // A number is written back from its value, not from the script's text, so .5 reads 0.5.
    EXPECT_EQ(node.y.toString(), "0.5");
    EXPECT_EQ(node.z.toString(), "random(1,2)");
}

TEST(CreateParseTest, FullErrorText)
{
    StatementParse run;
    QZLCreateExp node;
    run.parse(node, {"pause", "", "create ball 0 \"ball\" 90 1 ; no position"}, 3);
    EXPECT_EQ(run.errorText(),
              oneLineErrorText("This create instruction doesn't specify an initial x position." +
                                   positionHint,
                               "create ball 0 \"ball\" 90 1", 3));
}

// A brace does not pass for a state name: "setstate {" gets the same message as a bare "setstate".
TEST(SetStateParseTest, NeedsAStateName)
{
    expectErrors<QZLSetStateExp>({
        {"setstate", "This setstate instruction doesn't say what state to go to!"},
        {"setstate {", "This setstate instruction doesn't say what state to go to!"},
    });
}

// The name is not checked against any states at this point, so NoSuchState parses. It comes out in
// small letters, where a class name comes out in capitals, and an unclosed quote stays part of the
// word. Words after the name are ignored.
TEST(SetStateParseTest, AnyWordIsAStateName)
{
    struct Case {
        std::string line;
        std::string statelabel;
    } cases[] = {
        {"setstate win", "win"},
        {"SetState NoSuchState and more", "nosuchstate"},
        {"setstate \"odd", "\"odd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StatementParse run;
        QZLSetStateExp node;
        run.parse(node, {c.line});
        run.expectParsed(2);
        EXPECT_EQ(node.linenum, 1);
        EXPECT_EQ(node.statelabel, c.statelabel);
    }
}

// The message names the verb used, set or change. A variable needs a name after the $, and a
// property such as me.x cannot be the target, though it can be the value. An unreadable value is
// quoted in the message as the script has it.
TEST(MutateParseTest, Errors)
{
    expectErrors<QZLMutateExp>({
        {"set", "You didn't specify a variable to set in this statement."},
        {"change", "You didn't specify a variable to change in this statement."},
        {"set score 1", "I don't understand the variable name (score) in this set statement."},
        {"change counter$ 1", "I don't understand the variable name (counter$) in this change statement."},
        {"set text$ \"a\"", "I don't understand the variable name (text$) in this set statement."},
        {"set me.x 1", "I don't understand the variable name (me.x) in this set statement."},
        {"set counter$a", "You didn't specify a value in this set statement."},
        {"change counter$a", "You didn't specify a value in this change statement."},
        {"set text$a \"abc", "I don't understand the value (\"abc) in this set statement."},
        {"change counter$a random(1", "I don't understand the value (random(1) in this change statement."},
        {"set counter$a text$", "I don't understand the value (text$) in this set statement."},
    });
}

// The value's kind is not matched to the variable's: a text variable takes me.x, and a counter
// takes the class name BALL. In "counter$$" the second $ is the variable's name.
TEST(MutateParseTest, Parsed)
{
    struct Case {
        std::string line;
        std::string verb;
        std::string variable;
        int vartype;
        std::string value;
    } cases[] = {
        {"set counter$score 10", "set", "counter$score", QZLVarExp::CounterVariable, "10"},
        {"change counter$score -1", "change", "counter$score", QZLVarExp::CounterVariable, "-1"},
        {"set text$name \"bob\"", "set", "text$name", QZLVarExp::TextVariable, "\"bob\""},
        {"set text$a me.x and more", "set", "text$a", QZLVarExp::TextVariable, "me.x"},
        {"set counter$$ ball", "set", "counter$$", QZLVarExp::CounterVariable, "BALL"},
        {"change counter$c random(1,counter$d)", "change", "counter$c", QZLVarExp::CounterVariable,
         "random(1,counter$d)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StatementParse run;
        QZLMutateExp node;
        run.parse(node, {c.line});
        run.expectParsed(2);
        EXPECT_EQ(node.linenum, 1);
        // One node type serves both statements, so the verb is what tells a set from a change.
        EXPECT_EQ(node.verb, c.verb);
        EXPECT_EQ(node.targetVar.toString(), c.variable);
        EXPECT_EQ(node.targetVar.vartype, c.vartype);
        EXPECT_EQ(node.newValue.toString(), c.value);
    }
}

TEST(PauseParseTest, FurtherWordsAreIgnored)
{
    for (std::string line : {"pause", "PAUSE now please"}) {
        SCOPED_TRACE(line);
        StatementParse run;
        QZLDebugExp node;
        run.parse(node, {"pause", line}, 2);
        run.expectParsed(3);
        EXPECT_EQ(node.linenum, 2);
        // Held in small letters even when the script says PAUSE.
        EXPECT_EQ(node.debugCommand, "pause");
    }
}

}  // namespace
