// A step composes a frame only when what it shows changed since the last one composed; the
// display then holds exactly what composing every frame afresh would give.
#include "fakes/ScriptRun.h"
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two balls that stand still on a map with every colour somewhere.
std::vector<std::string> twoBalls()
{
    return ballScript({"setmap game \"field.map\"", createBall(1, 10, 20), createBall(2, -40, 0)}, {});
}

// The display as a fresh composition of the current state shows it.
QImage composedAfresh(QZContext& ctx)
{
    const QImage shown = ctx.screen().Display.copy();
    ctx.DrawFrame();
    QImage fresh = ctx.screen().Display.copy();
    ctx.screen().Display = shown;
    return fresh;
}

// The frame as its steps make it: the background over the game's share of the display,
// the map's stripes, then each sprite in slot order.
QImage composedStepByStep(QZContext& ctx)
{
    GameScreen& screen = ctx.screen();
    const QImage shown = screen.Display.copy();
    Gdi::BitBlt(screen.Display, 0, 0, ctx.GAMEWIDTH, ctx.GAMEHEIGHT, screen.Background, 0, 0, Gdi::SRCCOPY);
    ctx.map().Draw(screen.Display, ctx.GAMEWIDTH, ctx.GAMEHEIGHT, -1);
    for (int i = 0; i < ctx.getSpriteCount(); ++i)
        ctx.sprite(i)->Draw(ctx);
    QImage expected = screen.Display.copy();
    screen.Display = shown;
    return expected;
}

}  // namespace

TEST(FrameRedrawTest, AStepThatChangesNothingLeavesTheDisplayAlone)
{
    ScriptRun run;
    run.start(twoBalls());
    run.steps(2);
    const qint64 shown = run.context().screen().Display.cacheKey();
    run.steps(3);
    EXPECT_EQ(run.context().screen().Display.cacheKey(), shown);
    EXPECT_EQ(run.seams.gameView.frames, 10);  // still refreshed twice a step
}

TEST(FrameRedrawTest, WhatAFrameShowsComposesItAgain)
{
    const struct {
        const char* name;
        std::function<void(ScriptRun&)> change;
    } cases[] = {
        {"the display drawn over", [](ScriptRun& run) { Gdi::Clear(run.context().screen().Display, 0x00FF00); }},
        {"the background changed", [](ScriptRun& run) { Gdi::Clear(run.context().screen().Background, 0x0000FF); }},
        {"a sprite picture changed", [](ScriptRun& run) { Gdi::Clear(run.context().screen().Graphic[0], 0x808080); }},
        {"Show Map turned on", [](ScriptRun& run) { run.seams.workbench.showMap = true; }},
        {"a sprite moved", [](ScriptRun& run) { run.context().sprite(1)->x += 3; }},
        {"a sprite gone", [](ScriptRun& run) { run.context().sprite(1)->destroy(); }},
    };
    for (const auto& c : cases) {
        ScriptRun run;
        run.start(twoBalls());
        run.steps(2);
        c.change(run);
        run.steps(1);
        EXPECT_EQ(run.context().screen().Display, composedAfresh(run.context())) << c.name;
    }
}

TEST(FrameRedrawTest, TheMapShownOverABackgroundFollowsEveryChangeOfEither)
{
    const struct {
        const char* name;
        std::function<void(ScriptRun&)> change;
    } cases[] = {
        {"nothing", [](ScriptRun&) {}},
        {"a square's colours", [](ScriptRun& run) { run.context().map().set_offset_all(0, false); }},
        {"the background", [](ScriptRun& run) { Gdi::FillRect(run.context().screen().Background, 5, 5, 40, 40, 0x00FFFF); }},
        {"the map", [](ScriptRun& run) { run.context().map().Create(3, 2); }},
    };
    for (const auto& c : cases) {
        ScriptRun run;
        run.seams.workbench.showMap = true;
        run.start(ballScript({"setbackground game \"icon.bmp\"", "setmap game \"field.map\"",
                              createBall(1, 10, 20), createBall(2, -40, 0)},
                             {}));
        run.steps(2);
        c.change(run);
        run.steps(1);
        EXPECT_EQ(run.context().screen().Display, composedStepByStep(run.context())) << c.name;
    }
}
