#pragma once
// JSON from outside bytes (assets, saves, archives, network answers), parsed with a cap on
// nesting. The parser itself does not recurse, but copying, dumping and walking a parsed tree
// do: with the cap every later walk of such a tree stays well inside the stack.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Far above any file the game ships or writes (a handful of levels).
inline constexpr int kJsonMaxDepth = 128;

// The document, or nothing when `text` is not JSON or nests arrays and objects deeper than
// `maxDepth`; `error` then says why (callers log it with their context).
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr,
                                        int maxDepth = kJsonMaxDepth);

} // namespace engine
