/*
 * Reads a script into a line array and its display text, parses such an array under its own error
 * reporters, and turns a typed line number into a position in the text. The reporters are
 * installed globally, so they are in force for whatever reports an error during the parse.
 */
#include "shell/ParserTest.h"

#include "language/QZLProgramExp.h"
#include "language/QZLRunHooks.h"
#include "language/ScriptFileLimits.h"
#include "language/ScriptParse.h"
#include "language/SourceLines.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "runtime/QZ.h"

#include <climits>
#include <vector>

namespace ParserTest {

namespace {

// The parse's reporters for as long as it lives; the run's own are back afterwards.
class ParseAlone : public QZLRunHooks {
public:
    explicit ParseAlone(const std::function<void(const std::string&)>& showError)
        : showError_(showError), previous_(runHooks())
    {
        // previous_ was taken in the initialisers, before this call replaces the hooks it refers
        // to.
        setRunHooks(this);
    }
    ~ParseAlone() override { setRunHooks(&previous_); }

    void parseError(const std::string& text, int) override
    {
        if (shown_)
            return;
        // Set before the call, so an error raised while showError runs is dropped too.
        shown_ = true;
        showError_(text);
    }
    void ReportError(const std::string& message, int linenum) override
    {
        dialogs().messageBox(message + QZ::NL + "(line " + std::to_string(linenum) + ")");
    }

private:
    const std::function<void(const std::string&)>& showError_;
    QZLRunHooks& previous_;
    bool shown_ = false;
};

}  // namespace

bool readScriptFile(const QString& path, SourceLines& lines, std::string& text)
{
    std::vector<std::string> read;
    if (!TextFile::readLines(path, ScriptFileLimits, read))
        return false;
    // Both results are built in locals and handed over at the end, so a failed read leaves the
    // caller's untouched.
    SourceLines array;
    array.redim(1000);
    std::string shown;
    int index = 0;
    for (std::string& line : read) {
        ++index;
        if (index > array.upperBound())
            array.redim(2 * index);
        // The text takes its copy here, before the move below gives the line away.
        shown += line;
        shown += "\r\n";
        array.at(index) = std::move(line);
    }
    lines = std::move(array);
    text = std::move(shown);
    return true;
}

bool parseLines(SourceLines& lines, const std::function<void(const std::string&)>& showError)
{
    // Declared before program and so destroyed after it: the hooks stay in place while the tree is
    // torn down, and the old ones return even if the parse throws.
    ParseAlone errors(showError);
    QZLProgramExp program;
    return ::parseLines(lines, program);
}

std::optional<int> lineNumber(std::string_view answer)
{
    const std::size_t first = answer.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    answer = answer.substr(first, answer.find_last_not_of(' ') - first + 1);
    const bool negative = answer.front() == '-';
    if (negative || answer.front() == '+')
        answer.remove_prefix(1);
    if (answer.empty() || answer.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long n = 0;
    for (char digit : answer) {
        n = n * 10 + (digit - '0');
        // Tested after each digit, so n cannot overflow however long the answer is. "-2147483648"
        // also leaves here, one past INT_MAX, and INT_MIN is its exact value.
        if (n > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -n : n);
}

int lineStart(QStringView text, int n)
{
    qsizetype position = 0;
    // n - 1 line feeds passed, counted without n - 1, which overflows for the lowest n.
    for (int passed = 1; passed < n; ++passed) {
        const qsizetype lineFeed = text.indexOf(u'\n', position);
        if (lineFeed < 0)
            return static_cast<int>(text.size());
        position = lineFeed + 1;
    }
    return static_cast<int>(position);
}

}  // namespace ParserTest
