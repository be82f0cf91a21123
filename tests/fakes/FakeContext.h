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
};
