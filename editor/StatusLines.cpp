/*
 * Measures the text and, when it is too wide, breaks it at one run of blanks: the last whose left
 * part fits, or else the first.
 */
#include "editor/StatusLines.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace StatusLines {

std::vector<Line> place(const QString& text, const QFont& face, int width)
{
    static const QRegularExpression blanks(QStringLiteral("  +"));
    const QFontMetricsF metrics(face);
    if (metrics.horizontalAdvance(text) <= width)
        return {{text, {0, 0}}};
    // The first line takes the parts that fit, at least one; the rest goes below.
    qsizetype firstEnd = -1;
    qsizetype secondStart = -1;
    for (const QRegularExpressionMatch& gap : blanks.globalMatch(text)) {
        if (firstEnd >= 0 && metrics.horizontalAdvance(text.left(gap.capturedStart())) > width)
            break;
        firstEnd = gap.capturedStart();
        secondStart = gap.capturedEnd();
    }
    // No gap, or one that ends the text, leaves nothing to put below.
    if (firstEnd < 0 || secondStart == text.size())
        return {{text, {0, 0}}};
    const QString second = text.mid(secondStart);
    // The width is rounded up so the end is not cut: 100.2 in a width of 300 starts at 199. A part
    // wider than the label starts at 0.
    return {{text.left(firstEnd), {0, 0}},
            {second, {std::max(0, width - int(std::ceil(metrics.horizontalAdvance(second)))),
                      int(std::ceil(metrics.lineSpacing()))}}};
}

}  // namespace StatusLines
