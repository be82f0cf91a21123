/*
 * Passes the run's calls on to the code editor window that Forms holds. Hiding it or asking about
 * its visibility checks first that it is loaded; the other calls fetch it outright.
 */
#include "editor/CodeEditorSeam.h"

#include "editor/CodeEditor.h"
#include "platform/Forms.h"

bool CodeEditorSeam::isVisible() const
{
    return Forms::isLoaded<CodeEditor>() && Forms::get<CodeEditor>().isVisible();
}

void CodeEditorSeam::hide()
{
    if (Forms::isLoaded<CodeEditor>())
        Forms::get<CodeEditor>().hide();
}

void CodeEditorSeam::show()
{
    Forms::get<CodeEditor>().show();
}

void CodeEditorSeam::SetCursorPos(int row, int col, bool allowwrap)
{
    Forms::get<CodeEditor>().SetCursorPos(row, col, allowwrap);
}

void CodeEditorSeam::activate()
{
    Forms::get<CodeEditor>().activateText();
}
