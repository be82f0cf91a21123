#include "language/QZLRunHooks.h"

#include "platform/Cp1252.h"

#include <cstdio>

namespace {

// Until the runtime installs its reporter, reports go to standard error.
class StderrRunHooks : public QZLRunHooks {
public:
    void ReportError(const std::string& message, int linenum) override
    {
        std::fprintf(stderr, "%s (line %d)\n", Cp1252::toUtf8(message).c_str(), linenum);
    }
    void parseError(const std::string& text, int) override
    {
        std::fprintf(stderr, "%s\n", Cp1252::toUtf8(text).c_str());
    }
};

StderrRunHooks fallbackHooks;

}  // namespace

// Set before any dynamic initialisation, so a report made then still has its reporter.
QZLRunHooks* RunHooksSlot::inUse = &fallbackHooks;

void setRunHooks(QZLRunHooks* installed)
{
    RunHooksSlot::inUse = installed ? installed : &fallbackHooks;
}
