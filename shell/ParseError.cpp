/*
 * Fills the window with one text box and watches its viewport for a double-click, which asks the
 * code editor for the error's line. The message and the line travel apart: showMessage takes only
 * the text, and the line is read from the run state at the moment of the double-click.
 */
#include "shell/ParseError.h"

#include "platform/Forms.h"
#include "platform/Placement.h"
#include "platform/ScreenText.h"
#include "platform/Twips.h"
#include "runtime/QZInterpreter.h"
#include "runtime/Seams.h"

ParseError::ParseError() : ErrorText(new QPlainTextEdit(this))
{
    setObjectName("ParseError");
    setWindowTitle("ParseError");
    ErrorText->setObjectName("ErrorText");
    // A text box's double-clicks reach its viewport.
    ErrorText->viewport()->installEventFilter(this);
    resize(twips(5205), twips(1950));
    Placement::place(*this);
}

void ParseError::showMessage(const std::string& text)
{
    ErrorText->setPlainText(ScreenText::quoted(text));
    show();
}

void ParseError::ErrorText_DblClick()
{
    Seams::showCodeLine(runState().lastErrorLine);
}

void ParseError::resizeEvent(QResizeEvent*)
{
    ErrorText->setGeometry(rect());
}

void ParseError::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}

bool ParseError::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ErrorText->viewport() && event->type() == QEvent::MouseButtonDblClick)
        ErrorText_DblClick();
    // The event still goes on to the box, so the double-click selects a word there as usual.
    return QWidget::eventFilter(watched, event);
}
