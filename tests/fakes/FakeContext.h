// A context that serves properties and variables from tables and records the calls.
#pragma once

#include "language/QZLContext.h"
#include "language/QZLRunHooks.h"
#include "language/QZLVarExp.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class FakeContext : public QZLContext {
public:
    // "object.property" -> value; a missing one is reported like the runtime would.
    std::map<std::string, QZLValue> properties;
    // "counter$name" / "text$name" -> value.
    std::map<std::string, QZLValue> variables;
    std::vector<std::string> calls;

    bool getProperty(const std::string& object, const std::string& property, QZLValueExp& value,
                     int linenum) override
    {
        calls.push_back("getProperty " + object + "." + property + " " + std::to_string(linenum));
        auto found = properties.find(object + "." + property);
        if (found == properties.end()) {
            QZInterpreter::ReportError("no property " + object + "." + property, linenum);
            return false;
        }
        value = *found->second;
        return true;
    }
    bool getVariable(const QZLVarExp& var, QZLValue& value, int linenum) override
    {
        calls.push_back("getVariable " + var.toString() + " " + std::to_string(linenum));
        auto found = variables.find(var.toString());
        if (found == variables.end())
            return false;
        value = found->second;
        return true;
    }
    // The rest records the call and goes on.
    bool setVariable(const QZLVarExp& var, const QZLValue&) override
    {
        return record("setVariable " + var.toString());
    }
    bool changeVariable(const QZLVarExp& var, const QZLValueExp&) override
    {
        return record("changeVariable " + var.toString());
    }
    bool knownClass(const std::string& classname) override { return record("knownClass " + classname); }
    bool createSprite(const std::string& classX, const QZLValue&, double, double, double, double,
                      double, const std::string& Graphic) override
    {
        return record("createSprite " + classX + " " + Graphic);
    }
    bool setState(const std::string& statelabel, int) override { return record("setState " + statelabel); }
    bool setBackground(const QZLValueExp& filename, int) override
    {
        return record("setBackground " + filename.toString());
    }
    bool setMap(const QZLValueExp& filename, int) override { return record("setMap " + filename.toString()); }
    bool getMePtr(QZSpritePtr&, int) override { return record("getMePtr"); }
    bool getItPtr(QZSpritePtr&, int) override { return record("getItPtr"); }
    bool CheckForCollisions(int s) override { return record("CheckForCollisions " + std::to_string(s)); }
    bool TriggerEvent(int s, const std::string& evt, int s2) override
    {
        return record("TriggerEvent " + std::to_string(s) + " " + evt + " " + std::to_string(s2));
    }
    bool UpdateSpriteMapState(int s) override { return record("UpdateSpriteMapState " + std::to_string(s)); }

private:
    bool record(const std::string& call)
    {
        calls.push_back(call);
        return true;
    }
};
