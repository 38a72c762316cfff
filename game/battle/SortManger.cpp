/*
 * Keeps the list of enabled ObjectSort components and numbers them by height. Components join and
 * leave through OnEnable and OnDisable, and each one's LateUpdate asks for a sort, of which the
 * first in a frame does the work.
 */
#include "battle/SortManger.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"

void SortManger::Add(ObjectSort* obj) {
    // The flag on the component answers the duplicate check without searching the list.
    if (!obj || obj->listed_) return;
    obj->listed_ = true;
    stageObjectList.emplace_back(obj);
}

void SortManger::Remove(ObjectSort* obj) {
    if (!obj || !obj->listed_) return;
    obj->listed_ = false;
    std::erase_if(stageObjectList, [obj](const engine::Ref<ObjectSort>& r) { return r == obj; });
}

int SortManger::Compare(const ObjectSort& a, const ObjectSort& b) {
    float ya = a.transform().position().y, yb = b.transform().position().y;
    if (ya > yb) return 1;
    if (ya < yb) return -1;
    return 0;
}

void SortManger::SortObjects() {
    const int frame = engine::Time::frameCount();
    // An object added after this frame's sort gets its number in the next frame.
    if (frame == lastFrame) return;
    lastFrame = frame;
    // Objects destroyed without being disabled first leave no hole behind.
    std::erase_if(stageObjectList, [](const engine::Ref<ObjectSort>& r) { return !r; });
    // The comparator dereferences both refs, so the dead ones must be gone by now. Heights 2 and 1
    // end up with orders 1 and 0; the order of equal heights is unspecified.
    std::sort(stageObjectList.begin(), stageObjectList.end(),
                     [](const engine::Ref<ObjectSort>& a, const engine::Ref<ObjectSort>& b) {
                         return Compare(*a, *b) < 0;
                     });
    for (std::size_t i = 0; i < stageObjectList.size(); ++i) stageObjectList[i]->OnSort(static_cast<int>(i));
}

void ObjectSort::OnSort(int sort) {
    if (engine::Drawable* r = render.Get()) r->SetSortingOrder(sort);
}

void ObjectSort::OnEnable() {
    SortManger::Instance().Add(this);
    // A renderer assigned beforehand is kept.
    if (!render) render = GetComponent<engine::Drawable>();
    if (engine::Drawable* r = render.Get()) r->SetSortingLayerName(layerNmae);
}

void ObjectSort::OnDisable() { SortManger::Instance().Remove(this); }

void ObjectSort::LateUpdate() { SortManger::Instance().SortObjects(); }
