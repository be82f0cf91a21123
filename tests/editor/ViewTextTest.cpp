// The text box's Unicode text with "\n" breaks against the editor's Windows-1252 text with
// CR LF pairs, and the caret positions between them.
#include "editor/ViewText.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

TEST(ViewTextTest, TextMapsBothWays)
{
    const std::string text = "caf\xE9\r\n\x80 x\r\n";
    const QString shown = QString::fromUtf8("café\n€ x\n");
    EXPECT_EQ(ViewText::fromModel(text), shown);
    EXPECT_EQ(ViewText::toModel(shown), text);
}

TEST(ViewTextTest, CaretPositionsCountCrLfAsTwo)
{
    const QString shown = QStringLiteral("ab\ncd");
    const QTextDocument document(shown);
    const struct {
        int model;
        int shown;
    } cases[] = {{0, 0}, {2, 2}, {4, 3}, {6, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(ViewText::modelPosition(shown, c.shown), c.model);
        EXPECT_EQ(ViewText::shownPosition(document, c.model), c.shown);
    }
    EXPECT_EQ(ViewText::shownPosition(document, 3), 2);  // between CR and LF: before the break
}

TEST(ViewTextTest, CharactersWindows1252CannotHoldBecomeQuestionMarks)
{
    EXPECT_EQ(ViewText::acceptable(QString::fromUtf8("żółw €")), QString::fromUtf8("?ó?w €"));
    EXPECT_EQ(ViewText::acceptable(QString::fromUtf8("a😀b")), QStringLiteral("a?b"));
}

}  // namespace
