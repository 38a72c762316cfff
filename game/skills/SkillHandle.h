#pragma once
// The player's swipe: the finger's path over the battle is sampled at even spacing, a ray from
// the main camera through each sample meets the monster layers, and every monster it meets takes
// checkpoint x the swipe skill's attack. A monster is hit once per pass: again only after a
// sample that missed it.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/MainSceneParts.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "framework/bus/MsgCenter.h"

namespace DezureduzE {
class SkillConfig;
}

class SkillHandle : public SwipeAttack {
public:
    static constexpr int kMask = (1 << 11) | (1 << 15);
    static constexpr const char* kSound = "Audio/Swiping";
    // The shipped swipe row, used when the scene values name none ("SkillHandle": "skillID").
    static constexpr int kDefaultSkillID = 1;

    SkillHandle() = default;
    SkillHandle(const SkillHandle& o)
        : SwipeAttack(o), skillID(o.skillID), offset(o.offset), threshold(o.threshold), soundInterval(o.soundInterval) {}

    // Logs every hit (debug runs and tests); off, a swipe allocates nothing.
    static inline bool trace = false;

    std::function<void()> OnHit;
    int skillID = 0;
    float offset = 0.0f;
    int threshold = 10;
    float soundInterval = 0.2f;

    const engine::Rect& Range() const { return range; }
    int Level() const { return level; }
    engine::Vector2 LastPos() const { return lastPos; }
    bool IsDown() const { return isDown; }

    void Rest() override { change = 2; }
    void OnUpdate() override;
    void Slider(engine::Vector2 p);
    void Drag(engine::Vector2 screen);
    void Hit(const engine::Ray& ray);
    void Stop();
    const DezureduzE::SkillConfig* GetCfg();
    void RefreshSetting();
    void OnBeginDrag(engine::Vector2 p) { lastPos = p; }
    void OnEndDrag(engine::Vector2) { Stop(); }
    // The damage of one hit: level x attack in 64 bits, saturated to the int range.
    static int Damage(int level, int atk);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBattlefieldUpgrade(MsgType type, const MsgArgs& args);

private:
    bool Recorded(engine::ObjectId id) const;

    int change = 0;
    int level = 0;
    engine::Vector2 lastPos;
    engine::Rect range;
    bool isDown = false;
    const DezureduzE::SkillConfig* cfg = nullptr;
    float soundLastTime = 0.0f;
    int mask = 0;
    int uiLayer = 0;
    // Ids, not pointers: a collider destroyed between two samples must not alias a new one.
    std::vector<engine::ObjectId> record1, record2;
    std::array<engine::RaycastHit, 99> selectResultArray{};
};
