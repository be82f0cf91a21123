/*
 * Builds the window's widgets and menus and passes what happens in them between the text box and
 * the model. A command usually runs in three steps: pullCaret copies the box's caret into the
 * model, a model method does the work, and showModelText, showState or showMinibuffer bring the
 * result back to the widgets. Typing travels the other way: the box changes first and
 * CodeView_Change reports the edit to the model. Two members keep the directions apart:
 * showingModel is set while the model's text is written into the box, and shownVersion tells which
 * text version the box holds.
 */
#include "editor/CodeEditor.h"

#include "editor/EditorPictures.h"
#include "editor/PrintForm.h"
#include "editor/ScriptPrint.h"
#include "editor/StatusLabel.h"
#include "editor/ViewText.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Faces.h"
#include "platform/Forms.h"
#include "platform/Placement.h"
#include "platform/ScreenText.h"
#include "runtime/QZ.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <array>

namespace {

// Pixel heights. Toolbar1 gets 24 + 30 + 2 = 56, more than the 41 of the status label, so the bar
// covers the label completely while it is shown.
constexpr int toolbar2Height = 30;
constexpr int helpBarHeight = 24;
constexpr int statusHeight = 41;

// The parent owns the label. The object name matters beyond styling: logoPicture finds its label
// again by the name "Logo".
QLabel* addLabel(QWidget* parent, const char* name, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

}  // namespace

// The order counts: showState writes to labels and to the undo button, so the controls must exist
// before it runs, and the window's height depends on a menu bar that already has its menus.
CodeEditor::CodeEditor()
{
    QZ::SetLastGood("CodeEditor.Form_Load: Begin");
    setObjectName(QStringLiteral("CodeEditor"));
    setWindowTitle(QStringLiteral("Code Editor"));
    reallyunload = false;
    buildControls();
    buildMenus();
    toolbar1->resize(toolbar1->width(), helpBar->height() + toolbar2->height() + 2);
    codeView->move(0, toolbar1->height());
    // The menu bar takes its height from the window, so it is added to leave 275 pixels for the
    // central widget.
    resize(527, 275 + menuBar()->sizeHint().height());
    Placement::place(*this);
    showState();
    QZ::SetLastGood("CodeEditor.Form_Load: Done");
}

// Siblings created later lie on top of earlier ones, so the order of creation here is the stacking
// order: the status label at the bottom, then toolbar1, toolbar2 over it, and the minibuffer above
// the label and the text box.
void CodeEditor::buildControls()
{
    inner = new QWidget(this);
    setCentralWidget(inner);
    // The central widget's size changes are what the layout follows; eventFilter turns them into
    // Form_Resize.
    inner->installEventFilter(this);

    // Seen only while both toolbars are hidden, so it lies beneath them.
    showStatus = new StatusLabel(inner);
    showStatus->setObjectName(QStringLiteral("ShowStatus"));
    showStatus->setGeometry(0, 0, 527, statusHeight);
    showStatus->setFont(Faces::sansSerif(9.75));

    // Neither this bar nor what it holds takes the mouse or the focus.
    toolbar1 = new QWidget(inner);
    toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1->setGeometry(0, 0, 527, helpBarHeight + toolbar2Height + 2);
    toolbar1->setAutoFillBackground(true);
    toolbar1->setAttribute(Qt::WA_TransparentForMouseEvents);
    toolbar1->setFocusPolicy(Qt::NoFocus);

    helpBar = new QWidget(toolbar1);
    helpBar->setObjectName(QStringLiteral("helpBar"));
    helpBar->setGeometry(0, 31, 417, helpBarHeight);
    helpBar->setAutoFillBackground(true);
    QPalette lightYellow = helpBar->palette();
    lightYellow.setColor(QPalette::Window, QColor(255, 255, 208));
    helpBar->setPalette(lightYellow);
    showHelp = addLabel(helpBar, "ShowHelp", QRect(0, 0, 417, 25));
    showHelp->setToolTip(QStringLiteral("Shows the format of the command you are using"));

    showCursorPos = addLabel(toolbar1, "ShowCursorPos", QRect(184, 0, 97, 25));
    showCursorPos->setAlignment(Qt::AlignCenter);
    showCursorPos->setFont(Faces::sansSerif(9.75));
    showCursorPos->setEnabled(false);  // drawn greyed

    QLabel* logo = addLabel(toolbar1, "Logo", QRect(368, 0, 101, 23));
    logo->setPixmap(EditorPictures::logo());

    // A child of inner, not of toolbar1: the mouse transparency of toolbar1 covers its children
    // too, so buttons placed in it could not be clicked.
    toolbar2 = new QWidget(inner);
    toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    toolbar2->setGeometry(0, 0, 177, toolbar2Height);
    buildToolButtons();

    codeView = new CodeView(*this, inner);
    codeView->setObjectName(QStringLiteral("CodeView"));

    minibuffer = new MinibufferBox(*this, inner);
    minibuffer->setObjectName(QStringLiteral("Minibuffer"));
    minibuffer->setGeometry(88, 2, 257, 21);
    minibuffer->hide();
    // textEdited reports typing alone, unlike textChanged, so the setText in showPrompt does not
    // come back to the model as input.
    connect(minibuffer, &QLineEdit::textEdited, this,
            [this](const QString& typed) { model.setMinibufferText(Cp1252::fromUnicode(typed)); });
}

// Needs toolbar2. Each table row becomes one button, found again by its object name where the code
// needs it later.
void CodeEditor::buildToolButtons()
{
    struct ToolButton {
        const char* name;
        const char* toolTip;
        int x;
        EditorPictures::Button picture;
        Handler click;  // nullptr: the click does nothing yet
    };
    // Buttons are 28 pixels wide, so those at 0, 28, 56 and 84 touch; the next starts at 120,
    // which leaves a gap of 8 before the second group.
    const std::array<ToolButton, 6> buttons{{
        {"Gotolinebutton", "Goto Line (Ctrl-1)", 0, EditorPictures::Button::GotoLine,
         &CodeEditor::GotoLinePrompt},
        {"AutoIndentButton", "Auto-indent", 28, EditorPictures::Button::AutoIndent,
         &CodeEditor::AutoIndentButton_Click},
        {"SearchButton", "Search (Ctrl-S)", 56, EditorPictures::Button::Search, &CodeEditor::SearchMnu_Click},
        {"UndoButton", "Undo (Ctrl-Z)", 84, EditorPictures::Button::Undo, &CodeEditor::UndoEdit},
        {"FontButton", "Change Font", 120, EditorPictures::Button::Font, nullptr},
        {"PrintButton", "Print", 148, EditorPictures::Button::Print, &CodeEditor::PrintButton_Click},
    }};
    for (const ToolButton& b : buttons) {
        auto* button = new QToolButton(toolbar2);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromLatin1(b.toolTip));
        button->setGeometry(b.x, 0, 28, 28);
        button->setIcon(EditorPictures::button(b.picture));
        button->setIconSize(QSize(20, 20));
        // A click leaves the focus where it was, so pressing a tool button does not itself take
        // the caret out of the text box or the minibuffer.
        button->setFocusPolicy(Qt::NoFocus);
        if (b.click)
            connect(button, &QToolButton::clicked, this, b.click);
    }
    // showState uses this pointer unchecked, so the name must stay the same as in the table above.
    undoButton = toolbar2->findChild<QToolButton*>(QStringLiteral("UndoButton"));
    toolbar2->findChild<QToolButton*>(QStringLiteral("FontButton"))->hide();
}

// The menu owns the action. An empty key sequence gives it no shortcut, and a null handler leaves
// it unconnected, so that choosing it does nothing.
QAction* CodeEditor::addItem(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                             Handler handler)
{
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    if (handler)
        connect(item, &QAction::triggered, this, handler);
    return item;
}

void CodeEditor::buildMenus()
{
    auto addMenu = [this](const char* name, const char* caption) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    auto addSeparator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    const QKeySequence none;
    auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

    QMenu* file = addMenu("Filemenu", "&File");
    addItem(file, "OpenMnu", "Return to Checkp&oint...", none, nullptr);
    addItem(file, "SaveMnu", "&Save", none, &CodeEditor::SaveMnu_Click);
    addItem(file, "SaveAsMnu", "S&ave Checkpoint...", none, nullptr);
    addSeparator(file, "fs1");
    addItem(file, "PrintMnu", "&Print", none, &CodeEditor::PrintMnu_Click);

    QMenu* edit = addMenu("EditMnu", "&Edit");
    addItem(edit, "UndoMnu", "&Undo", ctrl(Qt::Key_Z), &CodeEditor::UndoEdit);
    addSeparator(edit, "es2");
    addItem(edit, "CopyMnu", "&Copy", none, &CodeEditor::CopyMnu_Click);
    addItem(edit, "PasteMnu", "&Paste", none, &CodeEditor::PasteMnu_Click);
    addItem(edit, "CutLineMnu", "&Cut Line", ctrl(Qt::Key_K), nullptr);

    QMenu* search = addMenu("FindMnu", "&Search");
    addItem(search, "SearchMnu", "&Search.../Find Next", ctrl(Qt::Key_S), &CodeEditor::SearchMnu_Click);
    addItem(search, "FindAndReplace", "&Find and Replace...", ctrl(Qt::Key_R), &CodeEditor::FindAndReplace_Click);
    // No shortcut is set here, because Ctrl+1 is caught in CodeView_KeyDown and so works while the
    // text box has the focus.
    addItem(search, "GotoLineMnu", "&Goto Line...", none, &CodeEditor::GotoLinePrompt);

    QMenu* emacs = addMenu("EmacsMnu", "E&macs");
    addItem(emacs, "UpMnu", "&Up", ctrl(Qt::Key_P), &CodeEditor::UpMnu_Click);
    addItem(emacs, "DownMnu", "&Down", ctrl(Qt::Key_N), &CodeEditor::DownMnu_Click);
    addItem(emacs, "LeftMnu", "&Left", ctrl(Qt::Key_B), &CodeEditor::LeftMnu_Click);
    addItem(emacs, "RightMnu", "&Right", ctrl(Qt::Key_F), &CodeEditor::RightMnu_Click);
    addItem(emacs, "DeleteMnu", "&Delete", ctrl(Qt::Key_D), &CodeEditor::DeleteMnu_Click);
    addItem(emacs, "HomeMnu", "&Beginning of Line", ctrl(Qt::Key_A), &CodeEditor::HomeMnu_Click);
    addItem(emacs, "EndMnu", "&End of Line", ctrl(Qt::Key_E), &CodeEditor::EndMnu_Click);

    // Not offered: its one item, like the font button, does nothing.
    QMenu* options = addMenu("OptionsMnu", "&Options");
    addItem(options, "FontMnu", "&Font...", none, nullptr);
    options->menuAction()->setVisible(false);
}

// When the load fails the model still holds its former text, so showModelText has no new text to
// show and the window is then hidden. On success showState runs before show, so the window appears
// with the new file's caption.
bool CodeEditor::LoadFile(const std::string& filename)
{
    const bool loaded = model.LoadFile(filename);
    if (loaded) {
        showState();
        show();  // before the text: a text box resized with a long text in it lays out every line anew
    }
    showModelText();
    if (!loaded)
        hide();
    return loaded;
}

bool CodeEditor::loadCurrentGame()
{
    return LoadFile(currentGameScript());
}

// The state is shown after a failure too; after a success the caption loses its asterisk.
bool CodeEditor::saveFile()
{
    const bool saved = model.saveFile();
    showState();
    return saved;
}

void CodeEditor::SetCursorPos(int row, int col, bool allowwrap)
{
    model.SetCursorPos(row, col, allowwrap);
    showModelText();
}

QPixmap CodeEditor::logoPicture() const
{
    return findChild<QLabel*>(QStringLiteral("Logo"))->pixmap();
}

void CodeEditor::activateText()
{
    raise();
    activateWindow();
    codeView->setFocus();
}

// Ignoring the event stops Qt from closing the window, and hiding it keeps the text, the caret and
// the undo states for the next time it is shown. With reallyunload set, the shared instance is
// given up through Forms.
void CodeEditor::closeEvent(QCloseEvent* e)
{
    if (!reallyunload) {
        e->ignore();
        hide();
        return;
    }
    e->accept();
    Forms::unload<CodeEditor>();
}

// The filter observes and does not consume: the event goes on to the base class, and inner still
// receives it.
bool CodeEditor::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == inner && e->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(watched, e);
}

// Places the children by hand, as no layout manages them. With inner at 527 by 275 and the bar at
// 56, the text box gets 527 by 219 at y = 56.
void CodeEditor::Form_Resize()
{
    QZ::SetLastGood("CodeEditor.Form_Resize:begin");
    const int width = inner->width();
    const int height = inner->height();
    toolbar1->resize(width, toolbar1->height());  // aligned to the top edge
    // In a window too small for the bar plus some text, the text box would get a height of zero or
    // less, so the children below keep their last geometry.
    if (height > toolbar1->height() && width > 20) {
        showStatus->setGeometry(0, 0, width, statusHeight);
        codeView->setGeometry(0, toolbar1->height(), width, height - toolbar1->height());
        helpBar->resize(toolbar1->width(), helpBar->height());
    }
    QZ::SetLastGood("CodeEditor.Form_Resize: end");
}

// Runs before the box acts on the key. True means the key is dealt with and must not reach the
// box; false lets it go on. The caret is pulled first because indenting works on the model's
// caret, and the undo state is saved while the text is still as it was before the key.
bool CodeEditor::CodeView_KeyDown(const QKeyEvent& key)
{
    pullCaret();
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    // Ctrl+Z is about to take a state from the undo ring, so it must not add one first.
    if (!(key.key() == Qt::Key_Z && ctrl))
        model.SaveUndoState();
    if (key.key() == Qt::Key_Escape && model.minibufferMode() != 0)
        CloseMinibuffer();  // and the key goes on to the box
    // Qt marks the 1 of the numeric keypad with KeypadModifier; that key with Ctrl is not the
    // shortcut.
    if (key.key() == Qt::Key_1 && ctrl && !(key.modifiers() & Qt::KeypadModifier)) {
        GotoLinePrompt();
        return true;
    }
    // Qt reports Shift+Tab as Key_Backtab, so it indents the line just as Tab does.
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (tab && !ctrl) {
        model.indentCaretLine();
        showModelText();
    }
    showState();
    // A plain Tab goes on and is refused as a character in CodeView_KeyPress; Ctrl+Tab stops here
    // and changes nothing.
    return tab && ctrl;
}

// Decides whether a typed character goes into the text, with the opposite sense to
// CodeView_KeyDown: here true lets it in and false drops it.
bool CodeEditor::CodeView_KeyPress(QChar typed)
{
    if (model.minibufferMode() != 0)
        CloseMinibuffer();  // before the character goes in
    model.SaveUndoState();
    showState();
    if (typed == QLatin1Char('\t'))
        return false;  // a tab is never inserted
    if (typed == QLatin1Char('\r'))
        queueTab();  // re-indents the new line once the line break is in
    return true;
}

// Posted events wait in the queue until the current key has been handled, so the Tab finds the
// caret on the new line; sending them would indent the old one. The queue deletes them after
// delivery, hence the new. The press re-indents through CodeView_KeyDown, and the release
// refreshes the position and the help.
void CodeEditor::queueTab()
{
    QCoreApplication::postEvent(codeView, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier,
                                                        QStringLiteral("\t")));
    QCoreApplication::postEvent(codeView, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier,
                                                        QStringLiteral("\t")));
}

// By the release the box has moved its caret, so this is where the position display and the
// command help catch up with it.
void CodeEditor::CodeView_KeyUp()
{
    pullCaret();
    model.UpdateCursorPos();
    model.ShowLineHelp();
    showState();
}

void CodeEditor::CodeView_MouseUp()
{
    CodeView_KeyUp();
}

// Refreshes the position but leaves the help bar's text as it was, unlike a key release.
void CodeEditor::CodeView_GotFocus()
{
    pullCaret();
    model.UpdateCursorPos();
    showState();
}

// Only the change is converted, so a key costs the same in a long script as in a short one.
void CodeEditor::CodeView_Change(int position, int removed, int added)
{
    // Writing the model's text into the document raises this same event; without the check the
    // model would receive its own change as a new edit.
    if (showingModel)
        return;
    QTextDocument& shown = *codeView->document();
    // The document has one separator between lines where the model has CR LF, so positions differ:
    // after "ab" and a line break the box is at 3 and the model at 4. Both arguments are worked
    // out before the call, so modelChange still sees the model's text from before the edit.
    model.textChanged(ViewText::modelChange(shown, model.textParts(), position, removed, added),
                      ViewText::modelPosition(shown, codeView->textCursor().selectionStart()));
    // The box already shows this edit. Were the version not taken over, the next showModelText
    // would apply the same change a second time.
    shownVersion = model.textVersion();
    showState();
}

// There is no pullCaret here: the model moves from its displayed line and column and does not read
// the stored caret.
void CodeEditor::caretCommand(CaretCommand command)
{
    model.caretCommand(command);
    showModelText();
}

// The model deletes at its own caret, which may lag behind the box's until it is pulled.
void CodeEditor::DeleteMnu_Click()
{
    pullCaret();
    model.DeleteMnu_Click();
    showModelText();
}

void CodeEditor::CopyMnu_Click()
{
    QApplication::clipboard()->setText(codeView->selectedText());
}

// As the text box's own Ctrl+V, so the key handlers run as for a typed one.
void CodeEditor::PasteMnu_Click()
{
    codeView->setFocus();
    // sendEvent delivers at once and does not take ownership, so these events can live on the
    // stack, unlike the posted ones in queueTab.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(codeView, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(codeView, &release);
}

void CodeEditor::FindAndReplace_Click()
{
    dialogs().messageBox("Sorry, not implemented yet!");
}

void CodeEditor::UndoEdit()
{
    model.UndoEdit();
    showModelText();
}

void CodeEditor::AutoIndentButton_Click()
{
    pullCaret();
    model.AutoIndentButton_Click();
    showModelText();
}

void CodeEditor::GotoLinePrompt()
{
    model.GotoLinePrompt();
    showMinibuffer();
}

// The first use opens the prompt; with the search prompt already open it finds the next match. The
// search starts from the caret, so that is pulled first.
void CodeEditor::SearchMnu_Click()
{
    pullCaret();
    model.SearchMnu_Click();
    showModelText();
    showMinibuffer();
}

void CodeEditor::CloseMinibuffer()
{
    model.CloseMinibuffer();
    showMinibuffer();
}

// Leaving the printer choice without a printer ends the command silently. If prepare fails,
// nothing is printed and the window is never disabled; the failure text is shown at the end in
// either case.
void CodeEditor::PrintButton_Click()
{
    if (!QZ::ChoosePrinter())
        return;
    ScriptPrint job;
    if (job.prepare(model.scriptFile())) {
        model.beginPrinting();
        showPrompt();
        inner->repaint();  // "Printing..." is seen before the print holds the window
        setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // What is printed is the text in the editor, with edits that have not been saved.
        job.print(model.text(), codeView->font().family());
        // Override cursors form a stack, so each one set needs exactly one restore.
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        model.endPrinting();
        showPrompt();
    }
    // Said only now: a message box over a disabled window could not be answered.
    if (!job.failure().empty())
        dialogs().messageBox(job.failure());
}

// Any key other than Escape that arrives here carries out the prompt's command, so the box must
// not forward ordinary typing.
void CodeEditor::Minibuffer_KeyDown(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape) {
        CloseMinibuffer();
        return;
    }
    pullCaret();
    model.Minibuffer_Enter();
    showModelText();
    showMinibuffer();
}

// With a selection the caret counts as its start, whichever way it was dragged. Call this before
// any model method that reads the caret.
void CodeEditor::pullCaret()
{
    model.setCaret(ViewText::modelPosition(*codeView->document(), codeView->textCursor().selectionStart()));
}

// Brings the box up to the model at the least cost. With version 7 shown and the model at 8, the
// last change alone is applied; at 9 a step in between would be lost, so the whole text is set; at
// 7 just the caret moves. The box's selection is dropped, because setPosition moves the anchor
// too.
void CodeEditor::showModelText()
{
    // Stays set until the text and the caret are both in place, so CodeView_Change ignores
    // everything written here.
    showingModel = true;
    QTextDocument& shown = *codeView->document();
    if (shownVersion + 1 == model.textVersion()) {
        ViewText::showChange(shown, model.textParts(), model.lastChange());  // costs the change, not the text
    } else if (shownVersion != model.textVersion()) {
        // The document's own, not the box's: the box would also set every character's format again.
        shown.setPlainText(ViewText::fromModel(model.text()));
    }
    shownVersion = model.textVersion();
    // textCursor returns a copy, so the moved cursor has to be handed back. This comes after the
    // text, since the model's caret is a position in the new text and may lie beyond the end of
    // the old one.
    QTextCursor caret = codeView->textCursor();
    caret.setPosition(ViewText::shownPosition(shown, model.caret()));
    codeView->setTextCursor(caret);
    showingModel = false;
    showState();
}

// Reads the model and changes nothing in it, so it can follow any model call. The text and the
// caret are left to showModelText.
void CodeEditor::showState()
{
    setWindowTitle(ScreenText::caption(model.caption()));
    showCursorPos->setText(ScreenText::label(model.cursorPosText()));
    showHelp->setText(ScreenText::label(model.helpText()));
    undoButton->setEnabled(model.undoButtonEnabled());
}

// Call this after showModelText when the caret has moved: focusing the text box leads to
// CodeView_GotFocus, which pulls the box's caret and would overwrite a match just found with the
// old place. An open prompt does not always hold the focus; after a successful search the text has
// it.
void CodeEditor::showMinibuffer()
{
    showPrompt();
    if (model.focus() == CodeEditorModel::Focus::Minibuffer && model.minibufferMode() != 0)
        minibuffer->setFocus();
    else
        codeView->setFocus();
}

// Does not touch the focus, so printing can use it without moving the user elsewhere.
void CodeEditor::showPrompt()
{
    showStatus->setText(ScreenText::label(model.statusText()));
    const QString typed = Cp1252::toUnicode(model.minibufferText());
    // Setting the same text again would throw the box's cursor to the end while someone edits in
    // the middle.
    if (minibuffer->text() != typed)
        minibuffer->setText(typed);
    minibuffer->setVisible(model.minibufferMode() != 0);
    toolbar2->setVisible(model.toolbarsShown());
    toolbar1->setVisible(model.toolbarsShown());
}
