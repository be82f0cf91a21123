// The graphics cache of a run: a graphic's files are read once per run, a run holds at
// most 48 graphics, and every run starts with an empty cache.
#include "TempGame.h"
#include "fakes/ScriptRun.h"
#include "platform/Picture.h"
#include "runtime/QZContext.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QImage filled(QRgb colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

std::string name(int i)
{
    return "g" + std::to_string(i);
}

TEST(GraphicsCacheTest, ReadsAGraphicOncePerRun)
{
    TempGame game;
    QZContext ctx;
    ctx.Start();
    game.writeGraphic("ball", filled(qRgb(255, 0, 0)));
    std::shared_ptr<QZGraphic> first;
    ASSERT_TRUE(ctx.getGraphic("ball", first));

    // With its files gone the graphic is still there for every later sprite of the run.
    ASSERT_TRUE(QFile::remove(game.gameFile("ball.spr")));
    ASSERT_TRUE(QFile::remove(game.gameFile("ball.spb")));
    std::shared_ptr<QZGraphic> second;
    ASSERT_TRUE(ctx.getGraphic("ball", second));
    EXPECT_EQ(second, first);
    EXPECT_EQ(ctx.lastGraphic, 0);
    std::shared_ptr<QZGraphic> otherCase = first;
    EXPECT_FALSE(ctx.getGraphic("Ball", otherCase)) << "names compare exactly";
    EXPECT_EQ(otherCase, first) << "untouched on failure";
}

TEST(GraphicsCacheTest, NextRunReadsTheFilesAgain)
{
    TempGame game;
    QZContext ctx;
    for (void (QZContext::*newRun)() : {&QZContext::Start, &QZContext::Reset}) {
        ctx.Start();
        game.writeGraphic("ball", filled(qRgb(255, 0, 0)));
        std::shared_ptr<QZGraphic> red;
        ASSERT_TRUE(ctx.getGraphic("ball", red));
        game.writeGraphic("ball", filled(qRgb(0, 0, 255)));
        (ctx.*newRun)();
        EXPECT_EQ(ctx.lastGraphic, -1);
        std::shared_ptr<QZGraphic> blue;
        ASSERT_TRUE(ctx.getGraphic("ball", blue));
        EXPECT_NE(blue, red);
        EXPECT_EQ(blue->surface(), &ctx.screen().Graphic[0]);
        EXPECT_EQ(blue->surface()->pixel(0, 0), qRgb(0, 0, 255));
    }
}

TEST(GraphicsCacheTest, FortyEightGraphicsFitTheFortyNinthFails)
{
    TempGame game;
    for (int i = 0; i <= GameScreen::GraphicCount; ++i)
        game.writeGraphic(QString::fromStdString(name(i)), filled(qRgb(i, 0, 0)));
    QZContext ctx;
    ctx.Start();
    for (int i = 0; i < GameScreen::GraphicCount; ++i) {
        std::shared_ptr<QZGraphic> gr;
        ASSERT_TRUE(ctx.getGraphic(name(i), gr)) << i;
        EXPECT_EQ(gr->surface(), &ctx.screen().Graphic[std::size_t(i)]);
        EXPECT_EQ(gr->surface()->pixel(0, 0), qRgb(i, 0, 0));
    }
    std::shared_ptr<QZGraphic> gr;
    EXPECT_FALSE(ctx.getGraphic(name(GameScreen::GraphicCount), gr));
    EXPECT_EQ(gr, nullptr);
    EXPECT_EQ(ctx.lastGraphic, GameScreen::GraphicCount) << "the failed entry stays counted";
}

// A script that creates one sprite per graphic g0, g1, ... in its first step.
std::vector<std::string> creatingScript(int graphics)
{
    std::vector<std::string> creates;
    for (int i = 0; i < graphics; ++i)
        creates.push_back("create ball 0 \"" + name(i) + "\" 0 0 0 0 0");
    return ballScript(creates, {});
}

TEST(GraphicsCacheTest, TheFortyNinthGraphicStopsTheRunAndTheNextRunHoldsFortyEight)
{
    ScriptRun run;
    TempGame game;
    for (int i = 0; i <= GameScreen::GraphicCount; ++i)
        game.writeGraphic(QString::fromStdString(name(i)), filled(qRgb(i, 0, 0)));

    run.start(creatingScript(GameScreen::GraphicCount + 1));
    run.steps(1);
    EXPECT_EQ(run.dialogs.messages,
              std::vector<std::string>{"Could not find sprite graphic named g48\r\n(line 53)"});
    EXPECT_FALSE(run.context().InterpreterRunning());

    run.dialogs.messages.clear();
    run.start(creatingScript(GameScreen::GraphicCount));
    run.steps(1);
    EXPECT_TRUE(run.dialogs.messages.empty());
    EXPECT_EQ(run.context().getSpriteCount(), GameScreen::GraphicCount);
}

// Pictures of at most 64 MiB each could still fill 48 surfaces with 3 GiB: the cache holds
// 512 MiB, and a graphic past that is not found, as one that cannot be loaded.
TEST(GraphicsCacheTest, HoldsAtMost512MiBOfPictures)
{
    TempGame game;
    game.writeGraphic("ball", filled(qRgb(255, 0, 0)));
    game.writeGraphic("rock", filled(qRgb(0, 0, 255)));
    for (std::size_t largest : {8, 7}) {
        SCOPED_TRACE(largest);
        QZContext ctx;
        ctx.Start();
        std::shared_ptr<QZGraphic> ball;
        ASSERT_TRUE(ctx.getGraphic("ball", ball));
        // Surfaces of the largest pictures, never drawn into, so the test's memory stays small.
        for (std::size_t i = 0; i < largest; ++i)
            ctx.screen().Graphic[GameScreen::GraphicCount - 1 - i] =
                QImage(Picture::MaxSide, Picture::MaxSide, QImage::Format_RGB32);
        std::shared_ptr<QZGraphic> rock;
        const bool fits = largest * Picture::MaxBytes + 2 * ball->surface()->sizeInBytes()
                          <= QZContext::GraphicsCacheBytes;
        EXPECT_EQ(ctx.getGraphic("rock", rock), fits);
        EXPECT_EQ(ctx.screen().Graphic[1].isNull(), !fits);
        EXPECT_EQ(rock != nullptr, fits);
        EXPECT_EQ(ctx.getGraphic("rock", rock), fits) << "the same later in the run";
    }
}

}  // namespace
