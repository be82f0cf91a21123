// The code editor window: the script of the current game in a text box, with tool buttons,
// the help bar, the caret position and the Emacs-style menu. One shared instance (Forms);
// closing it only hides it unless reallyunload is set. It shows CodeEditorModel and
// forwards its events there.
#pragma once

#include "editor/CodeEditorModel.h"
#include "editor/CodeView.h"
#include "editor/MinibufferBox.h"

#include <QMainWindow>

#include <string>

class QLabel;
class QMenu;
class QToolButton;

class CodeEditor : public QMainWindow, private CodeViewEvents, private MinibufferEvents {
    Q_OBJECT
public:
    CodeEditor();

    // The workbench's use: load the script shown (the window shows on success and hides on
    // failure), save it, ask whether it changed, and take the text a run parses.
    bool LoadFile(const std::string& filename);
    bool loadCurrentGame();  // the script of QZ::CurrentGame
    bool saveFile();         // false when it failed; the failure has been shown
    bool Unsaved() const { return model.Unsaved; }
    const std::string& runText() const { return model.text(); }  // lines joined by CR LF

    // The error stop and the parse-error and spy windows show a line with these.
    void SetCursorPos(int row, int col, bool allowwrap);
    void activateText();  // the window activated, the focus in CodeView

    bool reallyunload = false;  // false: closing only hides the window

    QPixmap logoPicture() const;  // the picture of Logo, which the sprite painter shows too

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    using Handler = void (CodeEditor::*)();

    void buildControls();
    void buildToolButtons();
    void buildMenus();
    QAction* addItem(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                     Handler handler);

    bool CodeView_KeyDown(const QKeyEvent& key) override;
    bool CodeView_KeyPress(QChar typed) override;
    void CodeView_KeyUp() override;
    void CodeView_MouseUp() override;
    void CodeView_GotFocus() override;
    void CodeView_Change(int position, int removed, int added) override;
    void Form_Resize();
    void Minibuffer_KeyDown(const QKeyEvent& key) override;

    void caretCommand(CaretCommand command);
    void UpMnu_Click() { caretCommand(CaretCommand::Up); }
    void DownMnu_Click() { caretCommand(CaretCommand::Down); }
    void LeftMnu_Click() { caretCommand(CaretCommand::Left); }
    void RightMnu_Click() { caretCommand(CaretCommand::Right); }
    void HomeMnu_Click() { caretCommand(CaretCommand::Home); }
    void EndMnu_Click() { caretCommand(CaretCommand::End); }
    void DeleteMnu_Click();
    void CopyMnu_Click();
    void PasteMnu_Click();
    void FindAndReplace_Click();
    void SaveMnu_Click() { saveFile(); }
    void UndoEdit();
    void AutoIndentButton_Click();
    void GotoLinePrompt();
    void SearchMnu_Click();
    void CloseMinibuffer();
    void PrintButton_Click();
    void PrintMnu_Click() { PrintButton_Click(); }

    void pullCaret();        // the box's caret into the model
    void showModelText();    // the model's text and caret into the box
    void showState();        // caption, position display, help bar, undo button
    void showMinibuffer();   // showPrompt, and the focus where the model says
    void showPrompt();       // ShowStatus, the box and the toolbars
    void queueTab();

    CodeEditorModel model;
    bool showingModel = false;
    int shownVersion = 0;  // the model's text version that CodeView shows
    QWidget* inner = nullptr;
    CodeView* codeView = nullptr;
    QWidget* toolbar1 = nullptr;
    QWidget* toolbar2 = nullptr;
    QWidget* helpBar = nullptr;
    QLabel* showHelp = nullptr;
    QLabel* showCursorPos = nullptr;
    QLabel* showStatus = nullptr;
    QToolButton* undoButton = nullptr;
    MinibufferBox* minibuffer = nullptr;
};
