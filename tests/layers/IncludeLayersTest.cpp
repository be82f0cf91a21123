// Includes point down the layers: platform, language, runtime, editor, mapeditor, shell,
// with tools/, tests/, bench/ and fuzz/ on top and nothing including tools/. This reads
// every #include of the project's own folders and names, by file and line, each one that
// points up or sideways, so a wrong include fails here and not in a reader's head.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first: a layer may include itself and the layers before it.
const std::vector<std::string> layers = {"platform", "language", "runtime",
                                         "editor",   "mapeditor", "shell"};
// On top of every layer; they may include one another (the tests replay the fuzzers'
// inputs), but nothing includes tools/.
const std::vector<std::string> topFolders = {"tools", "tests", "bench", "fuzz"};

using Exists = std::function<bool(const std::string& relativePath)>;

// Expects forward slashes and a path relative to the project. A path without a slash comes back
// whole, because substr then runs to the end.
std::string folderOf(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

// The rank is the position in the list, so platform is 0 and shell is 5. Folders outside the list,
// including the top folders, get -1 and would look lower than platform, so layeringFault has to
// ask onTop as well.
int layerRank(const std::string& folder)
{
    const auto found = std::find(layers.begin(), layers.end(), folder);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

bool onTop(const std::string& folder)
{
    return std::find(topFolders.begin(), topFolders.end(), folder) != topFolders.end();
}

// Why file may not include included (both relative to the project), or "" when it may.
std::string layeringFault(const std::string& file, const std::string& included)
{
    const std::string from = folderOf(file);
    const std::string to = folderOf(included);
    // Has to come before the tools/ rule, or files in tools/ could not include each other.
    if (from == to)
        return "";
    // Comes before the check for top folders, since bench/ and tests/ are also barred from tools/.
    if (to == "tools")
        return "includes " + included + ": nothing includes tools/";
    // The top folders are asked about by name because their rank of -1 would put them below every
    // layer. Between layers the ranks decide: runtime is 2 and shell is 5, so runtime including
    // shell is a fault.
    const bool above = onTop(to) || layerRank(to) > layerRank(from);
    // A file in a top folder may include any layer, though with its rank of -1 each of them counts
    // as above it.
    if (onTop(from) || !above)
        return "";
    return "includes " + included + ", which is above " + from + "/";
}

// The project file an include names: beside the including file, then from the project's
// root, then (for tests) from tests/, as the compiler looks; "" when it names none.
std::string resolve(const std::string& file, const std::string& name, bool quoted, const Exists& exists)
{
    // The order decides which file a name means, as the first that exists wins. For
    // "tools/QzrunGames.h" in tests/tools/QzrunTest.cpp the first two candidates,
    // tests/tools/tools/ and tools/, hold no such file, and the third finds
    // tests/tools/QzrunGames.h. That belongs to tests/, so it does not count as including tools/.
    std::vector<fs::path> candidates;
    // Angle brackets skip the including file's own folder and are tried from the project's root
    // only.
    if (quoted)
        candidates.push_back(fs::path(file).parent_path() / name);
    candidates.push_back(fs::path(name));
    if (quoted && folderOf(file) == "tests")
        candidates.push_back(fs::path("tests") / name);
    for (const fs::path& candidate : candidates) {
        // Folding the path lets a climb show its real target: runtime/../shell/QZ.h becomes
        // shell/QZ.h, where folderOf would otherwise have answered runtime.
        const std::string path = candidate.lexically_normal().generic_string();
        // A path that still begins with .. after folding leads out of the project and is passed
        // over.
        if (path.rfind("..", 0) != 0 && exists(path))
            return path;
    }
    return "";
}

// Collects over many calls of scanIncludes, so one scan can cover the whole project.
struct IncludeScan {
    // Counts system headers too, since it rises before the name is resolved.
    int includesRead = 0;
    std::vector<std::string> faults;  // "file:line: what is wrong"
};

// Works on text and an exists function instead of the disk, which lets the planted cases and the
// real project go through the same code.
void scanIncludes(const std::string& file, const std::string& text, const Exists& exists, IncludeScan& scan)
{
    // Group 1 is the opening quote or bracket, group 2 the name. The match starts at the line's
    // beginning with only blanks allowed before the #, so an include behind // is not read.
    // Static, so the pattern is built once.
    static const std::regex includeLine(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    std::istringstream lines(text);
    std::string line;
    // The number rises for each line, matching or not, so the fault names the line an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, includeLine))
            continue;
        ++scan.includesRead;
        const std::string included = resolve(file, match[2], match[1] == "\"", exists);
        if (included.empty())
            continue;  // a system or Qt header
        const std::string fault = layeringFault(file, included);
        if (!fault.empty())
            scan.faults.push_back(file + ":" + std::to_string(number) + ": " + fault);
    }
}

// Turns a list into one text, so a failed comparison prints the faults line by line. An empty list
// gives "", which the project test relies on.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Checks the checker: without planted faults, a scan that finds nothing would look the same as a
// clean project. The include lines sit inside string literals that begin with a quote, so the
// project test does not take them for real includes when it reads this file.
TEST(IncludeLayersTest, PlantedWrongIncludesAreNamedByFileAndLine)
{
    const std::set<std::string> files = {
        "platform/Forms.h",     "language/QZLExp.h",       "runtime/QZContext.h",
        "runtime/QZ.h",         "runtime/QZSprite.h",      "editor/CodeEditorModel.h",
        "mapeditor/MapEditor.h", "shell/QZ.h",             "shell/GameLibrary.h",
        "tools/qzrun/Output.h", "tests/fakes/WindowRun.h", "tests/tools/QzrunGames.h",
        "bench/CoreRun.h",
    };
    // Stands in for the disk: just the names in the set exist, so QString or vector resolve to
    // nothing and are skipped.
    const Exists exists = [&](const std::string& path) { return files.count(path) > 0; };
    const struct {
        const char* shows;
        const char* file;
        const char* text;
        std::vector<std::string> faults;
    } cases[] = {
        {"the runtime reaching up into the shell", "runtime/QZContext.cpp",
         "#include \"runtime/QZContext.h\"\n\n#include \"shell/QZ.h\"\n",
         {"runtime/QZContext.cpp:3: includes shell/QZ.h, which is above runtime/"}},
        {"the statement tree reaching the runtime's sprite", "language/statements/QZLMethodExp.cpp",
         "#include \"runtime/QZSprite.h\"\n",
         {"language/statements/QZLMethodExp.cpp:1: includes runtime/QZSprite.h, which is above language/"}},
        {"the editor reaching the map editor, one layer up", "editor/CodeEditor.cpp",
         "#include <QString>\n#include \"mapeditor/MapEditor.h\"\n",
         {"editor/CodeEditor.cpp:2: includes mapeditor/MapEditor.h, which is above editor/"}},
        {"a relative path climbing into the shell", "runtime/QZMap.cpp", "#include \"../shell/QZ.h\"\n",
         {"runtime/QZMap.cpp:1: includes shell/QZ.h, which is above runtime/"}},
        {"blanks inside the directive", "platform/Gdi.cpp", "  #  include   \"language/QZLExp.h\"\n",
         {"platform/Gdi.cpp:1: includes language/QZLExp.h, which is above platform/"}},
        {"angle brackets", "platform/Gdi.cpp", "#include <runtime/QZ.h>\n",
         {"platform/Gdi.cpp:1: includes runtime/QZ.h, which is above platform/"}},
        {"a benchmark using the headless runner's code", "bench/CoreRun.h",
         "#include \"tools/qzrun/Output.h\"\n",
         {"bench/CoreRun.h:1: includes tools/qzrun/Output.h: nothing includes tools/"}},
        {"a layer including tools/", "shell/QZMain.cpp", "#include \"tools/qzrun/Output.h\"\n",
         {"shell/QZMain.cpp:1: includes tools/qzrun/Output.h: nothing includes tools/"}},
        {"a layer including the tests", "runtime/QZMap.cpp", "#include \"tests/fakes/WindowRun.h\"\n",
         {"runtime/QZMap.cpp:1: includes tests/fakes/WindowRun.h, which is above runtime/"}},
        {"the tests replaying the fuzzers' inputs", "tests/tools/RegressionReplayTest.cpp",
         "#include \"fuzz/targets/FuzzTargets.h\"\n", {}},
        {"two faults, each on its own line", "language/QZLExp.cpp",
         "#include \"language/QZLExp.h\"\n#include \"runtime/QZ.h\"\n#include \"editor/CodeEditorModel.h\"\n",
         {"language/QZLExp.cpp:2: includes runtime/QZ.h, which is above language/",
          "language/QZLExp.cpp:3: includes editor/CodeEditorModel.h, which is above language/"}},
        {"a layer including the ones below", "shell/GameEditor.cpp",
         "#include \"platform/Forms.h\"\n#include \"runtime/QZ.h\"\n#include \"mapeditor/MapEditor.h\"\n", {}},
        {"its own folder by a bare name", "shell/GameLibrary.cpp", "#include \"GameLibrary.h\"\n", {}},
        {"tests on top of every layer", "tests/shell/GameEditorTest.cpp",
         "#include \"shell/QZ.h\"\n#include \"fakes/WindowRun.h\"\n", {}},
        {"the tests' own tools/ folder, found from tests/", "tests/tools/QzrunTest.cpp",
         "#include \"tools/QzrunGames.h\"\n", {}},
        {"tools on top, including itself", "tools/qzrun/main.cpp",
         "#include \"tools/qzrun/Output.h\"\n#include \"shell/QZ.h\"\n", {}},
        {"system headers and commented-out lines", "platform/Gdi.cpp",
         "#include <QImage>\n#include <vector>\n// #include \"shell/QZ.h\"\n", {}},
    };
    for (const auto& c : cases) {
        IncludeScan scan;
        scanIncludes(c.file, c.text, exists, scan);
        EXPECT_EQ(joined(scan.faults), joined(c.faults)) << c.shows;
    }
}

TEST(IncludeLayersTest, EveryIncludeOfTheProjectPointsDown)
{
    // Two folders above the games folder. The macro must be a string literal, because it is joined
    // to the text behind it at compile time.
    const fs::path root = fs::path(QUAZEL_TEST_GAMES "/../..").lexically_normal();
    const Exists exists = [&](const std::string& path) { return fs::is_regular_file(root / path); };
    IncludeScan scan;
    std::vector<std::string> folders = layers;
    folders.insert(folders.end(), topFolders.begin(), topFolders.end());
    for (const std::string& folder : folders) {
        // A missing folder makes the iterator throw, which fails the test instead of leaving that
        // folder unread.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            // Binary mode keeps the bytes as they are. A CR left at a line's end does no harm, as
            // the pattern does not reach for the end of the line.
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // The path must be relative with forward slashes, since folderOf takes the layer from
            // its first part.
            scanIncludes(entry.path().lexically_relative(root).generic_string(), text, exists, scan);
        }
    }
    // Keeps the test from passing on nothing: if hardly any includes were read, the fault list
    // would be empty too.
    EXPECT_GT(scan.includesRead, 1000) << "the project's folders were not found under " << root;
    EXPECT_EQ(joined(scan.faults), "");
}

}  // namespace
