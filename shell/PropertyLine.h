// What the title and author boxes take: one line of what "prop.qzd" can hold, so that the
// box, the file and the workbench's caption always show the same text. A character that
// Windows-1252 cannot hold is refused with a beep; a pasted line break is taken out, as
// the file's writer would take it out.
#pragma once

#include <QValidator>

class PropertyLine : public QValidator {
public:
    using QValidator::QValidator;

    // input as the box may keep it, the caret moved with the text before it.
    State validate(QString& input, int& pos) const override;
};
