// The README's section that says what Quazel does not do, for the tests that keep it true:
// its words with every run of blanks and line breaks as one blank, so that a quoted text
// may run over a line's end.
#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline QString readmeLimits()
{
    QFile readme(QUAZEL_TEST_GAMES "/../../README.md");
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## What Quazel does not do\n"));
    EXPECT_GE(start, 0) << "the README has no section on what Quazel does not do";
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    return text.mid(start, end < 0 ? -1 : end - start).simplified();
}

// The text in double quotes, as the README quotes a caption or a message.
inline QString readmeQuote(QString text)
{
    return QLatin1Char('"') + text.remove(QLatin1Char('&')) + QLatin1Char('"');
}
