#pragma once
// The castle's buff bar: a fixed set of icons, each bound to one buff id or one buff group;
// every frame the icons whose buff is on the active main scene's castle show, the others hide.
// Only the first shown icon's fill moves, once a second.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace DezureduzE {
class BuffConfig;
}
namespace engine {
class Image;
}
class BaseBuff;
class BuffControl;

class BuffShowIcon : public engine::Behaviour {
public:
    BuffShowIcon() = default;
    BuffShowIcon(const BuffShowIcon& o)
        : engine::Behaviour(o), m_buffID(o.m_buffID), m_buffType(o.m_buffType), m_icon(o.m_icon) {}

    int m_buffID = 0;
    int m_buffType = 0;
    engine::Ref<engine::Image> m_icon;

    int buffID() const { return m_buffID; }
    int buffType() const { return m_buffType; }
    bool Hide() const { return m_hide; }
    const BaseBuff* buff() const { return m_buff; }
    const DezureduzE::BuffConfig* cfg() const { return m_cfg; }

    virtual void Init() { m_hide = false; }
    virtual void OnChange(bool hide) { (void)hide; }
    virtual void OnTick() {}
    void Change(bool hide, BaseBuff* buff);

protected:
    void OnCloned(const engine::CloneMap& map) override;
    // The time left over the row's duration, within 0..1; a row of no duration shows full.
    float Fill() const;

    const DezureduzE::BuffConfig* m_cfg = nullptr;
    // Kept from the frame it was shown until it is hidden; the bar hides the icon in the frame
    // the buff leaves the castle's list, before the buff is freed.
    BaseBuff* m_buff = nullptr;
    bool m_hide = false;
};

class SkillBuffIcon : public BuffShowIcon {
public:
    SkillBuffIcon() = default;
    SkillBuffIcon(const SkillBuffIcon& o) : BuffShowIcon(o), m_mask(o.m_mask) {}

    engine::Ref<engine::Image> m_mask;

    void OnChange(bool hide) override;
    void OnTick() override;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

class BuffShow : public engine::Behaviour {
public:
    BuffShow() = default;
    BuffShow(const BuffShow& o) : engine::Behaviour(o), m_buffsIcon(o.m_buffsIcon) {}

    std::vector<engine::Ref<BuffShowIcon>> m_buffsIcon;

    // The castle whose buffs are shown; the active main scene's when unset (tests set one).
    engine::Ref<BuffControl> source;

    // One frame of the bar (also run by Update).
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override { lastTime = 0.0f; }
    void Update() override { Refresh(); }
    void OnCloned(const engine::CloneMap& map) override;

private:
    BuffControl* Source() const;
    using Entries = std::vector<std::pair<int, BaseBuff*>>;
    static BaseBuff* Lookup(const Entries& e, int key);
    // Flat and reused: the bar allocates nothing once warm.
    Entries m_temp;
    Entries m_typeTemp;
    std::vector<const BaseBuff*> all_;
    float lastTime = 0.0f;
};
