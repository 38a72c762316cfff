#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> v;
    return v;
}

Canvas* ParentCanvas(const Canvas& c) {
    for (Transform* t = c.transform().parent(); t; t = t->parent()) {
        // Asked for every canvas each frame: a rect's cached first canvas answers when it is live,
        // the search over the object's components only otherwise.
        // A canvas gives its object a rect when it wakes, so a plain transform holds none.
        const RectTransform* rt = RectTransform::From(t);
        if (!rt) continue;
        Canvas* first = rt->uiComponents().canvas.Get();
        if (!first) continue;
        if (!first->IsDestroying() && first->isActiveAndEnabled()) return first;
        for (Canvas* pc : t->gameObject().GetComponents<Canvas>())
            if (pc->isActiveAndEnabled()) return pc;
    }
    return nullptr;
}
}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return Registry(); }

void Canvas::ForceUpdateCanvases() { UiSystem::UpdateLayout(); }

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(&transform())) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    auto& r = Registry();
    // Creation order keeps the draw order of equal canvases stable.
    auto at = std::lower_bound(r.begin(), r.end(), this,
                               [](const Canvas* a, const Canvas* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    r.insert(at, this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c)) c = p;
    return c;
}

int Canvas::effectiveSortingOrder() {
    Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* p = ParentCanvas(*c);
        if (!p) break;
        c = p;
    }
    return c->sortingOrder_;
}

}  // namespace engine
