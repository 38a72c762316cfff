#pragma once
// Draw order of the battle sprites by their world height: the list is sorted by y (ascending)
// at most once per frame and each object gets its index as sorting order, so the greatest y is
// drawn in front.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace engine {
class Drawable;
}
class ObjectSort;

class SortManger : public DezureduzE::Singleton<SortManger> {
public:
    // Ignores null and objects already listed.
    void Add(ObjectSort* obj);
    void Remove(ObjectSort* obj);
    // Sorts and numbers the list, once per frame.
    void SortObjects();
    static int Compare(const ObjectSort& a, const ObjectSort& b);
    int Count() const { return static_cast<int>(stageObjectList.size()); }

private:
    friend class DezureduzE::Singleton<SortManger>;
    SortManger() = default;

    std::vector<engine::Ref<ObjectSort>> stageObjectList;
    int lastFrame = -1;
};

class ObjectSort : public engine::Behaviour {
public:
    ObjectSort() = default;
    ObjectSort(const ObjectSort&) = default;

    std::string layerNmae;
    engine::Ref<engine::Drawable> render;

    void OnSort(int sort);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override { render = map.Map(render); }

private:
    friend class SortManger;
    bool listed_ = false;
};
