#pragma once
// Hit-point bars over the creatures of the visible scene: a hero's bar at once, a monster's once
// it is first hurt, the one fixed boss bar for a boss. Rebuilt from the creature list every frame;
// a creature that leaves the scene or the list, or falls to 0, loses its bar in the same frame.
// Entries are kept in a vector sorted by creature, so a warm frame allocates nothing.
#include <any>
#include <cfloat>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "framework/bus/MsgCenter.h"
#include "framework/pool/ComponentPool.h"
#include "framework/ui/BaseUI.h"

class Creature;
class GameScene;
class Monster;

class HUDPanel : public BaseUI {
public:
    struct Info {
        float validTime = FLT_MAX;
        int lastHP = 0;
        engine::Ref<engine::Slider> slider;
        bool isDead = false;
    };

    engine::Ref<engine::Slider> hpTemplate;
    engine::Ref<engine::Slider> bossHp;
    engine::Ref<engine::Slider> heroHp;
    engine::Ref<Monster> m_storyMonstory;

    // The visible scene, unless a source is set (tests).
    static inline std::function<const GameScene*()> visibleSource;

    // Bars shown now (tests and tools).
    int BarCount() const;
    const Info* Find(const Creature* c) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Kind { Monster, Hero, Boss };
    struct Entry {
        const Creature* key = nullptr;  // order only; the Ref says whether it is still there
        engine::Ref<Creature> creature;
        Kind kind = Kind::Monster;
        Info info;
    };

    void OnStoryMonstory(MsgType type, const MsgArgs& args);
    void Check(Creature* c);
    void Place(Creature& c, engine::Slider& bar) const;
    void Recycle(Entry& e);

    std::vector<Entry> huds;
    ComponentPool<engine::Slider> hpPool, heroHpPool;
};
