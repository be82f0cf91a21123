// The run's view of the code editor: the window is loaded on first use through Forms, and
// asking whether it is visible never loads it.
#pragma once

#include "runtime/Seams.h"

class CodeEditorSeam : public CodeEditorView {
public:
    bool isVisible() const override;
    void hide() override;
    void show() override;
    void SetCursorPos(int row, int col, bool allowwrap) override;
    void activate() override;
};
