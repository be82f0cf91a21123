/*
 * Carries a run from source text to frames: Parse fills the program tree and empties the sprites
 * and the queue, Start sets the sizes and enables the timer, and each Quantum then performs one
 * step. Script blocks only record a state change in nextState; Quantum applies it once the block
 * and its events are done. Reset replaces the program tree even while a block is running, so code
 * that works on the tree holds its own reference to it.
 */
#include "runtime/QZContext.h"

#include "language/ScriptParse.h"
#include "platform/GamePath.h"
#include "platform/Gdi.h"
#include "runtime/QZ.h"
#include "runtime/QZInterpreter.h"
#include "runtime/Seams.h"

#include <QFileInfo>

#include <cstdio>
#include <utility>

namespace {

constexpr std::int32_t FrameLimit = 20000000;

}  // namespace

std::int32_t QZContext::uniqueID()
{
    // Increments first, so the first id after Reset is -999999.
    return ++idCounter;
}

void QZContext::DumpVariablesInto(std::vector<std::string>& L) const
{
    L.clear();
    for (int i = 0; i < variables.count(); ++i)
        L.push_back(variables.at(i).toString());
    // Bounded by spriteCount, not the vector's size: entries past the count are leftovers of
    // removed sprites.
    for (int i = 0; i < spriteCount; ++i)
        L.push_back(sprites[static_cast<std::size_t>(i)]->toString());
}

bool QZContext::Parse(const std::string& Code)
{
    FrameNumber = 0;
    currentState = "begin";
    currentSubState = "initialize";
    // A parse error resets the context, which replaces the tree: the parse keeps its own.
    const std::shared_ptr<QZLProgramExp> parsing = program;
    if (!parseScript(Code, sourceLines, *parsing))
        return false;

    Seams::gameView().unload();
    // Done before the load because a GameWindow reads the timer's interval and enabled flag in its
    // constructor.
    gameScreen.loadFresh();
    Seams::gameView().load();
    Seams::gameView().setCaption(QZ::CurrentGame.gameTitle);
    currentState = "begin";
    currentSubState = "initialize";
    variables.clear();
    sprites.clear();
    spriteCount = 0;
    collisionGrid.invalidate();
    eventHead = 0;
    eventCount = 0;
    return true;
}

void QZContext::Start()
{
    map().Create(5, 5);
    Seams::gameView().show();
    gamePath = "games\\" + QZ::CurrentGame.folderName;
    GAMEWIDTH = GameScreen::DisplaySize;
    GAMEHEIGHT = GameScreen::DisplaySize;
    currentState = "begin";
    currentSubState = "initialize";
    GameScreen::setSizeAndClear(gameScreen.Background, GAMEWIDTH, GAMEHEIGHT);
    gameScreen.timerEnabled = true;
    Seams::gameView().timerChanged();
    running = true;
    haltRequested = false;
    lastGraphic = -1;
}

void QZContext::frameBanner()
{
    char frame[64];
    std::snprintf(frame, sizeof frame, "|              Frame %05d               |", FrameNumber);
    QZInterpreter::TraceLine(" ________________________________________", 0);
    QZInterpreter::TraceLine("|                                        |", 0);
    QZInterpreter::TraceLine(frame, 0);
    QZInterpreter::TraceLine("|________________________________________|", 0);
}

// Runs the current state's block of the substate; false when the step must end.
bool QZContext::runBlock(const std::string& substate)
{
    // An error inside the block can reset the context and replace program; this reference keeps
    // the running block alive until it returns.
    const std::shared_ptr<QZLProgramExp> tree = program;
    QZLExpPtr exp;
    if (!tree->getSubStateExp(currentState, substate, exp))
        return false;
    return exp->isempty() || exp->Interpret(*this);
}

void QZContext::Quantum()
{
    FrameNumber = (FrameNumber + 1) % FrameLimit;
    if (Seams::traceSink().ShowFrameDivisions())
        frameBanner();
    // A stop request waits for the start of the next step, so it does not cut a running block
    // short.
    if (haltRequested) {
        running = false;
        gameScreen.timerEnabled = false;
        Seams::gameView().timerChanged();
        QZInterpreter::ReportError("User pressed Stop button", 1);
        return;
    }
    nextState.clear();
    if (currentSubState == "initialize") {
        QZInterpreter::TraceNewState();
        if (!runBlock(currentSubState) || !DoSpriteEvents())
            return;
        // A state chosen during INITIALIZE skips this state's loop; the next step begins with the
        // new state's own initialize block.
        if (!nextState.empty()) {
            currentState = nextState;
            currentSubState = "initialize";
            return;
        }
        currentSubState = "loop";
        QZInterpreter::TraceNewState();
        // A step that goes on from initialize into the loop counts two frames: from 0 it reaches 1
        // above and 2 here.
        FrameNumber = (FrameNumber + 1) % FrameLimit;
        frameBanner();
    }
    currentSubState = "loop";
    drawFrame(FrameDrawing::UnlessShown);
    if (!runBlock("loop") || !DoSpriteEvents())
        return;
    // The new state starts with the next step; this step still draws its last frame below.
    if (!nextState.empty()) {
        currentState = nextState;
        currentSubState = "initialize";
    }
    drawFrame(FrameDrawing::UnlessShown);
}

void QZContext::DrawFrame()
{
    drawFrame(FrameDrawing::Always);
}

void QZContext::drawFrame(FrameDrawing drawing)
{
    const QZMap* overlay = Seams::workbench().OptionShowMap() ? &gameMap : nullptr;
    plannedFrame.plan(gameScreen, GAMEWIDTH, GAMEHEIGHT, overlay, sprites, spriteCount);
    // After the swap composedFrame describes what Display holds, which the next step's comparison
    // relies on.
    if (drawing == FrameDrawing::Always || !plannedFrame.shownBy(composedFrame)) {
        plannedFrame.compose(gameScreen, overlay, stripedBackground);
        std::swap(composedFrame, plannedFrame);
    }
    Seams::gameView().refreshDisplay();
}

bool QZContext::findGameFile(const std::string& fileName, QString& realPath) const
{
    return GamePath::resolveGameFile(gamePath + fileName, realPath) && QFileInfo(realPath).isFile();
}

bool QZContext::setState(const std::string& statelabel, int)
{
    nextState = statelabel;
    return true;
}

void QZContext::Reset()
{
    // The sprite list and haltRequested are left as they are: Parse empties the list and Start
    // clears the flag.
    variables.clear();
    running = false;
    program = std::make_shared<QZLProgramExp>();
    eventHead = 0;
    eventCount = 0;
    keyboardObject = QZKeyboard();
    idCounter = -1000000;
    map().Create(5, 5);
    lastGraphic = -1;
}

const QZEvent& QZContext::event(int i) const
{
    // With the head at 1000, position 1 wraps to slot 0.
    return events[static_cast<std::size_t>((eventHead + i) % EventCapacity)];
}

