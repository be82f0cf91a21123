/*
 * Keeps the script's text, caret, displayed position, undo states and prompt, and changes them for
 * the window without knowing its widgets. New edits pass through changeText, which drops empty
 * changes and informs the undo ring, then applyChange, which replaces the text and raises the
 * version by one; undo enters at applyChange directly. The caret counts from 0 in the CR LF text,
 * while lines and columns count from 1. The displayed line and column are stored separately from
 * the caret, and UpdateCursorPos brings them into line with it.
 */
#include "editor/CodeEditorModel.h"

#include "editor/HelpLine.h"
#include "editor/Indentation.h"
#include "editor/Minibuffer.h"
#include "editor/ScriptText.h"
#include "editor/TextPositions.h"
#include "editor/WinCode.h"
#include "platform/Dialogs.h"
#include "platform/GamePath.h"
#include "platform/SaveFailure.h"
#include "platform/TextFile.h"
#include "runtime/QZ.h"

#include <algorithm>

void CodeEditorModel::textChanged(const TextChange& change, int caret)
{
    changeText(change);
    caret_ = caret;
    UpdateCursorPos();
}

void CodeEditorModel::textEdited(const std::string& edited, int caret)
{
    textChanged(changeBetween(text_.whole(), edited), caret);
}

void CodeEditorModel::UpdateCursorPos()
{
    const EditorText::LineColumn at = lineMark.lineColumnAt(text_.parts(), caret_);
    DisplayCursorPos(at.line, at.column);
}

void CodeEditorModel::SetCursorPos(int row, int col, bool allowwrap)
{
    caret_ = EditorText::caretFor(text_.whole(), row, col, allowwrap);
    DisplayCursorPos(row, col);
}

void CodeEditorModel::DisplayCursorPos(int line, int col)
{
    curLine_ = line;
    curCol_ = col;
    cursorPosText_ = "L:" + std::to_string(line) + ", C:" + std::to_string(col);
}

void CodeEditorModel::caretCommand(CaretCommand command)
{
    const CaretCall call = caretCallFor(command, curLine_, curCol_, text_.whole());
    SetCursorPos(call.row, call.col, call.allowwrap);
}

// At the end of the text nothing is removed, and neither the version nor the display changes.
void CodeEditorModel::DeleteMnu_Click()
{
    const int keptLine = curLine_;
    const int keptCol = curCol_;
    std::string shorter = text_.whole();
    if (!deleteAfterCaret(shorter, caret_))
        return;
    changeText(changeBetween(text_.whole(), shorter));  // SetCursorPos places the caret
    SetCursorPos(keptLine, keptCol, false);
}

void CodeEditorModel::indentCaretLine()
{
    int newPos = caret_;
    replaceText(lineIndentation(text_.parts(), caret_, newPos));
    caret_ = newPos;
}

void CodeEditorModel::AutoIndentAll()
{
    // The display may be out of step with the caret, and the caret is put back by line and column,
    // so they are refreshed first.
    UpdateCursorPos();
    const int keptLine = curLine_;
    const int keptCol = curCol_;
    std::string indented = text_.whole();
    ::AutoIndentAll(indented);
    changeText(changeBetween(text_.whole(), indented));  // SetCursorPos places the caret
    SetCursorPos(keptLine, keptCol, false);
}

void CodeEditorModel::AutoIndentButton_Click()
{
    // Saved before the indentation, so that one undo can bring the former text back.
    SaveUndoState();
    AutoIndentAll();
}

// When the ring takes no state, nothing else happens. When it does, the script counts as unsaved
// even before its text changes.
void CodeEditorModel::SaveUndoState()
{
    if (!undoRing.SaveUndoState(text_.parts()))
        return;
    markUnsaved();
    if (undoRing.undoCount() == 1)
        undoButtonEnabled_ = true;
}

// Keeps the displayed line and column, not the character position, which could point elsewhere in
// the restored text.
void CodeEditorModel::UndoEdit()
{
    if (undoRing.undoCount() == 0)
        return;
    const int keptLine = curLine_;
    const int keptCol = curCol_;
    TextChange back;
    if (undoRing.UndoEdit(text_.parts(), back)) {
        // Not changeText, which would report the undo to the ring as a fresh edit.
        applyChange(back);
        SetCursorPos(keptLine, keptCol, false);
    }
    if (undoRing.undoCount() == 0)
        undoButtonEnabled_ = false;
}

bool CodeEditorModel::LoadFile(const std::string& filename)
{
    QZ::SetLastGood("Begin CodeEditor.LoadFile");
    QZ::SetLastGood("CodeEditor.LoadFile: Opening " + filename);
    currentFile = filename;
    QString path;
    std::string loaded;
    if (!GamePath::resolveGameFile(filename, path) || !loadScriptText(path, loaded))
        return false;
    QZ::SetLastGood("CodeEditor.LoadFile: loaded into CodeView");
    replaceText(changeBetween(text_.whole(), loaded));
    // replaceText marks the script unsaved when it changes the text, so the caption and the flag
    // are set after it.
    caption_ = fileName();
    Unsaved = false;
    QZ::SetLastGood("CodeEditor.LoadFile: done");
    return true;
}

bool CodeEditorModel::saveFile()
{
    if (currentFile.empty()) {
        dialogs().messageBox("I can't save this script: no script file has been opened yet!");
        return false;
    }
    QString path;
    int error = 0;
    if (!GamePath::resolveGameFile(currentFile, path) || !TextFile::writeAtomic(path, text_.whole(), error)) {
        dialogs().messageBox(SaveFailure::told("I couldn't save the script to " + currentFile
                                                   + "!  The file on disk is unchanged.",
                                               error));
        return false;
    }
    Unsaved = false;
    caption_ = fileName();
    return true;
}

// A line without help leaves the previous help text standing.
void CodeEditorModel::ShowLineHelp()
{
    std::string help;
    if (lineHelp(text_.parts(), caret_, help))
        helpText_ = help;
}

void CodeEditorModel::GotoLinePrompt()
{
    statusText_ = Minibuffer::gotoLinePrompt;
    minibufferMode_ = Minibuffer::GotoLine;
    OpenMinibuffer();
}

void CodeEditorModel::SearchPrompt()
{
    statusText_ = Minibuffer::searchPrompt;
    minibufferMode_ = Minibuffer::Search;
    OpenMinibuffer();
}

// Each opening starts with an empty entry, so an earlier search text is not offered again.
void CodeEditorModel::OpenMinibuffer()
{
    minibufferText_.clear();
    focus_ = Focus::Minibuffer;
}

void CodeEditorModel::CloseMinibuffer()
{
    minibufferMode_ = Minibuffer::NoPrompt;
    focus_ = Focus::CodeView;
}

void CodeEditorModel::SearchMnu_Click()
{
    if (minibufferMode_ != Minibuffer::Search)
        SearchPrompt();
    else
        searchNext();
}

void CodeEditorModel::Minibuffer_Enter()
{
    if (minibufferMode_ == Minibuffer::GotoLine) {
        // Clamped here already, so the position display never holds a line beyond the text.
        const int line = std::clamp(Minibuffer::lineNumber(minibufferText_), 1, EditorText::lineCount(text_.whole()));
        SetCursorPos(line, 1, false);
        CloseMinibuffer();
    } else if (minibufferMode_ == Minibuffer::Search) {
        searchNext();
    }
}

// The prompt stays open whatever is found.
void CodeEditorModel::searchNext()
{
    if (minibufferText_.empty())
        return;  // an empty text would match everywhere: nothing moves, nothing is said
    const int found = Minibuffer::findNext(text_.whole(), caret_, minibufferText_);
    if (found == 0) {
        dialogs().messageBox("Search string not found!");
        focus_ = Focus::Minibuffer;
        return;
    }
    // findNext counts from 1 and keeps 0 for no match, so a match at the fifth character returns 5
    // and puts the caret at 4.
    caret_ = found - 1;
    UpdateCursorPos();
    focus_ = Focus::CodeView;
}

void CodeEditorModel::beginPrinting()
{
    statusText_ = "Printing...";
    printing_ = true;
}

// Puts back the prompt that "Printing..." replaced, as a prompt may have been open when printing
// began.
void CodeEditorModel::endPrinting()
{
    printing_ = false;
    if (minibufferMode_ == Minibuffer::GotoLine)
        statusText_ = Minibuffer::gotoLinePrompt;
    else if (minibufferMode_ == Minibuffer::Search)
        statusText_ = Minibuffer::searchPrompt;
}

void CodeEditorModel::replaceText(const TextChange& change)
{
    changeText(change);
    caret_ = 0;
    DisplayCursorPos(1, 1);  // where the start always is; the line mark stays near the caret
}

void CodeEditorModel::changeText(const TextChange& change)
{
    // The same characters would go back in, as when a line is already indented correctly. Leaving
    // here keeps the version, the undo ring and the unsaved mark as they are.
    if (std::size_t(change.removed) == change.added.size()
        && text_.parts().startsWith(std::size_t(change.position), change.added))
        return;
    undoRing.changing(text_.parts(), change);
    applyChange(change);
}

// The line mark must see the change while the old text is still there. The version rises once for
// each stored lastChange_; the window relies on that pairing to apply a single step.
void CodeEditorModel::applyChange(const TextChange& change)
{
    lineMark.changing(text_.parts(), change);
    text_.replace(std::size_t(change.position), std::size_t(change.removed), change.added);
    ++textVersion_;
    lastChange_ = change;
    markUnsaved();
}

void CodeEditorModel::markUnsaved()
{
    caption_ = fileName() + "*";
    Unsaved = true;
}

std::string CodeEditorModel::fileName() const
{
    std::string dirPart;
    std::string namePart;
    WinCode::SplitPath(currentFile, dirPart, namePart);
    return namePart;
}

// No separator is added after the folder, so folderName must end in a backslash: "Maze\" gives
// games\Maze\code.txt.
std::string currentGameScript()
{
    return "games\\" + QZ::CurrentGame.folderName + "code.txt";
}
