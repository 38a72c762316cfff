#pragma once
// The home screen's advert buff offer: when the castle drops to 60 % it offers, for a while, a
// battle skill in return for an advert; a watched advert casts the offered item's skill with an
// attack that grows with the checkpoint.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "meta/ADButton.h"

class ADBuffsSkill : public engine::Behaviour {
public:
    struct Info {
        int itemID = 0;
        float intervalTime = 100;
        float bornTime = 0;
        float BornTime() const { return bornTime; }
        void BornTime(float t) { bornTime = t; }
    };
    static constexpr const char* kAdPosition = "video_Home_Buff";

    float life = 300;
    float intervalTime = 100;
    engine::Ref<engine::GameObject> buffNode;
    engine::Ref<ADButton> buttton;
    engine::Ref<engine::Image> iconTime;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> tip;
    std::vector<Info> buffList;

    // The offer's attack: ceil((skillHurt + 1) * c * c * atk), computed wide and held to the
    // int32 range (a large checkpoint must not wrap into a negative attack, which heals).
    static std::int32_t SkillAttack(std::int32_t checkpoint, std::int32_t atk, float skillHurt);

    void Trigger(int index);
    void PlaySkill(int skillID);
    void Test();
    void OnADComplate(bool ret);

    // The offer shown now (an index into buffList), for the owner and tests.
    std::optional<std::size_t> Current() const { return current; }
    float DeadTime() const { return deadTime; }
    // Casts made (tests and the log).
    int Casts() const { return casts; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Close();
    void OnBuffEvent(MsgType, const MsgArgs& args);
    void OnReborn(MsgType, const MsgArgs&) { Close(); }

    float lastTime = std::numeric_limits<float>::lowest();
    std::optional<std::size_t> current;
    // The item of the offer whose advert is playing: the reward holds even when the offer timed
    // out meanwhile.
    std::optional<int> playingItem;
    float deadTime = 0;
    int casts = 0;
};
