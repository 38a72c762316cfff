#pragma once
// The hero gift pop-up: when a hero dies, at most a few times a day and some minutes apart, it
// advertises one of three heroes the player has not unlocked yet and leads to the shop's gift
// tab.
#include <any>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class GameObject;
}

class LimitedGiftPanel : public BaseUI {
public:
    struct Info {
        engine::Ref<engine::GameObject> obj;
        std::int32_t heroID = 0;
    };
    std::vector<Info> m_infos;
    static constexpr std::array<std::int32_t, 3> s_heros{19, 20, 21};
    static inline float s_openTime = 0.0f;

    static void CheckOpen(int type);
    static void ShowPanel();
    void OnOpenShopPanel();
    // The hero whose offer shows; 0 when none.
    std::int32_t Shown() const { return shown_; }

protected:
    void OnShow(const std::any& arg) override;

private:
    std::int32_t shown_ = 0;
};
