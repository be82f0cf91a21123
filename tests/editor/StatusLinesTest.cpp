// The editor's status line: one line where the text fits, else two, broken at a run of
// blanks, the second kept to the right.
#include "editor/StatusLines.h"

#include "editor/Minibuffer.h"
#include "platform/Faces.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const QString searchPrompt = QString::fromStdString(Minibuffer::searchPrompt);
const QString hint = QStringLiteral("(Ctrl-S to find next)");

// Measured with the font given to place(), so the expected positions hold whatever font the
// machine supplies. Rounding up keeps a fraction of a pixel from being cut off.
int advance(const QString& text)
{
    return int(std::ceil(QFontMetricsF(Faces::sansSerif(9.75)).horizontalAdvance(text)));
}

struct Shown {
    QString text;
    int x;  // the second line's: at the right edge
    bool below;
};

TEST(StatusLinesTest, APromptTooLongForOneLineKeepsItsHintWholeOnTheSecond)
{
    const int lineSpacing = int(std::ceil(QFontMetricsF(Faces::sansSerif(9.75)).lineSpacing()));
    const struct {
        const char* name;
        QString text;
        int width;
        std::vector<Shown> lines;
    } cases[] = {
        {"a short prompt", "Goto Line:", 527, {{"Goto Line:", 0, false}}},
        {"the search prompt, room for it", searchPrompt, advance(searchPrompt) + 1, {{searchPrompt, 0, false}}},
        {"the search prompt at the editor's first width", searchPrompt, 527,
         {{"Search For:", 0, false}, {hint, 527 - advance(hint), true}}},
        {"narrower yet", searchPrompt, 200, {{"Search For:", 0, false}, {hint, 200 - advance(hint), true}}},
        {"single blanks only: no break", "Autoindenting... (line 12345)", 60,
         {{"Autoindenting... (line 12345)", 0, false}}},
        {"the first part taken though too long", "Autoindenting...  (line 1)", 20,
         {{"Autoindenting...", 0, false}, {"(line 1)", 0, true}}},
        {"trailing blanks: no second line", "Printing...   ", 40, {{"Printing...   ", 0, false}}},
    };
    for (const auto& c : cases) {
        const std::vector<StatusLines::Line> placed = StatusLines::place(c.text, Faces::sansSerif(9.75), c.width);
        // Stops the test on a wrong count, because the loop below indexes the expected lines by
        // the placed ones.
        ASSERT_EQ(placed.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].text, c.lines[i].text) << c.name;
            // The second line sits one line spacing down, the first at the top.
            EXPECT_EQ(placed[i].at, QPoint(c.lines[i].x, c.lines[i].below ? lineSpacing : 0)) << c.name;
        }
    }
}

}  // namespace
