/*
 * Generates the benchmarks' programs as text. Most builders fill a vector with one string per line
 * and hand it to joinLines, while the Lua step game is a single literal with a few pieces spliced
 * in. The two big texts repeat a fixed cycle of statements through nested blocks and are then
 * padded at the front to an exact line count. The walker game and its Lua twin share the wrap
 * edge, and latticePoint gives both their starting places, so a change to the lattice constants
 * moves both sides of the comparison together.
 */
#include "bench/Scripts.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// 32 columns 7 apart fill a wrap of 224 evenly, so a walker that moves before the one
// ahead of it (or behind it) still keeps 6 units away; rows are 6 apart and never move.
constexpr int RowLength = 32;
constexpr int LatticeColumnStep = 7;
constexpr int LatticeRowStep = 6;
constexpr int WrapEdge = RowLength * LatticeColumnStep / 2;  // past x = 112, back by 224
// Walker 0 starts at x = 108, so its fifth step takes it to 113, the first x past the edge, and
// the wrap puts it at -111.
constexpr int LatticeRight = WrapEdge - 4;
// Centres 32 rows on y = 0: the last of them stands at 93 - 6 * 31 = -93.
constexpr int LatticeTop = 93;
constexpr int FarDrop = 1000;
constexpr int BusyEdge = 280;  // the busy game's balls wrap past x or y = 280

std::string joinLines(const std::vector<std::string>& lines)
{
    // Line ends go between the lines and not after the last, so the text has as many lines as the
    // vector has strings, provided no string holds a line break itself.
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

// Block bodies cycle through this, every statement word and operand form among them.
constexpr std::array<std::string_view, 38> quazelStatements = {
    "set counter$score 0",
    "set text$name \"ball\"",
    "change counter$score 1",
    "change counter$score random(1,6)",
    "if counter$score > 10 {",
    "moveleft me 1",
    "if me.x < -100 {",
    "moveright me counter$score",
    "} else {",
    "if keyboard.space = \"true\" {",
    "moveup me 2   ; a comment after a statement",
    "}",
    "}",
    "} else {",
    "movedown me 1",
    "}",
    "moveforward me 1.5",
    "movehigher me 1",
    "movelower me 1",
    "changedirection me 15",
    "setdirection me 90",
    "setspeed me 2",
    "changespeed me -1",
    "move me",
    "unmove me",
    "hide me",
    "show me",
    "undestroy me",
    "rebound me it",
    "setbackground game \"back.bmp\"",
    "setmap game \"field.map\"",
    "setmusic game \"song.mid\"",
    "create ball text$name \"ball\" 0 1 me.x me.y 0",
    "setstate begin",
    "pause",
    "destroyall",
    "; a comment line",
    "destroy me",
};

// The Lua cycle follows the one above nearly statement for statement, with its ifs nested alike.
// The functions it calls need not exist for the chunk to compile, since loading does not run it.
constexpr std::array<std::string_view, 37> luaStatements = {
    "vars.score = 0",
    "vars.name = \"ball\"",
    "vars.score = vars.score + 1",
    "vars.score = vars.score + math.random(1, 6)",
    "if vars.score > 10 then",
    "me.x = me.x - 1",
    "if me.x < -100 then",
    "me.x = me.x + vars.score",
    "else",
    "if keyboard.space == \"true\" then",
    "me.y = me.y + 2   -- a comment after a statement",
    "end",
    "end",
    "else",
    "me.y = me.y - 1",
    "end",
    "forward(me, 1.5)",
    "me.z = me.z + 1",
    "me.z = me.z - 1",
    "me.direction = me.direction + 15",
    "me.direction = 90",
    "setspeed(me, 2)",
    "setspeed(me, me.speed - 1)",
    "move(me)",
    "unmove(me)",
    "me.visible = false",
    "me.visible = true",
    "me.deleted = false",
    "rebound(me, it)",
    "game.background = \"back.bmp\"",
    "game.map = loadmap(\"field.map\")",
    "game.music = \"song.mid\"",
    "create(\"ball\", vars.name, \"ball\", 0, 1, me.x, me.y, 0)",
    "vars.nextstate = \"begin\"",
    "pause()",
    "-- a comment line",
    "destroy(me)",
};

template <std::size_t Count>
void addBody(std::vector<std::string>& lines, const std::array<std::string_view, Count>& statements,
             int bodyLines)
{
    // Starts at the first statement and goes round the cycle. bodyLines must be a multiple of
    // Count, or the body could end inside an open IF.
    for (int i = 0; i < bodyLines; ++i)
        lines.emplace_back(statements[static_cast<std::size_t>(i) % Count]);
}

constexpr int StateCount = 11;
constexpr int ClassCount = 21;
// Whole rounds of the statement cycle, so every IF of a body is closed.
constexpr int RoundsPerBlock = 2;
// Each name serves twice in bigScript, to open its block and to close it, and once in bigLuaChunk
// as part of a field name.
constexpr std::array<std::string_view, 5> eventNames = {"create", "normal", "collision",
                                                        "mapchange", "destroy"};

std::string closingLine(std::string_view name)
{
    std::string line(1, '}');
    line += name;
    return line;
}

// Comment lines in front pad the text to the exact count.
std::string padToLines(std::vector<std::string> lines, int count, std::string_view comment)
{
    // Padding goes in front so the program itself stays in one piece up to the last line.
    std::vector<std::string> padded;
    for (int i = static_cast<int>(lines.size()); i < count; ++i)
        padded.emplace_back(comment);
    padded.insert(padded.end(), lines.begin(), lines.end());
    // Changes nothing while the lines fit into count. A longer text would lose its end here,
    // closing lines included, so count must cover the generated lines whenever the state, class or
    // round counts grow.
    padded.resize(static_cast<std::size_t>(count));
    return joinLines(padded);
}

}  // namespace

LatticePoint latticePoint(int k)
{
    // Fills a row from right to left, then goes one row down: k = 33 gives x = 108 - 7 = 101 and y
    // = 93 - 6 = 87. The lowest k of a row leads the walk, so moving in order of k opens a gap
    // before the next walker closes it.
    return {LatticeRight - LatticeColumnStep * (k % RowLength),
            LatticeTop - LatticeRowStep * (k / RowLength)};
}

std::string stepGameScript(int sprites, WalkerPlaces places)
{
    // Rounds up, so a partly filled row gets its spawner too: 1000 walkers make 32 rows, the last
    // with 8.
    const int rows = (sprites + RowLength - 1) / RowLength;
    const std::string spawnerPlace = " 0 \"ball\" 0 0 -300 0 0";  // far from every walker
    // INITIALIZE creates just the first spawner; the others follow from one another. The walker
    // class tests the edge after its move: at 113 it goes left by 224 to -111, so x stays between
    // -111 and 112 at the end of NORMAL. The counters wraps and lastx are set up here but hits is
    // not, so its mere presence in a variable dump tells that a collision ran.
    std::vector<std::string> lines = {
        "; Walkers in rows step right together and wrap round; none ever meets another.",
        "; Row spawners make them, one row at a time, so the event queue stays short.",
        "program{", "states{", "begin{", "initialize{",
        "set counter$wraps 0",
        "set counter$lastx 0",
        "create row0" + spawnerPlace,
        "}", "}begin", "}states",
        "classes{", "walker{",
        "normal{",
        "moveright me 1",
        "if me.x > " + std::to_string(WrapEdge) + " {",
        "moveleft me " + std::to_string(2 * WrapEdge),
        "change counter$wraps 1",
        "}",
        "set counter$lastx me.x",
        "}normal",
        "collision{",
        "set counter$hits 1",
        "}collision",
        "}walker",
    };
    for (int row = 0; row < rows; ++row) {
        const std::string name = "row" + std::to_string(row);
        lines.insert(lines.end(), {name + "{", "create{"});
        for (int k = row * RowLength; k < std::min(sprites, (row + 1) * RowLength); ++k) {
            LatticePoint at = latticePoint(k);
            // Splits by walker number and not by row: of 1000, walkers 500 to 999 drop, so row 15
            // is divided. Walker 500 goes from y = 3 to -997 and keeps its x, and the spacing
            // within the dropped half is unchanged.
            if (places == WalkerPlaces::HalfFar && 2 * k >= sprites)
                at.y -= FarDrop;
            lines.push_back("create walker " + std::to_string(k) + " \"ball\" 0 1 " + std::to_string(at.x)
                            + " " + std::to_string(at.y) + " 0");
        }
        // The chain ends with the last row, as no class exists for a further one.
        if (row + 1 < rows)
            lines.push_back("create row" + std::to_string(row + 1) + spawnerPlace);
        // The spawner goes only after its walkers and its successor have been asked for, which
        // leaves walkers alone in the final sprite count.
        lines.insert(lines.end(), {"destroy me", "}create", closingLine(name)});
    }
    lines.insert(lines.end(), {"}classes", "}program"});
    return joinLines(lines);
}

// Running the chunk defines the globals place, step and gridstep; the rest stays local to it. Both
// step functions share walk and differ only in the collision function passed in, so their times
// differ by the search alone.
std::string stepGameLua()
{
    // Plain comparisons written out in each loop, as a Lua user writes a distance test in
    // a hot loop: no function call per pair.
    const std::string luaCountHit = R"(if j ~= s then
      local other = sprites[j]
      local dx = other.x - mover.x
      local dy = other.y - mover.y
      if dx < 6 and dx > -6 and dy < 6 and dy > -6 then
        hits = hits + 1
      end
    end)";
    // The spliced test needs sprites, mover, s, j and hits in scope, as both search functions have
    // them. Cells of 8 units exceed the hit distance of 6, so a hit can lie only in the mover's
    // cell or the eight around it. A mover that changes cell must leave the old set before enter
    // overwrites its cell field; gridstep fails without place, which first sets that field. After
    // a wrap the search runs again, as that is a second move.
    return R"(local function allPairs(sprites, n, s)
  local mover = sprites[s]
  local hits = 0
  for j = 1, n do
    )" + luaCountHit + R"(
  end
  return hits
end
-- The grid: per cell of 8 units, keyed by column and row, the set of its walkers.
local cells = {}
local function cellKey(column, row)
  return column * 0x100000000 + row
end
local function enter(sprites, s, key)
  local cell = cells[key]
  if not cell then
    cell = {}
    cells[key] = cell
  end
  cell[s] = true
  sprites[s].cell = key
end
function place(sprites, n)
  for s = 1, n do
    local me = sprites[s]
    enter(sprites, s, cellKey(math.floor(me.x / 8), math.floor(me.y / 8)))
  end
end
local function gridCollisions(sprites, n, s)
  local mover = sprites[s]
  local column, row = math.floor(mover.x / 8), math.floor(mover.y / 8)
  local key = cellKey(column, row)
  if key ~= mover.cell then
    cells[mover.cell][s] = nil
    enter(sprites, s, key)
  end
  local hits = 0
  for c = column - 1, column + 1 do
    for r = row - 1, row + 1 do
      local cell = cells[cellKey(c, r)]
      if cell then
        for j in pairs(cell) do
          )" + luaCountHit + R"(
        end
      end
    end
  end
  return hits
end
local function walk(sprites, n, vars, collisions)
  for s = 1, n do
    local me = sprites[s]
    me.x = me.x + 1
    vars.hits = vars.hits + collisions(sprites, n, s)
    if me.x > )" + std::to_string(WrapEdge) + R"( then
      me.x = me.x - )" + std::to_string(2 * WrapEdge) + R"(
      vars.hits = vars.hits + collisions(sprites, n, s)
      vars.wraps = vars.wraps + 1
    end
    vars.lastx = me.x
  end
end
function step(sprites, n, vars)
  walk(sprites, n, vars, allPairs)
end
function gridstep(sprites, n, vars)
  walk(sprites, n, vars, gridCollisions)
end
)";
}

std::string bigScript(int lineCount)
{
    // Gives 2 * 38 = 76 lines per block. With 11 states of two blocks and 21 classes of five, the
    // program comes to 9976 lines, so a count of 10000 adds 24 lines of padding.
    const int body = RoundsPerBlock * static_cast<int>(quazelStatements.size());
    std::vector<std::string> lines = {"program{", "states{"};
    for (int s = 0; s < StateCount; ++s) {
        // The first state and the first class take the names begin and ball, which the cycled
        // setstate and create statements refer to.
        const std::string name = s == 0 ? "begin" : "level" + std::to_string(s);
        lines.push_back(name + "{");
        for (const char* block : {"initialize", "loop"}) {
            lines.push_back(std::string(block) + "{");
            addBody(lines, quazelStatements, body);
            lines.emplace_back("}");
        }
        lines.push_back(closingLine(name));
    }
    lines.insert(lines.end(), {"}states", "classes{"});
    for (int c = 0; c < ClassCount; ++c) {
        const std::string name = c == 0 ? "ball" : "kind" + std::to_string(c);
        lines.push_back(name + "{");
        for (std::string_view event : eventNames) {
            lines.push_back(std::string(event) + "{");
            addBody(lines, quazelStatements, body);
            lines.push_back(closingLine(event));
        }
        lines.push_back(closingLine(name));
    }
    lines.insert(lines.end(), {"}classes", "}program"});
    return padToLines(std::move(lines), lineCount, "; padding before the program");
}

std::string bigLuaChunk(int lineCount)
{
    // Gives 2 * 37 = 74 lines per function and 9654 lines in all, so the same count of 10000 needs
    // 346 lines of padding here.
    const int body = RoundsPerBlock * static_cast<int>(luaStatements.size());
    std::vector<std::string> lines = {"local states, classes = {}, {}"};
    for (int s = 0; s < StateCount; ++s) {
        for (const char* block : {"initialize", "loop"}) {
            lines.push_back("states.level" + std::to_string(s) + "_" + block + " = function(me, it)");
            addBody(lines, luaStatements, body);
            lines.emplace_back("end");
        }
    }
    for (int c = 0; c < ClassCount; ++c) {
        for (std::string_view event : eventNames) {
            lines.push_back("classes.kind" + std::to_string(c) + "_" + std::string(event)
                            + " = function(me, it)");
            addBody(lines, luaStatements, body);
            lines.emplace_back("end");
        }
    }
    // Kept as the last statement, since Lua allows nothing but the end of the block after a
    // return.
    lines.emplace_back("return states, classes");
    return padToLines(std::move(lines), lineCount, "-- padding before the chunk");
}

std::string frameGameScript(int sprites, const std::string& map)
{
    std::vector<std::string> lines = {
        "program{", "states{", "begin{", "initialize{",
        "setbackground game \"back.bmp\"",
        "setmap game \"" + map + "\"",
    };
    for (int k = 0; k < sprites; ++k) {
        // Rows of 15 from the top left: x runs from -95 to 87, and k = 16 stands at x = -82, y =
        // 81.
        const int x = -95 + 13 * (k % 15);
        const int y = 95 - 14 * (k / 15);
        lines.push_back("create blob " + std::to_string(k) + " \"blob\" 0 0 " + std::to_string(x) + " "
                        + std::to_string(y) + " 0");
    }
    const std::vector<std::string> rest = {"}", "}begin", "}states", "classes{", "blob{", "}blob",
                                           "}classes", "}program"};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return joinLines(lines);
}

std::string busyGameScript(int sprites)
{
    std::vector<std::string> lines = {
        "; Balls fly over a field six times the display's width, wrapping at its edges; in the",
        "; middle they bounce off the map's red walls and cross its water. A ball that touches",
        "; another goes, and a new one comes at a random place, so the count stays the same.",
        "program{", "states{", "begin{", "initialize{",
        "set counter$hits 0",
        "set counter$splashes 0",
        "setmap game \"arena.map\"",
    };
    for (int k = 0; k < sprites; ++k) {
        // Rows of 23 from the lower left, 24 units apart, so x runs from -270 to 258. Up to 529
        // balls start inside the edges; the next row would begin at y = 282. Directions step by 37
        // degrees, so neighbours in a row fly apart: k = 10 gets 370 % 360 = 10.
        const int x = -BusyEdge + 10 + 24 * (k % 23);
        const int y = -BusyEdge + 10 + 24 * (k / 23);
        lines.push_back("create ball " + std::to_string(k) + " \"ball\" " + std::to_string(k * 37 % 360)
                        + " 2 " + std::to_string(x) + " " + std::to_string(y) + " 0");
    }
    const std::string edge = std::to_string(BusyEdge);
    const std::string width = std::to_string(2 * BusyEdge);
    // Each wrap moves a ball by the full width, so 281 becomes -279. Raising z before the destroy
    // closes the z = 0 test to further collisions of the same ball, so hits counts balls gone, not
    // touches. DESTROY then creates one ball for the one lost, back at z = 0 and able to collide.
    const std::vector<std::string> rest = {
        "}", "}begin", "}states", "classes{", "ball{",
        "normal{", "move me",
        "if me.x > " + edge + " {", "moveleft me " + width, "}",
        "if me.x < -" + edge + " {", "moveright me " + width, "}",
        "if me.y > " + edge + " {", "movedown me " + width, "}",
        "if me.y < -" + edge + " {", "moveup me " + width, "}",
        "}normal",
        "collision{",
        "if me.z = 0 {",  // a ball goes once, however many it touches
        "movehigher me 1",
        "change counter$hits 1",
        "destroy me",
        "}",
        "}collision",
        "mapchange{",
        "if me.red = \"true\" {", "changedirection me 180", "}",
        "if me.blue = \"true\" {", "change counter$splashes 1", "}",
        "}mapchange",
        "destroy{",
        "create ball counter$hits \"ball\" random(0,359) 2 random(-" + edge + "," + edge + ") random(-"
            + edge + "," + edge + ") 0",
        "}destroy",
        "}ball", "}classes", "}program"};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return joinLines(lines);
}

std::string manyCountersScript(int counters)
{
    // Every counter gets a name of its own, such as counter$c7 with value 7, so the number of
    // variables afterwards can be checked against the number asked for.
    std::vector<std::string> lines = {"program{", "states{", "begin{", "initialize{"};
    for (int k = 0; k < counters; ++k)
        lines.push_back("set counter$c" + std::to_string(k) + " " + std::to_string(k));
    lines.insert(lines.end(), {"}", "}begin", "}states", "classes{", "}classes", "}program"});
    return joinLines(lines);
}
