/*
 * Lays the text out anew at each paint, so it follows the current font and width.
 */
#include "editor/StatusLabel.h"

#include <QPainter>
#include <QStyle>

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

std::vector<StatusLines::Line> StatusLabel::lines() const
{
    std::vector<StatusLines::Line> placed = StatusLines::place(text(), font(), contentsRect().width());
    // The places count from the contents' corner; painting needs them from the label's.
    for (StatusLines::Line& line : placed)
        line.at += contentsRect().topLeft();
    return placed;
}

void StatusLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const StatusLines::Line& line : lines()) {
        // right() is the last pixel inside, hence the 1: contents from 0 to 299 leave a line at
        // 120 a width of 180.
        const QRect room(line.at, QSize(contentsRect().right() + 1 - line.at.x(), fontMetrics().height()));
        style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), line.text,
                              foregroundRole());
    }
}
