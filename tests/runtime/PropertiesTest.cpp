// The script's objects and variables as the context serves them: properties of me, it,
// keyboard, game, mouse and joystick with their messages, the variable store, SETBACKGROUND.
#include "runtime/QZContext.h"

#include "fakes/RecordingRunHooks.h"
#include "fakes/ScriptRun.h"
#include "fakes/Values.h"
#include "runtime/TempGame.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <string>
#include <vector>

namespace {

using Report = RecordingRunHooks::Report;

// The real context with "me" and "it" bound to the test's sprites, as an event binds them.
class BoundContext : public QZContext {
public:
    // Null means not bound; the overrides below then fall back to the real context.
    QZSpritePtr me;
    QZSpritePtr it;

    // With no sprite bound, the call goes to QZContext, so tests can also see the real context's
    // failure and its message for linenum.
    bool getMePtr(QZSpritePtr& s, int linenum) override
    {
        if (!me)
            return QZContext::getMePtr(s, linenum);
        s = me;
        return true;
    }
    // Works as getMePtr does, but is bound separately, so a test can have one sprite without the
    // other.
    bool getItPtr(QZSpritePtr& s, int linenum) override
    {
        if (!it)
            return QZContext::getItPtr(s, linenum);
        s = it;
        return true;
    }
};

QZSpritePtr spriteOfClass(const std::string& className)
{
    auto sprite = std::make_shared<QZSprite>();
    sprite->Class = className;
    return sprite;
}

// Makes a value of the class name type. It is not a text: toString writes it in upper case and
// without quotes, and a text variable refuses it.
QZLValue className(const std::string& s)
{
    auto value = std::make_shared<QZLValueExp>();
    value->String2QZClass(s);
    return value;
}

// Parses a reference such as counter$a, the type before the dollar sign and the name after it.
// EXPECT_TRUE is used because the ASSERT macros return without a value and so do not compile in a
// function that returns one.
QZLVarExp variable(const std::string& reference)
{
    QZLVarExp var;
    EXPECT_TRUE(var.Parse(reference));
    return var;
}

struct PropertyCase {
    const char* what;
    const char* object;
    const char* property;
    // Texts and flags come in double quotes, numbers without them, class names in upper case.
    std::string expected;  // the value's toString
};

TEST(SpriteProperties, EveryPropertyOfMeAndItReadsTheBoundSprite)
{
    BoundContext ctx;
    ctx.me = spriteOfClass("ball");
    ctx.me->x = 10;
    ctx.me->y = -20.5;
    ctx.me->z = 3;
    ctx.me->speed = 2.25;
    ctx.me->mapState.setField(0, true);  // red
    ctx.me->mapState.setField(4, true);  // cyan
    ctx.it = spriteOfClass("wall");
    // Purple is set on "it" and clear on "me", so reading the wrong one of the two sprites fails a
    // case.
    ctx.it->mapState.setField(6, true);  // purple

    const PropertyCase cases[] = {
        {"x as a number", "me", "x", "10"},
        {"y", "me", "y", "-20.5"},
        {"z", "me", "z", "3"},
        {"speed", "me", "speed", "2.25"},
        {"red flag set", "me", "red", "\"true\""},
        {"orange flag clear", "me", "orange", "\"false\""},
        {"yellow", "me", "yellow", "\"false\""},
        {"green", "me", "green", "\"false\""},
        {"cyan flag set", "me", "cyan", "\"true\""},
        {"blue", "me", "blue", "\"false\""},
        {"purple of me", "me", "purple", "\"false\""},
        {"class as a class name", "me", "class", "BALL"},
        {"class of it", "it", "class", "WALL"},
        {"purple of it", "it", "purple", "\"true\""},
    };
    // The recorder is never passed to the context. Its existence is enough for reports to reach
    // its list, so it has to be created before the calls it watches.
    RecordingRunHooks hooks;
    for (const PropertyCase& c : cases) {
        QZLValueExp x;
        EXPECT_TRUE(ctx.getProperty(c.object, c.property, x, 4)) << c.what;
        EXPECT_EQ(x.toString(), c.expected) << c.what;
    }
    QZLValueExp classValue;
    ctx.getProperty("me", "class", classValue, 4);
    EXPECT_EQ(classValue.getType(), QZLValueExp::QZClass);
    // The stored name keeps the case it was given; only toString turns it into BALL.
    EXPECT_EQ(classValue.getclassnameVal(), "ball");
    EXPECT_TRUE(hooks.runtimeErrors.empty());
}

// Through a real run: "me" and "it" are what the running event binds.
TEST(SpriteProperties, MeAndItInEventsOfARun)
{
    ScriptRun run;
    run.start({"program{",
               "states{",
               "begin{",
               "initialize{",
               "create ball 1 \"ball\" 0 0 10 -20 0",
               "create wall 2 \"ball\" 0 0 12 -21 0",
               "}",
               "}begin",
               "}states",
               "classes{",
               "ball{",
               "normal{",
               "set counter$x me.x",
               "moveright me 0",
               "}normal",
               "collision{",
               "if it.class = wall {",
               "set text$hit \"wall\"",
               "}",
               "}collision",
               "}ball",
               "wall{",
               "}wall",
               "}classes",
               "}program"});
    // The ball's NORMAL block can run more than once in a step. Moving right by 0 keeps me.x at 10
    // however often it runs.
    run.steps(1);
    QZContext& ctx = run.context();
    QZLValue x;
    ASSERT_TRUE(ctx.getVariable(variable("counter$x"), x, 1));
    EXPECT_EQ(x->getRealVal(), 10);
    // This variable is set only inside the collision block, and only when "it" is the wall, so
    // finding it shows that the event ran with the right second sprite.
    QZLValue hit;
    ASSERT_TRUE(ctx.getVariable(variable("text$hit"), hit, 1));
    EXPECT_EQ(hit->getStringVal(), "wall");
    EXPECT_TRUE(run.dialogs.messages.empty());
}

TEST(SpriteProperties, ItInANormalBlockStopsTheRunAtItsLine)
{
    ScriptRun run;
    run.start({"program{", "states{", "begin{", "initialize{", "create ball 1 \"ball\" 0 0 0 0 0",
               "}", "}begin", "}states", "classes{", "ball{", "normal{", "set counter$x it.x",
               "}normal", "}ball", "}classes", "}program"});
    run.steps(1);
    EXPECT_EQ(
        run.dialogs.messages,
        std::vector<std::string>{"@@@You can't use IT if you aren't in an event!\r\n(line 12)"});
}

// One failing read and the exact text it reports. Spacing counts, including the two spaces after
// "of" in the unknown property messages.
struct MessageCase {
    const char* what;
    const char* object;
    const char* property;
    const char* message;
};

TEST(Properties, EachFailureReportsItsMessageAtTheStatementsLine)
{
    BoundContext ctx;
    ctx.me = spriteOfClass("ball");
    ctx.it = spriteOfClass("wall");
    // Has neither sprite, so both overrides pass the request on to QZContext.
    BoundContext unbound;
    const MessageCase boundCases[] = {
        {"a sprite property that does not exist", "me", "direction",
         "[Internal error!] Unknown property of  me: direction"},
        {"the same for it", "it", "flavor", "[Internal error!] Unknown property of  it: flavor"},
        {"a key that has no name", "keyboard", "enter",
         "[Internal error!] Unknown property of  keyboard: enter"},
        {"an empty key name", "keyboard", "", "[Internal error!] Unknown property of  keyboard: "},
        {"a game property that does not exist", "game", "score",
         "[Internal error!] Unknown property of  game: score"},
        {"the mouse has no properties", "mouse", "x",
         "[Internal error!] Unknown property of  mouse: x"},
        {"nor the joystick", "joystick", "button",
         "[Internal error!] Unknown property of  joystick: button"},
        {"no such object", "wall", "x", "[Internal error!] Unknown object type: wall"},
    };
    for (const MessageCase& c : boundCases) {
        // A new recorder for each case, so the list must hold this case's report and nothing else.
        RecordingRunHooks hooks;
        QZLValueExp x;
        EXPECT_FALSE(ctx.getProperty(c.object, c.property, x, 12)) << c.what;
        EXPECT_EQ(hooks.runtimeErrors, (std::vector<Report>{{c.message, 12}})) << c.what;
    }
    const MessageCase unboundCases[] = {
        {"me outside an event", "me", "x", "You can't use ME if you aren't in an event!"},
        {"it without a second sprite", "it", "class",
         "@@@You can't use IT if you aren't in an event!"},
        {"the sprite is asked for before the property", "me", "direction",
         "You can't use ME if you aren't in an event!"},
    };
    // A missing sprite is reported before the property name is looked at: me.direction gives the
    // ME message here and the unknown property message above, where a sprite is bound.
    for (const MessageCase& c : unboundCases) {
        RecordingRunHooks hooks;
        QZLValueExp x;
        EXPECT_FALSE(unbound.getProperty(c.object, c.property, x, 9)) << c.what;
        EXPECT_EQ(hooks.runtimeErrors, (std::vector<Report>{{c.message, 9}})) << c.what;
    }
}

struct KeyCase {
    const char* what;
    std::vector<int> down;  // codes the game window delivered as key-down
    const char* property;
    bool expected;
};

// A one-character name is looked up by its character code, with letters raised to upper case, so
// "a" (97) reads key 65. Recorded keys are 0 to 127. Where char is signed, "\xE9" is negative, so
// a character has to be checked before it can serve as an index.
TEST(Keyboard, PropertiesReadTheKeysByVirtualKeyCode)
{
    const KeyCase cases[] = {
        {"a letter reads its upper-case code", {65}, "a", true},
        {"another letter's key is not it", {66}, "a", false},
        {"a top-row digit", {49}, "1", true},
        {"left arrow", {37}, "left", true},
        {"up arrow", {38}, "up", true},
        {"right arrow", {39}, "right", true},
        {"down arrow", {40}, "down", true},
        {"space", {32}, "space", true},
        {"a name is not its character", {37}, "%", true},  // "%" is code 37, as left is
        {"no key down", {}, "anykey", false},
        {"any key below 128", {127}, "anykey", true},
        {"key code 0 counts too", {0}, "anykey", true},
        {"codes above 127 change nothing", {128, 200, 1000}, "anykey", false},
        {"negative codes change nothing", {-1, -128}, "anykey", false},
        // 233 is "é"; no key above 127 is recorded, and it is not 233 - 128 either
        {"a character above 127 reads false", {105, 233}, "\xE9", false},
        {"a character at 128 reads false", {0, 127, 128}, "\x80", false},
    };
    for (const KeyCase& c : cases) {
        // A new context for each case, because keys stay down until they are released or the
        // context is reset.
        QZContext ctx;
        for (int code : c.down)
            ctx.KeyDown(code, 0);
        RecordingRunHooks hooks;
        QZLValueExp x;
        // A key that is up, or a character that no recorded key matches, is still a successful
        // read of "false". Only names that are neither known nor a single character, such as
        // "enter", fail with a report.
        EXPECT_TRUE(ctx.getProperty("keyboard", c.property, x, 3)) << c.what;
        EXPECT_EQ(x.toString(), c.expected ? "\"true\"" : "\"false\"") << c.what;
        EXPECT_TRUE(hooks.runtimeErrors.empty()) << c.what;
    }
}

TEST(Keyboard, KeyUpReleasesOnlyItsKeyAndShiftIsNotUsed)
{
    QZKeyboard keyboard;
    // Pressed with 1 and released below with 0: the second argument does not have to match for the
    // key to come up.
    keyboard.KeyDown(65, 1);  // with Shift held
    keyboard.KeyDown(66, 0);
    keyboard.KeyUp(65, 0);
    // 300 and -5 lie outside the recorded range of 0 to 127 and must leave key 66 down.
    keyboard.KeyUp(300, 0);
    keyboard.KeyUp(-5, 0);
    QZLValueExp a;
    QZLValueExp b;
    keyboard.getProperty("a", a);
    keyboard.getProperty("b", b);
    EXPECT_EQ(a.getStringVal(), "false");
    EXPECT_EQ(b.getStringVal(), "true");
}

TEST(Keyboard, ResetMakesEveryKeyUp)
{
    QZContext ctx;
    ctx.KeyDown(65, 0);
    ctx.Reset();
    QZLValueExp x;
    // One read of anykey covers all recorded keys, so there is no need to ask for each of them
    // after the reset.
    ctx.getProperty("keyboard", "anykey", x, 1);
    EXPECT_EQ(x.getStringVal(), "false");
}

TEST(GameObject, ItsThreePropertiesAreTheGameObjectsTexts)
{
    QZContext ctx;
    ctx.game().backgroundName = "sky.bmp";
    ctx.game().mapObject.name = "level1";
    // The fields are set directly and no picture or map is loaded: the properties return the
    // stored texts. A text never set reads as an empty text and is not a failure.
    const PropertyCase cases[] = {
        {"background", "game", "background", "\"sky.bmp\""},
        {"music, never set", "game", "music", "\"\""},
        {"map", "game", "map", "\"level1\""},
    };
    for (const PropertyCase& c : cases) {
        QZLValueExp x;
        EXPECT_TRUE(ctx.getProperty(c.object, c.property, x, 1)) << c.what;
        EXPECT_EQ(x.toString(), c.expected) << c.what;
    }
}

TEST(Variables, ChangeStoresANewValueSoTheLiteralKeepsItsOwn)
{
    QZContext ctx;
    const QZLVarExp a = variable("counter$a");
    const QZLValue five = numberValue(5);
    ASSERT_TRUE(ctx.setVariable(a, five));
    QZLValue before;
    ASSERT_TRUE(ctx.getVariable(a, before, 1));
    EXPECT_EQ(before, five);  // the stored object itself, not a copy

    // The variable and the test hold the same object at this point. Adding 2 in place would turn
    // the script's literal 5 into 7 as well, so the sum has to go into an object of its own.
    ASSERT_TRUE(ctx.changeVariable(a, *numberValue(2)));
    QZLValue after;
    ASSERT_TRUE(ctx.getVariable(a, after, 1));
    EXPECT_EQ(after->getRealVal(), 7);
    EXPECT_EQ(five->getRealVal(), 5);
    EXPECT_EQ(before->getRealVal(), 5);
}

// A variable may reuse its value's object while nobody else holds it; a value once
// handed out never changes.
TEST(Variables, AValueHandedOutKeepsItsContentThroughLaterSetsAndChanges)
{
    QZContext ctx;
    const QZLVarExp a = variable("counter$a");
    const QZLVarExp t = variable("text$t");
    // These values are temporaries that the test does not keep, so the change and the second SET
    // of the text work on values held by the variables alone. They leave 6 and "second" behind.
    ASSERT_TRUE(ctx.setVariable(a, numberValue(5)));
    ASSERT_TRUE(ctx.changeVariable(a, *numberValue(1)));
    ASSERT_TRUE(ctx.setVariable(t, textValue("first")));
    ASSERT_TRUE(ctx.setVariable(t, textValue("second")));
    QZLValue heldNumber;
    QZLValue heldText;
    ASSERT_TRUE(ctx.getVariable(a, heldNumber, 1));
    ASSERT_TRUE(ctx.getVariable(t, heldText, 1));

    // From here the test holds both current values too, so neither object may be overwritten.
    ASSERT_TRUE(ctx.changeVariable(a, *numberValue(1)));
    ASSERT_TRUE(ctx.setVariable(t, textValue("third")));
    EXPECT_EQ(heldNumber->getRealVal(), 6);
    EXPECT_EQ(heldText->getStringVal(), "second");

    // The variables have moved on to other objects by now, which they may reuse. The two held
    // values must still be out of reach, and the number ends at 9 + 1 = 10.
    ASSERT_TRUE(ctx.setVariable(a, numberValue(9)));
    ASSERT_TRUE(ctx.changeVariable(a, *numberValue(1)));
    ASSERT_TRUE(ctx.setVariable(t, textValue("fourth")));
    EXPECT_EQ(heldNumber->getRealVal(), 6);
    EXPECT_EQ(heldText->getStringVal(), "second");

    QZLValue number;
    QZLValue text;
    ASSERT_TRUE(ctx.getVariable(a, number, 1));
    ASSERT_TRUE(ctx.getVariable(t, text, 1));
    EXPECT_EQ(number->getRealVal(), 10);
    EXPECT_EQ(text->getStringVal(), "fourth");
}

// Each step's SETs and CHANGEs of variables that hold one another's values and a sprite's
// place: every variable shows what was last given to it.
TEST(Variables, VariablesSetFromEachOtherStayApartOverSteps)
{
    ScriptRun run;
    // After SET b a, both variables may share one value, so CHANGE b must not reach a. In the same
    // way lastx has to keep the x from before the move when x is set again.
    run.start(ballScript({"set counter$a 1", "set counter$b counter$a", createBall(1, 0, 0)},
                         {"normal{", "set counter$x me.x", "set counter$lastx counter$x", "moveright me 2",
                          "set counter$x me.x", "}normal"},
                         {"change counter$a 1", "set counter$b counter$a", "change counter$b 10",
                          "set counter$c counter$a"}));
    run.steps(4);  // five NORMAL passes and four LOOP blocks: the first step runs both twice
    std::vector<std::string> dump;
    run.context().DumpVariablesInto(dump);
    // a starts at 1 and gains 1 in each of four LOOP blocks: 5. b is a + 10 = 15, and c is a as it
    // was left, 5. The ball moves 2 in each of five passes to x = 10, and lastx holds the 8 from
    // before the last move. Variables are listed in the order they were first set, with the sprite
    // after them.
    EXPECT_EQ(dump, (std::vector<std::string>{"counter$a          =5", "counter$b          =15",
                                              "counter$x          =10", "counter$lastx      =8",
                                              "counter$c          =5",
                                              "BALL 1 (10.00, 0.00, 0.00) Speed=0.00 Direction=0.00 Graphic=ball"}));
    EXPECT_TRUE(run.dialogs.messages.empty());
}

TEST(Variables, TypeAndNameTogetherNameAVariableInTheOrderFirstSet)
{
    QZContext ctx;
    RecordingRunHooks hooks;
    ASSERT_TRUE(ctx.setVariable(variable("counter$a"), numberValue(5)));
    ASSERT_TRUE(ctx.setVariable(variable("text$a"), textValue("x")));
    ASSERT_TRUE(ctx.setVariable(variable("counter$lives"), numberValue(3)));
    ASSERT_TRUE(ctx.setVariable(variable("counter$a"), numberValue(-1.5)));  // set again, same slot
    // Four SETs but three variables: counter$a and text$a are different, while the second SET of
    // counter$a replaces its value and keeps its place at the top of the list.
    EXPECT_EQ(ctx.getVariableCount(), 3);

    std::vector<std::string> lines;
    ctx.DumpVariablesInto(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "counter$a          =-1.5",
                         "text$a             =\"x\"",
                         "counter$lives      =3",
                     }));
    EXPECT_TRUE(hooks.runtimeErrors.empty());
}

struct RefusedCase {
    const char* what;
    // Returns the result of the refused call. A plain function pointer is enough because the
    // lambdas capture nothing.
    bool (*attempt)(QZContext& ctx);
};

TEST(Variables, RefusedSetsChangesAndReadsReportNothing)
{
    const RefusedCase cases[] = {
        {"reading a variable never set",
         [](QZContext& ctx) {
             QZLValue x;
             return ctx.getVariable(variable("counter$b"), x, 5);
         }},
        {"a counter read as text is another variable",
         [](QZContext& ctx) {
             QZLValue x;
             return ctx.getVariable(variable("text$a"), x, 5);
         }},
        {"a text into a counter",
         [](QZContext& ctx) { return ctx.setVariable(variable("counter$a"), textValue("x")); }},
        {"a number into a text",
         [](QZContext& ctx) { return ctx.setVariable(variable("text$t"), numberValue(1)); }},
        {"a class name into a text",
         [](QZContext& ctx) { return ctx.setVariable(variable("text$t"), className("ball")); }},
        {"change before any set",
         [](QZContext& ctx) { return ctx.changeVariable(variable("counter$b"), *numberValue(1)); }},
        {"change by a text",
         [](QZContext& ctx) { return ctx.changeVariable(variable("counter$a"), *textValue("1")); }},
        {"change of a text variable",
         [](QZContext& ctx) { return ctx.changeVariable(variable("text$t"), *numberValue(1)); }},
    };
    for (const RefusedCase& c : cases) {
        QZContext ctx;
        ctx.setVariable(variable("counter$a"), numberValue(5));
        ctx.setVariable(variable("text$t"), textValue("x"));
        // Created after the two SETs that prepare the context, so it records the attempt alone. A
        // refusal is told by the return value only; any message is left to the caller.
        RecordingRunHooks hooks;
        EXPECT_FALSE(c.attempt(ctx)) << c.what;
        EXPECT_TRUE(hooks.runtimeErrors.empty()) << c.what;
        QZLValue a;
        ASSERT_TRUE(ctx.getVariable(variable("counter$a"), a, 1));
        EXPECT_EQ(a->getRealVal(), 5) << c.what;
        // A refused SET or CHANGE must not leave a new variable behind, so counter$b does not
        // appear in the count.
        EXPECT_EQ(ctx.getVariableCount(), 2) << c.what;
    }
}

TEST(Variables, ResetForgetsTheVariables)
{
    QZContext ctx;
    ctx.setVariable(variable("counter$a"), numberValue(5));
    ctx.Reset();
    QZLValue x;
    EXPECT_FALSE(ctx.getVariable(variable("counter$a"), x, 1));
    ASSERT_TRUE(ctx.setVariable(variable("counter$z"), numberValue(1)));
    std::vector<std::string> lines;
    ctx.DumpVariablesInto(lines);
    // The new variable is the only line, so neither the old entry nor its place in the list
    // remains.
    EXPECT_EQ(lines, (std::vector<std::string>{"counter$z          =1"}));
}

TEST(Variables, TheSpyLineIsPaddedTo19ColumnsAndNeverCut)
{
    struct Case {
        const char* reference;
        QZLValue value;
        const char* line;
    };
    // "counter$lives" has 13 characters and gets 6 spaces before the equals sign. A name of 19 or
    // more gets none and is written whole, so its equals sign moves to the right.
    const Case cases[] = {
        {"counter$lives", numberValue(3), "counter$lives      =3"},
        {"counter$abcdefghijk", numberValue(0), "counter$abcdefghijk=0"},  // exactly 19
        {"counter$averyveryverylongname", numberValue(1), "counter$averyveryverylongname=1"},
        {"text$n", textValue("Ann"), "text$n             =\"Ann\""},
    };
    for (const Case& c : cases) {
        QZVariable v;
        v.setName(variable(c.reference));
        v.setValue(c.value);
        EXPECT_EQ(v.toString(), c.line);
    }
}

// SETBACKGROUND reads the game's folder of a started run.
class SetBackground : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx.Start();
        // Twice as wide as high, red in columns 0 to 49 and blue from 50 on, so both the scaling
        // and the proportions can be read from a few pixels.
        QImage picture(100, 50, QImage::Format_RGB32);
        picture.fill(QColor(255, 0, 0));
        for (int y = 0; y < 50; ++y)
            for (int x = 50; x < 100; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255));
        picture.save(game.gameFile("sky.bmp"), "BMP");
        // A real picture one level above the game's folder, so a name leading there is refused for
        // where it points and not because nothing is found.
        picture.save(game.path("games/outside.bmp"), "BMP");
        game.writeFile(game.gameFile("notes.txt"), "not a picture\r\n");
    }

    std::vector<Report> setBackgroundReports(const QZLValue& filename, bool expected)
    {
        RecordingRunHooks hooks;
        EXPECT_EQ(ctx.setBackground(*filename, 6), expected);
        return hooks.runtimeErrors;
    }

    // Declared before the context, so the game's files are set up first and are still there when
    // the context is destroyed.
    TempGame game;
    QZContext ctx;
};

TEST_F(SetBackground, APictureFillsTheWholeGameAreaWhateverItsProportions)
{
    EXPECT_TRUE(setBackgroundReports(textValue("sky.bmp"), true).empty());
    const QImage& background = ctx.screen().Background;
    ASSERT_EQ(background.size(), QSize(480, 480));
    // Column 50 of 100 lands on column 240 of 480, so 239 is the last red and 240 the first blue,
    // with no blended colour between. The bottom row is filled too: keeping the proportions would
    // have given a height of only 240.
    EXPECT_EQ(background.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(background.pixel(239, 479), qRgb(255, 0, 0));
    EXPECT_EQ(background.pixel(240, 0), qRgb(0, 0, 255));
    EXPECT_EQ(background.pixel(479, 479), qRgb(0, 0, 255));
    // After the load temppic is 10 x 10 and does not keep the 100 x 50 of the file.
    EXPECT_EQ(ctx.screen().temppic.size(), QSize(10, 10));
}

TEST_F(SetBackground, TheNameIsFoundWithoutRegardToCase)
{
    // Where the file system tells upper and lower case apart, opening the name as written would
    // now fail, so the lookup itself has to ignore case.
    QFile::rename(game.gameFile("sky.bmp"), game.gameFile("Sky.BMP"));
    EXPECT_TRUE(setBackgroundReports(textValue("sky.bmp"), true).empty());
    EXPECT_EQ(ctx.screen().Background.pixel(0, 0), qRgb(255, 0, 0));
}

// Each failure returns false and gives a single report at the statement's line. The name is
// printed as the value's toString: a text in quotes with its backslashes or slashes unchanged, a
// class name in upper case without quotes.
TEST_F(SetBackground, FailuresReportTheNameAsTheScriptWroteIt)
{
    struct Case {
        const char* what;
        QZLValue filename;
        const char* message;
    };
    const Case cases[] = {
        {"a missing file", textValue("nothere.bmp"), "Could not load background named \"nothere.bmp\""},
        {"a file that is no picture", textValue("notes.txt"),
         "Could not load background named \"notes.txt\""},
        {"a class name is upper-cased", className("sky"), "Could not load background named SKY"},
        {"the game's folder itself", textValue(""), "Could not load background named \"\""},
        {"leaving the game's folder", textValue("..\\outside.bmp"),
         "Could not load background named \"..\\outside.bmp\""},
        {"an absolute path", textValue("/etc/hostname"),
         "Could not load background named \"/etc/hostname\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setBackgroundReports(c.filename, false), (std::vector<Report>{{c.message, 6}}))
            << c.what;
}

TEST_F(SetBackground, ANameThatLeavesTheGameChangesNoPicture)
{
    // Loads a picture first, so that the refused name has a background it could have blanked.
    setBackgroundReports(textValue("sky.bmp"), true);
    setBackgroundReports(textValue("..\\outside.bmp"), false);
    EXPECT_EQ(ctx.screen().Background.pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(SetBackground, ANumberHasNoFileNameAndIsReportedOnce)
{
    EXPECT_EQ(setBackgroundReports(numberValue(3), false),
              (std::vector<Report>{{"Invalid QZLValueExp detected internally!", 1}}));
}

}  // namespace
