// Every save while this lives goes as on a full disk: not a byte is written.
#pragma once

#include "platform/SaveSteps.h"

#include <cerrno>

class FullDisk : public SaveSteps {
public:
    std::size_t write(std::FILE*, std::string_view) override
    {
        errno = ENOSPC;
        return 0;
    }

private:
    SaveStepsScope scope{*this};
};
