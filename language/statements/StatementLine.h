// A statement's own line, read word by word from its first character, and the parse
// error that the statement reports at that line.
#pragma once

#include "language/QZParse.h"
#include "language/SourceLines.h"

#include <string>

class StatementLine {
public:
    StatementLine(const SourceLines& rawCode, int index) : rawCode_(rawCode), index_(index) {}

    // The next word; "" once the line is used up.
    std::string nextWord() { return QZParse::nextWord(rawCode_(index_), pos_); }

    // Reports message at this line; always false, so a parse can return it.
    bool fail(const std::string& message) const
    {
        QZParse::parseError(message, rawCode_, index_, -1);
        return false;
    }

private:
    const SourceLines& rawCode_;
    int index_;
    int pos_ = 1;
};
