// A fresh code editor window, offscreen, holding a script loaded from a temporary game, for
// the tests that drive it with keys and clicks.
#pragma once

#include "editor/CodeEditor.h"
#include "editor/CodeView.h"
#include "editor/ViewText.h"
#include "fakes/RecordingDialogs.h"
#include "runtime/TempGame.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class EditorWindowTest : public testing::Test {
protected:
    static constexpr const char* script = "games\\test\\code.txt";

    // Loads the script file bytes into a fresh editor, shown, active, the focus in its text.
    void open(const std::string& file)
    {
        game.writeFile(game.gameFile("code.txt"), file);
        editor = std::make_unique<CodeEditor>();
        ASSERT_TRUE(editor->LoadFile(script));
        editor->activateText();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        view = editor->findChild<CodeView*>(QStringLiteral("CodeView"));
        ASSERT_NE(view, nullptr);
    }

    int caret() const { return ViewText::modelPosition(view->toPlainText(), view->textCursor().position()); }
    void trigger(const char* item) { editor->findChild<QAction*>(QString::fromLatin1(item))->trigger(); }
    template <class Control>
    Control* control(const char* name) const
    {
        return editor->findChild<Control*>(QString::fromLatin1(name));
    }

    TempGame game;
    RecordingDialogs dialogs;
    std::unique_ptr<CodeEditor> editor;
    CodeView* view = nullptr;
};
