// A statement's own line, read word by word from its first character, and the parse
// error that the statement reports at that line.
#pragma once

#include "language/QZParse.h"
#include "language/SourceLines.h"

#include <string>
#include <string_view>

class StatementLine {
public:
    StatementLine(const SourceLines& rawCode, int index)
        : rawCode_(rawCode), index_(index), text_(rawCode(index))
    {
    }

    // The next word, a view into the line; "" once the line is used up.
    std::string_view nextWord() { return QZParse::nextWord(text_, pos_); }

    // Reports message at this line; always false, so a parse can return it.
    bool fail(const std::string& message) const
    {
        QZParse::parseError(message, rawCode_, index_, -1);
        return false;
    }

private:
    const SourceLines& rawCode_;
    int index_;
    std::string_view text_;
    int pos_ = 1;
};
