// SETMAP: the map file of the game's folder replaces the run's map, sprites re-read
// their squares, and every failure is one message at the statement's line.
#include "TempGame.h"
#include "fakes/ScriptRun.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Runs SETMAP from scripts and directly on the context, and checks the sprites' map flags, the
// queued mapchange events and the reported messages. The scripts give the ball class a mapchange
// handler, so an event that was delivered shows up in the trace, where eventEntries finds it. The
// failure cases add a TempGame, whose folder holds the bad files.
std::vector<std::string> mapScript(const std::vector<std::string>& initialize)
{
    return ballScript(initialize, {"mapchange{", "set counter$changed 1", "}mapchange"});
}

// Keeps the trace lines that enter a mapchange handler, in trace order, so the result shows both
// how many events ran and for which tags.
std::vector<std::string> eventEntries(const std::vector<std::string>& trace)
{
    std::vector<std::string> entries;
    for (const std::string& line : trace)
        if (line.find(".mapchange{") != std::string::npos)
            entries.push_back(line);
    return entries;
}

TEST(SetMapTest, SpritesOnChangedSquaresGetOneMapChangeEach)
{
    // The field's top-left square is red and its middle one blue.
    ScriptRun run(false, true, false);
    run.start(mapScript({"create ball 1 \"ball\" 0 0 -80 80 0", "create ball 2 \"ball\" 0 0 0 0 0",
                         "create ball 3 \"ball\" 0 0 150 150 0", "setmap game \"field.map\""}));
    run.steps(1);
    EXPECT_TRUE(run.dialogs.messages.empty());
    EXPECT_EQ(eventEntries(run.trace()),
              (std::vector<std::string>{"     ball.mapchange{ ; tag = 1", "     ball.mapchange{ ; tag = 2"}));
    const QZContext& ctx = run.context();
    // The flags are bits of one number: red is field 0 and gives 1, blue is field 5 and gives 32.
    // The third ball at 150, 150 lies off the map, so it keeps 0 and gets no event.
    EXPECT_EQ(ctx.sprite(0)->mapState.ToLong(), 1);
    EXPECT_EQ(ctx.sprite(1)->mapState.ToLong(), 32);
    EXPECT_EQ(ctx.sprite(2)->mapState.ToLong(), 0);
    QZContext& running = run.context();
    EXPECT_EQ(running.map().name, "field");
    EXPECT_EQ(running.map().width, 5);
}

TEST(SetMapTest, AMapChangeThatCannotBeQueuedStopsAtOnce)
{
    ScriptRun run;
    run.start(mapScript({"create ball 1 \"ball\" 0 0 -80 80 0", "create ball 2 \"ball\" 0 0 0 0 0"}));
    run.steps(1);
    QZContext& ctx = run.context();
    // Fills the queue to its last place, so that the first mapchange raised by setMap is the one
    // refused.
    for (int i = 0; i < QZContext::EventCapacity; ++i)
        ASSERT_TRUE(ctx.TriggerEvent(0, "normal", -1)) << i;
    QZLValueExp name;
    name.String2QZText("field.map");
    EXPECT_FALSE(ctx.setMap(name, 7));
    EXPECT_EQ(run.dialogs.messages,
              std::vector<std::string>{"[Internal Error!] Too many simultaneous events! @@@\r\n(line 1)"});
    // The second ball stands on the blue middle square and would hold 32 if the loop over the
    // sprites had gone on after the refusal.
    EXPECT_EQ(ctx.sprite(1)->mapState.ToLong(), 0) << "the second sprite was not looked at";
}

TEST(SetMapTest, EachFailureReportsOnceAtTheLine)
{
    struct Case {
        const char* operand;
        std::string message;
    } cases[] = {
        {"\"nomap.map\"", "Could not load map named \"nomap.map\"\r\n(line 6)"},
        {"\"damaged.map\"", "Could not load map named \"damaged.map\"\r\n(line 6)"},
        {"\"folder.map\"", "Could not load map named \"folder.map\"\r\n(line 6)"},
        {"\"..\\..\\secret.map\"", "Could not load map named \"..\\..\\secret.map\"\r\n(line 6)"},
        {"\"\\secret.map\"", "Could not load map named \"\\secret.map\"\r\n(line 6)"},
        {"5", "Invalid QZLValueExp detected internally!\r\n(line 1)"},
    };
    for (const Case& c : cases) {
        ScriptRun run;
        // Made after the run and before the start, so its program directory and current game are
        // set when the script begins.
        TempGame game;
        // The text ends after four lines with no squares following, so the file can be opened but
        // not read as a complete map.
        game.writeFile(game.gameFile("damaged.map"), "name\r\nbg\r\n2\r\n2\r\n");
        // A folder with a map's name exists on disk and still has to fail like a missing file.
        QDir().mkpath(game.gameFile("folder.map"));
        // A good map outside the games folder, which no script may reach.
        QZMap outside;
        outside.Create(1, 1);
        // Two levels up from games/test is exactly this place. The assert makes sure that the map
        // exists, so the refusal cannot be put down to a missing file.
        ASSERT_TRUE(outside.save(game.path("secret.map")));
        run.start(mapScript({"set counter$a 1", std::string("setmap game ") + c.operand, "set counter$b 1"}));
        run.steps(1);
        EXPECT_EQ(run.dialogs.messages, std::vector<std::string>{c.message}) << c.operand;
        EXPECT_FALSE(run.context().InterpreterRunning()) << c.operand;
    }
}

}  // namespace
