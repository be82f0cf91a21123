// The installed dialogs, and the fallback used before any window exists (start-up
// checks, the headless runner): message boxes go to standard error.
#include "platform/Dialogs.h"

#include "platform/Cp1252.h"

#include <cstdio>

namespace {

class StandardErrorDialogs : public Dialogs {
public:
    void messageBox(const std::string& text, const std::string& title) override
    {
        std::string shown = title + ": ";
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                continue;  // the LF that follows makes the break
            shown += text[i];
        }
        shown += '\n';
        const std::string utf8 = Cp1252::toUtf8(shown);
        std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    }

    void beep() override {}
};

Dialogs* installedDialogs = nullptr;

}  // namespace

Dialogs& dialogs()
{
    static StandardErrorDialogs fallback;
    return installedDialogs ? *installedDialogs : fallback;
}

void setDialogs(Dialogs* installed)
{
    installedDialogs = installed;
}
