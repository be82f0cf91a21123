// What the statement tree needs from run control: the run-time error reporter and the
// hand-over of a parse error. The runtime installs its own; tests install a recorder.
#pragma once

#include <string>

class QZLRunHooks {
public:
    virtual ~QZLRunHooks() = default;
    // Shows the message with its line and ends the run.
    virtual void ReportError(const std::string& message, int linenum) = 0;
    // Shows the finished parse-error text and ends the run at lineIndex.
    virtual void parseError(const std::string& text, int lineIndex) = 0;
};

QZLRunHooks& runHooks();
void setRunHooks(QZLRunHooks* installed);

namespace QZInterpreter {
inline void ReportError(const std::string& message, int linenum)
{
    runHooks().ReportError(message, linenum);
}
}  // namespace QZInterpreter
