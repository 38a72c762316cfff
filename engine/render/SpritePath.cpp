#include "engine/render/SpritePath.h"

#include <deque>
#include <unordered_map>

namespace engine {

namespace {

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Table {
    std::deque<std::string> paths{std::string()};  // id 0: the empty path; a deque keeps references
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> ids;
};

Table& T() {
    static auto* t = new Table();  // draw items may be read during static destruction
    return *t;
}

}  // namespace

SpritePath::SpritePath(std::string_view path) {
    if (path.empty()) return;
    Table& t = T();
    if (auto it = t.ids.find(path); it != t.ids.end()) {
        id_ = it->second;
        return;
    }
    id_ = static_cast<uint32_t>(t.paths.size());
    t.paths.emplace_back(path);
    t.ids.emplace(t.paths.back(), id_);
}

const std::string& SpritePath::str() const {
    Table& t = T();
    return id_ < t.paths.size() ? t.paths[id_] : t.paths[0];
}

size_t SpritePath::internedCount() { return T().paths.size() - 1; }

}  // namespace engine
