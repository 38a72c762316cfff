/*
 * Turns each frame's touches and mouse wheel into handler calls on UI objects, keeping one
 * PointerEventData per finger between frames. Process collects the canvases, hit-tests each touch
 * and hands it to Press, Move or Release by its phase, then releases pointers whose touch
 * vanished, sends the wheel and updates the selected object. The state is one shared EsState.
 * Handlers can destroy objects or ask for a reset midway, so targets are held as Refs and read
 * again between calls, and a reset waits for Process to finish.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/base/Time.h"
#include "engine/core/ScratchVector.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

struct EsState {
    bool enabled = true;
    float dragThreshold = 10.0f;
    Ref<GameObject> selected;
    // By finger id. A map keeps references to its entries valid while others are added, which
    // Process relies on as it passes them to handlers.
    std::map<int, PointerEventData> pointers;
    std::vector<RaycastResult> hits;
    bool processing = false;
    bool resetAfter = false;
};

EsState& E() {
    static EsState s;
    return s;
}

// Needs UiSystem::Collect to have run first. Takes the front hit as the topmost; the result is
// invalid when nothing is hit.
RaycastResult TopHit(Vector2 pos) {
    UiSystem::Raycast(pos, E().hits);
    return E().hits.empty() ? RaycastResult{} : E().hits.front();
}

// Moving from a child A to its sibling B exits A and enters B, while their shared parent hears
// nothing.
void HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
    GameObject* old = p.pointerEnter.Get();
    if (old == newEnter) return;
    // Exit the old chain up to the common ancestor, enter the new one. The chains are taken
    // first, as handlers may destroy objects on them.
    auto chain = [](GameObject* g, std::vector<Ref<GameObject>>& c) {
        for (Transform* t = g ? &g->transform() : nullptr; t; t = t->parent()) c.emplace_back(&t->gameObject());
    };
    detail::ScratchVector<Ref<GameObject>> oldScratch, newScratch;  // no allocation per hover change
    std::vector<Ref<GameObject>>& oldChain = *oldScratch;
    std::vector<Ref<GameObject>>& newChain = *newScratch;
    chain(old, oldChain);
    chain(newEnter, newChain);
    auto contains = [](const std::vector<Ref<GameObject>>& c, const Ref<GameObject>& g) {
        return std::any_of(c.begin(), c.end(), [&](const Ref<GameObject>& x) { return x.id() == g.id(); });
    };
    // Stored before the handlers run, so they already see the new target.
    p.pointerEnter = newEnter;
    for (const Ref<GameObject>& g : oldChain) {
        // Chains run from child to root, so everything above the first shared object is shared
        // too.
        if (contains(newChain, g)) break;
        Execute<IPointerExitHandler>(g.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    }
    for (const Ref<GameObject>& g : newChain) {
        if (contains(oldChain, g)) break;
        Execute<IPointerEnterHandler>(g.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
    }
}

void Press(PointerEventData& p, const Touch& t) {
    p.position = t.position;
    p.delta = {};
    p.pressPosition = t.position;
    p.eligibleForClick = true;
    p.dragging = false;
    p.useDragThreshold = true;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    // Handlers may destroy what was hit: look it up again after each step.
    auto hit = [&p] { return p.pointerCurrentRaycast.gameObject.Get(); };
    HandleEnterExit(p, hit());

    // Selection follows the press: the pressed selectable, or nothing.
    GameObject* selectable = GetEventHandler<ISelectHandler>(hit());
    if (selectable != EventSystem::currentSelectedGameObject()) EventSystem::SetSelectedGameObject(selectable);

    Ref<GameObject> press = ExecuteHierarchy<IPointerDownHandler>(hit(), [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // An object that takes clicks but not pointer-down still becomes the pressed one.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit());
    float now = Time::unscaledTime();
    if (press && press == p.pointerPress.Get() && now - p.clickTime < 0.3f) ++p.clickCount;
    else p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = press;
    p.rawPointerPress = hit();
    // Only remembered here, and often a parent of the pressed object; Move decides when the drag
    // begins.
    GameObject* drag = GetEventHandler<IDragHandler>(hit());
    p.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void Move(PointerEventData& p, const Touch& t) {
    p.delta = t.position - p.position;
    p.position = t.position;
    HandleEnterExit(p, p.pointerCurrentRaycast.gameObject.Get());
    GameObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    if (!p.dragging) {
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >=
        // 100 and starts the drag. With useDragThreshold off, the first Move starts it.
        bool past = !p.useDragThreshold ||
                    (p.position - p.pressPosition).sqrMagnitude() >= E().dragThreshold * E().dragThreshold;
        if (!past) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
        // OnBeginDrag may have destroyed the target or cleared it.
        drag = p.pointerDrag.Get();
        if (!drag) return;
    }
    // The drag takes the press from a different object, which gets its pointer-up now and no click
    // later. When one object is both, it stays pressed and can still be clicked.
    if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress.Reset();
        p.rawPointerPress.Reset();
    }
    // A finger held still sends no OnDrag.
    if (p.delta.sqrMagnitude() > 0.0f) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

// Order matters: last drag step, pointer-up, click, end of drag, then exit. The fields are cleared
// only after the handlers that read them.
void Release(PointerEventData& p, const Touch& t) {
    p.delta = t.position - p.position;
    p.position = t.position;
    if (p.dragging && p.delta.sqrMagnitude() > 0.0f)
        if (GameObject* drag = p.pointerDrag.Get()) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
    if (GameObject* press = p.pointerPress.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        press = p.pointerPress.Get();  // still there after its pointer-up?
        GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(p.pointerCurrentRaycast.gameObject.Get());
        // The click receiver is looked up from what is under the pointer now, so letting go over a
        // child of the pressed object counts. A cancelled touch gets pointer-up but no click.
        if (press && p.eligibleForClick && clickTarget == press && t.phase == TouchPhase::Ended)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (p.dragging)
        if (GameObject* drag = p.pointerDrag.Get()) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.eligibleForClick = false;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    p.pointerDrag.Reset();
    p.dragging = false;
    // A lifted finger hovers over nothing, so the whole chain is exited.
    HandleEnterExit(p, nullptr);
}

}  // namespace

bool EventSystem::enabled() { return E().enabled; }
void EventSystem::SetEnabled(bool v) { E().enabled = v; }
float EventSystem::pixelDragThreshold() { return E().dragThreshold; }
// Negative values become 0, since squaring would make -10 act like 10.
void EventSystem::SetPixelDragThreshold(float px) { E().dragThreshold = px < 0.0f ? 0.0f : px; }

GameObject* EventSystem::currentSelectedGameObject() { return E().selected.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = E().selected.Get();
    if (old == go) return;
    // Set before OnDeselect, so a handler that selects something else wins: the check below then
    // skips OnSelect for the outdated object.
    E().selected = go;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go && E().selected.Get() == go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    // Uses the hits of the last Process. Ended pointers are erased there, so with no touch down
    // this is false.
    for (auto& [id, p] : E().pointers)
        if ((pointerId < 0 || id == pointerId) && p.pointerCurrentRaycast.isValid()) return true;
    return false;
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) {
    UiSystem::Collect();
    UiSystem::Raycast(screen, out);
}

void EventSystem::Reset() {
    if (E().processing) {
        E().resetAfter = true;  // a handler asked: the pointer being handled must stay valid
        return;
    }
    // Dropped silently: no pointer-up, exit or deselect is sent.
    E().pointers.clear();
    E().selected.Reset();
}

void EventSystem::Process() {
    EsState& s = E();
    // Stored pointers are kept while disabled; the first Process after enabling releases those
    // whose touch is gone.
    if (!s.enabled) return;
    s.processing = true;
    // Runs the postponed reset on leaving Process. The processing flag must be cleared first, or
    // Reset would only postpone itself again.
    struct Done {
        EsState& s;
        ~Done() {
            s.processing = false;
            if (s.resetAfter) {
                s.resetAfter = false;
                EventSystem::Reset();
            }
        }
    } done{s};
    const std::vector<Touch>& touches = Input::touches();
    // Leftover pointers need a pass even when there are no touches, or they would never be
    // released.
    if (!touches.empty() || !s.pointers.empty()) {
        UiSystem::Collect();  // hit-test what is there now
        for (const Touch& t : touches) {
            PointerEventData& p = s.pointers[t.fingerId];
            p.pointerId = t.fingerId;
            p.pointerCurrentRaycast = TopHit(t.position);
            if (t.phase == TouchPhase::Began) Press(p, t);
            else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) Release(p, t);
            else Move(p, t);
        }
        // Pointers whose touch went away without an end (multi-touch switched off) are released.
        for (auto it = s.pointers.begin(); it != s.pointers.end();) {
            bool live = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) {
                return t.fingerId == it->first && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
            });
            if (!live) {
                // A touch that ended this frame was already released above and only needs erasing.
                // One that vanished is cancelled at its last position, so its delta is zero and no
                // click follows.
                bool ended = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == it->first; });
                if (!ended) {
                    Touch t;
                    t.fingerId = it->first;
                    t.position = it->second.position;
                    t.phase = TouchPhase::Canceled;
                    Release(it->second, t);
                }
                it = s.pointers.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (Input::mouseScrollDelta().sqrMagnitude() > 0.0f) {
        Vector2 m{Input::mousePosition().x, Input::mousePosition().y};
        // Collected again, as the handlers above may have changed the objects, or that block may
        // have been skipped.
        UiSystem::Collect();
        RaycastResult hit = TopHit(m);
        // A temporary pointer: scrolling leaves the stored presses and drags alone.
        PointerEventData p;
        p.position = m;
        p.scrollDelta = Input::mouseScrollDelta();
        p.pointerCurrentRaycast = hit;
        ExecuteHierarchy<IScrollHandler>(hit.gameObject.Get(), [&](IScrollHandler& h) { h.OnScroll(p); });
    }
    if (GameObject* sel = s.selected.Get())
        Execute<IUpdateSelectedHandler>(sel, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

}  // namespace engine
