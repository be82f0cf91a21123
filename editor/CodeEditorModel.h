// The code editor without its window: the text a run parses (lines joined by CR LF), the
// caret and its position display, the caret commands, the minibuffer's prompts,
// indentation, the undo ring, the script file, the caption and the help bar. The window shows this state and forwards
// its events here, so every rule can be tested without a widget.
#pragma once

#include "editor/CaretCommands.h"
#include "editor/GapText.h"
#include "editor/LineMark.h"
#include "editor/TextChange.h"
#include "editor/UndoRing.h"

#include <string>
#include <utility>

class CodeEditorModel {
public:
    // The text; caret positions count CR LF as two characters. Whole, or (what a key
    // reads) in the two parts around the last change, which moves nothing.
    const std::string& text() const { return text_.whole(); }
    SplitText textParts() const { return text_.parts(); }
    int caret() const { return caret_; }
    void setCaret(int position) { caret_ = position; }  // the text box's selection start
    // The text box changed the text itself (typing, paste), leaving its caret at caret:
    // as the change it reports, or as its whole new text.
    void textChanged(const TextChange& change, int caret);
    void textEdited(const std::string& edited, int caret);
    // Counts the text's changes, so a window knows whether it still shows this text.
    int textVersion() const { return textVersion_; }
    // The change that made this version out of the one before, so a window one version
    // behind can follow it instead of taking the whole text again.
    const TextChange& lastChange() const { return lastChange_; }

    int curLine() const { return curLine_; }
    int curCol() const { return curCol_; }
    const std::string& cursorPosText() const { return cursorPosText_; }  // "L:12, C:5"
    void UpdateCursorPos();
    // Caret to line row, column col; the requested numbers are shown even where the caret stopped short.
    void SetCursorPos(int row, int col, bool allowwrap);

    void caretCommand(CaretCommand command);
    void DeleteMnu_Click();
    void indentCaretLine();  // Tab: the caret's line re-indented, the caret before its first non-space
    void AutoIndentAll();
    void AutoIndentButton_Click();  // undoable in one step

    void SaveUndoState();
    void UndoEdit();
    bool undoButtonEnabled() const { return undoButtonEnabled_; }

    // filename is a path text such as "games\00000001\code.txt". A failed load keeps the text
    // and still remembers filename, so what is typed afterwards can be saved there.
    bool LoadFile(const std::string& filename);
    // Atomic; on failure says so, and the old file, Unsaved and the "*" stay.
    bool saveFile();
    bool Unsaved = false;
    const std::string& caption() const { return caption_; }

    void ShowLineHelp();
    const std::string& helpText() const { return helpText_; }

    // The minibuffer: a prompt in ShowStatus with the one-line box beside it, both toolbars
    // hidden while it is open. The window shows this state and gives the focus where it says.
    enum class Focus { CodeView, Minibuffer };
    int minibufferMode() const { return minibufferMode_; }
    const std::string& statusText() const { return statusText_; }  // ShowStatus's caption
    const std::string& minibufferText() const { return minibufferText_; }
    void setMinibufferText(std::string typed) { minibufferText_ = std::move(typed); }
    bool toolbarsShown() const { return minibufferMode_ == 0 && !printing_; }
    Focus focus() const { return focus_; }
    void GotoLinePrompt();
    void SearchPrompt();
    void CloseMinibuffer();
    void SearchMnu_Click();   // the search prompt, or the next match while it is open
    void Minibuffer_Enter();  // go to the typed line, or search; the key is consumed

    // While printing both toolbars are hidden and ShowStatus says so; afterwards they are
    // as they were, and ShowStatus, covered again, still says so unless a prompt is open.
    void beginPrinting();
    void endPrinting();
    const std::string& scriptFile() const { return currentFile; }  // the path text given to LoadFile

private:
    void DisplayCursorPos(int line, int col);
    // The whole text assigned anew (as the change that makes it): the caret goes to the
    // start, as a text box's does.
    void replaceText(const TextChange& change);
    // Every change of the text goes through these; the undo ring's own restore only
    // through the second.
    void changeText(const TextChange& change);
    void applyChange(const TextChange& change);
    void markUnsaved();
    std::string fileName() const;
    void OpenMinibuffer();
    void searchNext();

    GapText text_;
    int textVersion_ = 0;
    TextChange lastChange_;
    LineMark lineMark;
    int caret_ = 0;
    int curLine_ = 0;
    int curCol_ = 0;
    std::string cursorPosText_ = "L: C:";
    std::string currentFile;
    UndoRing undoRing;
    bool undoButtonEnabled_ = true;
    std::string caption_ = "Code Editor";
    std::string helpText_ = "Welcome to the Quazel Code Editor!";
    int minibufferMode_ = 0;
    std::string statusText_;
    std::string minibufferText_;
    Focus focus_ = Focus::CodeView;
    bool printing_ = false;
};

// The path text of the current game's script, "games\" + its folder + "code.txt".
std::string currentGameScript();
