/*
 * Rebuilds a row of icons from pooled clones: a refresh returns the old ones, walks the property
 * table and spawns one for each shown property that has a value. It runs on enable and again on
 * the change message; Awake must have set up the pool first, or the refresh ends early with an
 * empty row.
 */
#include "screens/AttributesIcon.h"

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/TextFormat.h"
#include "skills/MagicProperty.h"

void AttributesIcon::Awake() {
    pool.Recycled = [](engine::GameObject* g) { g->SetActive(false); };
    if (engine::GameObject* t = m_template.Get()) {
        t->SetActive(false);
        pool.CreatePool(t, 0);
    }
}

void AttributesIcon::Refresh() {
    for (auto& r : atts)
        if (engine::GameObject* g = r.Get()) pool.Recycle(g);
    atts.clear();
    if (!pool.Template()) return;
    for (const auto* cfg : GameDataHelp::Instance().GetMagicPropertyConfig()) {
        if (cfg->show() != 1) continue;
        const float v = MagicProperty::GetPropertyValue(static_cast<GlobalProperty>(cfg->type_id()));
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // values.
        if (!(v >= 0.0001f)) continue;
        engine::GameObject* go = pool.Spawn();
        if (!go) break;
        if (auto* img = go->GetComponentInChildren<engine::Image>(true)) img->SetSprite(cfg->icon());
        if (auto* text = go->GetComponentInChildren<engine::Text>(true)) {
            // Kind 1 is shown as a percentage: 0.15 goes to the formatter as 15.
            if (cfg->formatType() == 1) text->SetText(TextFormat::Format(cfg->format(), v * 100.0f));
            else if (cfg->formatType() == 2) text->SetText(TextFormat::Format(cfg->format(), v));
            else text->SetText(std::string());
        }
        go->SetActive(true);
        atts.emplace_back(go);
    }
}

void AttributesIcon::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::MagicPropertyChange,
                                           EventListenerDelegate::Bind<&AttributesIcon::OnMagicPropertyChange>(this));
    Refresh();
}

void AttributesIcon::OnDisable() {
    // At shutdown the bus may already be gone, and then there is nothing to remove.
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::MagicPropertyChange,
                                             EventListenerDelegate::Bind<&AttributesIcon::OnMagicPropertyChange>(this));
}

void AttributesIcon::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // Without this the clone would spawn from the source object's template.
    m_template = map.Map(m_template);
}
