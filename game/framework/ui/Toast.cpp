/*
 * Puts each tip into the panel's first inactive item, or into a new clone of the template when all
 * are busy.
 */
#include "framework/ui/Toast.h"

#include "engine/base/Debug.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"

void Toast::Show(std::string_view tip) {
    // With instance reuse on, later tips land on the panel already showing and share its items.
    Toast* t = UIManager::Instance().Show<Toast>(kLayer, false, true, false);
    if (!t) return;
    toast = t;
    t->Tip(tip);
}

void Toast::Awake() {
    if (engine::GameObject* t = tip.Get()) t->SetActive(false);
}

void Toast::Tip(std::string_view text) {
    engine::GameObject* item = nullptr;
    // A destroyed item reads as null and is passed over.
    for (const auto& r : list)
        if (engine::GameObject* g = r.Get(); g && !g->activeSelf()) {
            item = g;
            break;
        }
    if (!item) {
        engine::GameObject* t = tip.Get();
        if (!t) {
            engine::Debug::LogError("Toast: no tip template");
            return;
        }
        item = engine::Object::Instantiate(*t, &transform());
        if (!item) return;
        list.emplace_back(item);
    }
    if (engine::Text* label = item->GetComponentInChildren<engine::Text>(true)) label->SetText(std::string(text));
    // Activated last, so the item starts its run with the text already set.
    item->SetActive(true);
}
