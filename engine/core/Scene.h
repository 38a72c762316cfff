#pragma once
// A loaded scene: a value handle {index, generation} into the scene manager's table; a handle to
// an unloaded scene is invalid.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    bool IsValid() const;
    // Empty for an invalid handle.
    const std::string& name() const;
    bool isLoaded() const;
    // Position in the registered build list; -1 for scenes made at run time.
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    // Designer values of this scene (content/scenes/<name>.json); an empty object when it has none.
    // Read them with value("key", fallback) or find(): operator[] on a missing key is not allowed
    // on a const JSON value.
    const nlohmann::json& values() const;
    int handle() const { return static_cast<int>(index_); }

    bool operator==(const Scene& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    bool operator!=(const Scene& o) const { return !(*this == o); }

private:
    friend class SceneManager;
    friend class ObjectSystem;
    Scene(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

} // namespace engine
