// The run-time context of a game run: the program tree, the source lines, the state,
// the sprites, variables, event queue, graphics cache, map, keyboard and game objects.
// There is one, QZInterpreter::GlobalContext().
#pragma once

#include "language/QZLContext.h"
#include "language/QZLProgramExp.h"
#include "language/SourceLines.h"
#include "runtime/CollisionGrid.h"
#include "runtime/FramePlan.h"
#include "runtime/GameScreen.h"
#include "runtime/QZEvent.h"
#include "runtime/QZGame.h"
#include "runtime/QZGraphic.h"
#include "runtime/QZKeyboard.h"
#include "runtime/QZMap.h"
#include "runtime/QZSprite.h"
#include "runtime/VariableStore.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QZContext : public QZLContext {
public:
    static constexpr int EventCapacity = 1001;
    // One step's event pass fires at most this many events before it is stopped.
    static constexpr int MaxEventsPerPass = 100000;
    // The most the pictures of a run's graphics cache may take together.
    static constexpr qint64 GraphicsCacheBytes = qint64(512) * 1024 * 1024;

    // The four public fields.
    std::int32_t FrameNumber = 0;
    std::int32_t GAMEWIDTH = 0;
    std::int32_t GAMEHEIGHT = 0;
    std::int32_t lastGraphic = -1;

    std::int32_t uniqueID();
    const std::string& getState() const { return currentState; }
    const std::string& getSubState() const { return currentSubState; }
    void HaltInterpreter() { haltRequested = true; }
    bool InterpreterRunning() const override { return running; }
    void DumpVariablesInto(std::vector<std::string>& L) const;
    bool Parse(const std::string& Code);
    void Start();
    bool getGraphic(const std::string& filename, std::shared_ptr<QZGraphic>& gr);
    void Quantum();
    void DrawFrame();
    bool TriggerEvent(int s, const std::string& evt, int s2) override;
    bool FireEvent();
    bool knownClass(const std::string& classname) override;
    bool getProperty(const std::string& obj, const std::string& property, QZLValueExp& x,
                     int linenum) override;
    bool getSpriteProperty(const QZLObjectExp& sprite, SpriteProperty property,
                           const std::string& propertyName, QZLValueExp& x, int linenum) override;
    bool getVariable(const QZLVarExp& var, QZLValue& x, int linenum) override;
    bool setVariable(const QZLVarExp& var, const QZLValue& val) override;
    bool changeVariable(const QZLVarExp& var, const QZLValueExp& val) override;
    bool UpdateSpriteMapStates();
    bool UpdateSpriteMapState(int s) override;
    bool createSprite(const std::string& classX, const QZLValue& tagX, double directionX,
                      double speedX, double xx, double yx, double zX,
                      const std::string& Graphic) override;
    bool setBackground(const QZLValueExp& filename, int linenum) override;
    bool setMap(const QZLValueExp& filename, int linenum) override;
    bool setState(const std::string& statelabel, int linenum) override;
    const std::string& path() const { return gamePath; }
    // The real file a script's name stands for in the game's folder; false for a name
    // that would leave the games folder or names no file.
    bool findGameFile(const std::string& fileName, QString& realPath) const;
    const std::string& getLine(int linenum) const { return sourceLines(linenum); }
    void Reset();
    void KeyUp(int keycode, int Shift);
    void KeyDown(int keycode, int Shift);
    virtual bool getItPtr(QZSpritePtr& s, int linenum);
    virtual bool getMePtr(QZSpritePtr& s, int linenum);
    // "me" or "it" by name, for the properties asked for by name.
    bool getSpritePtr(const std::string& name, QZSpritePtr& s, int linenum);
    QZLSprite* boundSprite(const QZLObjectExp& sprite, int linenum) override;
    bool DoSpriteEvents();
    bool CheckForCollisions(int s) override;

    // Read access for the windows, the trace and tests.
    GameScreen& screen() { return gameScreen; }
    QZMap& map() { return gameMap; }
    QZGame& game() { return gameObject; }
    int getSpriteCount() const { return spriteCount; }
    const QZSpritePtr& sprite(int i) const { return sprites[static_cast<std::size_t>(i)]; }
    int getEventCount() const { return eventCount; }
    const QZEvent& event(int i) const;
    int getVariableCount() const { return variables.count(); }
    const std::shared_ptr<QZLProgramExp>& programTree() const { return program; }

private:
    void frameBanner();
    // The sprite bound as "it" or else "me", its pointer not copied; nullptr, reported,
    // while none is bound.
    QZSprite* meOrIt(bool it, int linenum) const
    {
        if (it ? itValid : meValid)
            return (it ? itSprite : meSprite).get();
        return unbound(it, linenum);
    }
    // Reports that no sprite is bound as "it" or "me"; nullptr.
    static QZSprite* unbound(bool it, int linenum);
    // FireEvent's work once the event is off the queue and meSprite holds its sprite.
    bool runEvent(const QZEvent& fired);
    // TriggerEvent of an event known by its kind.
    bool triggerEvent(int s, SpriteEvent event, int s2);
    // The blocks of the sprite's class; nullptr when the program has no such class.
    const QZLClassExp* classOf(QZSprite& sprite) const;
    bool runBlock(const std::string& substate);
    // A step's frames skip what the display shows already: the frame before the LOOP
    // block mostly equals the last one of the step before.
    enum class FrameDrawing { Always, UnlessShown };
    void drawFrame(FrameDrawing drawing);

    VariableStore variables;
    std::string currentState;
    std::string currentSubState;
    std::string nextState;
    std::vector<QZSpritePtr> sprites;
    int spriteCount = 0;
    CollisionGrid collisionGrid;
    std::vector<int> collided;  // the last mover's collisions, kept to spare allocations
    QZKeyboard keyboardObject;
    QZGame gameObject;
    QZMap gameMap;
    QZSpritePtr meSprite;
    QZSpritePtr itSprite;
    bool meValid = false;
    bool itValid = false;
    bool running = false;
    bool haltRequested = false;
    SourceLines sourceLines;
    std::string gamePath;
    std::shared_ptr<QZLProgramExp> program = std::make_shared<QZLProgramExp>();
    // A ring: the head is events[eventHead]; position i of the queue is (eventHead + i) % 1001.
    std::array<QZEvent, EventCapacity> events;
    int eventHead = 0;
    int eventCount = 0;
    int eventsFiredThisPass = 0;
    std::int32_t idCounter = 0;
    std::vector<std::shared_ptr<QZGraphic>> graphics;
    GameScreen gameScreen;
    FramePlan composedFrame;  // the last frame composed on the display
    FramePlan plannedFrame;
    StripedBackground stripedBackground;  // the frames' start while Show Map is on
};
