/*
 * Builds a row of star labels and shows as many of them as asked, with an optional burst on the
 * last one. Create fills the list that Set later walks.
 */
#include "screens/HeroStar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/ScreenKit.h"
#include "skills/EffectHelp.h"

void HeroStar::Set(int num, bool effect) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::GameObject* s = stars[i].Get(); s && s->activeSelf() != (static_cast<int>(i) < num))
            s->SetActive(static_cast<int>(i) < num);
    // The burst sits on mark num - 1, so a count of 0 or one beyond the row plays none.
    if (!effect || num < 1 || num > static_cast<int>(stars.size())) return;
    if (engine::GameObject* s = stars[static_cast<std::size_t>(num - 1)].Get())
        EffectHelp::PlayEffect(kBlast, &s->transform(), 2.0f);
}

HeroStar* HeroStar::Create(const char* name, engine::Transform* parent, int count, float size) {
    engine::GameObject* row = ScreenKit::Node(name, parent, {size * static_cast<float>(count), size});
    auto* star = row->AddComponent<HeroStar>();
    for (int i = 0; i < count; ++i) {
        // Offsets are taken from the middle of the row: 5 marks of size 20 land at -40, -20, 0, 20
        // and 40.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * size;
        engine::Text* t = ScreenKit::Label("Star", &row->transform(), "★", {x, 0.0f}, {size, size}, static_cast<int>(size * 0.9f));
        t->SetColor(ScreenKit::kGold);
        star->stars.emplace_back(&t->gameObject());
    }
    return star;
}
