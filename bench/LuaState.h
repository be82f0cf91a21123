// An embedded Lua 5.4 interpreter, the peer the benchmarks measure Quazel against, run
// in the same process.
#pragma once

#include <lua.hpp>

#include <string>
#include <string_view>

class LuaState {
public:
    LuaState() : L(luaL_newstate()) { luaL_openlibs(L); }
    ~LuaState() { lua_close(L); }
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    lua_State* get() const { return L; }

    // Compiles chunk and leaves its function on the stack; false with error set otherwise.
    bool load(std::string_view chunk, std::string& error) const
    {
        if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=bench") == LUA_OK)
            return true;
        return popError(error);
    }
    // Calls the function below its args on the stack; false with error set on a Lua error.
    bool call(int args, int results, std::string& error) const
    {
        return lua_pcall(L, args, results, 0) == LUA_OK || popError(error);
    }

private:
    bool popError(std::string& error) const
    {
        const char* message = lua_tostring(L, -1);
        error = message ? message : "Lua error";
        lua_pop(L, 1);
        return false;
    }

    lua_State* L;
};
