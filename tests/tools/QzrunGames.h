// Game folders for qzrun: the sample games in tests/games, and a game folder made for one
// test, inside a "games" folder of its own as qzrun needs it.
#pragma once

#include "platform/TextFile.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline QString sampleGame(const QString& name)
{
    return QDir(QUAZEL_TEST_GAMES).filePath(name);
}

class FixtureGame {
public:
    explicit FixtureGame(const std::vector<std::string>& codeLines)
    {
        EXPECT_TRUE(root_.isValid());
        EXPECT_TRUE(QDir(root_.path()).mkpath("games/fixture"));
        EXPECT_TRUE(TextFile::writeAtomic(file("code.txt"), TextFile::joinLines(codeLines)));
        EXPECT_TRUE(TextFile::writeAtomic(file("prop.qzd"), "Tester\r\nFixture\r\n"));
    }
    QString folder() const { return root_.filePath("games/fixture"); }
    QString file(const QString& name) const { return QDir(folder()).filePath(name); }

private:
    QTemporaryDir root_;
};
