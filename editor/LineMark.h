// A position of the editor's text whose line is known. The caret's line is counted from
// here, so a key costs the line feeds between the caret and where it last was, not all
// those before it; the mark follows every change of the text.
#pragma once

#include "editor/GapText.h"
#include "editor/TextChange.h"
#include "editor/TextPositions.h"

class LineMark {
public:
    // The caret's line and column, both from 1; the mark moves there.
    EditorText::LineColumn lineColumnAt(const SplitText& text, int caret);
    // Before text takes change.
    void changing(const SplitText& text, const TextChange& change);

private:
    int position = 0;
    int line = 1;  // 1 + the line feeds before position
};
