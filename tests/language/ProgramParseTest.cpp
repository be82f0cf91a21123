// The PROGRAM / STATES / CLASSES structure: every message with its line form, and the
// look-ups a run makes.
#include "fakes/ParseScript.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// A small complete script.
const Lines smallScript = {
    "program{", "states{", "begin{", "initialize{", "}", "loop{", "}", "}begin", "}states",
    "classes{", "ball{", "normal{", "moveleft me 1", "}normal", "}ball", "}classes", "}program",
};

// The script is the smallest with one state and one class, so it shows what the look-ups return
// when everything is in place.
TEST(ProgramParseTest, SmallScriptParses)
{
    ParseOutcome outcome = parseScriptLines(smallScript);
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(outcome.reports, 0);
    const QZLProgramExp& program = outcome.program;
    // lastState and lastClass are the index of the last entry, not a count, so one state gives 0.
    EXPECT_EQ(program.lastState, 0);
    EXPECT_EQ(program.stateNames, Lines{"begin"});
    EXPECT_EQ(program.lastClass, 0);
    EXPECT_EQ(program.classNames, Lines{"ball"});
    QZLExpPtr normal;
    ASSERT_TRUE(program.getEventExp("ball", "normal", normal));
    EXPECT_EQ(normal->numExps(), 1);
    // The second look-up fills a separate pointer that must equal the first. Callers thus share
    // one statement list with the program, and changing it through one pointer would show through
    // the other.
    QZLExpPtr again;
    ASSERT_TRUE(program.getEventExp("ball", "normal", again));
    EXPECT_EQ(normal, again) << "look-ups hand out the list itself";
    QZLExpPtr init;
    ASSERT_TRUE(program.getSubStateExp("begin", "initialize", init));
    // An empty block is still found: the look-up succeeds and gives a list without statements,
    // which differs from a block that does not exist.
    EXPECT_TRUE(init->isempty());
}

// One faulty script with the single message it must give. The line field is the number reported to
// the caller, while lineForm is the wording at the end of the text, which may name a range of
// lines.
struct ErrorCase {
    const char* shows;
    Lines script;
    std::string message;
    int line;
    std::string lineForm;  // the last line of the text
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ErrorCase. Without it a failing row would be printed as raw bytes and not by its label.
void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.shows;
}

class ProgramErrorTest : public testing::TestWithParam<ErrorCase> {};

// Exactly one report is required, so the parser must stop at the first error and the levels above
// it must not add messages of their own while they return.
TEST_P(ProgramErrorTest, ReportsFirstError)
{
    const ErrorCase& c = GetParam();
    ParseOutcome outcome = parseScriptLines(c.script);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.reports, 1);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.line, c.line);
    EXPECT_EQ(outcome.text.substr(outcome.text.rfind("\r\n") + 2), c.lineForm);
}

const ErrorCase errorCases[] = {
    {"no program block", {"states{", "}"},
     "I could not find the beginning of the PROGRAM block (\"PROGRAM{\")!", 1, "(line 1)"},
    {"blank before the brace", {"program {", "}program"},
     "I could not find the beginning of the PROGRAM block (\"PROGRAM{\")!", 1, "(line 1)"},
    {"no script at all", {""},
     "I could not find the beginning of the PROGRAM block (\"PROGRAM{\")!", 1, "(line 1)"},
    {"program never closed", {"; a game", "program{", "states{", "}"},
     "Could not find a PROGRAM block ending (\"}PROGRAM\")!  This is usually caused by mismatched "
     "braces.",
     2, "(line 2)"},
    {"program closed by a bare brace", {"program{", "}"},
     "You either have mismatched opening and closing braces or the end of the program block is "
     "named incorrectly.  I expected to find PROGRAM{ ... }PROGRAM, but instead found PROGRAM{ ... "
     "}.",
     2, "(line 2)"},
    {"unknown section", {"program{", "", "sprites{", "}", "}program"},
     "I found a block named SPRITES where there only should have been blocks named STATES and "
     "CLASSES.",
     3, "(line 3)"},
    {"states never closed", {"program{", "}program", "states{"},
     "The STATES block does not have an ending! (No \"}STATES\" found.)", 3, "(line 3)"},
    {"classes never closed", {"program{", "}program", "classes{"},
     "The CLASSES block does not have an ending! (No \"}CLASSES\" found.)", 3, "(line 3)"},
    {"classes closed by another name", {"program{", "classes{", "}states", "}program"},
     "You either have mismatched opening and closing braces or the end of this CLASSES block is "
     "named incorrectly.  I expected to find CLASSES{ ... }CLASSES, but instead found CLASSES{ ... "
     "}STATES.",
     2, "(lines 2...3)"},
    {"state closed by another name", {"program{", "states{", "begin{", "}end", "}", "}program"},
     "You either have mismatched opening and closing braces or the end of this state block is "
     "named incorrectly.  I expected to find BEGIN{ ... }BEGIN, but instead found BEGIN{ ... }END.",
     3, "(lines 3...4)"},
    {"state end missing: a section closing line that opens",
     {"program{", "}program", "states{", "}states{"},
     "I can't find the end of the state block named STATES.", 4, "(line 4)"},
    {"initialize with a blank", {"program{", "states{", "begin{", "initialize {", "}", "}begin", "}",
                                 "}program"},
     "While reading the definition of the state named BEGIN, I found  initialize  where only "
     "INITIALIZE and LOOP blocks are allowed.",
     4, "(line 4)"},
    {"class closed by another name", {"program{", "classes{", "ball{", "}bat", "}classes", "}program"},
     "You either have mismatched opening and closing braces or the end of this class definition "
     "block is named incorrectly.  I expected to find BALL{ ... }BALL, but instead found BALL{ ... "
     "}BAT.",
     3, "(lines 3...4)"},
    {"class end missing: a section closing line that opens",
     {"program{", "}program", "classes{", "}classes{"},
     "The CLASSES class definition block does not have an ending! (No \"}CLASSES\" found.)", 4,
     "(line 4)"},
    {"event closed by a bare brace",
     {"program{", "classes{", "ball{", "normal{", "}", "}ball", "}classes", "}program"},
     "You either have mismatched opening and closing braces or the end of this event block is "
     "named incorrectly.  I expected to find NORMAL{ ... }NORMAL, but instead found NORMAL{ ... }.",
     4, "(lines 4...5)"},
    {"misspelt event",
     {"program{", "classes{", "ball{", "nromal{", "}nromal", "}ball", "}classes", "}program"},
     "NROMAL is not a valid event block.  Did you misspell one of the event names?", 4,
     "(lines 4...5)"},
    {"unknown statement word",
     {"program{", "states{", "begin{", "loop{", "setposition me 1 2 3", "}", "}begin", "}",
      "}program"},
     "This instruction begins with \"setposition\", which is a word I do not understand here.  "
     "Maybe you mistyped something, or it is in the wrong place.",
     5, "(line 5)"},
    {"a TAB does not end the statement word",
     {"program{", "states{", "begin{", "loop{", "move\tme 1", "}", "}begin", "}", "}program"},
     "This instruction begins with \"move\tme\", which is a word I do not understand here.  Maybe "
     "you mistyped something, or it is in the wrong place.",
     5, "(line 5)"},
    {"if without a blank",
     {"program{", "states{", "begin{", "loop{", "if(a=b){", "}", "}", "}begin", "}", "}program"},
     "This instruction begins with \"if(a=b){\", which is a word I do not understand here.  Maybe "
     "you mistyped something, or it is in the wrong place.",
     5, "(line 5)"},
    {"else does not start a statement",
     {"program{", "classes{", "ball{", "normal{", "else", "}normal", "}ball", "}classes",
      "}program"},
     "This instruction begins with \"else\", which is a word I do not understand here.  Maybe you "
     "mistyped something, or it is in the wrong place.",
     5, "(line 5)"},
};

// Each row becomes a separate test, numbered by its place in the array, so inserting a row changes
// the numbers of those after it. The label in shows is what identifies a row.
INSTANTIATE_TEST_SUITE_P(Messages, ProgramErrorTest, testing::ValuesIn(errorCases));

TEST(ProgramParseTest, StructureRules)
{
    // Names are registered with everything before the "{", blanks included.
    ParseOutcome spaced = parseScriptLines({"program{", "states{", "begin {", "}begin", "}",
                                            "classes{", "ball {", "}ball", "}classes", "}program"});
    ASSERT_TRUE(spaced.ok) << spaced.text;
    // The blank before the brace stays in the name, so a class written as "ball {" is registered
    // as "ball " and a look-up for "ball" does not find it. An event name is treated differently,
    // as the next script shows.
    EXPECT_EQ(spaced.program.stateNames, Lines{"begin "});
    EXPECT_EQ(spaced.program.classNames, Lines{"ball "});
    EXPECT_FALSE(spaced.program.knownClass("ball"));

    // A section after "}program" is still read; stray lines are passed over; an
    // event may be written with a blank before its brace; a repeated block appends.
    ParseOutcome loose = parseScriptLines({
        "text before the program",  // 1
        "program{",                 // 2
        "stray",                    // 3
        "}program",                 // 4
        "classes{",                 // 5
        "Ball{",                    // 6
        "moveleft me 1",            // 7: outside any event, ignored
        "normal {",                 // 8
        "moveleft me 1",            // 9
        "}normal",                  // 10
        "normal{",                  // 11
        "moveright me 1",           // 12
        "}normal",                  // 13
        "}ball",                    // 14
        "ball{",                    // 15: second class of the same name
        "}ball",                    // 16
        "}classes",                 // 17
    });
    ASSERT_TRUE(loose.ok) << loose.text;
    // Both ball blocks are registered although the names match, so the last index is 1. A repeated
    // class is neither merged nor refused.
    EXPECT_EQ(loose.program.lastClass, 1);
    // The script has "Ball{", so the look-up has to ignore case.
    EXPECT_TRUE(loose.program.knownClass("BALL"));
    QZLExpPtr normal;
    ASSERT_TRUE(loose.program.getEventExp("ball", "normal", normal));
    EXPECT_EQ(normal->numExps(), 2);
    // A missing event and a missing class both just return false.
    EXPECT_FALSE(loose.program.getEventExp("ball", "jump", normal));
    EXPECT_FALSE(loose.program.getEventExp("bat", "normal", normal));
}

TEST(ProgramParseTest, StateLookupsReportAtLineOne)
{
    // A program without sections is valid, so a missing state is found out only when a run asks
    // for it.
    ParseOutcome outcome = parseScriptLines({"program{", "}program"});
    ASSERT_TRUE(outcome.ok);
    // The recorder is in place before the first look-up and stays through the second parse, which
    // must add nothing to it. The list at the end holds exactly the two look-up failures, in the
    // order they were made.
    RecordingRunHooks hooks;
    QZLExpPtr exp;
    EXPECT_FALSE(outcome.program.getSubStateExp("begin", "loop", exp));
    ParseOutcome withState = parseScriptLines(smallScript);
    EXPECT_FALSE(withState.program.getSubStateExp("begin", "draw", exp));
    EXPECT_EQ(hooks.runtimeErrors,
              (std::vector<RecordingRunHooks::Report>{
                  {"I could not find state begin!", 1},
                  {"[Internal error!] Tried to get substate draw", 1}}));
}

TEST(ProgramParseTest, BlocksNestedTooDeep)
{
    // This is far beyond the limit, so a parser that called itself for each block without counting
    // could run out of stack before it reported anything.
    const int depth = 100000;
    Lines script = {"program{", "states{", "begin{", "loop{"};
    for (int i = 0; i < depth; ++i)
        script.push_back("if counter$a = 1 {");
    // Every IF gets its closing brace, and the outer blocks are closed below, so the script is
    // well formed and depth is the only thing left to complain about.
    for (int i = 0; i < depth; ++i)
        script.push_back("}");
    script.insert(script.end(), {"}", "}begin", "}", "}program"});
    ParseOutcome outcome = parseScriptLines(script);
    EXPECT_FALSE(outcome.ok);
    // The error arises under a thousand open blocks, and none of them may add a report while the
    // parser backs out.
    EXPECT_EQ(outcome.reports, 1);
    EXPECT_EQ(outcome.message, "I can't read blocks nested more than 1000 deep!");
    // program, states, begin and loop are four levels: the 997th IF goes too deep.
    EXPECT_EQ(outcome.line, 4 + 997);
}

}  // namespace
