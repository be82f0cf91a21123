// The games of tests/games/parse-errors: each one's files, and the parse-error text its
// expected.txt holds.
#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline QString parseErrorGameFile(const char* game, const char* file)
{
    return QStringLiteral(QUAZEL_TEST_GAMES "/parse-errors/%1/%2").arg(game, file);
}

// expected.txt is the qzrun output: "parse error", then the text (UTF-8, LF breaks).
inline QString expectedParseErrorText(const char* game)
{
    QFile file(parseErrorGameFile(game, "expected.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    text.remove(0, text.indexOf('\n') + 1);
    text.chop(1);
    return text;
}
