// The editor's status line, ShowStatus: a label of two lines' height that lays its text
// out as StatusLines places it, so a prompt too long for one line keeps its hint whole.
#pragma once

#include "editor/StatusLines.h"

#include <QLabel>

#include <vector>

class StatusLabel : public QLabel {
public:
    explicit StatusLabel(QWidget* parent);

    std::vector<StatusLines::Line> lines() const;  // as drawn, in the label

protected:
    void paintEvent(QPaintEvent* event) override;
};
