// IF: the test on its line, the bodies found by brace depth, ELSE, and nesting limits.
#include "StatementParse.h"

#include "language/statements/QZLIfExp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Covers failures in the test, in the search for the closing brace and in the statements of both
// bodies. The test is read first, so a bad operator is reported even when the closing brace is
// absent too.
TEST(IfParseTest, Errors)
{
    struct Case {
        const char* name;
        // A lone "{" never counts as an operand or operator. "a=b" is one word and becomes the
        // left operand, so the operator is what is reported. A wrong operator that begins with an
        // operator character, such as "=b" or "!x", gets the hint about a blank; words such as
        // "is" do not.
        std::vector<std::string> script;
        std::string message;
        // The line the error must name, which need not be the line of the IF: an ELSE without an
        // end is reported at the ELSE, and a bad body statement at its own line.
        int line;
        // Line of the script at which parsing starts, counted from 1. Only the last case sets it,
        // to show that the reported line is a position in the script and not relative to the IF.
        int start = 1;
    } cases[] = {
        {"no test", {"if", "}"}, "I can't find the first part of the test in this if statement!", 1},
        {"only a brace", {"if {", "}"}, "I can't find the first part of the test in this if statement!", 1},
        {"left not an operand", {"if \"abc = 1 {", "}"},
         "I don't understand the first part of the test (\"abc) in this if statement.", 1},
        {"left a bare variable prefix", {"if counter$ = 1 {", "}"},
         "I don't understand the first part of the test (counter$) in this if statement.", 1},
        {"a=b without blanks", {"if a=b {", "}"},
         "You didn't specify an operator (e.g. =, !=, >, etc.) in this if statement.", 1},
        {"==", {"if a == b {", "}"},
         "I don't understand the operator (==) in this if statement-- are you missing a space after the operator?", 1},
        {"=>", {"if a => b {", "}"},
         "I don't understand the operator (=>) in this if statement-- are you missing a space after the operator?", 1},
        {"<>", {"if a <> b {", "}"},
         "I don't understand the operator (<>) in this if statement-- are you missing a space after the operator?", 1},
        {"=b", {"if a =b {", "}"},
         "I don't understand the operator (=b) in this if statement-- are you missing a space after the operator?", 1},
        {"!x", {"if a !x b {", "}"},
         "I don't understand the operator (!x) in this if statement-- are you missing a space after the operator?", 1},
        {"is", {"if a is b {", "}"}, "I don't understand the operator (is) in this if statement.", 1},
        {"eq", {"if a eq b {", "}"}, "I don't understand the operator (eq) in this if statement.", 1},
        {"no right operand", {"if a = {", "}"},
         "I can't find the second part of the test in this if statement!", 1},
        {"right not an operand", {"if a = random(1 {", "}"},
         "I don't understand the second part of the test (random(1) in this if statement!", 1},
        {"no end of if", {"if a = b {", "move me 1"},
         "I can't find the end of this if statement!  You probably have unmatched braces.", 1},
        {"the test is read before the end is looked for", {"if a {"},
         "You didn't specify an operator (e.g. =, !=, >, etc.) in this if statement.", 1},
        {"no end of else", {"if a = b {", "}else{", "pause"},
         "I can't find the end of this else clause!  You probably have unmatched braces.", 2},
        {"no end of a spaced else", {"if a = b {", "  } else {  ", "pause"},
         "I can't find the end of this else clause!  You probably have unmatched braces.", 2},
        {"a body statement reports at its own line", {"if a = b {", "pause", "setstate", "}"},
         "This setstate instruction doesn't say what state to go to!", 3},
        {"an else statement reports at its own line", {"if a = b {", "}else{", "pause", "set x 1", "}"},
         "I don't understand the variable name (x) in this set statement.", 4},
        {"an IF started further down reports at its line", {"pause", "if a <> b {", "}"},
         "I don't understand the operator (<>) in this if statement-- are you missing a space after the operator?", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new parser state and node for each case, so an error left by one case cannot satisfy
        // the next.
        StatementParse run;
        QZLIfExp node;
        run.parse(node, c.script, c.start);
        run.expectError(c.message, c.line);
    }
}

TEST(IfParseTest, FullErrorTexts)
{
    struct Case {
        std::vector<std::string> script;
        std::string text;
    } cases[] = {
        {{"IF A == B {", "}"},
         oneLineErrorText("I don't understand the operator (==) in this if statement-- are you "
                          "missing a space after the operator?",
                          "if a == b {", 1)},
        {{"if a = b {  ; test", "}else{", ""},
         oneLineErrorText("I can't find the end of this else clause!  You probably have unmatched "
                          "braces.",
                          "}else{", 2)},
    };
    for (const Case& c : cases) {
        StatementParse run;
        QZLIfExp node;
        run.parse(node, c.script);
        EXPECT_EQ(run.errorText(), c.text);
    }
}

// Covers each operator, the operand forms and the ways to write the closing and ELSE lines. The IF
// itself opens the block: without a brace on its line, the next "}" still closes it.
TEST(IfParseTest, Parsed)
{
    struct Case {
        const char* name;
        std::vector<std::string> script;
        std::string left;
        std::string op;
        std::string right;
        bool hasElse;
        // Counts direct statements only. Empty and comment lines add nothing, and a nested IF
        // counts as one however much it holds.
        int thenCount;
        int elseCount;
        int nextIndex;
    } cases[] = {
        {"=", {"if counter$a = 3 {", "pause", "}"}, "counter$a", "=", "3", false, 1, 0, 4},
        {"!=", {"if me.x != -2.5 {", "}"}, "me.x", "!=", "-2.5", false, 0, 0, 3},
        {">=", {"if text$t >= \"abc\" {", "}"}, "text$t", ">=", "\"abc\"", false, 0, 0, 3},
        {"<=", {"if random(1,2) <= counter$b {", "}"}, "random(1,2)", "<=", "counter$b", false, 0, 0, 3},
        {">", {"if ball > 5 {", "}"}, "BALL", ">", "5", false, 0, 0, 3},
        {"<", {"if 1 < 2 {", "}"}, "1", "<", "2", false, 0, 0, 3},
        {"words after the right operand", {"if counter$a = 3 and more {", "}"}, "counter$a", "=", "3", false, 0, 0, 3},
        {"written in capitals", {"IF Counter$A = Ball {", "}"}, "counter$a", "=", "BALL", false, 0, 0, 3},
        {"no brace on the IF line", {"if a = b", "pause", "}"}, "A", "=", "B", false, 1, 0, 4},
        {"empty body", {"if a = b {", "}"}, "A", "=", "B", false, 0, 0, 3},
        {"empty lines in the body", {"if a = b {", "", "pause", "  ; note", "}"}, "A", "=", "B", false, 1, 0, 6},
        {"}if", {"if a = b {", "pause", "}if", "pause"}, "A", "=", "B", false, 1, 0, 4},
        {"} with another word", {"if a = b {", "}done", "pause"}, "A", "=", "B", false, 0, 0, 3},
        {"}else{", {"if a = b {", "pause", "}else{", "pause", "pause", "}"}, "A", "=", "B", true, 1, 2, 7},
        {"}else", {"if a = b {", "}else", "pause", "}"}, "A", "=", "B", true, 0, 1, 5},
        {"} else {", {"if a = b {", "pause", "} else {", "}"}, "A", "=", "B", true, 1, 0, 5},
        {"nested IF with an inner }else{",
         {"if a = b {", "if c = d {", "pause", "}else{", "pause", "}", "}", "pause"},
         "A", "=", "B", false, 1, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatementParse run;
        QZLIfExp node;
        run.parse(node, c.script);
        run.expectParsed(c.nextIndex);
        EXPECT_EQ(node.linenum, 1);
        // Operands are compared as printed: variables and properties in lower case, bare words as
        // class names in capitals, texts with their quotes.
        EXPECT_EQ(node.testLeft.toString(), c.left);
        EXPECT_EQ(node.testOperator, c.op);
        EXPECT_EQ(node.testRight.toString(), c.right);
        // Checked apart from the count, because "} else {" directly followed by "}" is an ELSE
        // with no statements.
        EXPECT_EQ(node.hasElse, c.hasElse);
        EXPECT_EQ(node.thenExp.numExps(), c.thenCount);
        EXPECT_EQ(node.elseExp.numExps(), c.elseCount);
        EXPECT_TRUE(run.hooks.runtimeErrors.empty());
    }
}

TEST(IfParseTest, InnerElseBelongsToTheInnerIf)
{
    StatementParse run;
    QZLIfExp node;
    run.parse(node, {"if a = b {", "if c = d {", "pause", "}else{", "pause", "pause", "}", "}else{",
                     "pause", "}"});
    run.expectParsed(11);
    // Must stop the test on a wrong count, since front() on an empty list is undefined.
    ASSERT_EQ(node.thenExp.numExps(), 1);
    // Gives null if the statement is of another type, which the ASSERT below catches before inner
    // is used.
    auto inner = std::dynamic_pointer_cast<QZLIfExp>(node.thenExp.exps.front());
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->linenum, 2);
    EXPECT_TRUE(inner->hasElse);
    EXPECT_EQ(inner->thenExp.numExps(), 1);
    EXPECT_EQ(inner->elseExp.numExps(), 2);
    EXPECT_TRUE(node.hasElse);
    EXPECT_EQ(node.elseExp.numExps(), 1);
}

// Makes depth opening lines followed by depth closing ones: resize keeps the first half and fills
// the new half with "}". A depth of 2 gives four lines, two IFs and two braces. The depth must not
// be negative, because the cast would turn it into a huge size.
std::vector<std::string> nestedIfs(int depth)
{
    std::vector<std::string> script(static_cast<std::size_t>(depth), "if a = b {");
    script.resize(static_cast<std::size_t>(2 * depth), "}");
    return script;
}

TEST(IfParseTest, NestingLimit)
{
    struct Case {
        const char* name;
        int depth;
    } cases[] = {
        {"just too deep", 1001},
        {"far too deep: stopped before the stack runs out", 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatementParse run;
        QZLIfExp node;
        run.parse(node, nestedIfs(c.depth));
        run.expectError("I can't read blocks nested more than 1000 deep!", 1001);
    }
    // The guards of the failed parse are gone, so the deepest allowed nesting still parses.
    StatementParse run;
    // Both objects are new, so only nesting state kept outside them could make this parse fail
    // after the two failed ones.
    QZLIfExp node;
    run.parse(node, nestedIfs(1000));
    run.expectParsed(2001);
    // Printing has to cope with the deepest tree the parser accepts, without a runtime error.
    node.Display(0);
    EXPECT_TRUE(run.hooks.runtimeErrors.empty());
}

}  // namespace
