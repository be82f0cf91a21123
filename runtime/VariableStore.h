// The script's variables of a run, in the order they were first set (the dump's order),
// found by type and name through a hash, so a script with many variables stays fast.
#pragma once

#include "runtime/QZVariable.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class VariableStore {
public:
    // The variable of var's type and name; nullptr when it was never set.
    QZVariable* find(const QZLVarExp& var);
    // A new variable of var's type and name, holding val.
    void add(const QZLVarExp& var, const QZLValue& val);
    void clear();
    int count() const { return int(variables.size()); }
    const QZVariable& at(int i) const { return variables[std::size_t(i)]; }

private:
    using NameIndex = std::unordered_map<std::string, int>;

    // The names of one type, text or counter; nullptr for no variable type.
    NameIndex* namesOf(int vartype);
    // A number no other store, and this one before its last clear, has had.
    static std::uint64_t freshStamp();

    std::vector<QZVariable> variables;
    NameIndex textNames;     // name to index in variables
    NameIndex counterNames;
    std::uint64_t stamp = freshStamp();  // what a variable reference's slot found here holds
};
