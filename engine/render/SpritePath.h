#pragma once
// A sprite resource path interned for the life of the process: draw items carry a 4-byte id in
// place of a string, so submitting a sprite copies no text. Paths are a bounded set (the art the
// game names), so the table only grows with new art, never per frame. Main thread only.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class SpritePath {
public:
    SpritePath() = default;
    // Interns the path (a table look-up; hold the result rather than rebuilding it per frame).
    SpritePath(std::string_view path);  // NOLINT: implicit, a path is a path
    SpritePath(const std::string& path) : SpritePath(std::string_view(path)) {}
    SpritePath(const char* path) : SpritePath(std::string_view(path)) {}

    bool empty() const { return id_ == 0; }
    uint32_t id() const { return id_; }
    const std::string& str() const;
    operator std::string_view() const { return str(); }

    friend bool operator==(SpritePath a, SpritePath b) { return a.id_ == b.id_; }
    friend bool operator==(SpritePath a, std::string_view b) { return a.str() == b; }
    friend bool operator==(SpritePath a, const char* b) { return a.str() == b; }
    friend bool operator==(SpritePath a, const std::string& b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& os, SpritePath p) { return os << p.str(); }

    // Number of distinct paths interned so far (0 stands for the empty path).
    static size_t internedCount();

private:
    uint32_t id_ = 0;
};

// The interned id of a path string a component keeps (and that data templates may set by field
// name, behind its back): re-interned only when the string no longer matches.
class SpritePathCache {
public:
    SpritePath Get(const std::string& path) const {
        if (cached_.str() != path) cached_ = SpritePath(path);
        return cached_;
    }

private:
    mutable SpritePath cached_;
};

}  // namespace engine
