/*
 * Turns a BuffControl's current buffs into shown and hidden icons. Each Refresh collects the buffs
 * by id and by group, settles the icons already shown, then reveals hidden ones and finally ticks
 * one fill. Change is the one way in to an icon: it picks the config row, then OnChange draws it.
 */
#include "skills/BuffShow.h"

#include <algorithm>

#include "battle/Battlefield.h"
#include "battle/MainScene.h"
#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "skills/BaseBuff.h"
#include "skills/BuffControl.h"

// ---- icons

void BuffShowIcon::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    m_icon = map.Map(m_icon);
}

void BuffShowIcon::Change(bool hide, BaseBuff* buff) {
    m_hide = hide;
    m_buff = buff;
    // An id icon finds its row without a buff. A group icon needs one, since the row is that of
    // the buff's own id, and it keeps its last row when hidden with null.
    if (m_buffID > 0)
        m_cfg = GameDataHelp::Instance().GetBuffConfig(m_buffID);
    else if (buff && m_buffType > 0)
        m_cfg = GameDataHelp::Instance().GetBuffConfig(buff->ID());
    OnChange(m_hide);
}

float BuffShowIcon::Fill() const {
    if (!m_buff || !m_cfg) return 1.0f;
    float duration = m_cfg->duration();
    if (!(duration > 0.0f)) return 1.0f;
    // With 8 s left of 10 the fill is 0.8; a buff with more time left than its row's duration
    // stays at 1.
    return std::clamp(m_buff->Remain() / duration, 0.0f, 1.0f);
}

void SkillBuffIcon::OnCloned(const engine::CloneMap& map) {
    BuffShowIcon::OnCloned(map);
    m_mask = map.Map(m_mask);
}

void SkillBuffIcon::OnChange(bool hide) {
    gameObject().SetActive(!hide);
    if (hide) return;
    // Set on showing because OnTick reaches only the first shown icon; the others keep this fill.
    if (engine::Image* mask = m_mask.Get()) mask->SetFillAmount(Fill());
    if (engine::Image* icon = m_icon.Get(); icon && m_cfg) icon->SetSprite(m_cfg->icon());
}

void SkillBuffIcon::OnTick() {
    if (engine::Image* mask = m_mask.Get()) mask->SetFillAmount(Fill());
}

// ---- bar

void BuffShow::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    for (auto& i : m_buffsIcon) i = map.Map(i);
    source = map.Map(source);
}

void BuffShow::Start() {
    m_temp.reserve(32);
    m_typeTemp.reserve(32);
    all_.reserve(64);
    for (auto& i : m_buffsIcon)
        if (BuffShowIcon* icon = i.Get()) icon->Init();
    // Refresh reveals only icons whose Hide() is true, so they all have to start hidden.
    for (auto& i : m_buffsIcon)
        if (BuffShowIcon* icon = i.Get()) icon->Change(true, nullptr);
}

BuffControl* BuffShow::Source() const {
    if (source) return source.Get();
    MainScene* scene = MainScene::Active();
    Battlefield* castle = scene ? scene->battlefield() : nullptr;
    return castle ? castle->buffControl() : nullptr;
}

BaseBuff* BuffShow::Lookup(const Entries& e, int key) {
    for (const auto& [k, b] : e)
        if (k == key) return b;
    return nullptr;
}

void BuffShow::Refresh() {
    // With no source nothing is collected, and the pass below hides the bound icons.
    if (BuffControl* control = Source())
        control->Foreach([this](BaseBuff& b) {
            // Holds later buffs of a key too, so an icon following one of them still finds it in
            // the list.
            all_.push_back(&b);
            if (!Lookup(m_temp, b.ID())) m_temp.emplace_back(b.ID(), &b);
            if (!Lookup(m_typeTemp, b.GroupID())) m_typeTemp.emplace_back(b.GroupID(), &b);
            return true;
        });
    for (auto& ref : m_buffsIcon) {
        BuffShowIcon* icon = ref.Get();
        if (!icon || icon->Hide()) continue;
        BaseBuff* found = nullptr;
        if (icon->buffID() > 0)
            found = Lookup(m_temp, icon->buffID());
        else if (icon->buffType() > 0)
            found = Lookup(m_typeTemp, icon->buffType());
        else
            continue;
        // The icon's old buff is only compared by address, not read, and this runs before any tick
        // reads it.
        if (!found)
            icon->Change(true, nullptr);
        else if (std::find(all_.begin(), all_.end(), icon->buff()) == all_.end())
            icon->Change(false, found);  // its buff left the list and another took the key: follow it
    }
    auto showFirst = [this](bool byId, int key, BaseBuff* buff) {
        for (auto& ref : m_buffsIcon) {
            BuffShowIcon* icon = ref.Get();
            if (!icon) continue;
            int k = byId ? icon->buffID() : icon->buffType();
            if (k <= 0 || k != key) continue;
            if (icon->Hide()) icon->Change(false, buff);
            // Stops at the first icon with the key even if it is already shown, so a twin stays
            // hidden.
            return;
        }
    };
    for (const auto& [id, buff] : m_temp) showFirst(true, id, buff);
    for (const auto& [group, buff] : m_typeTemp) showFirst(false, group, buff);
    m_temp.clear();
    m_typeTemp.clear();
    all_.clear();
    float now = engine::Time::time();
    if (lastTime < now) {
        // At 3.2 this becomes 4, so the next tick is the first frame past 4.
        lastTime = static_cast<float>(static_cast<long long>(now)) + 1.0f;
        for (auto& ref : m_buffsIcon)
            if (BuffShowIcon* icon = ref.Get(); icon && !icon->Hide()) {
                icon->OnTick();
                break;
            }
    }
}
