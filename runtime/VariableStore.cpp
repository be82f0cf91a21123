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

std::uint64_t VariableStore::freshStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}

QZVariable* VariableStore::find(const QZLVarExp& var)
{
    // Variables are only appended until a clear: an index found once stays right.
    if (var.storeSlot.store == stamp)
        return &variables[std::size_t(var.storeSlot.index)];
    const NameIndex* names = namesOf(var.vartype);
    if (!names)
        return nullptr;
    const auto found = names->find(var.varname);
    if (found == names->end())
        return nullptr;
    var.storeSlot = {stamp, found->second};
    return &variables[std::size_t(found->second)];
}

void VariableStore::add(const QZLVarExp& var, const QZLValue& val)
{
    NameIndex* names = namesOf(var.vartype);
    if (!names)
        return;
    var.storeSlot = {stamp, count()};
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
    stamp = freshStamp();
}
