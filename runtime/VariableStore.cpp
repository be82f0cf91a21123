// The variable store: a vector for the order, one hash per type for the look-up.
#include "runtime/VariableStore.h"

VariableStore::NameIndex* VariableStore::namesOf(int vartype)
{
    if (vartype == QZLVarExp::TextVariable)
        return &textNames;
    if (vartype == QZLVarExp::CounterVariable)
        return &counterNames;
    return nullptr;
}

QZVariable* VariableStore::find(const QZLVarExp& var)
{
    const NameIndex* names = namesOf(var.vartype);
    if (!names)
        return nullptr;
    const auto found = names->find(var.varname);
    return found == names->end() ? nullptr : &variables[std::size_t(found->second)];
}

void VariableStore::add(const QZLVarExp& var, const QZLValue& val)
{
    NameIndex* names = namesOf(var.vartype);
    if (!names)
        return;
    names->emplace(var.varname, count());
    QZVariable& added = variables.emplace_back();
    added.setName(var);
    added.setValue(val);
}

void VariableStore::clear()
{
    variables.clear();
    textNames.clear();
    counterNames.clear();
}
