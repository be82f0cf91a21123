// Where the editor's status line puts its text: on one line when it fits; otherwise on
// two, broken where the text has a run of blanks, the second line kept to the right, as
// the search prompt's hint stands to the right of the box.
#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

#include <vector>

namespace StatusLines {

struct Line {
    QString text;
    QPoint at;  // top left, in the label
};

// Words joined by a single blank stay on one line.
std::vector<Line> place(const QString& text, const QFont& face, int width);

}  // namespace StatusLines
