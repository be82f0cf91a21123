// Variable references: "counter$name" and "text$name", read through the context.
#include "language/QZLVarExp.h"

#include "language/QZLContext.h"
#include "language/QZLRunHooks.h"
#include "language/QZParse.h"

namespace {

struct VariablePrefix {
    int vartype;
    std::string_view text;
};

constexpr VariablePrefix variablePrefixes[] = {
    {QZLVarExp::CounterVariable, "counter$"},
    {QZLVarExp::TextVariable, "text$"},
};

// Null for a type outside the table, such as the 0 of a reference that was never parsed.
const VariablePrefix* prefixOf(int vartype)
{
    for (const VariablePrefix& prefix : variablePrefixes)
        if (prefix.vartype == vartype)
            return &prefix;
    return nullptr;
}

}  // namespace

// "counter$lives" gives CounterVariable and the name "lives"; "counter$" alone is refused. The
// prefix must be in lower case, as cleaned lines are. On false the reference keeps its old type
// and name.
bool QZLVarExp::Parse(std::string_view s)
{
    for (const VariablePrefix& prefix : variablePrefixes) {
        // The name may be any characters, but at least one.
        if (s.size() > prefix.text.size() && QZParse::startsWith(s, prefix.text)) {
            vartype = prefix.vartype;
            varname = std::string(s.substr(prefix.text.size()));
            return true;
        }
    }
    return false;
}

// Puts back the prefix that Parse cut off, so messages show the variable as the script writes it.
std::string QZLVarExp::toString() const
{
    const VariablePrefix* prefix = prefixOf(vartype);
    if (!prefix) {
        QZInterpreter::ReportError("Invalid QZLVarExp detected internally!", 1);
        return "";
    }
    return std::string(prefix->text) + varname;
}

bool QZLVarExp::evaluateInto(QZLContext& ctx, QZLValue& x, int linenum) const
{
    if (!prefixOf(vartype)) {
        QZInterpreter::ReportError("[Internal Error!] Detected a variable of unknown type.",
                                   linenum);
        return false;
    }
    if (ctx.getVariable(*this, x, linenum))
        return true;
    QZInterpreter::ReportError("I don't know the value of " + toString() +
                                   " yet!  Use SET to give it a value before you use it.",
                               linenum);
    return false;
}

// The store slot is left out: it is a lookup aid and may differ between two references to one
// variable. counter$a and text$a are different variables.
bool QZLVarExp::sameVariable(const QZLVarExp& var) const
{
    return vartype == var.vartype && varname == var.varname;
}
