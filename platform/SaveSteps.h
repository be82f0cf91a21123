// The steps of a save that can fail, one call each: tests put in steps that fail at a
// chosen one, as a full disk or a broken rename would.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class SaveSteps {
public:
    virtual ~SaveSteps() = default;
    // The number of bytes written; less than bytes.size() is a failure.
    virtual std::size_t write(std::FILE* file, std::string_view bytes);
    virtual bool flush(std::FILE* file);
    virtual bool sync(std::FILE* file);  // the data on the disk, not only in the cache
    virtual bool rename(const std::string& from, const std::string& to);
};

// The steps every save goes through; the real ones unless a scope below replaced them.
SaveSteps& saveSteps();

class SaveStepsScope {
public:
    explicit SaveStepsScope(SaveSteps& steps);
    ~SaveStepsScope();
    SaveStepsScope(const SaveStepsScope&) = delete;
    SaveStepsScope& operator=(const SaveStepsScope&) = delete;

private:
    SaveSteps* previous_;
};
