/*
 * Passes the run's Workbench calls on to the editor window if one is loaded, looking it up anew
 * for each call. Without a window the setters do nothing and the getters answer with the base
 * class's values. The one static adapter is installed by the constructor and replaced with null by
 * the destructor.
 */
#include "shell/WorkbenchSeam.h"

#include "platform/Cp1252.h"
#include "platform/Forms.h"
#include "runtime/Seams.h"
#include "shell/GameEditor.h"

namespace {

class GameEditorBench : public Workbench {
public:
    void setButtonEnabled(Button which, bool enabled) override
    {
        if (GameEditor* window = Forms::find<GameEditor>())
            window->runButton(which)->setEnabled(enabled);
    }
    void setPlayToolTip(const std::string& toolTip) override
    {
        if (GameEditor* window = Forms::find<GameEditor>())
            window->PlayButton->setToolTip(Cp1252::toUnicode(toolTip));
    }
    void setWindowEnabled(bool enabled) override
    {
        if (GameEditor* window = Forms::find<GameEditor>())
            window->setEnabled(enabled);
    }
    int FramesPerMinute() const override
    {
        const GameEditor* window = Forms::find<GameEditor>();
        // The qualified name calls the base version directly; without it the function would call
        // itself without end.
        return window ? window->FramesPerMinute->value() : Workbench::FramesPerMinute();
    }
    bool OptionShowMap() const override
    {
        const GameEditor* window = Forms::find<GameEditor>();
        return window ? window->OptionShowMap->isChecked() : Workbench::OptionShowMap();
    }
};

GameEditorBench gameEditor;

}  // namespace

WorkbenchSeam::WorkbenchSeam()
{
    Seams::install(&gameEditor);
}

WorkbenchSeam::~WorkbenchSeam()
{
    Seams::install(static_cast<Workbench*>(nullptr));
}
