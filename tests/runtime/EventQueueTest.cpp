// The event queue, the event pass, compaction and collisions, run through real scripts.
#include "fakes/ScriptRun.h"
#include "language/QZLExp.h"
#include "language/QZLProgramExp.h"

#include <gtest/gtest.h>

namespace {

// Plays short scripts in ScriptRun for a set number of steps, then judges the run by its dialogs,
// its trace and the sprites left in the context. The scripts come from ballScript, which takes the
// statements that create the balls and the lines of their event blocks. One test fills the queue
// directly, and another puts a StopsOnce statement into the parsed program, to reach states a
// script alone would not. The tags are read from slot 0 up to the sprite count, since slots from
// the count on are not live sprites.
std::vector<std::string> tagsInSlotOrder(const QZContext& ctx)
{
    std::vector<std::string> tags;
    for (int i = 0; i < ctx.getSpriteCount(); ++i)
        tags.push_back(ctx.sprite(i)->getTag()->toString());
    return tags;
}

// Ends its block without a report the first time it runs, as no script statement can.
class StopsOnce : public QZLStatement {
public:
    // The statement is inserted into a program that is already parsed, so there is no source for
    // it to read.
    bool Parse(const SourceLines&, int&) override { return true; }
    // The exchange returns the old flag and clears it: the first call gives false, which ends the
    // block, and later calls give true, so the block runs on.
    bool Interpret(QZLContext&) override { return !std::exchange(armed, false); }
    void Display(int) const override {}
    bool armed = true;
};

// Events for sprite 0 are queued directly between steps, so nothing takes them out while the queue
// fills up.
TEST(EventQueueTest, HoldsAThousandAndOneEvents)
{
    ScriptRun run;
    run.start(ballScript({createBall(1, 0, 0)}, {}));
    run.steps(1);
    QZContext& ctx = run.context();
    // The queue must start empty, or the loop below would meet the limit before its last round.
    ASSERT_EQ(ctx.getEventCount(), 0);
    for (int i = 0; i < QZContext::EventCapacity; ++i)
        ASSERT_TRUE(ctx.TriggerEvent(0, "normal", -1)) << i;
    EXPECT_TRUE(run.dialogs.messages.empty());
    // One event past the capacity is refused with false, reports a single message and stops the
    // interpreter.
    EXPECT_FALSE(ctx.TriggerEvent(0, "normal", -1));
    EXPECT_EQ(run.dialogs.messages,
              std::vector<std::string>{"[Internal Error!] Too many simultaneous events! @@@\r\n(line 1)"});
    EXPECT_FALSE(ctx.InterpreterRunning());
}

// The stop in ball 1's NORMAL block ends the first step while ball 2's NORMAL event still waits in
// the queue. That event must come before anything the next step queues itself.
TEST(EventQueueTest, LeftoverEventsFireFirstInTheNextStep)
{
    ScriptRun run(false, true, false);
    run.start(ballScript({createBall(1, 0, 0), createBall(2, 20, 0)},
                         {"normal{", "set counter$n 1", "}normal", "create{", "set counter$c 1", "}create"}));
    QZLExpPtr normal;
    ASSERT_TRUE(run.context().programTree()->getEventExp("ball", "normal", normal));
    // Both balls run this same block, so the flag cleared by ball 1 lets ball 2 pass. At the front
    // of the block it also stops ball 1 before the SET.
    normal->exps.insert(normal->exps.begin(), std::make_shared<StopsOnce>());

    run.steps(2);
    EXPECT_TRUE(run.dialogs.messages.empty());
    // The second step runs initialize again and creates two more balls with tags 1 and 2. From
    // then on there are four balls, so the NORMAL blocks come as 1, 2, 1, 2.
    EXPECT_EQ(run.trace(), (std::vector<std::string>{
                               "     New State: State=begin SubState=initialize",
                               "     ball.create{ ; tag = 1", "     }ball.create",
                               "     ball.create{ ; tag = 2", "     }ball.create",
                               "     ball.normal{ ; tag = 1", "     }ball.normal",
                               // the next step: the left-over event, then this step's own
                               "     New State: State=begin SubState=initialize",
                               "     ball.normal{ ; tag = 2", "     }ball.normal",
                               "     ball.create{ ; tag = 1", "     }ball.create",
                               "     ball.create{ ; tag = 2", "     }ball.create",
                               "     ball.normal{ ; tag = 1", "     }ball.normal",
                               "     ball.normal{ ; tag = 2", "     }ball.normal",
                               "     ball.normal{ ; tag = 1", "     }ball.normal",
                               "     ball.normal{ ; tag = 2", "     }ball.normal",
                               "     New State: State=begin SubState=loop",
                               "      ________________________________________",
                               "     |                                        |",
                               "     |              Frame 00003               |",
                               "     |________________________________________|",
                               "     ball.normal{ ; tag = 1", "     }ball.normal",
                               "     ball.normal{ ; tag = 2", "     }ball.normal",
                               "     ball.normal{ ; tag = 1", "     }ball.normal",
                               "     ball.normal{ ; tag = 2", "     }ball.normal",
                           }));
}

// A freed slot takes the last sprite and is then looked at again, since that sprite may be
// destroyed too. With 0 1 2 3 4 less 1 and 3, slot 1 takes 4 and the last slot drops off, giving 0
// 4 2. With 0 1 2 3 less 1 and 3, slot 1 first takes 3, which is also destroyed, and then 2,
// giving 0 2.
TEST(EventQueueTest, CompactionMovesTheLastSpriteIntoFreedSlots)
{
    struct Case {
        const char* name;
        int sprites;
        std::vector<int> destroyed;  // tags whose NORMAL block destroys them
        std::vector<std::string> expected;
    } cases[] = {
        {"0 to 4 without 1 and 3", 5, {1, 3}, {"0", "4", "2"}},
        {"0 to 3 without 1 and 3", 4, {1, 3}, {"0", "2"}},
        {"the last one only", 3, {2}, {"0", "1"}},
        {"all of them", 3, {0, 1, 2}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> initialize;
        // Balls stand 10 apart, beyond the collision distance of 6, so no collisions interfere,
        // and x = 10 * tag tells the block which ball it runs for.
        for (int i = 0; i < c.sprites; ++i)
            initialize.push_back(createBall(i, 10 * i, 0));
        std::vector<std::string> normal = {"normal{"};
        for (int tag : c.destroyed)
            normal.insert(normal.end(), {"if me.x = " + std::to_string(10 * tag) + " {", "destroy me", "}"});
        normal.push_back("}normal");
        ScriptRun run;
        run.start(ballScript(initialize, normal));
        run.steps(1);
        EXPECT_TRUE(run.dialogs.messages.empty()) << c.name;
        EXPECT_EQ(tagsInSlotOrder(run.context()), c.expected) << c.name;
        // A sprite moved to another slot must carry the number of its new slot, not of the one it
        // came from.
        for (int i = 0; i < run.context().getSpriteCount(); ++i)
            EXPECT_EQ(run.context().sprite(i)->CurrentNumber, i) << c.name;
    }
}

// Ball 1 stands at (10, 10). Another at x = 16 is exactly 6 away and does not collide, while
// 15.999 leaves 5.999 and does. Both axes must be close, and z plays no part.
TEST(EventQueueTest, CollisionsNeedBothAxesStrictlyCloserThanSix)
{
    struct Case {
        const char* name;
        const char* otherX;
        const char* otherY;
        const char* otherZ;
        bool collides;
    } cases[] = {
        {"six apart on x", "16", "10", "0", false},
        {"just under six on x", "15.999", "10", "0", true},
        {"six apart on y", "10", "4", "0", false},
        {"same place, other z", "10", "10", "50", true},
        {"close on x only", "12", "30", "0", false},
    };
    for (const Case& c : cases) {
        ScriptRun run(false, true, false);
        // the mover has speed 1 and moves by nothing, so it stays at (10, 10)
        run.start(ballScript({"create ball 1 \"ball\" 0 1 10 10 0",
                              std::string("create ball 2 \"ball\" 0 0 ") + c.otherX + " " + c.otherY + " " + c.otherZ},
                             {"normal{", "if me.speed = 1 {", "moveup me 0", "}", "}normal",
                              "collision{", "set counter$hit it.tag", "}collision"}));
        run.steps(1);
        const auto trace = run.trace();
        // The trace line that opens the COLLISION block shows whether the mover was told. A move
        // by 0 is enough to have collisions looked for.
        const bool collided =
            std::find(trace.begin(), trace.end(), "     ball.collision{ ; tag = 1") != trace.end();
        EXPECT_EQ(collided, c.collides) << c.name;
        // only the mover is told
        EXPECT_EQ(std::find(trace.begin(), trace.end(), "     ball.collision{ ; tag = 2"), trace.end()) << c.name;
    }
}

// Reported at the first header of the repeated COLLISION block.
TEST(EventQueueTest, EndlessEventsStopAfterAHundredThousandAtTheBlocksHeader)
{
    // The balls are 1 apart, so the move by 0 in NORMAL causes a collision, and the same move in
    // COLLISION causes the next. Events are used up as fast as they are made, so it is the limit
    // on events handled that ends the run, not a full queue.
    ScriptRun run;
    run.start(ballScript({createBall(1, 0, 0), createBall(2, 1, 0)},
                         {"collision{", "}collision", "normal{", "moveup me 0", "}normal",
                          "collision{", "moveup me 0", "}collision"}));
    run.steps(1);
    // Asserted rather than expected, because the next check reads the first message.
    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_EQ(run.dialogs.messages[0],
              "Your game's events keep causing more events, so I stopped it.  Look for an event "
              "block that makes its own event happen again.\r\n(line 14)");
    EXPECT_FALSE(run.context().InterpreterRunning());
}

}  // namespace
