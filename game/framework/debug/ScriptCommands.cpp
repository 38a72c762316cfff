/*
 * Runs text commands from a timed input script by looking up the first word in one process-wide
 * table of handlers. Install() points the input script at Run(), which trims the line, splits it
 * and calls the handler, or passes the whole line to the fallback. The table and the fallback are
 * shared static state, so registrations last until they are replaced or removed.
 */
#include "framework/debug/ScriptCommands.h"

#include <charconv>
#include <map>
#include <sstream>

#include "engine/ui/InputScript.h"
#include "framework/log/Log.h"

namespace DezureduzE {

namespace {

// Built on first use, so registering works even during static initialization. std::less<> lets
// find() take a string_view without building a string.
std::map<std::string, ScriptCommands::Handler, std::less<>>& Handlers() {
    static std::map<std::string, ScriptCommands::Handler, std::less<>> handlers;
    return handlers;
}

std::function<bool(std::string_view)>& Fallback() {
    static std::function<bool(std::string_view)> fallback;
    return fallback;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

void ScriptCommands::Register(std::string word, Handler handler) { Handlers()[std::move(word)] = std::move(handler); }

void ScriptCommands::Unregister(std::string_view word) {
    auto& h = Handlers();
    if (auto it = h.find(word); it != h.end()) h.erase(it);
}

bool ScriptCommands::Run(std::string_view line) {
    line = Trim(line);
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, space);
    const std::string_view args = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
    auto& h = Handlers();
    auto it = h.find(word);
    // An empty std::function counts as no handler, as calling it would throw.
    if (it == h.end() || !it->second) {
        if (Fallback()) return Fallback()(line);
        Log::Waring("未知的脚本命令：" + std::string(line));
        return false;
    }
    it->second(args);
    return true;
}

void ScriptCommands::SetFallback(std::function<bool(std::string_view)> fallback) { Fallback() = std::move(fallback); }

void ScriptCommands::Install() {
    engine::InputScript::SetCommandHandler([](const std::string& line) { Run(line); });
}

bool ScriptCommands::NameAndNumbers(std::string_view args, std::string& name, std::vector<int>& numbers) {
    std::istringstream in{std::string(args)};
    name.clear();
    numbers.clear();
    in >> name;
    for (std::string word; in >> word;) {
        int v = 0;
        auto r = std::from_chars(word.data(), word.data() + word.size(), v);
        // Comparing ptr with the end refuses partly numeric words: "12x" parses as 12 but stops at
        // x. Numbers read before it stay in the output.
        if (r.ec != std::errc() || r.ptr != word.data() + word.size()) return false;
        numbers.push_back(v);
    }
    return true;
}

void ScriptCommands::Clear() {
    Handlers().clear();
    Fallback() = nullptr;
}

}  // namespace DezureduzE
