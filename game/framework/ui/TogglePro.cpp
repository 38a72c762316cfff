/*
 * Finds or makes the two child objects on first need and switches them whenever the toggle's value
 * changes.
 */
#include "framework/ui/TogglePro.h"

#include "engine/ui/UiFactory.h"

engine::GameObject* TogglePro::Side(engine::Ref<engine::GameObject>& cache, const char* name, bool startActive) {
    if (engine::GameObject* g = cache.Get()) return g;
    engine::GameObject* found = nullptr;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name() == name) {
            found = &child->gameObject();
            break;
        }
    if (!found) {
        found = engine::UiFactory::CreateObject(name, &transform());
        found->transform().SetLocalPosition(engine::Vector3::zero);
        found->transform().SetLocalScale(engine::Vector3::one);
        if (!startActive) found->SetActive(false);
    }
    cache = found;
    return found;
}

engine::GameObject* TogglePro::True() { return Side(_true, "True", true); }
engine::GameObject* TogglePro::False() { return Side(_false, "False", false); }

void TogglePro::ShowSide(bool on) {
    True()->SetActive(on);
    False()->SetActive(!on);
}

void TogglePro::Awake() {
    engine::Toggle::Awake();
    // Applies the starting value, since the listener below only hears later changes.
    ShowSide(isOn());
    // The listener holds a Ref instead of this, so a call after the toggle is gone does nothing.
    // Its id lets the copy constructor drop the listener inherited from the original.
    engine::Ref<TogglePro> self(this);
    listener_ = onValueChanged.Add([self](bool on) {
        if (TogglePro* t = self.Get()) t->ShowSide(on);
    });
}
