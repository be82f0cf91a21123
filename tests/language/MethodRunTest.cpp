// Method statements at run time: the trace hook first, the amount before the sprite, the
// collision test before the map square, and a failure that ends the block without more.
#include "StatementRun.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// One row of the tables given to runCases: the script lines, the exact log of context calls in
// order, and what interpret must return. The shows text only labels a failure, and the comparison
// with calls is for the whole log, so an extra call fails a row as surely as a missing one.
struct MethodCase {
    const char* shows;
    std::vector<std::string> script;
    Calls calls;
    bool result;
};

// "me" is the sprite in slot 4, "it" the one in slot 7.
void runCases(const std::vector<MethodCase>& cases, bool withSprites = true)
{
    // Each row builds its own StatementRun, so no calls or sprite changes carry over from the row
    // before. A script that does not parse leaves the function at the ASSERT and the rows after it
    // are not run, while a wrong result or log lets the loop go on.
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.shows);
        StatementRun run(c.script);
        ASSERT_TRUE(run.parsed);
        // Rows about a missing sprite need me and it left as the new run has them, so those
        // callers pass false.
        if (withSprites) {
            run.ctx.me = spriteAt(4, 10, 20);
            run.ctx.it = spriteAt(7, -10, -20);
        }
        // This is the one variable a row can read. counter$never and counter$far stay unset, so
        // evaluating either would put a getVariable call in the log.
        run.ctx.variables["counter$step"] = numberValue(2.5);
        EXPECT_EQ(run.interpret(), c.result);
        EXPECT_EQ(run.ctx.calls, c.calls);
    }
}

// Rows with counter$never show that the word does not evaluate its operand: no getVariable appears
// in their logs. The setmusic row also needs its second line, since only "TraceStatement 2" and
// the setState call show that the block went on.
TEST(MethodRunTest, OrderOfCallsPerWord)
{
    // In the first two entries the number is the statement's line; in the last two it is the
    // sprite's slot, which is 4 for me.
    const Calls moveMe = {"TraceStatement 1", "getMePtr 1", "CheckForCollisions 4",
                          "UpdateSpriteMapState 4"};
    // These words leave x and y alone, so there is no CheckForCollisions, but the sprite's map
    // state is still updated.
    const Calls changeMe = {"TraceStatement 1", "getMePtr 1", "UpdateSpriteMapState 4"};
    runCases({
        {"moveleft", {"moveleft me 3"}, moveMe, true},
        {"moveright", {"moveright me 3"}, moveMe, true},
        {"moveup", {"moveup me 3"}, moveMe, true},
        {"movedown", {"movedown me 3"}, moveMe, true},
        {"moveforward", {"moveforward me 3"}, moveMe, true},
        {"move", {"move me"}, moveMe, true},
        {"unmove", {"unmove me"}, moveMe, true},
        {"movehigher: no collision test", {"movehigher me 3"}, changeMe, true},
        {"movelower", {"movelower me 3"}, changeMe, true},
        {"changedirection", {"changedirection me 3"}, changeMe, true},
        {"setspeed", {"setspeed me 3"}, changeMe, true},
        {"changespeed", {"changespeed me 3"}, changeMe, true},
        {"it is the other sprite",
         {"moveright it 3"},
         {"TraceStatement 1", "getItPtr 1", "CheckForCollisions 7", "UpdateSpriteMapState 7"},
         true},
        {"the amount is evaluated before the sprite is fetched",
         {"moveleft me counter$step"},
         {"TraceStatement 1", "getVariable counter$step 1", "getMePtr 1", "CheckForCollisions 4",
          "UpdateSpriteMapState 4"},
         true},
        {"destroy queues the destroy event",
         {"destroy it"},
         {"TraceStatement 1", "getItPtr 1", "TriggerEvent 7 destroy -1"},
         true},
        {"hide only fetches the sprite", {"hide me"}, {"TraceStatement 1", "getMePtr 1"}, true},
        {"show", {"show it"}, {"TraceStatement 1", "getItPtr 1"}, true},
        {"undestroy", {"undestroy me"}, {"TraceStatement 1", "getMePtr 1"}, true},
        {"setdirection evaluates nothing", {"setdirection me counter$never"}, {"TraceStatement 1"}, true},
        {"rebound", {"rebound me keyboard"}, {"TraceStatement 1"}, true},
        {"destroyall", {"destroyall"}, {"TraceStatement 1"}, true},
        {"setmusic is traced and goes on", {"setmusic game counter$never", "setstate next"},
         {"TraceStatement 1", "TraceStatement 2", "setState next 2"}, true},
        {"setbackground", {"setbackground game \"sky.bmp\""},
         {"TraceStatement 1", "setBackground \"sky.bmp\" 1"}, true},
        {"setmap takes any value; the context judges it", {"setmap game level"},
         {"TraceStatement 1", "setMap LEVEL 1"}, true},
    });
}

TEST(MethodRunTest, SpritesMoveByTheAmount)
{
    // The member pointer lets one loop read a different field for each row. The sprite starts at x
    // 10 and y 20: moveleft 3 gives 10 - 3 = 7, and moveup 3 gives 20 + 3 = 23, so up is the
    // direction of growing y. A negative amount reverses the move: moveleft -2.5 gives 10 + 2.5 =
    // 12.5.
    struct Case {
        const char* line;
        double QZSprite::*field;
        double expected;
    } cases[] = {
        {"moveleft me 3", &QZSprite::x, 7},    {"moveright me 3", &QZSprite::x, 13},
        {"moveup me 3", &QZSprite::y, 23},     {"movedown me 3", &QZSprite::y, 17},
        {"movehigher me 3", &QZSprite::z, 3},  {"movelower me 3", &QZSprite::z, -3},
        {"setspeed me 3", &QZSprite::speed, 3}, {"changedirection me 30", &QZSprite::Direction, 30},
        {"moveleft me -2.5", &QZSprite::x, 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StatementRun run({c.line});
        run.ctx.me = spriteAt(4, 10, 20);
        ASSERT_TRUE(run.interpret());
        // Exact comparison works because every amount and result here, halves included, has an
        // exact double form.
        EXPECT_EQ((*run.ctx.me).*c.field, c.expected);
    }
}

TEST(MethodRunTest, DestroyMarksTheSprite)
{
    // The call log for destroy is checked in the table above; this looks at the flag the statement
    // leaves on the sprite, which the context still holds after the run.
    StatementRun run({"destroy me"});
    run.ctx.me = spriteAt(4, 0, 0);
    ASSERT_TRUE(run.interpret());
    EXPECT_TRUE(run.ctx.me->deleted);
}

TEST(MethodRunTest, FailuresEndTheBlockWithOneMessage)
{
    // The variable is named with its type prefix, and the log adds the statement's line after the
    // text.
    const std::string unset =
        "I don't know the value of counter$far yet!  Use SET to give it a value before you use it.";
    // No sprite is set here, yet the message is about the amount and getMePtr is not logged, which
    // proves the amount is tested first. The lines after the failing one must leave no
    // "TraceStatement 2".
    runCases({
        {"amount not a number, tested before the sprite",
         {"moveleft me \"far\"", "setstate next"},
         {"TraceStatement 1", "ReportError moveleft method takes a counter or a number! 1"},
         false},
        {"amount a class name", {"setspeed it fast"},
         {"TraceStatement 1", "ReportError setspeed method takes a counter or a number! 1"}, false},
        {"amount never set", {"movedown me counter$far", "setstate next"},
         {"TraceStatement 1", "getVariable counter$far 1", "ReportError " + unset + " 1"}, false},
    }, false);
    // The amounts are now valid, so the statement gets as far as fetching the sprite, and that
    // fetch is what fails. The text for it differs from the one for me and is compared exactly,
    // leading characters included.
    runCases({
        {"no me outside an event", {"moveleft me 1", "setstate next"},
         {"TraceStatement 1", "getMePtr 1",
          "ReportError You can't use ME if you aren't in an event! 1"},
         false},
        {"no it", {"destroy it"},
         {"TraceStatement 1", "getItPtr 1",
          "ReportError @@@You can't use IT if you aren't in an event! 1"},
         false},
        {"hide without the sprite", {"hide me"},
         {"TraceStatement 1", "getMePtr 1",
          "ReportError You can't use ME if you aren't in an event! 1"},
         false},
    }, false);

    // The call field is the key that makes the fake context fail, while calls is the log up to
    // that point. The refused call is logged before its report, and nothing may follow: when
    // CheckForCollisions 4 fails for moveup, UpdateSpriteMapState is not reached.
    struct Refused {
        const char* call;
        std::vector<std::string> script;
        Calls calls;
    } refused[] = {
        {"CheckForCollisions", {"moveup me 1", "setstate next"},
         {"TraceStatement 1", "getMePtr 1", "CheckForCollisions 4",
          "ReportError CheckForCollisions 4 failed 1"}},
        {"UpdateSpriteMapState", {"move me", "setstate next"},
         {"TraceStatement 1", "getMePtr 1", "CheckForCollisions 4", "UpdateSpriteMapState 4",
          "ReportError UpdateSpriteMapState 4 failed 1"}},
        {"UpdateSpriteMapState", {"changespeed me 1", "setstate next"},
         {"TraceStatement 1", "getMePtr 1", "UpdateSpriteMapState 4",
          "ReportError UpdateSpriteMapState 4 failed 1"}},
        {"TriggerEvent", {"destroy me", "setstate next"},
         {"TraceStatement 1", "getMePtr 1", "TriggerEvent 4 destroy -1",
          "ReportError TriggerEvent 4 destroy -1 failed 1"}},
        {"setBackground", {"setbackground game \"x\"", "setstate next"},
         {"TraceStatement 1", "setBackground \"x\" 1", "ReportError setBackground \"x\" 1 failed 1"}},
        {"setMap", {"setmap game \"x\"", "setstate next"},
         {"TraceStatement 1", "setMap \"x\" 1", "ReportError setMap \"x\" 1 failed 1"}},
    };
    for (const Refused& c : refused) {
        // The script line labels the row because UpdateSpriteMapState is refused in two of them,
        // once after a collision test and once without.
        SCOPED_TRACE(c.script.front());
        StatementRun run(c.script);
        // Setting the sprite for every row keeps a missing me from being the cause of the failure;
        // setbackground and setmap do not fetch it.
        run.ctx.me = spriteAt(4, 0, 0);
        // The context makes the report for the refused call, so the expected logs hold one
        // ReportError and the statement must not add a second.
        run.ctx.failing[c.call] = FakeContext::Reported;
        EXPECT_FALSE(run.interpret());
        EXPECT_EQ(run.ctx.calls, c.calls);
    }
}

}  // namespace
