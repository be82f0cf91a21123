// Every save while this lives goes as on a full disk: not a byte is written.
#pragma once

#include "platform/SaveSteps.h"

class FullDisk : public SaveSteps {
public:
    std::size_t write(std::FILE*, std::string_view) override { return 0; }

private:
    SaveStepsScope scope{*this};
};
