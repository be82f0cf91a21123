// A context that serves properties, variables and sprites from tables and records the calls.
#pragma once

#include "language/QZLContext.h"
#include "language/QZLRunHooks.h"
#include "language/QZLVarExp.h"
#include "runtime/QZSprite.h"

#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Answers what a running script asks of its context, without a real game behind it. The overrides,
// InterpreterRunning aside, first add a line to calls and then answer: getProperty, getVariable
// and boundSprite from the tables and sprites a test has filled in, the others through answer(),
// which looks in failing. setVariable also stores its value, so a later getVariable finds it. A
// reported failure goes through report(), which clears running, and that is how the code under
// test sees that the run has ended.
class FakeContext : public QZLContext {
public:
    // How a call named in failing answers false: as the runtime's contract has it without
    // a message, or after a report (the runtime's own reports end the run).
    enum Failure { Silent, Reported };

    // "object.property" -> value; a missing one is reported like the runtime would.
    std::map<std::string, QZLValue> properties;
    // "counter$name" / "text$name" -> value; setVariable stores here.
    std::map<std::string, QZLValue> variables;
    // The sprites getMePtr and getItPtr hand out; an empty one is reported as the runtime does.
    QZSpritePtr me;
    QZSpritePtr it;
    // Call name (the first word of its record) -> how it fails.
    std::map<std::string, Failure> failing;
    // Cleared by report() and not set again here, so a test that goes on after a reported failure
    // must set it back itself. A Silent failure leaves it true.
    bool running = true;
    // One record per call, its words parted by blanks, in the order the calls came. Failed calls
    // are in it too, since the record is made before the answer is looked up.
    std::vector<std::string> calls;

    bool getProperty(const std::string& object, const std::string& property, QZLValueExp& value,
                     int linenum) override
    {
        calls.push_back("getProperty " + object + "." + property + " " + std::to_string(linenum));
        auto found = properties.find(object + "." + property);
        if (found == properties.end()) {
            // Unlike a missing variable, a missing property ends the run.
            report("no property " + object + "." + property, linenum);
            return false;
        }
        // Copies the value itself, so the caller can change its copy without touching the table.
        // The entry must not be a null pointer.
        value = *found->second;
        return true;
    }
    bool getVariable(const QZLVarExp& var, QZLValue& value, int linenum) override
    {
        calls.push_back("getVariable " + var.toString() + " " + std::to_string(linenum));
        auto found = variables.find(var.toString());
        // A missing variable answers false with no report: value stays as it was and running stays
        // true.
        if (found == variables.end())
            return false;
        value = found->second;
        return true;
    }
    bool setVariable(const QZLVarExp& var, const QZLValue& val) override
    {
        // The failure is looked up before the store, so a set that fails leaves the old value in
        // variables.
        if (!answer("setVariable " + var.toString() + " " + val->toString()))
            return false;
        variables[var.toString()] = val;
        return true;
    }
    bool changeVariable(const QZLVarExp& var, const QZLValueExp& val) override
    {
        // Records the change without working it out: variables keeps the old value, and a
        // getVariable afterwards still returns that.
        return answer("changeVariable " + var.toString() + " " + val.toString());
    }
    bool knownClass(const std::string& classname) override { return answer("knownClass " + classname); }
    bool createSprite(const std::string& classX, const QZLValue& tagX, double directionX,
                      double speedX, double xx, double yx, double zX,
                      const std::string& Graphic) override
    {
        // numbers() ends each number with a blank, so Graphic follows without one of its own:
        // class BALL, tag 0, direction 90, speed 1, position 0 0 0 and graphic ball give
        // "createSprite BALL 0 90 1 0 0 0 ball".
        return answer("createSprite " + classX + " " + tagX->toString() + " " +
                      numbers({directionX, speedX, xx, yx, zX}) + Graphic);
    }
    bool setState(const std::string& statelabel, int linenum) override
    {
        return answer("setState " + statelabel + " " + std::to_string(linenum));
    }
    bool setBackground(const QZLValueExp& filename, int linenum) override
    {
        return answer("setBackground " + filename.toString() + " " + std::to_string(linenum));
    }
    bool setMap(const QZLValueExp& filename, int linenum) override
    {
        return answer("setMap " + filename.toString() + " " + std::to_string(linenum));
    }
    QZLSprite* boundSprite(const QZLObjectExp& sprite, int linenum) override
    {
        // A kind other than Me is served from it. The records are named getMePtr and getItPtr, and
        // failing is not consulted for either; to make this call fail, leave the sprite empty.
        if (sprite.kind == QZLObjectExp::Me)
            return handOut("getMePtr", me, "You can't use ME if you aren't in an event!", linenum);
        return handOut("getItPtr", it, "@@@You can't use IT if you aren't in an event!", linenum);
    }
    bool CheckForCollisions(int s) override { return answer("CheckForCollisions " + std::to_string(s)); }
    bool TriggerEvent(int s, const std::string& evt, int s2) override
    {
        return answer("TriggerEvent " + std::to_string(s) + " " + evt + " " + std::to_string(s2));
    }
    bool UpdateSpriteMapState(int s) override { return answer("UpdateSpriteMapState " + std::to_string(s)); }
    // Leaves no record, so however often the run is polled, calls stays the same.
    bool InterpreterRunning() const override { return running; }

private:
    void report(const std::string& message, int linenum)
    {
        QZInterpreter::ReportError(message, linenum);
        running = false;
    }
    // The text up to the first blank is the key into failing: "setState win 4" is looked up as
    // "setState", so one entry fails every call of that name, whatever its arguments.
    bool answer(const std::string& call)
    {
        calls.push_back(call);
        auto found = failing.find(call.substr(0, call.find(' ')));
        if (found == failing.end())
            return true;
        if (found->second == Reported)
            report(call + " failed", 1);
        return false;
    }
    // The pointer returned is still owned by me or it, so it is good only while that member holds
    // the sprite. An empty sprite is reported and comes back as null.
    QZLSprite* handOut(const std::string& call, const QZSpritePtr& sprite, const std::string& message,
                       int linenum)
    {
        calls.push_back(call + " " + std::to_string(linenum));
        if (!sprite)
            report(message, linenum);
        return sprite.get();
    }
    // Uses the stream's default format of six significant digits: 0.5 gives "0.5 ", but 1234567
    // gives "1.23457e+06 ".
    static std::string numbers(std::initializer_list<double> values)
    {
        std::ostringstream text;
        for (double value : values)
            text << value << ' ';
        return text.str();
    }
};
